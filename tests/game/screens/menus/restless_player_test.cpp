/*
 * Plays at random and fails on a logged error, on negative gems or lifes, or when the player is
 * left with nothing to do. The test puts its own levels in place of the first twelve, then lets
 * TakeStep choose an action, note it and run the game for a random while. The choices of the
 * fixture all draw on one generator seeded with the test's parameter, so a seed stands for one
 * sequence of draws.
 */
#include <fmt/ranges.h>

#include "engine/base/enum_names.h"
#include "engine/ui/controls/button.h"
#include "game/screens/economy/init_script.h"
#include "game/screens/map/levels_map.h"
#include "game/screens/menus/menu_reference.h"
#include "game/support/player_test.h"
#include "playtest/game_driver.h"
#include "playtest/swaps.h"
#include "support/ui_driver.h"

namespace qb {
namespace {

constexpr int kSteps = 400;
constexpr double kLongestWait = 30;

// Presses whatever can be pressed, mostly without waiting for anything to finish.
class RestlessPlayer : public PlayerTest, public testing::WithParamInterface<int> {
protected:
    void PressAnyButton() {
        std::vector<Ref<Button>> buttons = Scene::FindAll<Button>();
        random.Shuffle(buttons);
        for (const Ref<Button>& button : buttons) {
            const std::string path = button->Object().Path();
            if (path.ends_with("/Quit") || path.ends_with("Confirm/Image/Right")) continue;
            // A button that cannot be clicked is passed over for the next in the shuffled order.
            // If none can be, the step goes by without an entry.
            if (!ClickUi(world.input, &button->Object())) continue;
            steps.push_back(path);
            return;
        }
    }

    void MakeAnyMove() {
        const std::vector<playtest::Swap> swaps = playtest::LegalSwaps(Field());
        if (swaps.empty()) return;
        const playtest::Swap swap = random.Pick(swaps);
        Drag({swap.from->col, swap.from->row}, {swap.to->col, swap.to->row});
        steps.emplace_back("move");
    }

    void TakeStep() {
        // One draw is tried against each branch in turn. A 0.3 presses a node on the map, makes a
        // move where the player may move, and presses a button elsewhere.
        const float choice = random.Value();
        if (choice < 0.05f) {
            PressBackKey();
            steps.emplace_back("back");
        } else if (choice < 0.4f && State() == GameState::Map) {
            PressNode(LevelsMap::GetLastestReachedLevel());
            steps.emplace_back("node");
        } else if (choice < 0.8f && playtest::PlayerMayMove()) {
            MakeAnyMove();
        } else {
            PressAnyButton();
        }
        const float patience = random.Value();
        // The cube favours short waits: a draw of 0.5 gives 0.375 seconds, so half of the waits
        // are shorter than that, while the longest come near 3.
        RunSeconds(3 * patience * patience * patience);
    }

    // The map and a level in play take input themselves; every other state must lead to one or to a menu.
    static bool PlayerHasAChoice() {
        if (State() == GameState::Map || playtest::PlayerMayMove()) return true;
        return std::ranges::any_of(MenuReference::THIS->Object().GetComponentsInChildren<Button>(),
                                   &Button::CanInteract);
    }

    Random random{static_cast<std::uint64_t>(GetParam())};
    std::vector<std::string> steps;
};

TEST_P(RestlessPlayer, MeetsNoErrorAndNoDeadEnd) {
    for (int level = 1; level <= 12; level += 3) {
        Replace(level, EasyLevel());
        Replace(level + 1, GetParam() % 2 == 0 ? HopelessLevel() : EasyLevel());
        Replace(level + 2, HopelessLevel(R"("limitType": "TIME", "limit": 5)"));
    }
    OpenGame(kFirstLifes, 300);
    for (int step = 0; step < kSteps; ++step) {
        TakeStep();
        // Shows the last eight steps at most. The minimum is needed early on, since a span must
        // not be asked for more elements than it has.
        SCOPED_TRACE(fmt::format("after {}",
                                 fmt::join(std::span(steps).last(std::min<size_t>(steps.size(), 8)), ", ")));
        // Waiting for a choice lets the game settle, so it is done on every fourth step and the
        // others may act in the middle of something.
        if (step % 4 == 0) {
            ASSERT_TRUE(RunUntil(PlayerHasAChoice, kLongestWait)) << "stuck in state " << EnumName(State());
        }
        ASSERT_THAT(TakeErrors(), testing::IsEmpty());
        ASSERT_GE(InitScript::Gems, 0);
        ASSERT_GE(InitScript::lifes, 0);
        // Being out of lifes lasts a few steps on average before it is mended, so that state gets
        // played too.
        if (InitScript::lifes == 0 && random.Value() < 0.2f) InitScript::Instance->RestoreLifes();
    }
}

// The end of the range is left out, so the seeds are 1, 2 and 3, and just seed 2 gets the hopeless
// levels of the even case.
INSTANTIATE_TEST_SUITE_P(Seeds, RestlessPlayer, testing::Range(1, 4));

}  // namespace
}  // namespace qb
