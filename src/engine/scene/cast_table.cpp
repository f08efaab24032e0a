#include "engine/scene/cast_table.h"

#include <typeindex>
#include <unordered_map>

namespace qb {

int CastTable::ClassOf(const std::type_info& type) {
    // By address first, which is nearly always enough; by name for a copy of the type's record from
    // another library.
    static std::unordered_map<const std::type_info*, int> byAddress;
    static std::unordered_map<std::type_index, int> byName;
    if (const auto known = byAddress.find(&type); known != byAddress.end()) return known->second;
    const int number = byName.try_emplace(type, static_cast<int>(byName.size())).first->second;
    byAddress.emplace(&type, number);
    return number;
}

size_t CastTable::NewTarget() {
    offsets.emplace_back();
    return offsets.size() - 1;
}

std::ptrdiff_t CastTable::Learn(size_t target, int classNumber, const void* from, const void* to) {
    std::vector<std::ptrdiff_t>& row = offsets[target];
    if (row.size() <= static_cast<size_t>(classNumber)) row.resize(classNumber + 1, kUnknown);
    row[classNumber] = to ? static_cast<const char*>(to) - static_cast<const char*>(from) : kNone;
    return row[classNumber];
}

}  // namespace qb
