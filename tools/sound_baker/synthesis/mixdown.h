#pragma once

#include "sound_baker/score/piece.h"
#include "sound_baker/synthesis/stereo.h"

namespace qb::sound {

// Renders the piece at its loudness. What rings past the end of a loop sounds at its start, so that the seam
// is like any other moment. Throws if a part is silent or the result would clip.
Stereo MixDown(const Piece& piece);

}  // namespace qb::sound
