#pragma once

#include <google/protobuf/descriptor.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include <vector>

#include "protocol/frame.h"

namespace qb {

// Cuts a fuzzer's input into frames, each given as a kind, a length and that many bytes. The kind picks a
// message id to put in front, since few of all two-byte numbers are ids; beyond the last id, none is.
inline std::vector<std::string> CutIntoFrames(const std::uint8_t* data, std::size_t size) {
    const auto& ids = *MSGID::MSGID_descriptor();
    std::vector<std::string> frames;
    for (std::size_t at = 0; at + 2 <= size;) {
        const int kind = data[at++];
        const std::size_t stated = data[at++];
        const std::size_t length = std::min(stated, size - at);

        std::string& frame = frames.emplace_back();
        if (kind < ids.value_count()) {
            const int id = ids.value(kind)->number();
            frame = {static_cast<char>(id & 0xFF), static_cast<char>(id >> 8)};
        }
        frame.append(data + at, data + at + length);
        at += length;
    }
    return frames;
}

}  // namespace qb
