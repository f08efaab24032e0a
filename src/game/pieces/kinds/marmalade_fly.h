#pragma once

#include "game/pieces/item.h"

namespace qb {

// What a fly takes along.
struct FlyOrders {
    // The kind that it turns a plain target into before setting it off.
    ItemsTypes nextItemType = ItemsTypes::NONE;
    bool setJelly = false;
    // The cells that the level wants it to try first, as (column, row).
    std::vector<Vec2i> targets;
    // Runs on arrival.
    std::function<void()> callback;
};

// One of a marmalade's flies. It hovers over the board, picks a piece or a block, flies there and hits it.
class MarmaladeFly : public Component {
public:
    void Describe(Fields& fields) override;

    // The fly's object is active from now until it has arrived or given up.
    void StartFly(FlyOrders newOrders);

    Template explosionTemplate;
    // Seconds for each of the hover's two legs.
    float animationTime = 1.5f;
    // The first leg goes this far the opposite way.
    Vec2 startDirection{0};

private:
    void OnDisable() override { ReleaseTarget(); }

    Routine Fly();
    Routine Hover();
    Vec2 HoverPoint() const;
    Routine FindTargetLoop();
    Routine FlyToTarget();
    void TakePlacedTarget();
    void Claim(Ref<IMarmaladeTargetable> target);
    void ReleaseTarget();
    bool IsTargetLost() const;
    void ReachItem();
    void HitPiece(Item& piece);
    void DestroyMarmalade();

    Ref<Item> thisItem;
    FlyOrders orders;
    Ref<IMarmaladeTargetable> TargetItem;
};

}  // namespace qb
