#include "game/pieces/hints/ai.h"

#include "engine/base/random.h"
#include "game/board/field_board.h"
#include "game/flow/input_handler.h"
#include "game/flow/level_manager.h"
#include "game/pieces/colors/colorable_component.h"
#include "game/pieces/hints/tip_finder.h"
#include "game/pieces/item.h"

namespace qb {
namespace {

constexpr float kSearchDelay = 1;
constexpr float kTipDelay = 1;

// Placed pieces may show colours beyond the level's limit.
int ColorCount() {
    const auto colors = Template::Load("Items/Item").GetComponent<IColorableComponent>();
    return static_cast<int>(colors->GetSprites(LevelManager::THIS->currentLevel).size());
}

// Empty unless the four pieces from the cell to the right and down have one colour and no wall between them.
Combine::Items BlockAt(const Square& cell) {
    const Ref<Square> right = cell.GetNeighborRight(), below = cell.GetNeighborBottom();
    if (!cell.item || !right || !below || !right->GetNeighborBottom() || !below->GetNeighborRight())
        return {};
    const Combine::Items block{cell.item, right->item, below->item, below->GetNeighborRight()->item};
    const auto fits = [&](const Ref<Item>& item) {
        return item && item->Combinable && item->color() == cell.item->color();
    };
    return std::ranges::all_of(block, fits) ? block : Combine::Items();
}

}  // namespace

bool AI::PlayerMayMove() {
    LevelManager& level = *LevelManager::THIS;
    const bool playing =
        level.gameStatus() == GameState::Playing || level.gameStatus() == GameState::Tutorial;
    return playing && !level.DragBlocked() && !level.findMatchesStarted;
}

void AI::OnCreate() {
    THIS = this;
}

void AI::CheckPossibleCombines() {
    currentPreCombine.clear();
    search.Stop();
    search = StartRoutine(Search());
}

Routine AI::Search() {
    while (true) {
        co_await Seconds(kSearchDelay);
        co_await WaitUntil(PlayerMayMove);
        // A tutorial is showing its own move.
        if (LevelManager::THIS->tutorialTime) continue;
        allowShowTip = true;
        if (FindTip()) {
            co_await showTip();
        } else if (!std::exchange(changeTipAI, false) && !LevelManager::THIS->DebugSettings.AI) {
            LevelManager::THIS->NoMatches();
        }
    }
}

bool AI::FindTip() {
    const TipFinder finder(*LevelManager::THIS->field(),
                           LevelManager::GetGameStatus() == GameState::Tutorial);
    std::optional<Tip> tip;
    for (int color = 0, count = ColorCount(); color < count && !tip; ++color) {
        if (!changeTipAI || RulesRandom().Index(2) == 0) tip = finder.FindForColor(color);
    }
    if (!tip) tip = finder.FindForMulticolor();
    if (!tip) return false;

    changeTipAI = false;
    currentPreCombine = tip->items;
    tipItem = tip->items.front();
    vDirection = tip->direction;
    return true;
}

Routine AI::showTip() {
    const std::vector<ItemInPlay> items(currentPreCombine.begin(), currentPreCombine.end());
    co_await Seconds(kTipDelay);
    const bool intact = std::ranges::all_of(items, [](const ItemInPlay& item) { return bool(item.Get()); });
    if (!allowShowTip || !intact || !PlayerMayMove()) co_return;

    for (const ItemInPlay& item : items) item.Get()->PlayTip();
    if (LevelManager::THIS->DebugSettings.AI && LevelManager::GetGameStatus() == GameState::Playing)
        MakeTipMove();
}

void AI::MakeTipMove() {
    const Vec2 position = tipItem->Object().Position();
    InputHandler::Instance().MouseDown(position);
    InputHandler::Instance().MouseMove(position + vDirection);
    changeTipAI = true;
}

std::optional<Combine> AI::GetMarmaladeCombines(const FieldBoard& field) {
    std::optional<Combine> first;
    for (int col = 0; col < field.fieldData.maxCols; ++col) {
        for (int row = 0; row < field.fieldData.maxRows; ++row) {
            Combine::Items block = BlockAt(*field.GetSquare(col, row));
            if (block.empty() || (first && first->color <= block.front()->color())) continue;
            first = Combine::ConvertToCombine(std::move(block));
        }
    }
    return first;
}

bool AI::IsVerticalCombine() const {
    const auto row = [&](size_t index) { return currentPreCombine[index]->square->row; };
    return currentPreCombine.size() >= Combine::kMatchLength && row(0) != row(1) && row(0) != row(2);
}

}  // namespace qb
