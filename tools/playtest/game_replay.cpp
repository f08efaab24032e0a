/*
 * Replays the swaps listed in the options and writes down what each one did. PlayScript waits
 * until the player may move, checks the board and hands the swap to PlayScripted, which drags the
 * piece and waits for the turn to end. A kept swap is recorded from the values noted at the turn's
 * end, a refused one from the live board through Describe.
 */
#include <fmt/core.h>

#include "game/board/level/level_data.h"
#include "game/flow/level_manager.h"
#include "playtest/board_text.h"
#include "playtest/game.h"
#include "playtest/game_driver.h"

namespace qb::playtest {

bool Game::PlayScript() {
    int number = 0;
    for (const ScriptedSwap& move : options.moves) {
        // The step is added before the wait, so a game that stalls here still reports the swap it
        // was waiting to make.
        ReplayStep& step = report.steps.emplace_back(ReplayStep{.move = ++number, .swap = move.Text()});
        if (!RunUntil([] { return PlayerMayMove() || IsDecided(); })) return false;
        if (IsDecided()) {
            step.why = "the level is over";
            Describe(step);
            continue;
        }
        CheckTurnCount();
        CheckBoards();
        lastChance = Time::UnscaledNow();
        PlayScripted(move, step);
    }
    return RunUntil([] { return PlayerMayMove() || IsDecided(); });
}

// The board of a kept swap is the one that its turn ended on, before any win show changes it.
void Game::PlayScripted(const ScriptedSwap& move, ReplayStep& step) {
    const FieldBoard& board = *Level().field();
    const auto cell = [&](Vec2i at) {
        const bool inside = at.x < board.fieldData.maxCols && at.y < board.fieldData.maxRows;
        return inside ? board.GetSquare(at.x, at.y) : Ref<Square>();
    };
    const Ref<Square> from = cell(move.from), to = cell(move.to);
    if (!from || !to) {
        step.why = "there is no such cell";
        Describe(step);
        return;
    }
    const int limitBefore = Level().levelData->limit;
    DragPiece(world.input, *from, *to);
    Step(kDragFrames);
    const bool ran = AwaitTurnEnd();
    // Turns ended are held against turns accounted for: after four kept swaps turnsDue is 4, and a
    // fifth counts as kept once turnsEnded passes 4.
    step.kept = ran && turnsEnded > turnsDue;
    Describe(step);
    if (!step.kept) {
        step.why = ran ? "the swap was refused" : "the level ended under the finger";
        return;
    }
    ++turnsDue;
    ++report.moves;
    // Replaces what Describe read from the live board; the goals stay as Describe counted them.
    step.board = boardAtTurnEnd;
    step.layers = layersAtTurnEnd;
    step.score = scoreAtTurnEnd;
    if (Level().levelData->limitType == LIMIT::MOVES && limitBefore - limitAtTurnEnd != 1)
        Fault(fmt::format("the move cost {} moves", limitBefore - limitAtTurnEnd));
    CheckTurnCount();
}

void Game::Describe(ReplayStep& step) const {
    step.board = BoardText(*Level().field());
    step.layers = LayersText(*Level().field());
    step.score = LevelManager::Score;
    step.goals.clear();
    for (const Ref<TargetCounter>& counter : Level().levelData->GetTargetCounters())
        step.goals.emplace_back(counter->GetTargetName(), counter->count);
}

}  // namespace qb::playtest
