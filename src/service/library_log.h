#pragma once

#include "service/log_budget.h"

namespace qb::service {

// Protobuf writes lines of its own, such as one for each text that is not UTF-8, and a peer can cause them
// at will. While a scope lives, those written on its thread go through `budget`; on other threads they go
// to the standard error, under a ration of their own.
class LibraryLogScope {
public:
    explicit LibraryLogScope(LogBudget& budget);
    ~LibraryLogScope();
    LibraryLogScope(const LibraryLogScope&) = delete;
    LibraryLogScope& operator=(const LibraryLogScope&) = delete;

private:
    LogBudget* outer;
};

}  // namespace qb::service
