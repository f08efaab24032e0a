#include "playtest/game_report.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/base/enum_names.h"

namespace qb::playtest {

std::string GameReport::ToJson() const {
    const nlohmann::ordered_json line{
        {"level", level},
        {"seed", seed},
        {"outcome", EnumName(outcome)},
        {"moves", moves},
        {"score", score},
        {"stars", stars},
        {"game_seconds", std::round(gameSeconds * 100) / 100},
        {"digest", fmt::format("{:016x}", digest)},
        {"faults", faults},
    };
    return line.dump();
}

}  // namespace qb::playtest
