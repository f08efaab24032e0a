/*
 * Turns pointer presses into actions on the board. MouseDown finds the piece under the pointer,
 * offers it to the active boost and starts a drag only if the boost did not take it. MouseUp ends
 * the drag on the piece touched last.
 */
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "game/board/square.h"
#include "game/flow/level_manager.h"
#include "game/pieces/item.h"
#include "game/pieces/item_changer_test.h"

namespace qb {
namespace {

template <class T>
Ref<T> FindAt(Vec2 pos, std::string_view layer) {
    const auto collider = Physics::OverlapPoint(pos, layer);
    // The collider may sit on a child of the object that holds the component.
    return collider ? collider->Object().template GetComponentInParent<T>() : nullptr;
}

// An unseen piece inside the block at `pos`, for a boost to aim at.
Ref<Item> StandInForBlock(Vec2 pos) {
    const Ref<Square> square = FindAt<Square>(pos, "Square");
    if (!square || square->item) return {};
    LogInfo("hit 0:::: {}", square->Name());
    if (square->type != SquareTypes::SolidBlock && square->type != SquareTypes::ThrivingBlock &&
        square->type != SquareTypes::SpiralBlock) {
        return {};
    }
    const Ref<Item> item = square->GenItem(/*falling=*/false);
    item->HideSprites(true);
    square->SetItem(item);
    return item;
}

}  // namespace

bool LevelManager::TakesPointer() const {
    // During the tutorial a press counts even when the pointer is over the interface.
    return status == GameState::Tutorial || (status == GameState::Playing && !Ui::IsPointerOver());
}

void LevelManager::MouseDown(Vec2 pos) {
    // Comes before the check below, which refuses presses in this state, so the win show could not
    // be skipped otherwise.
    if (status == GameState::PreWinAnimations) skipWin = true;
    if (!TakesPointer()) return;

    Ref<Item> item = FindAt<Item>(pos, Item::kLayer);
    const bool blasting = IsAimed(ActivatedBoostType()) && !tutorialTime && !DragBlocked();
    if (!item && blasting && AdditionalSettings.SelectableSolidBlock) item = StandInForBlock(pos);
    // A wide screen can show the edge of the next board.
    if (!item || !item->square) return;

    // Stored before the refusals below, so MouseUp can call EndDrag on a piece that never began a
    // drag.
    lastTouchedItem = item;
    if ((tutorialTime && !item->tutorialUsableItem) || DragBlocked()) return;
    OnStartPlay.Raise();
    tutorialTime = false;
    // The boost goes first because it may hit a piece whose square does not let it out.
    if (FireBoostAt(*item) || !item->square->CanGoOut()) return;
    item->BeginDrag(pos);
}

void LevelManager::MouseDownRight(Vec2 pos) {
    if (!TakesPointer()) return;
    const Ref<Item> item = FindAt<Item>(pos, Item::kLayer);
    if (!item) return;
    if (const Ref<ItemChangerTest> changer = Camera::Main()->GetComponent<ItemChangerTest>()) {
        changer->item = item;
    }
}

void LevelManager::MouseUp(Vec2) {
    if (TakesPointer() && lastTouchedItem) lastTouchedItem->EndDrag();
}

}  // namespace qb
