/*
 * Strips spaces and tabs from both ends of a label and parses what is left as one decimal int.
 */
#include "game/screens/economy/label_number.h"

#include <charconv>

#include "engine/base/log.h"

namespace qb {

std::optional<int> LabelNumber(std::string_view text, std::string_view what) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    std::string_view digits = text;
    while (!digits.empty() && blank(digits.front())) digits.remove_prefix(1);
    while (!digits.empty() && blank(digits.back())) digits.remove_suffix(1);
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // from_chars stops at the first character that it can't use, so "1 200" parses as 1 and is
    // refused only by the end check. Overflow and a leading plus sign are refused through `error`.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
        LogWarning("The {} label \"{}\" shows no number; nothing is bought", what, text);
        return std::nullopt;
    }
    return number;
}

}  // namespace qb
