/*
 * Plays generated levels with random gestures at random moments and frame lengths, and looks for a
 * broken board, an error or a stall. Fidget makes one gesture and Wait runs a few frames, in turn,
 * until the level is decided. They share lastChance, the last time the player could move, and the
 * stall check measures from it.
 */
#include "game/screens/boosts/boost_icon.h"
#include "game/screens/economy/init_script.h"
#include "game/support/level_test.h"
#include "playtest/board_faults.h"
#include "playtest/game_driver.h"
#include "playtest/swaps.h"

namespace qb {
namespace {

// Unlike the playtest's players, this one never waits for the board: it drags, holds, boosts and pauses in
// the middle of turns, at a frame rate that changes all the time.
class ImpatientPlayerTest : public LevelTest {
protected:
    void Fidget() {
        const Ref<Square> cell = random.Pick(Field().GetSquares());
        const Vec2 point = playtest::ScreenPoint(*cell);
        const std::vector<playtest::Swap> swaps = playtest::LegalSwaps(Field());
        // Choices below 8 drag a legal swap, or make a random drag if there is none; 18 pauses
        // only while playing, and otherwise falls through to the boost.
        const int choice = random.Range(0, 20);
        if (choice < 8 && !swaps.empty()) {
            const playtest::Swap swap = random.Pick(swaps);
            playtest::DragPiece(world.input, *swap.from, *swap.to);
        } else if (choice < 14) {
            world.input.Drag(point, point + Vec2(random.Range(-60, 60), random.Range(-60, 60)));
        } else if (choice < 16) {
            world.input.Press(point);
        } else if (choice < 18) {
            world.input.MoveTo(point);
        } else if (choice == 18 && State() == GameState::Playing) {
            Manager().SetGameStatus(GameState::Pause);
            const double pausedAt = Time::Now();
            Wait(random.Range(1, 60));
            // Moving lastChance on by the length of the pause keeps the paused time out of the
            // stall check.
            lastChance += Time::Since(pausedAt);
            // The state may have changed during the wait, and must then not be overwritten.
            if (State() == GameState::Pause) Manager().SetGameStatus(GameState::Playing);
        } else if (const Ref<BoostIcon> boost = random.Pick(Manager().InGameBoosts);
                   !AddsToLimit(boost->type)) {
            InitScript::Instance->BuyBoost(boost->type, 1);
            boost->ActivateBoost();
        }
    }

    // Whenever the game lets the player move, the board must be sound.
    void Wait(int frames) {
        for (; frames > 0 && !HasFailure(); --frames) {
            frameSeconds = random.Range(0.004f, 0.08f);
            RunFrames(1);
            if (!playtest::PlayerMayMove()) continue;
            EXPECT_THAT(playtest::StillBoardFaults(Field()), testing::IsEmpty())
                << testing::PrintToString(Board());
            lastChance = Time::Now();
        }
    }

    Random random{1};
    double lastChance = 0;
};

TEST_F(ImpatientPlayerTest, CannotBreakTheBoard) {
    for (int seed = 1; seed <= 12 && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        Restart(seed);
        // The seed decides both level and gestures, so a failure can be repeated from the seed in
        // its trace.
        random = Random(seed);
        Start(playtest::GenerateLevel(seed));
        lastChance = Time::Now();
        while (!playtest::IsDecided() && !HasFailure()) {
            Fidget();
            Wait(random.Range(1, 12));
            ASSERT_LT(Time::Since(lastChance), 60) << "stalled in state " << EnumName(State());
            ASSERT_THAT(TakeErrors(), testing::IsEmpty());
        }
    }
}

}  // namespace
}  // namespace qb
