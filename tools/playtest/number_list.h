#pragma once

#include <string_view>
#include <vector>

namespace qb::playtest {

// Reads "3", "1-60" or "1-4,9". Throws std::invalid_argument.
std::vector<int> ParseNumberList(std::string_view text);

}  // namespace qb::playtest
