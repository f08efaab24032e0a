#pragma once

#include <string_view>

namespace qb {

// Removes the first character from `text`, which must not be empty. A broken byte reads as U+FFFD.
char32_t TakeCodePoint(std::string_view& text);

// Chinese and Japanese characters and their full-width punctuation.
constexpr bool IsIdeographic(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

}  // namespace qb
