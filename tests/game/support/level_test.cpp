#include "game/support/level_test.h"

#include <sstream>

#include "app/components/components.h"
#include "game/screens/economy/init_script.h"
#include "game/screens/menus/menu_reference.h"
#include "playtest/board_faults.h"
#include "playtest/board_text.h"
#include "playtest/game_driver.h"

namespace qb {
namespace {

constexpr double kLongestTurn = 60;

// A level file has no way to leave a cell without a piece.
void EmptyDots(const Rows& rows, const FieldBoard& board) {
    for (int row = 0; row < std::ssize(rows); ++row) {
        std::istringstream tokens(rows[row]);
        int col = 0;
        for (std::string token; tokens >> token; ++col) {
            const Ref<Item> piece = board.GetSquare(col, row)->item;
            if (token[0] == '.' && piece) piece->DestroyBehaviour();
        }
    }
}

}  // namespace

LevelTest::LevelTest() {
    AddAllComponents(resources.components);
}

void LevelTest::ShowMap() {
    if (LevelManager::THIS) {
        MenuReference::THIS->HideAll();
        Manager().SetGameStatus(GameState::Map);
    } else {
        playtest::LoadGameScene();
    }
    RunFrames(1);
}

int LevelTest::AddLevel(const playtest::LevelFiles& files) {
    files.AddTo(resources, ++lastNumber);
    return lastNumber;
}

void LevelTest::Start(const DrawnLevel& drawn) {
    Begin(AddLevel(drawn.Files()));
    EmptyDots(drawn.rows, *Manager().fieldBoards.front());
    EmptyDots(drawn.secondBoard, *Manager().fieldBoards.back());
    AwaitPlay();
}

void LevelTest::Start(const playtest::LevelFiles& files) {
    StartShipped(AddLevel(files));
}

void LevelTest::StartShipped(int number) {
    Begin(number);
    AwaitPlay();
}

void LevelTest::Begin(int number) {
    ShowMap();
    if (InitScript::lifes == 0) InitScript::Instance->RestoreLifes();
    if (!playtest::StartLevel(number)) throw std::runtime_error("the level was refused");
}

void LevelTest::AwaitPlay() {
    // The hint searches that wait for play look at the board as it starts, and reshuffle a board without a
    // move. Tests draw such boards to watch other rules, so auto-play's setting holds those searches'
    // reshuffle back; the next search, a second later, makes it. Play begins on a fixed step, after the
    // frame's waits were asked, so they look in the frame after.
    const bool autoPlay = std::exchange(Manager().DebugSettings.AI, true);
    const bool started = RunUntil(playtest::PlayerMayMove);
    if (started) RunFrames(1);
    Manager().DebugSettings.AI = autoPlay;
    if (!started) throw std::runtime_error("the level did not start");
}

void LevelTest::Drag(Vec2i from, Vec2i to) {
    playtest::DragPiece(world.input, *Cell(from), *Cell(to));
    RunFrames(playtest::kDragFrames);
}

void LevelTest::Tap(Vec2i cell) {
    world.input.Click(playtest::ScreenPoint(*Cell(cell)));
    RunFrames(2);
}

void LevelTest::RunUntilStill() {
    const auto still = [] { return !Manager().dragBlocked && !Manager().findMatchesStarted; };
    ASSERT_TRUE(RunUntil(still, kLongestTurn))
        << "the turn does not end: " << testing::PrintToString(Board());
    if (State() != GameState::Playing) return;
    EXPECT_THAT(playtest::StillBoardFaults(Field()), testing::IsEmpty()) << testing::PrintToString(Board());
}

bool LevelTest::Play(Vec2i from, Vec2i to) {
    const EventCount turns(LevelManager::OnMove);
    Drag(from, to);
    RunUntilStill();
    return turns.count > 0;
}

bool LevelTest::RunUntilState(GameState state, double seconds) {
    return RunUntil([&] { return State() == state; }, seconds);
}

Ref<Item> LevelTest::Put(Vec2i cell, ItemsTypes kind, int color) {
    const Ref<Item> old = Piece(cell);
    const Ref<Item> piece = Cell(cell)->GenItem(/*falling=*/false, kind, color, nullptr, /*noAnim=*/true);
    Cell(cell)->SetItem(piece);
    if (old) old->DestroyBehaviour();
    return piece;
}

Rows LevelTest::Board() {
    return playtest::BoardText(Field());
}

Rows LevelTest::Layers() {
    return playtest::LayersText(Field());
}

}  // namespace qb
