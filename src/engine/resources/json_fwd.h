#pragma once

#include <nlohmann/json_fwd.hpp>

namespace qb {

// Keeps the order of the file, which is the order in which components wake.
using Json = nlohmann::ordered_json;

}  // namespace qb
