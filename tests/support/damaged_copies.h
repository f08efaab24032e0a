#pragma once

#include <string>
#include <vector>

namespace qb {

// What a damaged disk leaves of a database file: a page of garbage, and the file cut off half way.
inline std::vector<std::string> DamagedCopies(const std::string& sound) {
    return {std::string(4096, 'x'), sound.substr(0, sound.size() / 2)};
}

}  // namespace qb
