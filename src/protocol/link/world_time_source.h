#pragma once

#include <string>

namespace qb {

// Where the game asks for the world time: `Engine::Provided<WorldTimeSource>()`. A run without one, such as
// the playtest, goes by the device's clock.
struct WorldTimeSource {
    std::string url;
};

}  // namespace qb
