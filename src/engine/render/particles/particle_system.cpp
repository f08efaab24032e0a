/*
 * Spawns, moves and draws particles. StartRound and Emit put a system on the engine's awake list;
 * AdvanceAll walks that list and then removes the systems with no work left, so idle ones cost
 * nothing. In a system's turn, living particles move, expired ones go, new ones are born, and a
 * finished round carries out its stop action once.
 */
#include "engine/render/particles/particle_system.h"

#include <utility>

#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/scene/awake_list.h"

namespace qb {
namespace {

// The limit holds for each system, and for the births of its steady emission in one advance.
constexpr size_t kMostParticles = 500;

using AwakeSystems = AwakeList<ParticleSystem>;

// The steps are spread evenly over the life and joined by straight lines: {0, 1, 0} at progress
// 0.25 gives 0.5. No steps means a constant 1. `progress` must lie between 0 and 1.
float Evaluate(const std::vector<float>& steps, float progress) {
    if (steps.empty()) return 1;
    const float position = progress * static_cast<float>(steps.size() - 1);
    const auto index = static_cast<size_t>(position);
    return Lerp(steps[index], steps[std::min(index + 1, steps.size() - 1)], position - std::floor(position));
}

float Jitter(float width) {
    return (CosmeticRandom().Value() - 0.5f) * width;
}

}  // namespace

float RandomRange::Pick() const {
    return min == max ? min : Lerp(min, max, CosmeticRandom().Value());
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) StartRound();
}

void ParticleSystem::OnDisable() {
    // With `finishDue` cleared, a system that was switched off midway does not carry out its stop
    // action later.
    emitting = finishDue = false;
    Clear();
}

void ParticleSystem::Play() {
    for (const auto& system : Object().GetComponentsInChildren<ParticleSystem>()) system->StartRound();
}

void ParticleSystem::Stop() {
    // Only births end here; particles in flight live out their time.
    for (const auto& system : Object().GetComponentsInChildren<ParticleSystem>()) system->emitting = false;
}

// Births wait for the next advance, so that the caller can still place and colour a new effect.
void ParticleSystem::StartRound() {
    emitting = burstDue = finishDue = true;
    // A negative clock is the delay still to run: births begin once it reaches 0.
    clock = -delay;
    owed = 0;
    Wake();
}

void ParticleSystem::Emit(int count) {
    // This needs no round and starts none, so it leaves the clock and the stop action alone.
    for (int i = 0; i < count; ++i) Spawn(kZero);
    if (HasWork()) Wake();
}

void ParticleSystem::Wake() {
    // The flag keeps a system from being listed twice.
    if (!std::exchange(awake, true)) Engine::Local<AwakeSystems>().Add(*this);
}

void ParticleSystem::AdvanceAll(float seconds) {
    AwakeSystems& awakeOnes = Engine::Local<AwakeSystems>();
    const int newest = Scene::LastId();
    bool anyIdle = false;
    for (awakeOnes.next = 0; awakeOnes.next < awakeOnes.list.size();) {
        // The entry is copied and the size read anew each time, as an advance may cause systems to
        // be added to the list.
        const auto [id, entry] = awakeOnes.list[awakeOnes.next++];
        ParticleSystem* system = entry.Get();
        if (id <= newest && system && system->Running()) system->Advance(seconds);
        anyIdle |= !system || !system->HasWork();
    }
    awakeOnes.next = SIZE_MAX;
    if (!anyIdle) return;
    // A switched-off system has none of its particles left, and one given some while off stays.
    std::erase_if(awakeOnes.list, [](const AwakeSystems::Entry& each) {
        ParticleSystem* system = each.member.Get();
        if (system && system->HasWork()) return false;
        // Without this, Wake would take the system for listed and it would never advance again.
        if (system) system->awake = false;
        return true;
    });
}

void ParticleSystem::Advance(float seconds) {
    // Exponential decay makes the loss independent of the frame rate: two half steps keep as much
    // speed as one whole step.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * kept + kDown * (gravity * particle.scale * seconds);
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    // Births follow the removal, so they can use the room that expired particles leave, and a new
    // particle is first drawn where it was born.
    if (emitting) AdvanceEmission(seconds);
    // This stays the last step, since Finish may switch off or destroy the object.
    if (!IsPlaying() && std::exchange(finishDue, false)) Finish();
}

