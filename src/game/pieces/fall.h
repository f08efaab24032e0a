#pragma once

#include "game/pieces/item.h"

namespace qb {

// One piece's way along its waypoints. The way grows while the cells beyond its end come free.
class Item::Fall {
public:
    Fall(Item& item, std::vector<Waypoint> waypoints);

    bool Finished() const { return current == waypoints.size(); }
    void Advance(float seconds);
    float LastSegmentLength() const { return segmentLength; }

private:
    float Speed() const;  // units per second
    // Starts towards the first waypoint, from `current` on, that is not already at hand.
    void BeginSegment();
    void JumpThroughTeleport(const Waypoint& exit);
    void ClaimNextSquare();
    bool IsHeldUp() const;
    bool ShouldSkipItem(const Item& ahead) const;

    Item& item;
    std::vector<Waypoint> waypoints;
    size_t current = 0;
    float segmentLength = 0;
    // Since the piece last stood still; its speed follows the level's falling curve.
    float secondsInMotion = 0;
};

}  // namespace qb
