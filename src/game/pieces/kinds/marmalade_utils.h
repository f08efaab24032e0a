#pragma once

#include "game/board/board_object.h"

// How a marmalade's fly chooses where to go.

namespace qb {
class Item;
}

namespace qb::MarmaladeUtils {

using Candidates = std::vector<Ref<IMarmaladeTargetable>>;

// Keeps the candidates that no other fly has claimed, that are not `piece`, and whose piece is not on its way
// out. The order stays.
Candidates MarmaladeCondition(Candidates candidates, const SceneObject& fly, const Ref<Item>& piece);

// The stages of the choice, each taken when the ones before found nothing: pieces on the goal's blocks,
// shut-in pieces, (for a fly that spreads jelly, in place of both) pieces off jelly, pieces in a goal piece's
// way, blocks, and any piece. The nearest wins, each step up in kind counting as a unit of distance. Empty
// when nothing is left.
Ref<IMarmaladeTargetable> FindTarget(const FieldBoard& field, const SceneObject& fly, const Ref<Item>& piece,
                                     bool setJelly);

}  // namespace qb::MarmaladeUtils
