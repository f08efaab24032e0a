/*
 * Ties a piece or block to the level whose goals it belongs to, and caches what the counters look
 * up on it. Mark stores the level, DropStale compares it, and GetHolders fills the cache on its
 * first call.
 */
#include "game/board/targets/target_component.h"

#include "game/board/level/level_data.h"
#include "game/board/square.h"
#include "game/pieces/item.h"

namespace qb {

void TargetComponent::Mark(SceneObject& object, const LevelData& level) {
    // An existing mark is reused and pointed at the new level, so marking twice leaves one
    // component and the object counts once.
    Ref<TargetComponent> mark = object.GetComponent<TargetComponent>();
    if (!mark) mark = object.AddComponent<TargetComponent>();
    mark->level = &level;
}

void TargetComponent::DropStale(SceneObject& object, const LevelData& level) {
    const Ref<TargetComponent> mark = object.GetComponent<TargetComponent>();
    // Levels are compared by address, not by content.
    if (mark && mark->level != &level) mark->Remove();
}

const TargetComponent::Holders& TargetComponent::GetHolders() const {
    Holders& holders = found.holders;
    // One found before and gone since is looked for again, as the search would.
    const bool lost = (holders.hadPiece && !holders.piece) || (holders.hadBlock && !holders.block) ||
                      (holders.hadCommon && !holders.common);
    if (!found.known || lost) {
        holders.piece = Object().GetComponent<Item>();
        holders.block = Object().GetComponent<Square>();
        holders.common = Object().GetComponent<ISquareItemCommon>();
        // The flags tell a holder that was never there from one that has gone; without them a
        // block with no piece would be searched again on each call.
        holders.hadPiece = static_cast<bool>(holders.piece);
        holders.hadBlock = static_cast<bool>(holders.block);
        holders.hadCommon = static_cast<bool>(holders.common);
        found.known = true;
    }
    return holders;
}

}  // namespace qb
