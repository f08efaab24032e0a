#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qb::playtest {

// `unfinished`: a replay whose swaps ran out before the level ended.
enum class Outcome { won, lost, stalled, unfinished };

// What one swap of a replay did, once the board was still.
struct ReplayStep {
    // One line.
    std::string ToJson() const;

    int move = 0;  // from 1
    std::string swap;
    bool kept = false;
    std::string why;  // when it was not kept
    std::vector<std::string> board, layers;
    int score = 0;
    // Each counter's name and what is left of it.
    std::vector<std::pair<std::string, int>> goals;
};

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
    std::vector<ReplayStep> steps;
};

}  // namespace qb::playtest
