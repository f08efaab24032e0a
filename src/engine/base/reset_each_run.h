#pragma once

#include <functional>

namespace qb {

// Gives static variables their first values back whenever an engine shuts down, so that one process can run
// many games. Static Refs and Events need none of this. Declare it after the variables:
//
//   static inline int Score = 0;
//   static inline const ResetEachRun resets{Score};
class ResetEachRun {
public:
    template <class... Variables>
    explicit ResetEachRun(Variables&... variables) {
        (Add([&variables, first = variables] { variables = first; }), ...);
    }

    static void ResetAll();

private:
    static void Add(std::function<void()> reset);
};

}  // namespace qb
