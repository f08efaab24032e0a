#pragma once

#include "sound_baker/score/piece.h"
#include "sound_baker/synthesis/stereo.h"

#include <random>

namespace qb::sound {

// One note on one layer, from its start until it has died away.
Stereo RenderVoice(const Layer& layer, const Note& note, std::minstd_rand& random);

}  // namespace qb::sound
