#pragma once

#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>

namespace qb {
class Random;
}

namespace qb::playtest {

// One board of a level file, 6 x 6 to 11 x 11. Adds to `contents` the block kinds that it has used, and
// "Spawner" and "Ingredient" when it has any.
nlohmann::json GenerateBoard(Random& random, int colors, std::set<std::string>& contents);

}  // namespace qb::playtest
