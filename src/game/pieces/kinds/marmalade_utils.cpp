/*
 * Picks a target by gathering candidates in stages, filtering them and taking the one with the
 * smallest key. The stages only read the board and return pieces or cells in board order;
 * MarmaladeCondition removes what this fly may not take. No claim is made here, so the calling fly
 * has to mark its choice before the next fly searches, or both could get the same target.
 */
#include "game/pieces/kinds/marmalade_utils.h"

#include "engine/base/enum_names.h"
#include "game/board/blocks/block_templates.h"
#include "game/board/field_board.h"
#include "game/board/level/level_data.h"
#include "game/board/targets/target_component.h"
#include "game/flow/level_manager.h"
#include "game/pieces/item.h"
#include "game/pieces/kinds/marmalade_fly.h"

namespace qb::MarmaladeUtils {
namespace {

// Cells without a piece are skipped before the test runs, so a test may use cell.item unchecked.
// The candidates are the pieces, not their cells.
template <class Test>
Candidates PiecesOnCells(const FieldBoard& field, Test test) {
    Candidates pieces;
    for (const Ref<Square>& cell : field.squaresArray) {
        if (cell->item && test(*cell)) pieces.emplace_back(cell->item);
    }
    return pieces;
}

bool CoversBigBlock(const Square& cell) {
    return cell.subSquares.size() >= 2 && std::ranges::any_of(cell.subSquares, [](const Ref<Square>& layer) {
               return layer->type == SquareTypes::BigBlock;
           });
}

// The first template alone decides; a goal without templates names no block.
bool NamesBlock(const TargetContainer& goal) {
    if (goal.templates.empty()) return false;
    const Template& first = goal.templates.front();
    return first.GetComponent<Square>() || first.GetComponent<LayeredBlock>();
}

Candidates GoalStage(const FieldBoard& field, const SceneObject& fly, const Ref<Item>& piece) {
    const TargetContainer* goal = LevelManager::THIS->levelData->GetFirstTarget(true);
    if (!goal) return {};
    Candidates candidates;
    if (NamesBlock(*goal)) {
        // A goal name that matches no square type leaves the list empty, and the choice passes to
        // the next stage.
        if (const std::optional<SquareTypes> kind = EnumFromName<SquareTypes>(goal->name)) {
            candidates = MarmaladeCondition(PiecesOnCells(field,
                                                          [&](const Square& cell) {
                                                              return cell.type == *kind &&
                                                                     MarmaladeFly::ArgItems(*cell.item);
                                                          }),
                                            fly, piece);
        }
    }
    // Replaces any list made above. These pieces are not checked for claims until the end of
    // FindTarget.
    if (goal->name == "Marshmello") candidates = PiecesOnCells(field, CoversBigBlock);
    return candidates;
}

Candidates LonelyStage(const FieldBoard& field) {
    Candidates pieces;
    for (const Ref<Item>& item : field.GetLonelyItemsOrCage()) {
        if (MarmaladeFly::ArgItems(*item)) pieces.emplace_back(item);
    }
    return pieces;
}

Candidates JellyStage(const FieldBoard& field) {
    return PiecesOnCells(field, [](const Square& cell) {
        return !cell.IsNone() && cell.type != SquareTypes::JellyBlock && cell.item->Explodable();
    });
}

Candidates GoalPieceStage(const FieldBoard& field) {
    Candidates pieces;
    for (const Ref<Square>& cell : field.squaresArray) {
        // Leaves only pieces that cannot be combined; with the component test below, those are the
        // goal pieces.
        if (cell->IsNone() || !cell->item || cell->item->Combinable) continue;
        if (!cell->item->GetComponent<TargetComponent>()) continue;
        // The candidate is the piece on the next square, whose removal opens the way. A goal piece
        // with no next square adds nothing.
        const Ref<Item> inTheWay = cell->nextSquare ? cell->nextSquare->item : nullptr;
        if (inTheWay && inTheWay->Explodable()) pieces.emplace_back(inTheWay);
    }
    return pieces;
}

Candidates ObstacleStage(const FieldBoard& field) {
    Candidates cells;
    for (const Ref<Square>& cell : field.squaresArray) {
        if (!cell->IsObstacle() || !cell->IsHaveDestroybleObstacle()) continue;
        // Cells are the candidates here, not pieces, so the fly arrives at its Square branch in
        // ReachItem.
        if (cell->GetSubSquare()->type != SquareTypes::ChocoSpread) cells.emplace_back(cell);
    }
    return cells;
}

Candidates AnyPieceStage(const FieldBoard& field) {
    Candidates pieces;
    for (const Ref<Item>& item : field.GetItems()) {
        if (!item->destroying && item->Explodable()) pieces.emplace_back(item);
    }
    return pieces;
}

// Each step up in kind is worth a unit of distance.
float Key(IMarmaladeTargetable& candidate, Vec2 from) {
    // Smaller is better. A piece 5 away whose kind has the value 3 gets 2 and beats a piece 3 away
    // of kind 0, which gets 3. A cell without a piece counts by its distance alone.
    const Ref<Item> piece = candidate.GetItem();
    return Distance(from, candidate.GetSceneObject()->Position()) -
           static_cast<float>(piece ? static_cast<int>(piece->currentType) : 0);
}

}  // namespace

Candidates MarmaladeCondition(Candidates candidates, const SceneObject& fly, const Ref<Item>& piece) {
    std::erase_if(candidates, [&](const Ref<IMarmaladeTargetable>& candidate) {
        if (!candidate) return true;
        const Ref<SceneObject> claimant = candidate->GetMarmaladeTarget();
        const Ref<Item> itsPiece = candidate->GetItem();
        // The fly's own claim does not rule a candidate out, so it can choose again what it
        // already holds.
        return (claimant && claimant != &fly) || candidate.As<Item>() == piece ||
               (itsPiece && itsPiece->destroying);
    });
    return candidates;
}

Ref<IMarmaladeTargetable> FindTarget(const FieldBoard& field, const SceneObject& fly, const Ref<Item>& piece,
                                     bool setJelly) {
    Candidates candidates = GoalStage(field, fly, piece);
    if (candidates.empty()) candidates = LonelyStage(field);
    // Overwrites the earlier result even when no piece off jelly is left; the stages below then
    // take over.
    if (setJelly) candidates = MarmaladeCondition(JellyStage(field), fly, piece);
    // Filtering before the next emptiness check lets a stage whose pieces are all claimed give way
    // to the following one.
    if (candidates.empty()) candidates = MarmaladeCondition(GoalPieceStage(field), fly, piece);
    if (candidates.empty()) candidates = ObstacleStage(field);
    if (candidates.empty()) candidates = MarmaladeCondition(AnyPieceStage(field), fly, piece);

    // Covers the lists that came through unfiltered, such as shut-in pieces and blocks. If nothing
    // remains the result is null, and the fly's search loop asks again until its time runs out.
    candidates = MarmaladeCondition(std::move(candidates), fly, piece);
    if (candidates.empty()) return nullptr;
    const Vec2 from = fly.Position();
    // Stable, so equal keys keep board order and the same board gives the same choice.
    std::ranges::stable_sort(
        candidates, {}, [&](const Ref<IMarmaladeTargetable>& candidate) { return Key(*candidate, from); });
    return candidates.front();
}

}  // namespace qb::MarmaladeUtils
