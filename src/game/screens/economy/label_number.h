#pragma once

#include <optional>
#include <string_view>

namespace qb {

// The whole number that a price or count label shows. A label without one (empty, or a price that a
// translation writes in words) gives none, and a warning that names `what`; the caller then spends nothing.
std::optional<int> LabelNumber(std::string_view text, std::string_view what);

}  // namespace qb
