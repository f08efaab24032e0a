#pragma once

#include <string>
#include <string_view>

namespace qb {

struct HttpResponse;

constexpr std::string_view BoolText(bool value) {
    return value ? "True" : "False";
}

// A guest's account name is its only credential, so the log gets just enough to tell two apart.
std::string MaskAccount(std::string_view account);

// Logs a finished request's reply or failure under the last part of its URL. True for a reply.
bool LogHttpOutcome(std::string_view url, const HttpResponse& response);

}  // namespace qb
