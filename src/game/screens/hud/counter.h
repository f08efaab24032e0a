#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace qb {

class Animator;
class Label;
class LevelData;

// Keeps the label on its object current. The object's name says what it shows: "Score", "BestScore", "Limit",
// "TargetScore", "Lifes", "Gems", "Level", "FailedCount", "FailedPrice" or "FailedDescription".
// The one named "Limit" is also the clock of timed levels.
class Counter_ : public Component {
public:
    void Describe(Fields& fields) override;
    void UpdateText();

    // Optional; gets the trigger "changed" with each new text.
    Ref<Animator> anim;

private:
    void OnCreate() override;
    void OnEnable() override;

    Routine UpdateRare();
    Routine TimeTick();
    std::optional<std::string> CurrentText() const;
    void StyleMoves(const LevelData& level);
    void StyleClock(const LevelData& level);

    Ref<Label> txt;
    double lastTime = 0;  // of the last time-out warning
};

}  // namespace qb