void ParticleSystem::AdvanceEmission(float seconds) {
    clock += seconds;
    if (clock < 0) return;
    const Vec2 position = Object().Position();
    // A round's first pass comes through here even with a burst of 0, so that `lastPosition`
    // starts afresh and movement from before the round leaves no trail.
    if (std::exchange(burstDue, false)) {
        Emit(burst);
        lastPosition = position;
    }

    // Spread along the frame's way, so that a fast trail has no gaps.
    const Vec2 back = std::exchange(lastPosition, position) - position;
    // Fractions carry over: a rate of 30 at 60 advances a second owes 0.5 each time, which makes
    // one birth in every second advance.
    owed += rate * seconds + ratePerUnit * glm::length(back);
    const float due = std::floor(owed);
    owed -= due;
    // With 4 due, the births lie at 0, 1/4, 1/2 and 3/4 of the way back to the last position.
    // Births beyond the limit are dropped, not made up later.
    for (float i = 0; i < std::min<float>(due, kMostParticles); ++i) Spawn(back * (i / due));

    const bool continuous = rate > 0 || ratePerUnit > 0;
    if (!looping) {
        // With a burst alone, emission ends in the advance that fires it.
        emitting = continuous && clock < duration;
    } else if (clock >= duration) {
        // Keeping the remainder holds the loop's rhythm: a clock of 2.05 with a duration of 2 goes
        // on from 0.05.
        clock -= duration;
        burstDue = burst > 0;
    }
}

void ParticleSystem::Spawn(Vec2 worldOffset) {
    if (particles.size() >= kMostParticles) return;
    const Vec2 heading = Rotated(kRight, direction + Jitter(spread));
    const Vec2 inArea{Jitter(area.x), Jitter(area.y)};
    // The minimum lifetime matters to Draw, which divides by it.
    Particle particle{.position = inArea + heading * radius.Pick(),
                      .velocity = heading * speed.Pick(),
                      .scale = 1,
                      .size = size.Pick(),
                      .rotation = startRotation.Pick(),
                      .spin = spin.Pick(),
                      .age = 0,
                      .lifetime = std::max(lifetime.Pick(), 0.001f),
                      .color = colors.empty() ? startColor : startColor * CosmeticRandom().Pick(colors)};
    if (!sprites.empty()) {
        // A frame beyond the end wraps round: frame 5 of 4 sprites is sprite 1.
        particle.sprite = frame < 0 ? CosmeticRandom().Pick(sprites) : sprites[frame % sprites.size()];
    }
    // The object's transform is applied once, at birth, so later moves of the object leave the
    // particle behind. Its scale is stored because Draw then uses no object transform.
    if (worldSpace) {
        const Affine& toWorld = Object().ToWorld();
        particle.position = toWorld(particle.position) + worldOffset;
        particle.velocity = toWorld.Direction(particle.velocity);
        particle.scale = glm::length(toWorld.xAxis);
    }
    particles.push_back(particle);
}

void ParticleSystem::Finish() {
    if (stopAction == StopAction::Deactivate) Object().SetActive(false);
    if (stopAction == StopAction::Destroy) Object().Destroy();
}

void ParticleSystem::Draw(DrawList& list) {
    if (particles.empty()) return;
    const Affine toWorld = worldSpace ? Affine{} : Object().ToWorld();
    for (const Particle& particle : particles) {
        const float progress = particle.age / particle.lifetime;
        const float width = particle.size * particle.scale * Evaluate(sizeOverLife, progress);
        const float angle = particle.rotation + (alignToVelocity ? AngleOf(particle.velocity) : 0);
        // Dividing by the width makes the sprite 1 wide at its own proportions, so 64 by 32 pixels
        // become 1 by 0.5 before `width` scales them.
        const Vec2 pixels = particle.sprite ? particle.sprite.PixelSize() : kOne;
        list.Add(particle.sprite, particle.sprite.BoundsAt(pixels / pixels.x),
                 toWorld * Affine::From(particle.position, angle, Vec2(width)),
                 particle.color.WithAlpha(particle.color.a * Evaluate(alphaOverLife, progress)), blend);
    }
}

}  // namespace qb
