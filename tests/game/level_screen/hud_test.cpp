/*
 * Checks that the figures on screen follow the level's data: score, limit, clock, stars and goals,
 * and the marks on the map. Tests start a level, change the data or play a move, let some frames
 * pass and read the labels and images found by their path in the scene. The fixture turns a row of
 * goals into text such as "piece_lemon 9", so that content and order can be compared in one step.
 * Sounds are counted from the list of clips played.
 */
#include <fmt/core.h>
#include <optional>

#include "engine/render/sprites/sprite_renderer.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/label.h"
#include "game/board/level/loading_manager.h"
#include "game/board/targets/target_gui.h"
#include "game/screens/economy/init_script.h"
#include "game/screens/hud/counter.h"
#include "game/screens/hud/map_target_icon.h"
#include "game/screens/hud/progress_bar_script.h"
#include "game/screens/map/levels_map.h"
#include "game/support/level_test.h"

namespace qb {
namespace {

using testing::ElementsAre;

const Rows kRows{"r b r r", "g y p g", "y g y y"};
// The stars stand first here and the strawberries last. The row shows the strawberries first and
// leaves the stars out, so the order on screen is not simply that of this list.
constexpr const char* kThreeGoals = R"(
    { "targetType": "Stars", "CountDrawer": 1 },
    { "targetType": "CollectItems", "sprites": ["piece_lemon"], "CountDrawer": 9 },
    { "targetType": "CollectItems", "sprites": ["piece_strawberry"], "CountDrawer": 3 })";

class HudTest : public LevelTest {
protected:
    // The path has to exist when this is called, since the object and its label are used without a
    // check.
    static Label& Shown(std::string_view path) { return *Scene::Find(path)->GetComponent<Label>(); }
    static Label& Limit() { return Shown("LimitBadge/Figures/Limit"); }

    // Gives one text for each slot, in the order the slots are found under the row, made of the
    // sprite's name and the figure shown.
    static std::vector<std::string> GoalsIn(const SceneObject& row) {
        std::vector<std::string> goals;
        for (const Ref<TargetGUI>& slot : row.GetComponentsInChildren<TargetGUI>()) {
            goals.push_back(std::string(slot->image->sprite.Name()) + " " + slot->text->text);
        }
        return goals;
    }

