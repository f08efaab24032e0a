/*
 * Puts a two-byte id in front of an encoded message and splits it off again, leaving the body
 * undecoded.
 */
#include "protocol/frame.h"

#include <google/protobuf/message.h>

namespace qb {
namespace {

constexpr std::size_t kIdBytes = 2;

}  // namespace

std::string WriteFrame(MessageId id, const ProtoMessage& message) {
    std::string bytes{static_cast<char>(id & 0xFF), static_cast<char>((id >> 8) & 0xFF)};
    message.AppendToString(&bytes);
    return bytes;
}

std::optional<Frame> ReadFrame(std::string_view bytes) {
    if (bytes.size() < kIdBytes) return std::nullopt;
    // Without the unsigned casts a byte above 0x7F could turn negative and spoil the id.
    const int id = static_cast<unsigned char>(bytes[0]) | static_cast<unsigned char>(bytes[1]) << 8;
    return Frame{static_cast<MessageId>(id), bytes.substr(kIdBytes)};
}

}  // namespace qb
