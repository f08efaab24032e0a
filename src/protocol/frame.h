#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "protocol/messages.h"
#include "protoid.pb.h"

namespace qb {

using MessageId = MSGID::MSGID;

// One binary WebSocket message: the id as two little-endian bytes, then the encoded body.
struct Frame {
    MessageId id;
    std::string_view body;  // points into the bytes that were read
};

std::string WriteFrame(MessageId id, const ProtoMessage& message);

// Empty when the bytes are too few to hold an id.
std::optional<Frame> ReadFrame(std::string_view bytes);

}  // namespace qb
