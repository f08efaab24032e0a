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
constexpr float kSwollenScale = 1.3f;
// A bomb nearer than this to the wave's start does not swell.
constexpr float kShortestWay = 0.5f;

constexpr float kShakeSeconds = 1;
// The reach passes through zero and grows again, so the shaking calms and then turns violent.
constexpr float kFirstShakeReach = 0.03f;
constexpr float kShakeChangePerStep = -0.002f;

constexpr float kWaveSeconds = 1;
constexpr float kWaveGrowthPerSecond = 25;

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
    obj->GetComponent<SpriteRenderer>()->sortingOrder = kBombOrder;
    const float way = Distance(obj->Position(), endPos);
    if (way > kShortestWay) co_await Grow(way / speed);
    co_await Shake();
    Burst();
    if (wave) co_await SendWave(endPos);
    if (callback) callback();
}

Routine BombFailedAnimation::Grow(float seconds) {
    const Vec2 scale = obj->LocalScale();
    const double start = Time::Now();
    while (Time::Since(start) < seconds) {
        co_await FixedStep();
        obj->SetLocalScale(Lerp(scale, scale * kSwollenScale, Time::Since(start) / seconds));
    }
}

Routine BombFailedAnimation::Shake() {
    const Vec2 center = obj->Position();
    const double start = Time::Now();
    for (float reach = kFirstShakeReach; Time::Since(start) < kShakeSeconds; reach += kShakeChangePerStep) {
        obj->SetPosition(center + Rotated(kRight, CosmeticRandom().Range(0.f, 360.f)) * reach);
        co_await FixedStep();
    }
}

void BombFailedAnimation::Burst() {
    const Ref<Item> bomb = GetComponent<Item>();
    SoundBase::PlayLimited(&SoundBase::explosion);
    ShowSplash("FireworkSplash", obj->Position(), bomb->color());
    bomb->LeaveBoard();
    obj->SetActive(false);
}

Routine BombFailedAnimation::SendWave(Vec2 from) {
    wave->SetActive(true);
    wave->SetPosition(from);
    const double start = Time::Now();
    while (Time::Since(start) < kWaveSeconds) {
        wave->SetLocalScale(Vec2(1 + Time::Since(start) * kWaveGrowthPerSecond));
        co_await NextFrame();
    }
    wave->SetActive(false);
}

}  // namespace qb
