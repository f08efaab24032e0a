/*
 * Reports the stages of a level to the server: entered, about to be won, won, lost or given up.
 * The first four come from LevelManager's events, heard from OnEnable on; giving up is reported by
 * a direct call. Each goes through the same function, which adds the level's current figures.
 */
#include "game/screens/online/events_listener.h"

#include "engine/scene/scene.h"
#include "game/board/level/level_data.h"
#include "game/flow/level_manager.h"
#include "protocol/link/shell_link.h"
#include "protoenum.pb.h"

namespace qb {
namespace {

void Report(LEVEL_STATE state) {
    const auto shell = Scene::FindFirst<ShellLink>();
    const LevelManager& game = *LevelManager::THIS;
    // A LevelManager must exist by now. Without a shell or level data the report is dropped, not
    // queued.
    if (!shell || !game.levelData) return;

    const LevelData& level = *game.levelData;
    // The figures are read at the moment of the event, so stars and score are those reached so
    // far.
    shell->SendProtoGuideIdRpt(state, "",
                               {.level = game.currentLevel,
                                .star = game.stars,
                                .score = LevelManager::Score,
                                .star1 = level.star1,
                                .star2 = level.star2,
                                .star3 = level.star3,
                                .limitType = static_cast<int>(level.limitType),
                                .limit = level.limit});
}

}  // namespace

void EventsListener::ReportGiveUp() {
    Report(level_state_give_up);
}

void EventsListener::OnEnable() {
    Listen(LevelManager::OnEnterGame, [] { Report(level_state_enter); });
    Listen(LevelManager::OnPreWin, [] { Report(level_state_pre_win); });
    Listen(LevelManager::OnWin, [] { Report(level_state_win); });
    Listen(LevelManager::OnLose, [] { Report(level_state_lose); });
}

}  // namespace qb
