#pragma once

#include <functional>

#include "engine/animation/curve.h"
#include "engine/animation/ease.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace qb {

class SceneObject;

// A handle on a change over game time. The change runs by itself, whether or not its owner is active, and
// ends when the owner is destroyed. It takes its starting value when it begins to move.
//
//   const Tween grow = Tween::Scale(star, Vec2(1.2f), 0.4f).WithEase(Ease::OutBack);
//   Tween::Move(star, panel, 0.5f).After(grow).OnComplete(this, [this] { Count(); });
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;

    // The object is the owner.
    static Tween Move(SceneObject& object, Vec2 worldPosition, float seconds);
    static Tween Scale(SceneObject& object, Vec2 localScale, float seconds);
    // Hands `apply` the eased progress, from 0 to 1.
    static Tween Progress(const Tracked* owner, float seconds, std::function<void(float)> apply);

    // Called by the engine.
    static void UpdateAll();

    Tween WithEase(Ease ease) const;
    Tween WithEase(const Curve& curve) const;
    Tween WithDelay(float seconds) const;
    // Makes a sequence: begins, with its delay, when `earlier` has ended.
    Tween After(Tween earlier) const;
    // There and back again, `count` times.
    Tween PingPong(int count) const;
    // Not called after a cancel, or when `listener` has been destroyed.
    Tween OnComplete(const Tracked* listener, std::function<void()> call) const;

    void Cancel() const;
    bool Running() const;
    // Lets a routine await the tween.
    bool keepWaiting() const { return Running(); }

private:
    struct State;
    struct All;
    using Apply = std::function<void(float)>;

    static Tween Start(const Tracked* owner, float seconds, std::function<Apply()> begin);
    template <class T>
    static Tween Change(SceneObject& object, T (SceneObject::*get)() const, void (SceneObject::*set)(T), T to,
                        float seconds);

    Ref<State> state;
};

}  // namespace qb
