#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qb::platform {

struct WebSocketUrl {
    bool isSecure = false;
    std::string authority;  // host and port as written, for the Host header
    std::string host;
    std::string port;
    std::string target;

    // Empty unless `url` is a well-formed ws:// or wss:// URL.
    static std::optional<WebSocketUrl> Parse(std::string_view url);
};

}  // namespace qb::platform
