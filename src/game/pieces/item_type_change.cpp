/*
 * Changes a piece's kind by replacing the piece: a successor of the same colour takes over the
 * cell and the old one goes back to the pool. SetType does this at once, while SetNextType only
 * stores the kind until ChangeType is called.
 */
#include "game/board/square.h"
#include "game/flow/level_manager.h"
#include "game/flow/object_pooler.h"
#include "game/pieces/item.h"
#include "game/screens/sound/sound_base.h"

namespace qb {

void Item::SetNextType(ItemsTypes kind) {
    nextType = kind;
}

void Item::SetType(ItemsTypes newType, const ChangeOptions& options) {
    nextType = newType;
    ChangeOptions change = options;
    // Cleared whatever the caller passed; only a direct ChangeType can hand this flag on.
    change.dontDestroyForThisCombine = false;
    ChangeType(change);
}

void Item::ChangeType(const ChangeOptions& options) {
    if (nextType == ItemsTypes::NONE || !square) return;
    if (LevelManager::GetGameStatus() != GameState::PrepareGame) {
        SoundBase::PlayLimited(&SoundBase::appearStipedColorBomb);
    }

    const Ref<Square> cell = square;
    const Ref<Item> successor = cell->GenItem(false, nextType, color());
    if (!successor) return;
    if (explodedItem) successor->combinationID = explodedItem->Id();
    successor->dontDestroyForThisCombine = options.dontDestroyForThisCombine;
    successor->Object().SetPosition(Object().Position(), kRestDepth);
    successor->debugType = successor->currentType;

    cell->SetItem(successor);
    successor->Object().SetPosition(cell->Object().Position(), kRestDepth);
    nextType = ItemsTypes::NONE;
    if (options.destroyBlock) cell->DestroyBlock();

    // The cell normally holds the successor by now, and clearing it without this test would wipe
    // that out.
    if (cell->item == this) cell->SetItem({});
    // A piece that is being destroyed sees that through first.
    if (!destroying) ObjectPooler::Instance->PutBack(&Object());
    if (options.callback) options.callback(successor);
}

}  // namespace qb
