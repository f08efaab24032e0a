#include "game/board/field_board.h"
#include "game/board/level_in_play.h"
#include "game/board/targets/flights.h"
#include "game/board/targets/target_component.h"
#include "game/pieces/destruction/animate_items.h"
#include "game/pieces/item.h"
#include "game/screens/sound/sound_base.h"

namespace qb {
namespace {

// One wave of explosions takes one layer, however many of them reach the cell.
constexpr float kSecondsBetweenHits = 0.2f;
// An uncovered block is on show for this long before it is collected.
constexpr float kClearDelay = 1.5f;
constexpr float kBelowTheScreen = -5;

// The checks of other cells, begun a frame or more later, may have blocks still to take: the turn waits for
// the last. A check stopped with its cell lets go too.
class ClearCheckHold {
public:
    ClearCheckHold() {
        ++LevelManager::THIS->clearChecksDue;
        LevelManager::THIS->checkTarget = true;
    }
    ~ClearCheckHold() {
        if (!LevelManager::THIS) return;
        LevelManager& level = *LevelManager::THIS;
        level.clearChecksDue = std::max(level.clearChecksDue - 1, 0);
        level.checkTarget = level.clearChecksDue > 0;
    }
    ClearCheckHold(const ClearCheckHold&) = delete;
    ClearCheckHold& operator=(const ClearCheckHold&) = delete;
};

bool HoldsFragilePiece(const Square& square) {
    return square.item && square.item->DestroyByNeighbour;
}

}  // namespace

void Square::DestroyBlock(bool destroyTarget) {
    if (destroyIteration != 0) return;
    destroyIteration = LevelManager::THIS->destLoopIterations;
    CallAfter(kSecondsBetweenHits, [this] { destroyIteration = 0; });
    if (IsUndestroyable() || cannotBeDestroy) return;

    if (CanGoInto()) HitNeighbors();
    // A wire takes the hit for the piece in it: the piece would hand the hit back to its wire's cell, which,
    // before the first turn, recurses without end and, later, is ignored, so that the wire never breaks.
    if (HoldsFragilePiece(*this) && type != SquareTypes::WireBlock) {
        item->DestroyItem(
            {.showScore = false, .particles = true, .explodedItem = nullptr, .explEffect = false});
        return;
    }
    if (!subSquares.empty() && !TakeTopLayer(destroyTarget)) return;

    CheckBigBlockCleared();
    if (IsFree() && !item) SetItem({});
}

void Square::HitNeighbors() {
    for (const Vec2 side : kSides) {
        const Ref<Square> neighbor = GetNeighbor(side);
        if (!neighbor || neighbor->IsNone()) continue;
        if (!neighbor->CanGoInto() || (HoldsFragilePiece(*neighbor) && !HoldsFragilePiece(*this))) {
            neighbor->DestroyBlock();
        }
    }
}

bool Square::TakeTopLayer(bool destroyTarget) {
    const Ref<Square> layer = GetSubSquare();
    if ((layer->cannotBeDestroy && !destroyTarget) || type == SquareTypes::JellyBlock) return false;
    if (!layer->GetComponent<TargetComponent>() && !DropPictureOf(*layer)) return false;

    LevelManager::THIS->ShowPopupScore(layer->score, Object().Position(), 0);
    // Before the report, which is where the stars goal reads the score: after it, the points of the last
    // block of the last move would earn no star.
    LevelManager::THIS->AddScore(score);
    Target::CheckSquare({layer});
    RemoveLayer(layer);
    return true;
}

// False while the picture of the last layer is still in the air: the cell keeps this one then.
bool Square::DropPictureOf(Square& layer) {
    SoundBase::Play(&SoundBase::block_destroy);
    if (IsFlightUnderWay(Object().Id())) return false;

    const Ref<AnimateItems> flight = AnimateItems::Create();
    flight->linkObjectHash = Object().Id();
    const Vec2 destination{Object().Position().x, kBelowTheScreen};
    flight->InitAnimation(layer.Object(), destination, layer.Object().LocalScale() * kFlyingBlockScale);
    return true;
}

// A big block leaves every cell that it covers at once: a cell still listing it would follow a destroyed
// layer for its rules.
void Square::RemoveLayer(Ref<Square> layer) {
    for (const Ref<Square>& cell : field->squaresArray) {
        if (std::erase(cell->subSquares, layer) == 0) continue;
        cell->type = cell->subSquares.empty() ? SquareTypes::EmptySquare : cell->Top().type;
        if (cell->CanGoInto() && !cell->item) cell->SetItem({});
    }
    layer->Object().SetActive(false);
    layer->Object().Destroy();
}

bool Square::IsCleared() const {
    bool listed = false;
    for (const Ref<Square>& cell : field->squaresArray) {
        if (std::ranges::find(cell->subSquares, Ref<const Square>(this)) == cell->subSquares.end()) continue;
        if (&cell->Top() != this || (cell->item && cell->item->currentType == ItemsTypes::SPIRAL))
            return false;
        listed = true;
    }
    return listed;
}

void Square::CheckBigBlockCleared() {
    if (GetSubSquare()->isSquareToClear) StartRoutine(CheckClearTarget());
}

Routine Square::CheckClearTarget() {
    const ClearCheckHold hold;
    co_await Seconds(kClearDelay);

    if (GetSubSquare()->IsCleared()) {
        for (const Ref<TargetCounter>& counter : LevelInPlay().GetTargetsByAction(CollectingTypes::Clear)) {
            if (counter->extraObject != GetSprite()) continue;
            counter->CheckTarget(Squares{this}, false);
            GetSubSquare()->SetEnabled(false);
            destroyIteration = 0;
            DestroyBlock(true);
        }
    }
}

}  // namespace qb
