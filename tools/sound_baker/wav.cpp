/*
 * Builds a complete WAV file in memory as nested chunks and writes it to a temporary name next to
 * the target. Only a file that was written without errors gets renamed to the final name.
 */
#include "sound_baker/wav.h"

#include <cstdint>
#include <fstream>
#include <limits>

namespace qb::sound {
namespace {

template <class Integer>
void Append(std::string& bytes, Integer value) {
    // Low byte first on any machine, as RIFF wants it: 0x0102 becomes 02 01.
    for (size_t i = 0; i < sizeof value; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

// The size leaves out the 8 bytes of id and size.
std::string Chunk(std::string id, const std::string& content) {
    Append<uint32_t>(id, content.size());
    return id + content;
}

std::string Format() {
    constexpr uint16_t kPcm = 1, kChannels = 2, kBits = 16, kFrameBytes = kChannels * kBits / 8;
    std::string bytes;
    Append(bytes, kPcm);
    Append(bytes, kChannels);
    Append<uint32_t>(bytes, kSampleRate);
    Append<uint32_t>(bytes, kSampleRate * kFrameBytes);
    Append(bytes, kFrameBytes);
    Append(bytes, kBits);
    return bytes;
}

std::string Samples(const Stereo& audio) {
    std::string bytes;
    for (const Frame& frame : audio) {
        for (const float sample : {frame.left, frame.right}) {
            // There is no clamping, so samples must lie within -1..1; MixDown's ceiling sees to
            // that.
            Append<int16_t>(bytes, std::lround(sample * std::numeric_limits<int16_t>::max()));
        }
    }
    return bytes;
}

}  // namespace

void WriteWav(const std::filesystem::path& file, const Stereo& audio) {
    const std::filesystem::path partial = file.string() + ".partial";
    // A bare file name has no parent until it is made absolute.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    std::ofstream stream(partial, std::ios::binary);
    stream << Chunk("RIFF", "WAVE" + Chunk("fmt ", Format()) + Chunk("data", Samples(audio)));
    // Closing flushes the last bytes, so the test below catches a failure there too.
    stream.close();
    if (!stream) throw std::runtime_error("cannot write " + partial.string());
    std::filesystem::rename(partial, file);
}

}  // namespace qb::sound
