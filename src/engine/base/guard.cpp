/*
 * Reports a caught exception as an error, under "Engine" when it has no owner.
 */
#include "engine/base/guard.h"

#include "engine/base/log.h"

namespace qb {

void LogFailure(const Tracked* owner, const char* where, const std::exception& error) {
    LogError("{}, in {}: {}", owner ? owner->DebugName() : "Engine", where, error.what());
}

}  // namespace qb
