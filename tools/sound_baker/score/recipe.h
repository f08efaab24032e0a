#pragma once

#include "sound_baker/score/studio.h"

namespace qb::sound {

// An effect: parts that each play one line, from `at`, in steps of `step` seconds.
Piece ReadEffect(const Json& json, const Studio& studio);

// A looping track: sections of as many bars as their `chords` have. A section gives each part that plays a
// line, or the name of one of the `phrases`; a line shorter than the section repeats.
Piece ReadScore(const Json& json, const Studio& studio);

}  // namespace qb::sound
