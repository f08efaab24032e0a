#pragma once

#include "sound_baker/synthesis/stereo.h"

// Loudness as it is heard, in LUFS (ITU-R BS.1770).

namespace qb::sound {

// That of the loudest 0.4 s.
double PeakLoudness(const Stereo& audio);
// The average, leaving out the pauses.
double AverageLoudness(const Stereo& audio);

float PeakAmplitude(const Stereo& audio);

}  // namespace qb::sound
