/*
 * Turns a game's report and the steps of a replay into single lines of JSON, with keys in the
 * order they are listed.
 */
#include "playtest/game_report.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/base/enum_names.h"

namespace qb::playtest {

std::string GameReport::ToJson() const {
    // The digest goes out as sixteen hex digits, since many JSON readers hold numbers as doubles
    // and would round it. 12.3456 seconds become 12.35.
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

std::string ReplayStep::ToJson() const {
    nlohmann::ordered_json line{{"move", move}, {"swap", swap}, {"kept", kept}};
    if (!why.empty()) line["why"] = why;
    // Starts as an array so that a step without goals prints [] and not null.
    nlohmann::ordered_json left = nlohmann::ordered_json::array();
    for (const auto& [name, count] : goals) left.push_back({{"goal", name}, {"left", count}});
    line.update({{"board", board}, {"layers", layers}, {"score", score}, {"goals", left}});
    return line.dump();
}

}  // namespace qb::playtest
