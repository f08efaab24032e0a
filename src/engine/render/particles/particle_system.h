#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace qb {

// A value drawn anew for each particle. Files write [min, max] or one number.
struct RandomRange {
    float min = 0, max = 0;
    float Pick() const;
};

void Read(const Value& value, RandomRange& out);

// Sprays sprites. Lengths are in the object's space, times in seconds and angles in degrees.
// Disabling it removes its particles.
class ParticleSystem : public Renderer {
public:
    enum class StopAction { None, Deactivate, Destroy };

    // --- When particles are born
    bool playOnEnable = true;
    bool looping = false;
    float delay = 0;
    float duration = 1;                        // of one round
    int burst = 0;                             // at the start of each round
    float rate = 0;                            // a second
    float ratePerUnit = 0;                     // for each world unit that the object moves: a trail
    StopAction stopAction = StopAction::None;  // done to the object once the last particle has gone

    // --- How they start
    Vec2 area{0};        // a box around the object
    RandomRange radius;  // distance from there, along the particle's direction
    float direction = 90, spread = 360;
    RandomRange lifetime{1, 1}, speed, size{1, 1};  // size is the width
    RandomRange startRotation, spin;
    std::vector<Sprite> sprites;  // one is picked at random
    int frame = -1;               // picks this one instead, counting round the list
    std::vector<Color> colors;    // one is picked at random, and multiplied by `startColor`
    Color startColor = kWhite;

    // --- How they go on
    bool worldSpace = true;        // otherwise they move along with the object
    float gravity = 0;             // downward
    float drag = 0;                // share of the speed lost a second
    bool alignToVelocity = false;  // `startRotation` then counts from the direction of flight
    // Factors at even steps from birth to death.
    std::vector<float> sizeOverLife, alphaOverLife{1, 1, 0};
    Blend blend = Blend::Normal;

    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;

    // Starts a round, here and in the active systems below this object.
    void Play();
    // Ends the births, here and below. Living particles go on.
    void Stop();
    void Clear() { particles.clear(); }
    void Emit(int count);
    bool IsPlaying() const { return emitting || !particles.empty(); }

    void Advance(float seconds);
    // Advances each running system, in the order of creation; not those created on the way.
    static void AdvanceAll(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Particle {
        Vec2 position, velocity;
        float scale;  // of the object at birth, for a particle in world space
        float size, rotation, spin;
        float age, lifetime;
        Sprite sprite;
        Color color;
    };

    void StartRound();
    // An advance changes nothing in a system without any of these.
    bool HasWork() const { return emitting || finishDue || !particles.empty(); }
    void Wake();
    void AdvanceEmission(float seconds);
    void Spawn(Vec2 worldOffset);
    void Finish();

    std::vector<Particle> particles;
    bool emitting = false, burstDue = false, finishDue = false;
    float clock = 0;  // into the round; negative during the delay
    float owed = 0;   // fraction of a particle carried over from the last frame
    Vec2 lastPosition{0};
    // Listed among the systems that a frame advances.
    bool awake = false;
};

}  // namespace qb
