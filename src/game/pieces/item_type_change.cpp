#include "game/board/square.h"
#include "game/flow/level_manager.h"
#include "game/pieces/item.h"
#include "game/screens/sound/sound_base.h"

namespace qb {
namespace {

// Outlasts the slowest blast that the same match can set off, a package's.
constexpr float kProtectedSeconds = 0.8f;

}  // namespace

void Item::SetType(ItemsTypes newType, const ChangeOptions& options) {
    nextType = newType;
    ChangeType(options);
}

void Item::ChangeType(const ChangeOptions& options) {
    if (nextType == ItemsTypes::NONE || !square) return;
    if (LevelManager::GetGameStatus() != GameState::PrepareGame) {
        SoundBase::PlayLimited(&SoundBase::appearStipedColorBomb);
    }

    const Ref<Square> cell = square;
    const ItemsTypes kind = std::exchange(nextType, ItemsTypes::NONE);
    const Ref<Item> successor =
        cell->GenItem(false, kind, colorableComponent ? color() : Square::kRandomColor);
    cell->SetItem(successor);
    if (options.dontDestroyForThisCombine) {
        successor->dontDestroyForThisCombine = true;
        successor->StartRoutine(successor->LiftProtection());
    }

    // A piece that is being destroyed sees that through first.
    if (!destroying) OnDestroyItem();
    if (options.destroyBlock) cell->DestroyBlock();
    if (options.callback) options.callback(successor);
}

Routine Item::LiftProtection() {
    co_await Seconds(kProtectedSeconds);
    dontDestroyForThisCombine = false;
}

}  // namespace qb
