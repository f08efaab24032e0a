/*
 * Plays one level from start to end screen and collects a report on it. Play starts the level,
 * then lets either the simulated player or a script move until the level is decided or the game
 * stalls, and Finish sees the result through to its last screen. Time advances only through Step,
 * which also turns logged errors into faults. OnTurnEnd records each finished turn as it happens,
 * and the checks later compare those records with what the moves should have caused.
 */
#include "playtest/game.h"

#include <fmt/format.h>

#include "engine/render/screen.h"
#include "engine/resources/resources.h"
#include "engine/ui/rect_transform.h"
#include "game/board/level/level_data.h"
#include "game/flow/level_manager.h"
#include "game/screens/menus/menu_reference.h"
#include "playtest/board_faults.h"
#include "playtest/board_text.h"
#include "playtest/game_driver.h"

namespace qb::playtest {
namespace {

// Both the most faults that a report keeps and the count at which a simulated player stops.
constexpr size_t kMostFaults = 10;
constexpr int kClickFrames = 2;
constexpr float kMenuOpens = 0.6f;
constexpr float kLatestSkip = 3;

// FNV-1a.
constexpr std::uint64_t kDigestStart = 0xcbf29ce484222325;
void Mix(std::uint64_t& digest, std::string_view text) {
    for (const unsigned char byte : text) digest = (digest ^ byte) * 0x100000001b3;
}

}  // namespace

GameReport PlayGame(Resources& resources, const GameOptions& options) {
    return Game(resources, options).Play();
}

// The level fills the upper 32 bits of the player's seed and options.seed the lower: level 3 with
// seed 7 gives 0x300000007. The cast to 32 bits keeps a negative seed from overwriting the level.
// The options are held by reference and must outlive the game.
Game::Game(Resources& resources, const GameOptions& options)
    : options(options),
      engine(options.display ? world.View(*options.display) : world.View(), resources, options.seed),
      random(static_cast<std::uint64_t>(options.level) << 32 | static_cast<std::uint32_t>(options.seed)),
      report{.level = options.level, .seed = options.seed, .digest = kDigestStart} {}

LevelManager& Game::Level() {
    return *LevelManager::THIS;
}

GameReport Game::Play() {
    Start();
    if (options.moves.empty()) {
        while (report.faults.size() < kMostFaults && AwaitMove()) MakeMove();
    } else if (PlayScript() && !IsDecided()) {
        report.outcome = Outcome::unfinished;
    }
    if (IsDecided()) Finish();
    Moment("end");

    if (report.outcome == Outcome::stalled) {
        Fault(fmt::format("stalled in state {}{}, on {}", EnumName(Level().gameStatus()),
                          Level().findMatchesStarted ? " during a turn" : "", Drawing()));
    }
    report.score = LevelManager::Score;
    report.stars = Level().stars;
    report.gameSeconds = Time::UnscaledNow();
    return report;
}

void Game::Start() {
    LoadGameScene();
    // The scene needs a frame before the level manager can be relied on. Boosts are packed before
    // StartLevel, because the start spends the chosen ones.
    Step();
    if (LevelManager::THIS && options.player == Player::random && random.Range(0, 2) == 0) PackBoosts();
    if (!LevelManager::THIS || !StartLevel(options.level)) {
        // Step has already filed earlier errors, so the exception carries those and the ones
        // StartLevel has just logged.
        std::ranges::move(world.log.TakeErrors(), std::back_inserter(report.faults));
        throw AssetError(fmt::format("{}", fmt::join(report.faults, "\n")));
    }
    LevelManager::OnTurnEnd.Subscribe(this, &Game::OnTurnEnd);
    // The show begins at once, so this is the only moment at which a won board is still.
    LevelManager::OnPreWin.Subscribe(this, &Game::CheckBoards);
}

void Game::Finish() {
    const auto reached = [](GameState state) { return [state] { return Level().gameStatus() == state; }; };
    const bool won = Level().gameStatus() == GameState::PreWinAnimations;
    // A drag begun as the last turn ended slides back, since the level is over.
    if (!won) {
        RunUntil([] { return !Level().dragBlocked; });
        CheckBoards();
    }

    if (won && options.player == Player::random && random.Range(0, 2) == 0) {
        Idle(random.Range(0.f, kLatestSkip));
        // The show may have ended during the wait, and the click would then land on the next
        // screen.
        if (Level().gameStatus() == GameState::PreWinAnimations) world.input.Click(Screen::Size() / 2.f);
    } else if (!won && Level().gameStatus() != GameState::GameOver) {
        const SceneObject& offer = *MenuReference::THIS->PreFailed;
        if (!RunUntil([&] { return offer.Active(); })) return;
        Idle(kMenuOpens);
        Moment("offer");
        Click(offer.Get("Banner/Buttons/GiveUp"));
    }
    // An outcome is set only once the end screen is reached; the early returns leave it as it was.
    if (!RunUntil(reached(won ? GameState::Win : GameState::GameOver))) return;
    report.outcome = won ? Outcome::won : Outcome::lost;
    Idle(kMenuOpens);
    CheckTurnCount();
}

void Game::Step(int frames) {
    const double seconds = 1.0 / options.fps;
    for (int frame = 0; frame < frames; ++frame) {
        world.clock.Advance(std::chrono::duration<double>(seconds));
        engine.RunFrame(seconds);
    }
    if (world.log.lines.empty()) return;
    for (const std::string& error : world.log.TakeErrors()) Fault(error);
    world.log.lines.clear();
}

// Also notes score changes, so it has to be polled while waiting, as RunUntil does each frame.
// With the last chance at 100 s and the last score at 150 s, the game stalls after 210 s; if it
// keeps scoring, after 700 s.
bool Game::Stalled() {
    const double now = Time::UnscaledNow();
    if (LevelManager::Score != lastScore) {
        lastScore = LevelManager::Score;
        lastScored = now;
    }
    return now - std::max(lastChance, lastScored) > kStallSeconds ||
           now - lastChance > kLongestWithoutAChance;
}

void Game::Idle(float seconds) {
    Step(RoundToInt(seconds * static_cast<float>(options.fps)));
}

void Game::Click(const SceneObject& button) {
    world.input.Click(button.GetComponent<RectTransform>()->ScreenRect().Center());
    Step(kClickFrames);
}

// Copies everything at the event itself, since the limit, the score and even the board in play can
// change before the move's checks run.
void Game::OnTurnEnd() {
    ++turnsEnded;
    playedBoard = Level().field();
    limitAtTurnEnd = Level().levelData->limit;
    boardAtTurnEnd = BoardText(*Level().field());
    layersAtTurnEnd = LayersText(*Level().field());
    scoreAtTurnEnd = LevelManager::Score;
    for (const std::string& row : boardAtTurnEnd) Mix(report.digest, row);
    for (const std::string& row : layersAtTurnEnd) Mix(report.digest, row);
    Mix(report.digest, std::to_string(scoreAtTurnEnd));
}

void Game::CheckTurnCount() {
    // The move's own turn is already in turnsDue, hence the 1: 5 ended with 4 due means that it
    // ended 2. Levelling the counts afterwards reports a surplus once.
    if (turnsEnded != turnsDue) Fault(fmt::format("the move ended {} turns", turnsEnded - turnsDue + 1));
    turnsEnded = turnsDue;
}

void Game::CheckBoards() {
    const auto check = [&](const FieldBoard& board) {
        // A board counts as played once a turn has ended on it; until then, matches that the level
        // placed are allowed.
        for (const std::string& fault : StillBoardFaults(board, playedBoard == &board)) Fault(fault);
    };
    check(*Level().field());
    if (playedBoard && playedBoard != Level().field()) check(*playedBoard);
}

void Game::Fault(std::string_view text) {
    if (report.faults.size() == kMostFaults) return;
    report.faults.push_back(fmt::format("after move {}: {}", report.moves, text));
}

std::string Game::Drawing() {
    return fmt::format("{}", fmt::join(BoardText(*Level().field()), " / "));
}

void Game::Moment(std::string_view name) const {
    if (options.onMoment) options.onMoment(fmt::format("{:03}_{}", report.moves, name));
}

}  // namespace qb::playtest
