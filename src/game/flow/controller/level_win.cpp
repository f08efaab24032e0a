/*
 * Plays the show after a won level and stores the result. PreWinAnimationsCor saves first, then
 * runs PreWinLoop, which sends trails that turn pieces into striped ones, fires the bonuses until
 * the board has none, and waits for a closing turn. The stages check skipWin and leave early when
 * it is set, and a lump sum is then paid instead. Both ways end in StoreProgress and the Win
 * state.
 */
#include "engine/engine.h"
#include "game/board/field_board.h"
#include "game/board/level/crossscene_data.h"
#include "game/board/level/level_data.h"
#include "game/flow/level_manager.h"
#include "game/flow/level_waits.h"
#include "game/flow/progress_keys.h"
#include "game/pieces/item.h"
#include "game/screens/economy/init_script.h"
#include "game/screens/effects/trail_effect.h"
#include "game/screens/map/map_progress.h"
#include "game/screens/menus/menu_reference.h"
#include "game/screens/online/network_manager.h"

namespace qb {
namespace {

constexpr int kMostTrails = 5;
constexpr float kTrailInterval = 0.3f;
constexpr float kBonusInterval = 0.1f;
constexpr float kRestAfterShow = 1;
// What a skipped show pays for each trail, before it is divided by the number of colours.
constexpr int kLeastSkipBonus = 500;
constexpr int kSkipBonusBound = 3000;

void StoreIfHigher(std::string_view key, int value) {
    // Stored values can only rise here: winning level 3 again after reaching level 10 leaves the
    // reached level alone.
    if (Settings().GetInt(key) < value) Settings().SetInt(key, value);
}

void StoreResult(const LevelManager& level) {
    StoreIfHigher(LevelStarsKey(level.currentLevel), level.stars);
    StoreIfHigher(BestScoreKey(level.currentLevel), LevelManager::Score);
    StoreIfHigher(progress_keys::kReachedLevel, level.currentLevel + 1);
    Settings().Save();
}

void OnTrailLanded(Ref<Item> item) {
    LevelData& level = *LevelManager::THIS->levelData;
    // Counted before the piece is checked, so a trail whose piece has gone meanwhile still uses up
    // its move.
    if (level.limitType == LIMIT::MOVES) --level.limit;
    if (!item || !item->Object().Active()) return;
    item->SetNextType(RandomStriped());
    item->ChangeType({.dontDestroyForThisCombine = true});
}

void Fire(Item& bonus, const FieldBoard& board) {
    if (bonus.destroying) return;
    if (bonus.currentType != ItemsTypes::MULTICOLOR) {
        bonus.DestroyItem();
        return;
    }
    // A multicolour is fired against a random partner; when the board offers none, it is destroyed
    // by itself.
    const FieldBoard::Items partners = board.GetRandomItems(1);
    if (partners.empty()) {
        bonus.DestroyItem();
    } else {
        bonus.Check(&bonus, partners.front());
    }
}

}  // namespace

Routine LevelManager::PreWinAnimationsCor() {
    tapToSkip = Template::Load("Prefabs/TapToSkip").Instantiate(&MenuReference::THIS->Object());
    InitScript& economy = *InitScript::Instance;
    if (!economy.losingLifeEveryGame && InitScript::lifes < economy.CapOfLife) economy.AddLife(1);
    // The map opens a level only when the one before it has a star.
    stars = std::max(stars, 1);
    // The show takes seconds, and a game that is closed meanwhile must keep the win.
    StoreResult(*this);
    MenuReference::Show(CompleteWord);

    // Taken before the show, which sets the limit to 0. A limit of 12 gives 5 trails, 3 gives 3,
    // and a negative one gives 0.
    const int trails = std::clamp(levelData->limit, 0, kMostTrails);
    if (!skipWin) co_await PreWinLoop(trails);
    // The exchange also clears the flag, so that a skip does not carry over to the next win.
    if (std::exchange(skipWin, false)) {
        // With 3 trails, a draw of 1000 and 5 colours, the score grows by 3000 / 5 = 600. A colour
        // limit of 0 pays nothing, which avoids dividing by it.
        const int bonus = trails * RulesRandom().Range(kLeastSkipBonus, kSkipBonusBound);
        if (levelData->colorLimit != 0) AddScore(bonus / levelData->colorLimit);
        // The moves left went into that bonus, so the counter ends at 0 as it does after the whole show.
        if (levelData->limitType == LIMIT::MOVES) levelData->limit = 0;
    }
    if (tapToSkip) tapToSkip->Destroy();

    StoreProgress();
    SetGameStatus(GameState::Win);
}

Routine LevelManager::PreWinLoop(int limit) {
    co_await SendWinTrails(levelData->limitType == LIMIT::TIME ? kMostTrails : limit);
    if (skipWin) co_return;
    // Drops the moves that got no trail: of 12 moves, five trails use 5 and the other 7 go here.
    levelData->limit = 0;

    do {
        co_await FireBonuses();
        // The turn that FireBonuses asked for may leave new bonuses behind, so the board is
        // checked after it has ended.
        co_await WaitWhile([&] { return findMatchesStarted && !skipWin; });
        if (skipWin) co_return;
    } while (!field()->GetAllExtaItems().empty());

    // FallingDown calls SetDragBlocked(false) once the board is still, and the wait on dragBlocked
    // below relies on that.
    FindMatches();
    while (dragBlocked) co_await FixedStep();
    if (!skipWin) co_await Seconds(kRestAfterShow);
}

Routine LevelManager::SendWinTrails(int count) {
    std::vector<Ref<SceneObject>> trails;
    for (const Ref<Item>& item : field()->GetRandomItems(count)) {
        if (!item) continue;
        trails.push_back(winTrail.Instantiate(movesTransform->Position()));
        const Ref<TrailEffect> trail = trails.back()->GetComponent<TrailEffect>();
        trail->target = item;
        trail->StartAnim(OnTrailLanded);
        if (skipWin) co_return;
        co_await Seconds(kTrailInterval);
    }
    if (!trails.empty() && !skipWin) co_await WaitForListNull(trails);
}

Routine LevelManager::FireBonuses() {
    // The list is fetched anew for each shot, because firing one bonus can destroy others or bring
    // new ones.
    for (Items left; status != GameState::Win && !(left = field()->GetAllExtaItems()).empty();) {
        Fire(*left.front(), *field());
        dragBlocked = true;
        if (skipWin) co_return;
        co_await Seconds(kBonusInterval);
        FindMatches();
    }
}

void LevelManager::StoreProgress() const {
    // Stored a second time because the show has added to the score since the first.
    StoreResult(*this);
    CrosssceneData::win = true;

    const Ref<NetworkDataManager> server = NetworkManager::dataManager;
    if (!server) return;
    server->SetPlayerScore(currentLevel, Score);
    server->SetPlayerLevel(currentLevel + 1);
    server->SetStars(currentLevel);
}

}  // namespace qb
