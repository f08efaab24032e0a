#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/base/ref.h"

namespace qb {

// The components of one kind that may have something to do, by id. Most sit still or asleep in a pool, and a
// frame need not look at them; a pass over the list keeps the order of creation.
template <class T>
struct AwakeList {
    struct Entry {
        int id;
        Ref<T> member;
    };
    std::vector<Entry> list;
    // The next to visit in the pass under way.
    size_t next = SIZE_MAX;

    void Add(T& member) {
        const auto place = std::ranges::upper_bound(list, member.Id(), {}, &Entry::id);
        // One that wakes behind the pass under way waits for the next frame, as in a walk of them all.
        if (next != SIZE_MAX && static_cast<size_t>(place - list.begin()) < next) ++next;
        list.insert(place, {member.Id(), &member});
    }
};

}  // namespace qb
