#include "game/board/field_board.h"
#include "game/flow/level_manager.h"
#include "game/pieces/item.h"

namespace qb {
namespace {

constexpr float kPauseBeforeSway = 3;
constexpr float kPauseAfterSway = 1;

// Pieces that sway together.
struct SwayGroup {
    const FieldBoard::Squares* key;
    FieldBoard::Items items;
    int highestOrder = 0;
};

bool HasOneDirection(const FieldBoard& board) {
    const Vec2 first = board.squaresArray.front()->direction;
    return std::ranges::all_of(board.squaresArray,
                               [&](const auto& square) { return square->direction == first; });
}

// Upstream first.
std::vector<SwayGroup> SwayGroups(const FieldBoard& board) {
    std::vector<SwayGroup> groups;
    for (const Ref<Item>& item : board.GetItems()) {
        const Square& square = *item->square;
        auto group = std::ranges::find(groups, square.squaresGroup.get(), &SwayGroup::key);
        if (group == groups.end()) group = groups.insert(group, {square.squaresGroup.get()});
        group->items.push_back(item);
        group->highestOrder = std::max(group->highestOrder, square.orderInSequence);
    }
    std::ranges::stable_sort(groups, std::greater(), &SwayGroup::highestOrder);
    return groups;
}

// Lasts until the first of the pieces reports that the next group may follow, or none sways any more.
Routine Sway(FieldBoard::Items items) {
    const auto passedOn = std::make_shared<bool>(false);
    std::vector<RoutineHandle> swaying;
    for (const Ref<Item>& item : items) {
        if (!item || !item->Object().Active() || item->destroying) continue;
        item->nudge = item->StartRoutine(item->DirectionAnimation([passedOn] { *passedOn = true; }));
        swaying.push_back(item->nudge);
    }
    co_await WaitUntil([&] { return *passedOn || std::ranges::none_of(swaying, &RoutineHandle::Running); });
}

}  // namespace

// On a board with several fall directions, a wave through the resting pieces shows which way they go.
Routine LevelManager::IdleItemsDirection() {
    if (HasOneDirection(*field())) co_return;
    while (true) {
        co_await Seconds(kPauseBeforeSway);
        if (status == GameState::Playing && !findMatchesStarted) {
            for (const SwayGroup& group : SwayGroups(*field())) co_await Sway(group.items);
        }
        co_await Seconds(kPauseAfterSway);
    }
}

}  // namespace qb