    // Compares the end of the name, so the folder of a clip does not matter. It counts from the
    // last time the list was emptied.
    auto TimesPlayed(std::string_view clip) const {
        return std::ranges::count_if(world.audio.oneShots,
                                     [=](const auto& name) { return name.ends_with(clip); });
    }
};

TEST_F(HudTest, ACounterShowsWhatItsNameSays) {
    Start({.rows = kRows});
    // The best score is looked up under the open level, here 12, hence the key "Score12".
    Settings().SetInt("OpenLevel", 12);
    Settings().SetInt("Score12", 3400);
    LevelManager::Score = 12480;
    Manager().FailedCost = 9;
    InitScript::Instance->SetGems(77);
    const std::pair<std::string, std::string> cases[] = {
        {"Score", "12480"},       {"BestScore", "Best score:3400"},
        {"Limit", "20"},          {"TargetScore", "1000"},
        {"Lifes", "4"},           {"Gems", "77"},
        {"Level", "12"},          {"FailedCount", "+5"},
        {"FailedPrice", "9"},     {"FailedDescription", Data().GetFirstTarget(false)->GetFailedDescription()},
        {"Other", "as designed"},
    };
    for (const auto& [name, text] : cases) {
        const Ref<SceneObject> counter = SceneObject::Create(name);
        // The label must be there before the counter is added: the counter writes its text at
        // once, and no frame runs before the check.
        const auto label = counter->AddComponent<Label>([](Label& made) { made.text = "as designed"; });
        counter->AddComponent<Counter_>();
        EXPECT_EQ(label->text, text);
    }
}

TEST_F(HudTest, TheLastFiveMovesAreMarkedForTheLifeOfTheCounter) {
    Start({.rows = kRows, .level = R"("limit": 6)"});
    // With six moves left the outline is not white yet.
    EXPECT_NE(Limit().outlineColor, kWhite);
    const Color figures = Limit().color;
    ASSERT_TRUE(Play({0, 0}, {1, 0}));
    RunSeconds(0.5);
    EXPECT_EQ(Limit().text, "5");
    // The mark changes the outline; the colour of the figures stays.
    EXPECT_EQ(Limit().color, figures);

    // A limit below zero is shown as 0. Going back up to 10 does not take the mark away.
    for (const auto& [limit, text] : {std::pair{-2, "0"}, {10, "10"}}) {
        Data().limit = limit;
        RunSeconds(0.6);
        EXPECT_EQ(Limit().text, text);
        EXPECT_EQ(Limit().outlineColor, kWhite);
    }

    // The mark outlasts the level too: the next one begins with 20 moves and the outline is still
    // white.
    Start({.rows = kRows});
    RunSeconds(0.5);
    EXPECT_EQ(Limit().text, "20");
    EXPECT_EQ(Limit().outlineColor, kWhite);
}

TEST_F(HudTest, TheClockRunsOnlyDuringPlayWhateverTheScreenDoes) {
    Start({.rows = kRows, .level = R"("limitType": "TIME", "limit": 125)"});
    EXPECT_EQ(Shown("LimitBadge/Caption").text, "Time");
    ASSERT_TRUE(RunUntil([] { return Data().limit == 123; }));
    // 123 seconds are 2 minutes and 3 seconds.
    RunSeconds(0.5);
    EXPECT_EQ(Limit().text, "02:03");

    Manager().SetGameStatus(GameState::Pause);
    RunSeconds(5);
    EXPECT_EQ(Data().limit, 123);

    Manager().SetGameStatus(GameState::Playing);
    // Turns the screen ten times at 0.2 seconds each. A clock that began its second anew at each
    // turn would never count down, but 2 seconds have to pass, from 123 to 121. The even number of
    // swaps restores the original size.
    for (int turn = 0; turn < 10; ++turn) {
        std::swap(world.display.size.x, world.display.size.y);
        RunSeconds(0.2);
    }
    EXPECT_EQ(Data().limit, 121);
}

TEST_F(HudTest, RunningOutOfTimeWarnsOnceAndLoses) {
    Start({.rows = kRows, .level = R"("limitType": "TIME", "limit": 12)"});
    // Drops the sounds of the start, so that only those of the countdown are counted.
    world.audio.oneShots.clear();
    // One second more than the limit of 12 is allowed for the loss.
    ASSERT_TRUE(RunUntilState(GameState::PreFailed, 13));
    RunSeconds(0.5);
    EXPECT_EQ(Limit().text, "00:00");
    EXPECT_EQ(TimesPlayed("time_out"), 1);

    // A second can pass while the last move is still resolving.
    Data().limit = -1;
    RunSeconds(0.5);
    EXPECT_EQ(Limit().text, "00:00");
}

TEST_F(HudTest, StarsSitAtTheirScoresAndChimeOncePerRun) {
    for (int level = 0; level < 2; ++level) {
        Start({.rows = kRows, .level = R"("star3": 4000)"});
        const ProgressBarScript& bar = *ProgressBarScript::Instance;
        const auto lit = [&] {
            // A star is lit when its first child is active.
            return std::ranges::count_if(bar.stars,
                                         [](const auto& star) { return star->Child(0)->Active(); });
        };
        // The bar runs from 0 to star3 with its middle at local x 0. The first star at 1000 of
        // 4000 sits a quarter of the width left of the middle, the second at 2000 in the middle.
        EXPECT_FLOAT_EQ(bar.stars[0]->LocalPosition().x, -bar.GetComponent<RectTransform>()->Size().x / 4);
        EXPECT_FLOAT_EQ(bar.stars[1]->LocalPosition().x, 0);
        EXPECT_EQ(lit(), 0);

        LevelManager::Score = 2500;
        RunFrames(1);
        EXPECT_EQ(lit(), 2);
        // 2500 of 4000 fills 0.625 of the bar, past two stars and short of the third.
        EXPECT_FLOAT_EQ(bar.GetComponent<Image>()->fillAmount, 0.625f);
        EXPECT_EQ(TimesPlayed("get_star_ingr"), 2);
    }
}

TEST_F(HudTest, TheStarThatIsTheGoalKeepsPulsing) {
    Start({.rows = kRows, .goals = R"({ "targetType": "Stars", "CountDrawer": 2 })"});
    // The pulse must still be going after ten seconds and not be a single greeting at the start.
    RunSeconds(10);
    const auto& stars = ProgressBarScript::Instance->stars;
    // Two stars are the goal, so it is the second one, index 1, that grows beyond 1.15; the first
    // keeps its normal size.
    EXPECT_TRUE(RunUntil([&] { return stars[1]->LocalScale().x > 1.15f; }, 5));
    EXPECT_EQ(stars[0]->LocalScale(), kOne);
}

TEST_F(HudTest, TheMapMarksExactlyTheTimedLevels) {
    ShowMap();
    RunSeconds(0.2);
    for (int number = 1; number <= LoadingManager::GetLastLevelNum(); ++number) {
        const auto icon =
            LevelsMap::_instance->GetLevel(number)->Object().GetComponentInChildren<MapTargetIcon>();
        // A node may have no icon at all, or one without a sprite; both count as unmarked.
        const bool marked = icon && icon->GetComponent<SpriteRenderer>()->sprite;
        EXPECT_EQ(marked, LoadingManager::LoadForPlay(number)->limitType == LIMIT::TIME)
            << "Map/TimedMark on node " << number << " of Map/Nodes";
    }
}

TEST_F(HudTest, GoalsCountDownAndTheContinuePanelShowsTheOpenOnes) {
    Start({.rows = kRows, .goals = kThreeGoals});
    EXPECT_THAT(GoalsIn(*Scene::Find("GoalsBox")), ElementsAre("piece_strawberry 3", "piece_lemon 9"));
    ASSERT_TRUE(Play({0, 0}, {1, 0}));
    RunFrames(1);
    // In the level a goal that is met stays in the row with 0.
    EXPECT_THAT(GoalsIn(*Scene::Find("GoalsBox")), ElementsAre("piece_strawberry 0", "piece_lemon 9"));

    // The same row under an object named PreFailed lists what is still open. The strawberries are
    // gone, and the star goal, hidden during the level, appears with 1.
    const auto panel = Make(R"({ "children": [{ "children": [{ "include": "Hud/Goals" }] }] })",
                            SceneObject::Create("PreFailed"));
    EXPECT_THAT(GoalsIn(*panel), ElementsAre(testing::EndsWith(" 1"), "piece_lemon 9"));
}

TEST_F(HudTest, ACrowdedRowOfGoalsStaysInItsBoxAndOneWithTooManyIsReported) {
    // Gives a star goal and as many strawberry goals as asked for. The star goal takes no slot, so
    // the count is the number of slots needed.
    const auto goals = [](int count) {
        std::string list = R"({ "targetType": "Stars", "CountDrawer": 1 })";
        for (int i = 1; i <= count; ++i) {
            list += fmt::format(
                R"(, {{ "targetType": "CollectItems", "sprites": ["piece_strawberry"], "CountDrawer": {} }})",
                i);
        }
        return list;
    };
    Start({.rows = kRows, .goals = goals(6)});
    const SceneObject& row = Scene::Find("GoalsBox")->Get("Goals");
    const Rect box = row.GetComponent<RectTransform>()->ScreenRect();
    std::optional<Rect> before;
    for (const Ref<TargetGUI>& slot : row.GetComponentsInChildren<TargetGUI>()) {
        const Rect drawn = slot->Object().Get("Tile").GetComponent<RectTransform>()->ScreenRect();
        EXPECT_TRUE(box.Contains(drawn.min) && box.Contains(drawn.max)) << slot->Object().name;
        // Slots run from left to right, each beginning where the one before ends; half a unit is
        // allowed for rounding.
        EXPECT_TRUE(!before || before->max.x <= drawn.min.x + 0.5f) << slot->Object().name;
        before = drawn;
    }
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());

