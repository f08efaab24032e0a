#pragma once

#include "game/board/board_object.h"

// How a marmalade's fly chooses where to go.

namespace qb::MarmaladeUtils {

using Candidates = std::vector<Ref<IMarmaladeTargetable>>;

// Keeps the candidates that no other fly has claimed and that are not on their way out.
Candidates MarmaladeCondition(Candidates candidates, const SceneObject& fly);

// Prefers the pieces on goal blocks, then shut-in pieces, those in an ingredient's way, blocks, and any
// piece, in that order; a fly that spreads jelly prefers the cells without. Empty when nothing is left to
// hit.
Ref<IMarmaladeTargetable> FindTarget(const FieldBoard& field, const SceneObject& fly, bool setJelly);

}  // namespace qb::MarmaladeUtils
