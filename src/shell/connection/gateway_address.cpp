/*
 * Checks and takes apart the addresses that lead to the login host and the gateways. A lookup
 * reply is split into pairs and its port parsed leniently, with failures left as values that
 * `IsSound` refuses, so parsing itself reports no error. The check on the host's letters keeps
 * ports, paths and queries out of the host part.
 */
#include "shell/connection/gateway_address.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace qb {
namespace {

constexpr int kHighestPort = 65535;
constexpr std::size_t kLongestHost = 253;

bool IsNameLetter(unsigned char letter) {
    return std::isalnum(letter) || letter == '.' || letter == '-' || letter == '_';
}

bool IsIpv6Letter(unsigned char letter) {
    return std::isxdigit(letter) || letter == ':' || letter == '.';
}

}  // namespace

bool GatewayAddress::IsSound() const {
    return IsHost(ip) && port > 0 && port <= kHighestPort;
}

bool IsHost(std::string_view text) {
    if (text.empty() || text.size() > kLongestHost) return false;
    // "[::1]" is checked as "::1". "[]" is too short for this branch and fails below, since a
    // bracket is no name letter.
    if (text.size() > 2 && text.starts_with('[') && text.ends_with(']')) {
        return std::ranges::all_of(text.substr(1, text.size() - 2), IsIpv6Letter);
    }
    return std::ranges::all_of(text, IsNameLetter);
}

bool IsDomainMode(std::string_view loginAddress) {
    return loginAddress.find("com") != std::string_view::npos;
}

std::string LoginSiteUrl(const std::string& loginAddress, int port) {
    if (IsDomainMode(loginAddress)) return "https://" + loginAddress;
    return "http://" + loginAddress + ":" + std::to_string(port);
}

GatewayAddress ParseLookupReply(std::string_view reply) {
    GatewayAddress address;
    while (!reply.empty()) {
        const std::string_view pair = reply.substr(0, reply.find('&'));
        // The `&` goes along with the pair; the last pair has none, so the length is capped at
        // what is left.
        reply.remove_prefix(std::min(pair.size() + 1, reply.size()));
        if (std::ranges::count(pair, '=') != 1) continue;

        const std::string_view name = pair.substr(0, pair.find('='));
        const std::string_view value = pair.substr(name.size() + 1);
        if (name == "ip") address.ip = value;
        // Of two ports the later wins, even if it does not parse and so resets the port to 0.
        if (name == "port") address.port = ParseDecimal(value).value_or(0);
    }
    return address;
}

std::optional<int> ParseDecimal(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return std::nullopt;

    const char* end = text.data() + text.find_last_not_of(kWhiteSpace) + 1;
    int number = 0;
    const auto [stop, error] = std::from_chars(text.data() + first, end, number);
    // Refuses "90a", where parsing stops early, and "3000000000", which does not fit an int.
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

}  // namespace qb
