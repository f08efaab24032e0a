/*
 * Plays one level from start to finish as a simulated player and reports how it went. AwaitMove
 * lets the game run until a swap can be made, MakeMove drags the piece and waits for the turn, and
 * Finish sees the win or loss through. Step advances the clock and the engine by one frame, and
 * RunUntil repeats it until a condition holds or the game has stalled. OnTurnEnd is called by the
 * game along the way; it notes the turn and the limit, which MakeMove then checks, and feeds the
 * digest.
 */
#include "playtest/play_game.h"

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/render/screen.h"
#include "engine/resources/resources.h"
#include "game/board/level/level_data.h"
#include "game/flow/level_manager.h"
#include "game/pieces/item.h"
#include "game/screens/tutorials/hand_tutorial.h"
#include "platform/headless/headless_services.h"
#include "playtest/board_faults.h"
#include "playtest/board_text.h"
#include "playtest/game_driver.h"

namespace qb::playtest {
namespace {

constexpr double kStallSeconds = 60;
// Long enough, now and then, for a hint to show.
constexpr float kLongestThought = 2.2f;
constexpr int kDragFrames = 3;
constexpr float kIntoTheTurn = 0.4f;
constexpr size_t kMostFaults = 10;

// FNV-1a.
constexpr std::uint64_t kDigestStart = 0xcbf29ce484222325;
void Mix(std::uint64_t& digest, std::string_view text) {
    // unsigned char keeps bytes above 127 from being sign-extended into the upper bits of the
    // digest.
    for (const unsigned char byte : text) digest = (digest ^ byte) * 0x100000001b3;
}

class Game : public Tracked {
public:
    Game(Resources& resources, const GameOptions& options)
        : options(options),
          engine(options.display ? world.View(*options.display) : world.View(), resources, options.seed),
          random(~static_cast<std::uint64_t>(options.seed)),
          report{.level = options.level, .seed = options.seed, .digest = kDigestStart} {}

    GameReport Play() {
        Start();
        while (!IsDecided() && AwaitMove()) MakeMove();
        if (IsDecided()) Finish();
        Moment("end");

        // The outcome starts as stalled and only Finish changes it, so giving up anywhere along
        // the way ends here.
        if (report.outcome == Outcome::stalled) {
            Fault(fmt::format("stalled in state {}{}, on {}", EnumName(Level().gameStatus()),
                              Level().findMatchesStarted ? " during a turn" : "",
                              fmt::join(BoardText(*Level().field()), " / ")));
        }
        report.score = LevelManager::Score;
        report.stars = Level().stars;
        report.gameSeconds = Time::UnscaledNow();
        return report;
    }

private:
    static LevelManager& Level() { return *LevelManager::THIS; }

    void Start() {
        LoadGameScene();
        Step();
        if (!LevelManager::THIS || !StartLevel(options.level)) {
            // The frame before may have logged errors that are in the faults already; the rest
            // join them, so the exception carries both.
            std::ranges::move(world.log.TakeErrors(), std::back_inserter(report.faults));
            throw AssetError(fmt::format("{}", fmt::join(report.faults, "\n")));
        }
        LevelManager::OnTurnEnd.Subscribe(this, &Game::OnTurnEnd);
    }

    void Step() {
        const double seconds = 1.0 / options.fps;
        world.clock.Advance(std::chrono::duration<double>(seconds));
        engine.RunFrame(seconds);
        if (world.log.lines.empty()) return;
        // Errors are taken out before the lines are cleared, or they would be lost.
        for (const std::string& error : world.log.TakeErrors()) Fault(error);
        world.log.lines.clear();
    }

    // False when the game stalls first.
    template <class Condition>
    bool RunUntil(Condition done) {
        while (!done()) {
            // Counted from the start of the last move, not from this call, so the waits of a turn,
            // the game's reaction and the player's next pause share the same 60 seconds.
            if (Time::UnscaledNow() - lastChance > kStallSeconds) return false;
            Step();
        }
        return true;
    }

    void Idle(float seconds) {
        const double until = Time::UnscaledNow() + seconds;
        RunUntil([&] { return Time::UnscaledNow() >= until; });
    }

    // False when there will be no further move.
    bool AwaitMove() {
        while (RunUntil([] { return PlayerMayMove() || IsDecided(); }) && !IsDecided()) {
            CheckBoard();
            const float thought = random.Value();
            // Cubing makes short pauses common: a draw of 0.5 waits 0.275 seconds, one of 0.9
            // about 1.6.
            Idle(kLongestThought * thought * thought * thought);
            Step();
            // The game may have taken the turn away during the pause, so the swaps are worked out
            // only after it.
            if (!PlayerMayMove()) continue;
            swaps = LegalSwaps(*Level().field());
            FollowTutorial();
            if (!swaps.empty()) return true;
            // With no swap to make, waits for the game to take over, then starts again once the
            // player may move.
            if (!RunUntil([] { return !PlayerMayMove(); })) break;
        }
        return false;
    }

