#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qb::playtest {

enum class Outcome { won, lost, stalled };

struct GameReport {
    bool IsClean() const { return outcome != Outcome::stalled && faults.empty(); }
    // One line.
    std::string ToJson() const;

    int level = 0;
    int seed = 0;
    Outcome outcome = Outcome::stalled;
    int moves = 0;
    int score = 0;
    int stars = 0;
    double gameSeconds = 0;
    // Of the board and the score after every move.
    std::uint64_t digest = 0;
    std::vector<std::string> faults;
};

}  // namespace qb::playtest
