#pragma once

#include <exception>

#include "engine/base/ref.h"

namespace qb {

void LogFailure(const Tracked* owner, const char* where, const std::exception& error);

// Runs one callback of `owner`. An exception is logged under the owner's name and ends that call alone.
template <class Call>
void Guarded(Ref<const Tracked> owner, const char* where, Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        LogFailure(owner.Get(), where, error);
    }
}

}  // namespace qb
