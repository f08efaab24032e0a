#pragma once

#include "engine/resources/fields.h"

namespace qb {

// Accepts the fields of the level format that play does not read.
inline void SkipUnused(Fields& fields, std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) fields.Take(name);
}

}  // namespace qb
