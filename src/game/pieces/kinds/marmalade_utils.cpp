#include "game/pieces/kinds/marmalade_utils.h"

#include "engine/base/enum_names.h"
#include "game/board/field_board.h"
#include "game/board/level/level_data.h"
#include "game/board/targets/target_component.h"
#include "game/flow/level_manager.h"
#include "game/pieces/item.h"

namespace qb::MarmaladeUtils {
namespace {

bool ArgItems(const Item& item) {
    return item.Explodable() && item.IsAtRest() && !item.JustCreatedItem();
}

template <class Test>
Candidates PiecesOnCells(const FieldBoard& field, Test test) {
    Candidates pieces;
    for (const Ref<Square>& cell : field.squaresArray) {
        if (cell->item && !cell->IsNone() && test(*cell)) pieces.emplace_back(cell->item);
    }
    return pieces;
}

bool IsBigBlock(SquareTypes kind) {
    return kind == SquareTypes::BigBlock || kind == SquareTypes::Marshmello;
}

bool CoversBigBlock(const Square& cell) {
    return cell.subSquares.size() >= 2 && std::ranges::any_of(cell.subSquares, IsBigBlock, &Square::type);
}

Candidates PiecesOnGoalBlocks(const FieldBoard& field) {
    const TargetContainer* goal = LevelManager::THIS->levelData->GetFirstTarget(true);
    const std::optional<SquareTypes> kind = goal ? EnumFromName<SquareTypes>(goal->name) : std::nullopt;
    if (!kind) return {};
    if (IsBigBlock(*kind)) return PiecesOnCells(field, CoversBigBlock);
    return PiecesOnCells(field,
                         [&](const Square& cell) { return cell.type == kind && ArgItems(*cell.item); });
}

Candidates LonelyPieces(const FieldBoard& field) {
    Candidates pieces;
    for (const Ref<Item>& item : field.GetLonelyItemsOrCage()) {
        if (ArgItems(*item)) pieces.emplace_back(item);
    }
    return pieces;
}

Candidates PiecesOffJelly(const FieldBoard& field) {
    return PiecesOnCells(field, [](const Square& cell) {
        return cell.type != SquareTypes::JellyBlock && cell.item->Explodable();
    });
}

Candidates PiecesUnderGoalPieces(const FieldBoard& field) {
    Candidates pieces;
    for (const Ref<Square>& cell : field.squaresArray) {
        if (!cell->item || cell->item->Combinable || !cell->item->GetComponent<TargetComponent>()) continue;
        const Ref<Item> inTheWay = cell->nextSquare ? cell->nextSquare->item : nullptr;
        if (inTheWay && inTheWay->Explodable()) pieces.emplace_back(inTheWay);
    }
    return pieces;
}

Candidates Obstacles(const FieldBoard& field) {
    Candidates cells;
    for (const Ref<Square>& cell : field.squaresArray) {
        if (cell->IsNone() || !cell->IsHaveDestroybleObstacle()) continue;
        if (cell->GetSubSquare()->type != SquareTypes::ChocoSpread) cells.emplace_back(cell);
    }
    return cells;
}

Candidates AnyPieces(const FieldBoard& field) {
    return PiecesOnCells(field, [](const Square& cell) { return cell.item->Explodable(); });
}

// Each step up in kind is worth a unit of distance.
float Remoteness(IMarmaladeTargetable& candidate, Vec2 from) {
    const Ref<Item> piece = candidate.GetItem();
    return Distance(from, candidate.GetSceneObject()->Position()) -
           (piece ? static_cast<int>(piece->currentType) : 0);
}

}  // namespace

Candidates MarmaladeCondition(Candidates candidates, const SceneObject& fly) {
    std::erase_if(candidates, [&](const Ref<IMarmaladeTargetable>& candidate) {
        const Ref<SceneObject> claimant = candidate->GetMarmaladeTarget();
        const Ref<Item> piece = candidate->GetItem();
        return (claimant && claimant != &fly) || (piece && piece->destroying);
    });
    return candidates;
}

Ref<IMarmaladeTargetable> FindTarget(const FieldBoard& field, const SceneObject& fly, bool setJelly) {
    using Stages = std::vector<Candidates (*)(const FieldBoard&)>;
    Stages stages = setJelly ? Stages{PiecesOffJelly} : Stages{PiecesOnGoalBlocks, LonelyPieces};
    stages.insert(stages.end(), {PiecesUnderGoalPieces, Obstacles, AnyPieces});

    for (const auto stage : stages) {
        const Candidates candidates = MarmaladeCondition(stage(field), fly);
        if (candidates.empty()) continue;
        return *std::ranges::min_element(
            candidates, {}, [&](const auto& candidate) { return Remoteness(*candidate, fly.Position()); });
    }
    return nullptr;
}

}  // namespace qb::MarmaladeUtils
