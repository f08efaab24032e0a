#include "platform/network/web_socket_url.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>

namespace qb::platform {
namespace {

// `from_chars` refuses 65536 as out of range and stops early at the letter in `80x`, which the
// check of `end` catches.
bool IsPort(std::string_view text) {
    uint16_t port = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), port);
    return error == std::errc() && end == text.end() && port != 0;
}

}  // namespace

std::optional<WebSocketUrl> WebSocketUrl::Parse(std::string_view url) {
    // Servers name these addresses, and a blank or a line break would end up in the request's header.
    if (!std::ranges::all_of(url, [](unsigned char c) { return std::isgraph(c); })) return std::nullopt;

    const bool isSecure = url.starts_with("wss://");
    if (!isSecure && !url.starts_with("ws://")) return std::nullopt;
    url.remove_prefix(url.find("//") + 2);

    const std::string_view authority = url.substr(0, url.find_first_of("/?"));
    std::string target(url.substr(authority.size()));
    if (!target.starts_with('/')) target.insert(0, "/");

    std::string_view host = authority;
    std::string_view port = isSecure ? "443" : "80";
    // The last colon starts the port: `[::1]:8443` gives 8443. A bare `[::1]` ends in a bracket,
    // so its colons belong to the address and the default port stays.
    if (const size_t colon = host.rfind(':'); colon != std::string_view::npos && !host.ends_with(']')) {
        port = host.substr(colon + 1);
        host = host.substr(0, colon);
    }
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
    if (host.empty() || host.find('@') != std::string_view::npos || !IsPort(port)) return std::nullopt;

    return WebSocketUrl{isSecure, std::string(authority), std::string(host), std::string(port), target};
}

}  // namespace qb::platform
