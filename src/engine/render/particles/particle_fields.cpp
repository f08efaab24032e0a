/*
 * Describes a particle system's settings to Fields, along with the operations Play and Stop, and
 * reads a RandomRange from a pair of numbers.
 */
#include "engine/render/particles/particle_system.h"
#include "engine/resources/fields.h"

namespace qb {

// The pair is taken as it comes, without sorting. Equal ends, such as (3, 3), make a fixed value,
// for which Pick draws no random number.
void Read(const Value& value, RandomRange& out) {
    const Vec2 ends = value.As<Vec2>();
    out = {ends.x, ends.y};
}

// A setting added to the class needs its own line here to be described.
void ParticleSystem::Describe(Fields& fields) {
    fields("sprites", sprites);
    fields("frame", frame);
    fields("colors", colors);
    fields("startColor", startColor);
    fields("blend", blend);

    fields("playOnEnable", playOnEnable);
    fields("looping", looping);
    fields("delay", delay);
    fields("duration", duration);
    fields("burst", burst);
    fields("rate", rate);
    fields("ratePerUnit", ratePerUnit);
    fields("stopAction", stopAction);

    fields("area", area);
    fields("radius", radius);
    fields("direction", direction);
    fields("spread", spread);
    fields("lifetime", lifetime);
    fields("speed", speed);
    fields("size", size);
    fields("startRotation", startRotation);
    fields("spin", spin);

    fields("worldSpace", worldSpace);
    fields("gravity", gravity);
    fields("drag", drag);
    fields("alignToVelocity", alignToVelocity);
    fields("sizeOverLife", sizeOverLife);
    fields("alphaOverLife", alphaOverLife);

    fields.Operation("Play", this, &ParticleSystem::Play);
    fields.Operation("Stop", this, &ParticleSystem::Stop);
    // This override replaces the base's, so the renderer's own fields have to be added explicitly.
    Renderer::Describe(fields);
}

}  // namespace qb
