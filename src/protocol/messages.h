#pragma once

#include <google/protobuf/generated_enum_reflection.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace google::protobuf {
class Message;
}

// What the generated classes lack.
namespace qb {

using ProtoMessage = google::protobuf::Message;

// False when the bytes are no encoding of the message, which is then left empty.
[[nodiscard]] bool ParseMessage(std::string_view bytes, ProtoMessage& message);

// Same type, same fields and the same unknown fields.
bool MessagesEqual(const ProtoMessage& a, const ProtoMessage& b);

// Equal for equal messages. Not stable between builds, so never store it.
std::size_t MessageHash(const ProtoMessage& message);

// The proto3 JSON text, for logs.
std::string ToJson(const ProtoMessage& message);

std::string LogName(const google::protobuf::EnumDescriptor& type, int value);

// `error_account_freeze` is "AccountFreeze"; a number without a name gives its digits.
template <class Enum>
requires google::protobuf::is_proto_enum<Enum>::value std::string LogName(Enum value) {
    return LogName(*google::protobuf::GetEnumDescriptor<Enum>(), value);
}

}  // namespace qb
