/*
 * Reads the swaps of a replay from text and writes one back in the same form. ParseMoveList eats
 * `rest` from the front through small helpers, which throw as soon as the text departs from the
 * pattern.
 */
#include "playtest/move_list.h"

#include <fmt/core.h>

#include <charconv>
#include <cstdlib>
#include <stdexcept>

namespace qb::playtest {

std::string ScriptedSwap::Text() const {
    return fmt::format("{},{}>{},{}", from.x, from.y, to.x, to.y);
}

std::vector<ScriptedSwap> ParseMoveList(std::string_view text) {
    constexpr int kLargest = 999;
    std::vector<ScriptedSwap> swaps;
    std::string_view rest = text;
    const auto refuse = [&](std::string_view why) {
        // A swap is stored only once it has passed, so a mistake in the third is reported as move
        // 3.
        return std::invalid_argument(fmt::format("move {}: {}, in \"{}\"", swaps.size() + 1, why, text));
    };
    const auto skipBlanks = [&] {
        while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    };
    const auto takeNumber = [&] {
        int number = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
        // from_chars skips no blanks but does read a minus sign, hence the test for negatives.
        if (error != std::errc() || number < 0 || number > kLargest)
            throw refuse("expected a cell such as 2,0");
        rest.remove_prefix(end - rest.data());
        return number;
    };
    const auto take = [&](char sign) {
        if (!rest.starts_with(sign)) throw refuse(fmt::format("expected \"{}\"", sign));
        rest.remove_prefix(1);
    };
    const auto takeCell = [&] {
        const int col = takeNumber();
        take(',');
        return Vec2i{col, takeNumber()};
    };

    for (skipBlanks(); !rest.empty(); skipBlanks()) {
        ScriptedSwap swap;
        swap.from = takeCell();
        take('>');
        swap.to = takeCell();
        // The steps across and down must add up to 1: 2,0>3,0 passes, while 2,0>3,1 gives 2 and
        // 2,0>2,0 gives 0.
        if (std::abs(swap.from.x - swap.to.x) + std::abs(swap.from.y - swap.to.y) != 1)
            throw refuse(fmt::format("{} are not neighbours", swap.Text()));
        if (!rest.empty() && rest.front() != ' ') throw refuse("expected a blank between moves");
        swaps.push_back(swap);
    }
    if (swaps.empty()) throw refuse("expected swaps such as \"2,0>3,0 1,4>1,5\"");
    return swaps;
}

}  // namespace qb::playtest
