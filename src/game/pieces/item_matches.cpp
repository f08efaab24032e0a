#include "game/board/square.h"
#include "game/board/targets/target.h"
#include "game/flow/level_manager.h"
#include "game/pieces/item.h"
#include "game/pieces/matching/combine_manager.h"

namespace qb {
namespace {

// The group's first piece carries its bonus, unless it is caged: the cage takes the hit, and the piece would
// keep the kind until the next swap, hanging over the cells that its match has emptied.
void MarkCarrier(const Combine& combine) {
    const auto carrier =
        std::ranges::find_if(combine.items, [](const Ref<Item>& item) { return !item->IsCaged(); });
    if (carrier != combine.items.end() && (*carrier)->NextType() == ItemsTypes::NONE) {
        (*carrier)->SetNextType(combine.nextType);
    }
}

}  // namespace

std::vector<Combine> Item::FindCombines() const {
    const Items connected = square->FindMatchesAround();
    if (connected.empty()) return {};
    const auto group = std::make_shared<Combine>();
    group->ConvertToCombine(connected);
    CombineManager::Dic pieces;
    for (const Ref<Item>& item : connected) pieces[item.Get()] = group;
    return LevelManager::THIS->CombineManager().CheckCombines(pieces, {group});
}

std::vector<Combine> Item::GetMatchesAround() {
    std::vector<Combine> combines = FindCombines();
    LevelManager::THIS->combo += static_cast<int>(combines.size());
    return combines;
}

bool Item::DestroyMatchesAround() {
    const std::vector<Combine> combines = GetMatchesAround();
    std::vector<Ref<Square>> cells;
    for (const Combine& combine : combines) {
        MarkCarrier(combine);
        for (const Ref<Item>& item : combine.items) {
            cells.push_back(item->square);
            item->DestroyItem();
        }
    }
    if (!cells.empty() && IsOnJelly()) Target::CheckSquares(cells);
    return !combines.empty();
}

}  // namespace qb
