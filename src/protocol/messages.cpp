/*
 * Fills gaps around protobuf messages: parsing that leaves nothing half-read, comparison and
 * hashing, and text for logs. Equality and hash both go by the encoded bytes and must keep doing
 * so together, or equal messages could hash differently.
 */
#include "protocol/messages.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/util/json_util.h>

#include <cctype>
#include <climits>

namespace qb {
namespace {

char ToUpper(char letter) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
}

// Case and underscores do not count in the comparison.
std::string_view WithoutPrefix(std::string_view name, std::string_view prefix) {
    std::size_t at = 0;
    for (const char letter : prefix) {
        if (letter == '_') continue;
        at = name.find_first_not_of('_', at);
        if (at == std::string_view::npos || ToUpper(name[at]) != ToUpper(letter)) return name;
        ++at;
    }
    // May still start with an underscore, which ToPascalCase drops: "error_account_freeze" without
    // "ERROR" is "_account_freeze", then "AccountFreeze".
    return name.substr(at);
}

std::string ToPascalCase(std::string_view snakeCase) {
    std::string result;
    bool startsWord = true;
    for (const char letter : snakeCase) {
        if (letter != '_') result += startsWord ? ToUpper(letter) : letter;
        startsWord = letter == '_';
    }
    return result;
}

}  // namespace

bool ParseMessage(std::string_view bytes, ProtoMessage& message) {
    // The size is checked first because the cast to int would garble a larger one.
    if (bytes.size() <= INT_MAX && message.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
        return true;
    }
    // A failed parse can leave the fields it had read so far.
    message.Clear();
    return false;
}

// The schema has no maps, so a message has exactly one encoding.
bool MessagesEqual(const ProtoMessage& a, const ProtoMessage& b) {
    // The types are compared too, since empty messages of different types both encode to no bytes.
    return a.GetDescriptor() == b.GetDescriptor() && a.SerializeAsString() == b.SerializeAsString();
}

std::size_t MessageHash(const ProtoMessage& message) {
    return std::hash<std::string>{}(message.SerializeAsString());
}

std::string ToJson(const ProtoMessage& message) {
    std::string text;
    const auto status = google::protobuf::util::MessageToJsonString(message, &text);
    return status.ok() ? text : status.ToString();
}

std::string LogName(const google::protobuf::EnumDescriptor& type, int value) {
    const auto* named = type.FindValueByNumber(value);
    if (!named) return std::to_string(value);
    return ToPascalCase(WithoutPrefix(named->name(), type.name()));
}

}  // namespace qb
