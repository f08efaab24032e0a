#pragma once

#include <climits>
#include <cstddef>
#include <typeinfo>
#include <vector>

namespace qb {

class Component;

// Casts a component to a base or interface by table. A dynamic_cast walks the class tree and compares type
// names on the way, which the searches by type cannot afford many times a frame; for one concrete class the
// step to a given base is always the same, so it is taken once and remembered.
class CastTable {
public:
    // A number for each concrete class, in the order they are first asked for.
    static int ClassOf(const std::type_info& type);

    template <class T>
    static T* Cast(Component& component, int classNumber);

private:
    static constexpr std::ptrdiff_t kUnknown = PTRDIFF_MAX;
    static constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;

    static size_t NewTarget();
    static std::ptrdiff_t Learn(size_t target, int classNumber, const void* from, const void* to);

    // By target type, then by class: the offset from the Component to the target, or kNone.
    static inline std::vector<std::vector<std::ptrdiff_t>> offsets;
};

template <class T>
T* CastTable::Cast(Component& component, int classNumber) {
    static const size_t target = NewTarget();
    const std::vector<std::ptrdiff_t>& row = offsets[target];
    std::ptrdiff_t offset = static_cast<size_t>(classNumber) < row.size() ? row[classNumber] : kUnknown;
    if (offset == kUnknown) offset = Learn(target, classNumber, &component, dynamic_cast<T*>(&component));
    if (offset == kNone) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(&component) + offset);
}

}  // namespace qb
