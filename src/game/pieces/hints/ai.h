#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "game/pieces/matching/combine.h"

namespace qb {

class FieldBoard;

// Shows the player a move while they think, and asks for a reshuffle when there is none. With the debug
// setting `AI` it makes the move as well.
class AI : public Component {
public:
    static inline Ref<AI> THIS;

    // The board is at rest and takes input.
    static bool PlayerMayMove();
    // Starts the search over. It then repeats by itself whenever the player may move.
    void CheckPossibleCombines();
    // A 2 x 2 block of one colour: the first by colour, then column, then row.
    static std::optional<Combine> GetMarmaladeCombines(const FieldBoard& field);

    const Combine::Items& GetCombine() const { return currentPreCombine; }
    bool IsVerticalCombine() const;

    // The pieces of the last hint; empty until the search has found one.
    Combine::Items currentPreCombine;
    // The piece to move, and the world direction to move it in.
    Ref<Item> tipItem;
    Vec2 vDirection{0};
    // A turn clears this, and so drops the hint that was about to show.
    bool allowShowTip = false;

private:
    void OnCreate() override;

    Routine Search();
    bool FindTip();
    Routine showTip();
    void MakeTipMove();

    RoutineHandle search;
    // The search passes over colours at random, so that auto-play varies its moves.
    bool changeTipAI = false;
};

}  // namespace qb
