#pragma once

#include <deque>

#include "game/pieces/item.h"

namespace qb {

// The pauses around a bunch. Each, when set, makes the routine that is waited for.
struct Delays {
    using Pause = std::function<Routine()>;

    Pause before, beforeevery, afterevery, after;
};

// Destroys bunches of pieces, one bunch after another.
class DestroyingPipeline : public Component {
public:
    static inline Ref<DestroyingPipeline> THIS;

    // The bunch starts with the next fixed step at the earliest.
    void DestroyItems(const std::vector<Ref<Item>>& items, std::function<void()> callback = {},
                      const Delays& delays = {});
    // Drops every bunch without calling back.
    void Clear();
    // A bunch has yet to be gone through.
    bool Busy() const { return running.Running(); }

private:
    struct DestroyBunch {
        std::vector<ItemInPlay> items;
        std::function<void()> callback;
        Delays delays;
        int identity;  // given to its pieces as their combinationID
    };

    void OnCreate() override;
    Routine Run();
    static Routine DestroyBunchItems(DestroyBunch bunch);

    std::deque<DestroyBunch> pipeline;
    RoutineHandle running;
    int bunchesMade = 0;
};

}  // namespace qb