    void FollowTutorial() {
        const Ref<HandTutorial> hand = Scene::FindFirst<HandTutorial>();
        if (!hand) return;
        const Ref<Square> from = hand->tipItem->square, to = from->GetNeighbor(hand->vDirection);
        std::erase_if(swaps, [&](const Swap& swap) { return swap.from != from || swap.to != to; });
        if (swaps.empty()) Fault("the tutorial shows a move that cannot be made");
    }

    void MakeMove() {
        lastChance = Time::UnscaledNow();
        Moment("board");
        const Swap swap = ChooseSwap(options.player, swaps, random);
        const int moveBefore = Level().moveID, limitBefore = Level().levelData->limit;
        DragPiece(world.input, *swap.from, *swap.to);
        for (int frame = 0; frame < kDragFrames; ++frame) Step();
        // The clock of a timed level can run out under the player's finger.
        if (IsDecided()) return;
        Idle(kIntoTheTurn);
        Moment("turn");
        if (!RunUntil([] { return !Level().dragBlocked && !Level().findMatchesStarted; })) return;

        if (Level().moveID != moveBefore + 1) {
            Fault(fmt::format("the swap of [{}, {}] to [{}, {}] was refused", swap.from->col, swap.from->row,
                              swap.to->col, swap.to->row));
            // A game that takes no move is stalled, however many it seems to offer.
            if (report.faults.size() == kMostFaults) lastChance = -kStallSeconds;
            return;
        }
        ++report.moves;
        // Uses the limit noted as the turn ended, since it may have changed by now: 12 before must
        // be 11 then.
        if (Level().levelData->limitType == LIMIT::MOVES && limitAtTurnEnd != limitBefore - 1) {
            Fault(fmt::format("the move cost {} moves", limitBefore - limitAtTurnEnd));
        }
        CheckTurnCount();
    }

    void OnTurnEnd() {
        ++turns;
        limitAtTurnEnd = Level().levelData->limit;
        for (const std::string& row : BoardText(*Level().field())) Mix(report.digest, row);
        for (const std::string& row : LayersText(*Level().field())) Mix(report.digest, row);
        Mix(report.digest, std::to_string(LevelManager::Score));
    }

    void CheckTurnCount() {
        // With 5 moves made and 6 turns ended the fault says 2 turns; matching the counts again
        // keeps it from being repeated after later moves.
        if (turns != report.moves) Fault(fmt::format("the move ended {} turns", turns - report.moves + 1));
        turns = report.moves;
    }

    void CheckBoard() {
        CheckTurnCount();
        for (const std::string& fault : StillBoardFaults(*Level().field())) Fault(fault);
    }

    void Finish() {
        const bool won = Level().gameStatus() == GameState::PreWinAnimations;
        // After a win the board is already in its show, so only a lost board is checked as still.
        if (!won) CheckBoard();
        if (won && options.player == Player::random && random.Range(0, 2) == 0) {
            Idle(random.Range(0.f, 3.f));
            // The show may have moved on during the pause, so the state is read again before the
            // click.
            if (Level().gameStatus() == GameState::PreWinAnimations) world.input.Click(Screen::Size() / 2.f);
        }
        if (!won && Level().gameStatus() != GameState::GameOver) Level().SetGameStatus(GameState::GameOver);
        const GameState last = won ? GameState::Win : GameState::GameOver;
        if (RunUntil([&] { return Level().gameStatus() == last; })) {
            report.outcome = won ? Outcome::won : Outcome::lost;
        }
    }

    void Fault(std::string_view text) {
        if (report.faults.size() == kMostFaults) return;
        report.faults.push_back(fmt::format("after move {}: {}", report.moves, text));
    }

    void Moment(std::string_view name) const {
        if (options.onMoment) options.onMoment(fmt::format("{:03}_{}", report.moves, name));
    }

    const GameOptions& options;
    // Has to be declared before the engine, which is built from its view and destroyed first.
    platform::HeadlessServices world;
    Engine engine;
    // Seeded with the inverted bits, so the player's draws do not follow the engine's, which is
    // given the seed itself.
    Random random;
    GameReport report;

    std::vector<Swap> swaps;
    double lastChance = 0;  // when the player last could move
    int turns = 0;
    int limitAtTurnEnd = 0;
};

}  // namespace

GameReport PlayGame(Resources& resources, const GameOptions& options) {
    return Game(resources, options).Play();
}

}  // namespace qb::playtest
