/*
 * Runs the search for a possible move as a chain of routines. CheckPossibleCombinesCor waits for a
 * playable board and calls SearchBoard, which tries each colour at each cell; a match goes to
 * showTip, whose routine waits, plays the hint and starts the next search. Without a pattern's
 * hint the search restarts itself. The patterns under test and the hint share currentPreCombine,
 * so it has to be emptied after each failed try.
 */
#include "game/pieces/hints/ai.h"

#include "engine/base/random.h"
#include "game/board/field_board.h"
#include "game/flow/input_handler.h"
#include "game/flow/level_manager.h"
#include "game/flow/object_pooler.h"
#include "game/pieces/colors/colorable_component.h"
#include "game/pieces/item.h"

namespace qb {
namespace {

constexpr float kSearchDelay = 1;
constexpr float kTipDelay = 1;
constexpr float kDragPause = 2;
constexpr float kAutoPlayPause = 1;
// Whatever the level's colour count.
constexpr int kMarmaladeColors = 6;
constexpr AI::Grid kMarmaladeGrid{1, 1, 0, 1, 1, 0, 0, 0, 0};

bool IsPlaying() {
    const GameState state = LevelManager::GetGameStatus();
    return state == GameState::Playing || state == GameState::Tutorial;
}

// One falling or dying piece is enough to make the board count as busy.
bool AnyPieceBusy() {
    return std::ranges::any_of(LevelManager::THIS->field()->GetItems(false, {}, false),
                               [](const Ref<Item>& item) { return item->falling || item->destroying; });
}

}  // namespace

bool AI::PlayerMayMove() {
    LevelManager& level = *LevelManager::THIS;
    return IsPlaying() && !level.DragBlocked() && !level.findMatchesStarted;
}

void AI::OnCreate() {
    THIS = this;
    InitSprites();
}

void AI::InitSprites() {
    if (!ObjectPooler::Instance) return;
    if (const Ref<SceneObject> item = ObjectPooler::Instance->GetPooledObject("Item", false, false))
        itemSprites = item->GetComponent<IColorableComponent>();
}

void AI::CheckPossibleCombines() {
    StartRoutine(CheckPossibleCombinesCor());
}

Routine AI::CheckPossibleCombinesCor() {
    // The pool may not have existed yet when the component was created.
    if (!itemSprites) InitSprites();
    co_await Seconds(kSearchDelay);
    allowShowTip = true;
    gotTip = false;
    co_await WaitUntil([] { return LevelManager::THIS && IsPlaying(); });
    LevelManager& level = *LevelManager::THIS;
    // The pattern checks use these limits, so they are set before SearchBoard runs.
    maxRow = level.field()->fieldData.maxRows;
    maxCol = level.field()->fieldData.maxCols;
    // The turn starts the next search when it ends. A swap that is refused starts no turn, so the search
    // waits for the drag to end and goes on when no turn has followed it.
    co_await WaitWhile(
        [] { return LevelManager::THIS->DragBlocked() && !LevelManager::THIS->findMatchesStarted; });
    if (level.DragBlocked()) co_return;
    // A hint of the patterns ends the search; its hint starts the next one.
    if (SearchBoard()) co_return;
    co_await EndOfFrame();
    if (level.DragBlocked()) co_await Seconds(kDragPause);
    CheckPossibleCombines();
}

bool AI::SearchBoard() {
    LevelManager& level = *LevelManager::THIS;
    currentPreCombine.clear();
    // The sample is a pooled piece; chocolate may have covered and destroyed it while the search waited.
    if (!itemSprites) InitSprites();
    if (itemSprites) {
        // One sprite per colour, so the size of the set is the number of colours to try.
        const int colors = static_cast<int>(itemSprites->GetSprites(level.currentLevel).size());
        for (int color = 0; color < colors; ++color) {
            if (changeTipAI && RulesRandom().Index(2) == 1) continue;
            for (int c0 = 0; c0 < maxCol; ++c0) {
                for (int r = 0; r < maxRow; ++r) {
                    const Ref<Square> square = level.GetSquare(c0, r);
                    // This is the cell that a mover would step into. Its own piece can have
                    // another colour, but must be able to leave, since the move swaps the two.
                    if (!square || !square->CanGoOut() || !square->item) continue;
                    if (FindTipAt(r, c0, square, color)) return true;
                    currentPreCombine.clear();
                }
            }
        }
    }
    if (!gotTip) TryMulticolor();
    // A board in the middle of a turn has moves still to come; the turn's end searches again.
    const bool idle = !level.DragBlocked() && !level.findMatchesStarted && !AnyPieceBusy();
    // A reshuffle is asked for only on an idle board without a hint. This counts on showTipCor
    // setting gotTip before its first wait, and so covers a multicolour hint made just above.
    if (idle && !gotTip && !level.DebugSettings.AI) level.NoMatches();
    return false;
}

void AI::showTip(Combine::Items nextMoveItems) {
    StartRoutine(showTipCor(std::move(nextMoveItems)));
}

Routine AI::showTipCor(Combine::Items items) {
    gotTip = true;
    changeTipAI = false;
    // Only one hint routine goes past this point at a time. A later one takes its count back and
    // leaves, and so must every other early exit, or no hint would show again.
    if (++corCount >= 2) {
        --corCount;
        co_return;
    }
    LevelManager& level = *LevelManager::THIS;
    if (level.DragBlocked() && !allowShowTip) {
        --corCount;
        co_return;
    }
    tipID = level.moveID;
    // The pieces can be destroyed during the wait, so each is looked up again through its entry
    // before it is used.
    const std::vector<ItemInPlay> shown(items.begin(), items.end());
    co_await Seconds(kTipDelay);

    const bool movedMeanwhile = level.moveID != tipID;
    const bool gone = std::ranges::any_of(shown, [](const ItemInPlay& item) { return !item.Get(); });
    if ((level.DragBlocked() && !allowShowTip && movedMeanwhile) || gone) {
        --corCount;
        co_return;
    }
    for (const ItemInPlay& item : shown) item.Get()->PlayTip();
    co_await NextFrame();

    --corCount;
    // The next search is started before the automatic move, so it goes on whether or not a move is
    // made.
    CheckPossibleCombines();
    const bool tipReady = tipItem && !tipItem->destroying && tipItem->Object().Active();
    if (LevelManager::GetGameStatus() != GameState::Playing || !level.DebugSettings.AI ||
        currentPreCombine.empty() || !tipReady || level.findMatchesStarted || level.DragBlocked())
        co_return;
    const Vec2 position = tipItem->Object().Position();
    InputHandler::Instance().MouseDown(position);
    // A press on the piece and a drag by the hint's direction make the same swap as a player's
    // finger.
    InputHandler::Instance().MouseMove(position + vDirection);
    co_await Seconds(kAutoPlayPause);
    // If allowShowTip is still set after the pause, no turn has cleared it, and the next search
    // passes over colours at random.
    changeTipAI = allowShowTip;
}

std::optional<Combine> AI::GetMarmaladeCombines(const FieldBoard* board, bool passOverPlaced) {
    const FieldBoard& field = board ? *board : *LevelManager::THIS->field();
    const FieldData& data = field.fieldData;
    for (int color = 0; color < kMarmaladeColors; ++color) {
        for (int col = 0; col < data.maxCols; ++col) {
            for (int row = 0; row < data.maxRows; ++row) {
                // Pieces collected earlier may still be in the list; only those added from here on
                // belong to the block.
                const size_t before = currentPreCombine.size();
                // The grid fills the upper left 2 x 2, so the scanned cell is the block's lower
                // right corner: at column 3, row 5 the block covers columns 2 and 3, rows 4 and 5.
                if (CheckMatrix(field.GetSquare(col, row), kMarmaladeGrid, color, 0)) {
                    Combine block{.items = {currentPreCombine.begin() + static_cast<long>(before),
                                            currentPreCombine.end()}};
                    const auto placed = [](const Ref<Item>& piece) { return piece->tutorialItem; };
                    if (!passOverPlaced || !std::ranges::all_of(block.items, placed)) return block;
                }
                currentPreCombine.clear();
            }
        }
    }
    return std::nullopt;
}

bool AI::IsVerticalCombine() const {
    const auto row = [&](size_t index) { return currentPreCombine[index]->square->row; };
    // Compares the first piece's row with those of the next two: rows 4, 3, 3 give true, rows 3,
    // 3, 4 give false. Fewer than three pieces give false before any is read.
    return currentPreCombine.size() >= 3 && row(0) != row(1) && row(0) != row(2);
}

}  // namespace qb
