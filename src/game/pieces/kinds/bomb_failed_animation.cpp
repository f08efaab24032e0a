#include "game/pieces/kinds/bomb_failed_animation.h"

#include "engine/base/random.h"
#include "engine/render/sprites/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "game/pieces/destruction/splash.h"
#include "game/pieces/item.h"
#include "game/screens/sound/sound_base.h"

namespace qb {
namespace {

constexpr int kBombOrder = 5;
constexpr float kSwellScale = 1.3f;
// A bomb nearer than this to the wave's start does not swell.
constexpr float kShortestWay = 0.5f;

constexpr float kShakeSeconds = 1;
// The reach passes through zero and grows again, so the shaking calms and then turns violent.
constexpr float kFirstShakeReach = 0.03f;
constexpr float kShakeChangePerStep = -0.002f;

constexpr float kShakeTurn = 0.2f;

constexpr int kWaveOrder = 15;
constexpr float kWaveSeconds = 1;
constexpr float kWaveGrowthPerSecond = 25;
// Along its own z axis, away from the viewer.
constexpr float kWaveDrift = 150;

// A point of the unit sphere's inside, seen from the front.
Vec2 InsideUnitCircle() {
    while (true) {
        const glm::vec3 point(CosmeticRandom().Range(-1.f, 1.f), CosmeticRandom().Range(-1.f, 1.f),
                              CosmeticRandom().Range(-1.f, 1.f));
        if (glm::dot(point, point) <= 1) return {point.x, point.y};
    }
}

}  // namespace

void BombFailedAnimation::Describe(Fields& fields) {
    fields("obj", obj);
    fields("wave", wave);
}

void BombFailedAnimation::OnEnable() {
    if (wave) wave->SetActive(false);
}

void BombFailedAnimation::BombFailed(Vec2 endPos, float speed, std::function<void()> callback) {
    StartRoutine(BombFailedCor(endPos, speed, std::move(callback)));
}

Routine BombFailedAnimation::BombFailedCor(Vec2 endPos, float speed, std::function<void()> callback) {
    const double start = Time::Now();
    obj->GetComponent<SpriteRenderer>()->sortingOrder = kBombOrder;

    const float way = Distance(obj->Position(), endPos);
    const Vec2 scale = obj->LocalScale(), swollen = scale * kSwellScale;
    if (way > kShortestWay) {
        for (float f = 0; f < 1;) {
            f = static_cast<float>(Time::Since(start)) * speed / way;
            obj->SetLocalScale(scale + (swollen - scale) * Clamp01(f));
            co_await FixedStep();
        }
    }

    // The turn is read from a quaternion's components as if they were angles: the shake turns it a trace.
    const Vec2 center = obj->Position();
    const float restZ = std::sin(obj->LocalRotation() * kDegToRad / 2);
    const double shakeStart = Time::Now();
    for (float reach = kFirstShakeReach; Time::Since(shakeStart) < kShakeSeconds;
         reach += kShakeChangePerStep) {
        obj->SetPosition(center + InsideUnitCircle() * reach);
        obj->SetLocalRotation(restZ + CosmeticRandom().Range(-reach, reach) * kShakeTurn);
        co_await FixedStep();
    }

    Burst();
    if (wave) {
        wave->SetActive(true);
        wave->SetPosition(endPos);
        wave->GetComponent<SpriteRenderer>()->sortingOrder = kWaveOrder;
        const double waveStart = Time::Now();
        while (Time::Since(waveStart) < kWaveSeconds) {
            const float step = Time::Delta();
            wave->SetLocalScale(wave->LocalScale() + Vec2(step * kWaveGrowthPerSecond));
            wave->SetLocalDepth(wave->LocalDepth() + step * kWaveDrift);
            co_await FixedStep();
        }
        wave->SetActive(false);
    }
    if (callback) callback();
}

void BombFailedAnimation::Burst() {
    const Ref<Item> bomb = GetComponent<Item>();
    SoundBase::PlayLimited(&SoundBase::explosion);
    ShowSplash("FireworkSplash", obj->Position(), bomb->color());
    bomb->LeaveBoard();
    obj->SetActive(false);
}

}  // namespace qb
