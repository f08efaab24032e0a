#pragma once

#include <cstdint>
#include <string>

#include "protocol/defaults.h"

namespace qb {

// Which servers the shell talks to. The wiring hands these over with `Engine::Provide`.
struct ShellSettings {
    // The provided settings, or else the defaults.
    static const ShellSettings& Current();

    std::string manifestUrl;  // empty for no manifest
    std::string loginAddress = "127.0.0.1";
    int loginPort = kDefaultLoginPort;
    std::uint32_t checkCode = kDefaultCheckCode;
    std::string debugPassword;
};

}  // namespace qb
