/*
 * Drives the game as a player would: it seeds the saved settings, loads the game scene, then
 * clicks menu objects, map nodes and board cells. A step that waits for something throws through
 * Require when it does not come, which ends the test at that step. OpenGame comes first,
 * EnterLevel needs the map on screen, and PlayOut needs a level in play.
 */
#include "game/support/player_test.h"

#include <fmt/core.h>

#include "engine/base/enum_names.h"
#include "engine/render/camera.h"
#include "engine/ui/graphics/label.h"
#include "game/screens/map/levels_map.h"
#include "playtest/game_driver.h"
#include "playtest/players.h"
#include "support/ui_driver.h"

namespace qb {
namespace {

constexpr double kOpeningSeconds = 0.6;
constexpr float kLifeSeconds = 600;
constexpr int kBoardSide = 6;

// Throws because a fatal gtest assertion would return from the helper alone and let the test body
// go on.
void Require(bool met, const std::string& complaint) {
    if (!met) throw std::runtime_error(complaint);
}

DrawnLevel RandomBoard(std::string level) {
    // kBoardSide sets the number of rows; the width comes from the six tokens in the string.
    return {.rows = Rows(kBoardSide, "? ? ? ? ? ?"), .refill = true, .level = std::move(level)};
}

}  // namespace

DrawnLevel PlayerTest::EasyLevel() {
    DrawnLevel level = RandomBoard(R"("colorLimit": 4, "star1": 10, "star2": 20, "star3": 900000)");
    level.goals = R"({ "targetType": "CollectItems", "sprites": ["piece_strawberry"], "CountDrawer": 3 })";
    return level;
}

// Keeps the default goal of DrawnLevel, 999 pieces, which is far out of reach of two moves.
DrawnLevel PlayerTest::HopelessLevel(std::string limit) {
    return RandomBoard(std::move(limit));
}

void PlayerTest::OpenGame(int lifes, int gems) {
    for (const char* key : {"Sound", "Music", "CanLookVideoGem", "npa"}) world.settings.SetInt(key, 1);
    world.settings.SetInt("Lauched", 2);
    world.settings.SetInt("Lifes", lifes);
    world.settings.SetInt("Gems", gems);
    // Written only when absent, so a test can store its own timer before it calls OpenGame.
    if (!world.settings.HasKey("RestLifeTimer")) world.settings.SetFloat("RestLifeTimer", kLifeSeconds);
    engine->LoadScene("game");
    RunSeconds(kOpeningSeconds);
}

std::string PlayerTest::TextOf(std::string_view path) {
    return Scene::Find(path)->GetComponent<Label>()->text;
}

void PlayerTest::Await(std::string_view path) {
    Require(RunUntil([&] { return Shown(path); }), std::string(path) + " does not appear");
    RunSeconds(kOpeningSeconds);
}

void PlayerTest::AwaitState(GameState state) {
    const bool reached = RunUntilState(state);
    Require(reached, fmt::format("the state stays {}, not {}", EnumName(State()), EnumName(state)));
}

void PlayerTest::Press(std::string_view path) {
    Await(path);
    const testing::AssertionResult clicked = ClickUi(world.input, path);
    Require(clicked, clicked.message());
}

void PlayerTest::PressNode(int number) {
    const Vec2 node = LevelsMap::_instance->GetLevel(number)->Object().Position();
    // The node's position is in the world, while the pointer works in screen points.
    world.input.Click(Camera::Main()->WorldToScreen(node));
    RunFrames(3);
}

void PlayerTest::PressBackKey() {
    world.input.Tap(Key::Escape);
    RunFrames(3);
}

void PlayerTest::EnterLevel(int number) {
    RunSeconds(kOpeningSeconds);
    PressNode(number);
    Press("MenuPlay/Image/Play");
    Require(RunUntil(playtest::PlayerMayMove), "the level does not start");
}

void PlayerTest::PlayOut() {
    Random random(1);
    // A board without a legal swap counts as not ready, so the wait spans the reshuffle that
    // follows.
    const auto nextMove = [] {
        return playtest::IsDecided() || (playtest::PlayerMayMove() && !playtest::LegalSwaps(Field()).empty());
    };
    while (true) {
        Require(RunUntil(nextMove), "the level stalls");
        // Checked before a swap is chosen, since a decided level may have no legal swap to offer.
        if (playtest::IsDecided()) return;
        const auto swap = ChooseSwap(playtest::Player::greedy, playtest::LegalSwaps(Field()), random);
        const bool kept = Play({swap.from->col, swap.from->row}, {swap.to->col, swap.to->row});
        Require(kept || playtest::IsDecided(), "a legal swap is refused");
    }
}

}  // namespace qb
