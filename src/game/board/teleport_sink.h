#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace qb {

class Item;
class Square;

// A piece is at a teleport's exit the moment it leaves the entrance. This draws its likeness there for a
// little longer, sinking in behind the cell's edge.
class TeleportSink : public Renderer {
public:
    // `speed` is in units per second.
    void Swallow(const Item& item, const Square& entrance, float speed);
    void Draw(DrawList& list) override;

private:
    struct Likeness {
        Sprite sprite;
        Color color;
        Affine placement;  // at `startTime`
        Vec2 velocity;
        double startTime;
    };

    std::vector<Likeness> sinking;
    // The part of the world that lies before the edge.
    Rect beforeEdge;
};

}  // namespace qb
