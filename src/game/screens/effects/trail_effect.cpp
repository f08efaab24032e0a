/*
 * Moves its object along a randomly bent path to a target, then spawns the explosion, calls back
 * and stops its particles. `target` must be set before StartAnim: its position is read once, so a
 * target that moves later is not followed.
 */
#include "game/screens/effects/trail_effect.h"

#include "engine/animation/curve.h"
#include "engine/base/random.h"
#include "engine/render/particles/particle_system.h"
#include "engine/resources/fields.h"
#include "game/flow/level_manager.h"
#include "game/pieces/item.h"

namespace qb {
namespace {

constexpr float kFlightSeconds = 0.5f;
constexpr float kWidestBend = 2.5f;
constexpr float kLingerSeconds = 5;

Curve BentPath(float from, float to) {
    Curve path({{0, from}, {kFlightSeconds, to}});
    const float middle = kFlightSeconds / 2;
    // x and y are each bent on their own, by up to 2.5 units at 0.25 s; the keys at both ends keep
    // their exact values.
    path.AddKey(middle, path.Evaluate(middle) + CosmeticRandom().Range(-kWidestBend, kWidestBend));
    return path;
}

}  // namespace

void TrailEffect::Describe(Fields& fields) {
    fields("explosion", explosion);
}

void TrailEffect::StartAnim(Callback callback) {
    StartRoutine(Fly(std::move(callback)));
}

Routine TrailEffect::Fly(Callback callback) {
    const Vec2 from = Object().LocalPosition(), to = target->Object().Position();
    const Curve x = BentPath(from.x, to.x), y = BentPath(from.y, to.y);
    const double start = Time::Now();
    for (;;) {
        co_await FixedStep();
        const auto t = static_cast<float>(Time::Since(start));
        Object().SetLocalPosition({x.Evaluate(t), y.Evaluate(t)});
        if (LevelManager::THIS->skipWin) co_return;
        if (t >= kFlightSeconds) break;
    }
    explosion.Instantiate(Object().Position());
    callback(target);
    GetComponent<ParticleSystem>()->Stop();
    // Removal at once would cut off the particles that are already out.
    Object().DestroyAfter(kLingerSeconds);
}

}  // namespace qb
