/*
 * Works out what is left of a goal, either from the stored number or by counting sprites on the
 * boards, as the definition's setCount and the collecting action decide. GetCountForSquares makes
 * that choice for the win tests and for fresh counts. The const methods here still write mutable
 * fields: for Destroy and Clear goals counted from the boards, asking whether the goal is reached
 * also refreshes the number the panel reads.
 */
#include "engine/render/sprites/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "game/board/field_board.h"
#include "game/board/targets/target_component.h"
#include "game/board/targets/target_counter.h"
#include "game/flow/level_manager.h"
#include "game/pieces/destruction/animate_items.h"
#include "game/pieces/item.h"

namespace qb {
namespace {

// None on the map, where a level is only loaded for its menu.
std::vector<Ref<FieldBoard>> Boards(bool currentOnly) {
    if (!LevelManager::THIS) return {};
    auto boards = currentOnly ? std::vector{LevelManager::THIS->field()} : LevelManager::THIS->fieldBoards;
    // The callers dereference each entry without a test, so empty ones must go.
    std::erase(boards, nullptr);
    return boards;
}

Square::Squares AvailableSquares(bool currentOnly) {
    Square::Squares squares;
    for (const Ref<FieldBoard>& board : Boards(currentOnly)) {
        std::ranges::copy_if(board->GetSquares(), std::back_inserter(squares), &Square::IsAvailable);
    }
    return squares;
}

bool HasIngredients(const FieldBoard& board) {
    return std::ranges::any_of(
        board.GetItems(), [](const Ref<Item>& item) { return item->currentType == ItemsTypes::INGREDIENT; });
}

}  // namespace

bool TargetCounter::CountsFromBoards() const {
    // A goal for the bottom row keeps its stored number even when its definition says FromLevel.
    return targetLevel->setCount == SetCount::FromLevel && collectingAction != CollectingTypes::ReachBottom;
}

int TargetCounter::GetCount(bool game) {
    if (IsTargetStars()) return count;
    // A Spread count can drop below zero, as a cell may show more than one goal sprite.
    if (!game) return std::max(GetCountForSquares(false), 0);
    return collectingAction == CollectingTypes::Spread ? countALlsquares - count : count;
}

bool TargetCounter::IsTotalTargetReached() const {
    return GetCountForSquares(false) < 1;
}

bool TargetCounter::IsTargetReachedSublevel() const {
    if (targetLevel->CanSwithSublevel) return true;
    if (collectingAction == CollectingTypes::ReachBottom) {
        const FieldBoard& board = *LevelManager::THIS->field();
        // With IngredientsByEditor set, a board that holds no more ingredients lets play move on,
        // even while the stored count is above zero.
        if (board.IngredientsByEditor && !HasIngredients(board)) return true;
    }
    return GetCountForSquares(true) < 1;
}

int TargetCounter::GetCountForSquares(bool subLevel) const {
    if (!CountsFromBoards()) return count;
    if (collectingAction == CollectingTypes::Spread) return GetSquareSpreadCount(subLevel);
    // The total of all boards is stored even when only the current one is asked for. With 5 on the
    // current board and 3 on another, count becomes 8 and the sublevel answer is 5.
    count = GetSquareTargetCount(false);
    // Nothing changes between the two counts, so the second is the first when it counts the same boards.
    return subLevel && Boards(true) != Boards(false) ? GetSquareTargetCount(true) : count;
}

// Each board's GetTargetObjects, summed in one pass over the scene's marks.
int TargetCounter::GetSquareTargetCount(bool subLevel) const {
    const std::vector<Ref<FieldBoard>> boards = Boards(subLevel);
    int found = 0;
    Scene::ForEachFound<TargetComponent>([&](const TargetComponent& mark) {
        const FieldBoard* board = FieldBoard::BoardOf(mark);
        if (!board) return;
        const auto times =
            std::ranges::count(boards, board, [](const Ref<FieldBoard>& each) { return each.Get(); });
        // A board listed twice has its marks counted twice. The cached holders spare a component
        // search for each mark, and a mark on a board is expected to sit on a piece or block.
        if (times > 0) found += static_cast<int>(times) * CountGoalSprites(*mark.GetHolders().common);
    });
    return found;
}

int TargetCounter::GetSquareSpreadCount(bool subLevel) const {
    // Taken over all boards whatever subLevel says, since GetCount sets the stored count against
    // this total.
    countALlsquares = static_cast<int>(AvailableSquares(false).size());
    int covered = 0;
    for (const Ref<FieldBoard>& board : Boards(subLevel)) {
        for (const Ref<Square>& square : board->GetSquares()) {
            std::vector<Ref<SpriteRenderer>> renderers = square->GetSpriteRenderers();
            if (!subLevel) {
                // Sorting by address puts repeated renderers side by side, which std::unique needs
                // to drop them; one listed twice then counts once.
                std::ranges::sort(renderers, {},
                                  [](const Ref<SpriteRenderer>& renderer) { return renderer.Get(); });
                renderers.erase(std::unique(renderers.begin(), renderers.end()), renderers.end());
            }
            covered += static_cast<int>(std::ranges::count_if(
                renderers,
                [this](const Ref<SpriteRenderer>& renderer) { return IsGoalSprite(renderer->sprite); }));
        }
    }
    // The cells not yet covered: 40 available with 12 covered leaves 28.
    return static_cast<int>(AvailableSquares(subLevel).size()) - covered;
}

int TargetCounter::CountGoalSprites(const ISquareItemCommon& thing) const {
    // This local hides the member of the same name, which stays untouched. Each matching renderer
    // adds one, so a thing with two goal sprites counts as two.
    int count = 0;
    thing.ForEachSpriteRenderer(
        [this, &count](const Ref<SpriteRenderer>& renderer) { count += IsGoalSprite(renderer->sprite); });
    return count;
}

int TargetCounter::CountUnderWay() const {
    int found = 0;
    for (const Ref<Item>& item : LevelManager::THIS->field()->GetItems())
        found += IsGoalSprite(item->GetSprite());
    // Pieces that have left the board still count while their copies fly; entries whose flight has
    // gone are passed over.
    for (const Ref<AnimateItems>& flight : LevelManager::THIS->animateItems) {
        found += flight && IsGoalSprite(flight->GetSprite());
    }
    return found;
}

}  // namespace qb