    // The seventh goal finds no slot. The row keeps its six and reports an error.
    Start({.rows = kRows, .goals = goals(7)});
    EXPECT_EQ(GoalsIn(*Scene::Find("GoalsBox")).size(), 6u);
    EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("has room for 6")));
}

TEST_F(HudTest, TheStartMenuShowsTheChosenLevelsGoals) {
    ShowMap();
    // The menu finds its level through the OpenLevel setting, so that is stored before the row is
    // made.
    Settings().SetInt("OpenLevel", AddLevel(DrawnLevel{.rows = kRows, .goals = kThreeGoals}.Files()));
    const auto row = Make(R"({ "components": { "MenuTargetIcon": { "description": "Text" } }, "children": [
        { "include": "UI/Icon" }, { "include": "UI/Icon" }, { "include": "UI/Icon" },
        { "include": "UI/Body", "name": "Text" } ] })");
    std::vector<std::string> icons;
    for (const Ref<Image>& icon : row->GetComponentsInChildren<Image>())
        icons.emplace_back(icon->sprite.Name());
    // Three icons are offered and two goals can be shown, so the third icon must not turn up among
    // the images.
    EXPECT_THAT(icons, ElementsAre("piece_strawberry", "piece_lemon"));
    EXPECT_NE(row->Get("Text").GetComponent<Label>()->text, "");
}

}  // namespace
}  // namespace qb
