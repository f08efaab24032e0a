#pragma once

#include "game/pieces/item.h"

namespace qb {

class ItemMarmalade;

// One of a marmalade's flies. It hovers over the board, picks a piece or a block, flies there and hits it.
class MarmaladeFly : public Component {
public:
    void Describe(Fields& fields) override;

    // The hover over the board, after which the fly looks for its target. `direction` has no effect.
    void SetDirection(Vec2 direction);
    // Takes the first designer position whose piece no fly has claimed.
    void StartFly();
    // Whether the fly may aim at the piece.
    static bool ArgItems(const Item& item);

    Template explosionTemplate;
    Ref<SceneObject> particles;  // the trail, shown while the fly is out
    // Runs on arrival.
    std::function<void()> callback;
    bool reachedTarget = false;
    // The kind that it gives a plain target before setting it off.
    ItemsTypes nextItemType = ItemsTypes::NONE;
    bool setJelly = false;
    // The cells that the level wants it to try first, as (column, row).
    std::vector<Vec2i> targets;
    // Seconds for each of the hover's two legs, and of its scale and turn.
    float animationTime = 1.5f;
    int originSortingOrder = 2;
    // The first leg goes this far the opposite way.
    Vec2 startDirection{0};
    Ref<IMarmaladeTargetable> TargetItem;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Routine Fly();
    Routine Hover(Vec2 end);
    Routine FindTargetLoop();
    // Follows the target; false when it was lost on the way.
    Routine FlyToTarget(bool& lost);
    bool CheckTargetUpdate() const;
    void FindTarget();
    void ReachItem();
    void DestroyMarmalade();
    void RestorePose();

    Ref<ItemMarmalade> thisItem;
    Vec2 pos{0}, scale{1};
    float rot = 0;
    RoutineHandle flight;
};

}  // namespace qb
