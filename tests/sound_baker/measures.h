#pragma once

#include "sound_baker/synthesis/stereo.h"

namespace qb::sound {

// From the start to where the sound first reaches half the peak of its first 30 ms.
double AttackSeconds(const Stereo& audio);

// Of the energy in clear tones, the share on the notes of C major. It means nothing for noise alone.
double ShareInKey(const Stereo& audio);

// The sharpest bend of the waveform across the loop's seam, over the sharpest in the 50 ms around it.
// A click gives more than 1.
double SeamSharpness(const Stereo& loop);

}  // namespace qb::sound
