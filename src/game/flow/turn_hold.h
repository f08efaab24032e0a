#pragma once

namespace qb {

// Keeps the turn from ending while it lives. A routine that may yet change the board declares one as its
// first local, so that the hold ends with the routine, however that ends.
class TurnHold {
public:
    TurnHold() { ++count; }
    ~TurnHold() { --count; }
    TurnHold(const TurnHold&) = delete;
    TurnHold& operator=(const TurnHold&) = delete;

    static bool Any() { return count > 0; }

private:
    static inline int count = 0;
};

}  // namespace qb
