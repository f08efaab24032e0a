#pragma once

#include "sound_baker/synthesis/stereo.h"

#include <filesystem>

namespace qb::sound {

// 16-bit stereo PCM. The file appears whole or not at all.
void WriteWav(const std::filesystem::path& file, const Stereo& audio);

}  // namespace qb::sound
