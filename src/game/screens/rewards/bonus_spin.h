#pragma once

#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace qb {

class Button;
class Label;
class RewardWheel;
class RigidBody;

// The window of the bonus wheel. It drives the wheel for a few seconds and lets it run out; the sector on top
// wins.
class BonusSpin : public Component {
public:
    // The settings key of the number of spins since the last day without one.
    static constexpr std::string_view kSpinsKey = "Spinned";

    void Describe(Fields& fields) override;

    // The first spin is for a video, or free with ad-free days; the others are for gems.
    void BuyStartSpin();
    // Does nothing during a spin, or while the window is hidden.
    void StartSpin();

    // Gems by the number of spins so far. The first is free whatever its entry says, and the list's length
    // is the most spins in a day.
    std::vector<int> spinPrice;
    Event<> OnSpin;

private:
    enum class Phase { Idle, Driven, RunningOut };

    void OnEnable() override;
    void OnFixedUpdate() override;

    // Empty for a free spin.
    std::optional<int> Price() const;
    Routine Spin();
    const RewardWheel& TopSector() const;
    void Pay(const RewardWheel& sector);

    Ref<RigidBody> wheel;
    float velocity = -3000;  // degrees per second while driven
    float stoptime = 3;      // the least seconds that it is driven
    std::vector<Ref<RewardWheel>> boosts;
    Ref<Button> buyButton, closeButton;
    Ref<Label> priceButton;
    Ref<SceneObject> coins;  // beside the price of a paid spin
    Ref<SceneObject> rewardWindow;

    Phase phase = Phase::Idle;
    std::optional<Vec2> pricePlace;  // where the scene puts the price, beside the gem
};

// The wheel's pointer, which clicks on each peg.
class Tongue : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;

    AudioClip clip;
};

}  // namespace qb
