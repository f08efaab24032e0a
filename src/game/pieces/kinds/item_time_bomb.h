#pragma once

#include "game/pieces/item.h"

namespace qb {

class WorldText;

// Counts down the turns. The level is lost when one reaches 0.
class itemTimeBomb : public Item {
public:
    void Describe(Fields& fields) override;
    // Also shows `timer` as it now stands.
    void InitItem() override;
    void Destroy(Ref<Item> item1, Ref<Item> item2) override;

    void UpdateTimer();
    void Warning();
    // The blast that loses the level. Without a callback it raises OnExlodeAnimationFinished at its end.
    void ExlodeAnimation(std::function<void()> callback = {});

    int timer = 0;  // turns left
    Event<> OnExlodeAnimationFinished;

    Ref<WorldText> timerLabel;
    Ref<SceneObject> sprite;  // the bomb's picture
    Template explosion;

private:
    void OnEnable() override;
    void OnTurnEnd();
};

}  // namespace qb
