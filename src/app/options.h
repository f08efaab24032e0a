#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <variant>

#include "app/servers.h"
#include "platform/sdl/window_settings.h"

namespace qb {

struct Options {
    std::filesystem::path dataDir;
    std::filesystem::path assets;
    std::filesystem::path caFile;
    std::uint64_t seed = 0;
    bool verbose = false;
    ServerOptions servers;
    platform::WindowSettings window{.title = "Quillberry", .icon = "app_icon"};
};

// The options, or the status to exit with once the help or a complaint has been printed.
std::variant<Options, int> ParseOptions(int argc, const char* const* argv);

// "540x960". Empty when the text is not a size that a screen could have.
std::optional<Vec2i> ParseSize(std::string_view text);

}  // namespace qb
