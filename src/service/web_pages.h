#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "service/service_options.h"

namespace qb::service {

struct WebPage {
    const char* contentType;
    std::string body;
};

// The gateway lookup, the version manifest and the world time; empty for any other path.
std::optional<WebPage> FindWebPage(std::string_view path, const Endpoint& self, TimePoint now);

}  // namespace qb::service
