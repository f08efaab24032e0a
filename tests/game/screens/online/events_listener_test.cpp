/*
 * Gives up one shipped level, loses one and wins one, and checks the reports that reach a
 * RecordingShell. The states pile up in order over the whole test, while lastLevel keeps just the
 * newest report and so is read right after the step it belongs to.
 */
#include "game/screens/online/events_listener.h"

#include "game/screens/online/recording_shell.h"
#include "game/support/level_test.h"

namespace qb {
namespace {

using testing::ElementsAre;

class LevelReports : public LevelTest {
protected:
    Ref<RecordingShell> shell = RecordingShell::Create();
};

TEST_F(LevelReports, EachWayThatALevelCanGoIsReportedOnce) {
    StartShipped(2);
    EXPECT_EQ(shell->lastLevel.level, 2);
    EXPECT_EQ(shell->lastLevel.limit, Data().limit);
    EXPECT_EQ(shell->lastLevel.star3, Data().star3);
    EventsListener::ReportGiveUp();

    StartShipped(2);
    Manager().SetGameStatus(GameState::GameOver);

    StartShipped(1);
    Manager().SetGameStatus(GameState::PreWinAnimations);
    // The win follows from the state before it and has to be waited for.
    ASSERT_TRUE(RunUntilState(GameState::Win));
    EXPECT_EQ(shell->lastLevel.score, LevelManager::Score);
    EXPECT_EQ(shell->lastLevel.star, Manager().stars);

    EXPECT_THAT(shell->sentStates,
                ElementsAre(level_state_enter, level_state_give_up, level_state_enter, level_state_lose,
                            level_state_enter, level_state_pre_win, level_state_win));
}

}  // namespace
}  // namespace qb
