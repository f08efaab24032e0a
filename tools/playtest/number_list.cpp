/*
 * Turns a list of numbers and ranges into the numbers themselves, in the order written and with
 * repeats kept: 1-4,9 gives 1, 2, 3, 4, 9.
 */
#include "playtest/number_list.h"

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>

namespace qb::playtest {

std::vector<int> ParseNumberList(std::string_view text) {
    constexpr int kLargest = 999'999;
    // Built first because `text` shrinks as it is read, and the message quotes all of it.
    const std::invalid_argument refusal(
        fmt::format("expected numbers such as 1-20 or 3,5, not \"{}\"", text));
    const auto takeNumber = [&] {
        int number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error != std::errc() || number < 0 || number > kLargest) throw refusal;
        text.remove_prefix(end - text.data());
        return number;
    };
    const auto take = [&](char sign) {
        const bool found = text.starts_with(sign);
        if (found) text.remove_prefix(1);
        return found;
    };

    std::vector<int> numbers;
    // Runs at least once and again after each comma, so an empty text and "3," are both refused.
    do {
        const int first = takeNumber();
        const int last = take('-') ? takeNumber() : first;
        if (last < first) throw refusal;
        for (int number = first; number <= last; ++number) numbers.push_back(number);
    } while (take(','));
    if (!text.empty()) throw refusal;
    return numbers;
}

}  // namespace qb::playtest
