/*
 * Plays levels that carry a lesson and checks when the hand appears, which move it allows and when
 * it stays away. StartLesson loads a new scene, sets the limit for the bonus lessons, starts the
 * level and gives the hint time to come. Tests then follow the hand or try another move and read
 * the board again. Positions are column, then row from the top, so {0, 3} is the bottom left of a
 * board with four rows.
 */
#include <fmt/core.h>

#include "engine/render/sprites/sprite_renderer.h"
#include "engine/ui/graphics/label.h"
#include "game/board/level/crossscene_data.h"
#include "game/screens/localization/localization_manager.h"
#include "game/screens/tutorials/hand_tutorial.h"
#include "game/screens/tutorials/tutorial_manager.h"
#include "game/support/level_test.h"
#include "playtest/game_driver.h"
#include "support/ui_driver.h"

namespace qb {
namespace {

// Both have a plain match for the piece at the bottom left.
const Rows kFourInALine{"r r b r", "g y r g", "b p o b", "y g y y"};
// An r moved from {0, 1} to {1, 1} completes three across and four down at once, the crossing that
// the package lesson needs.
const Rows kCorner{"g r b p", "r b r r", "p r o b", "o r g p", "y g y y"};

class TutorialTest : public LevelTest {
protected:
    // Drawn levels have numbers beyond those that teach bonus pieces.
    // A scene shows one tutorial at most, so each lesson has a scene of its own.
    void StartLesson(int selectedTutorial, const Rows& rows, int taughtBelow = 9999) {
        playtest::LoadGameScene();
        RunFrames(1);
        // The limit has to be in place before Start; the manager is looked for among inactive
        // objects too.
        Scene::FindAll<TutorialManager>(Search::IncludeInactive).at(0)->tutorials = taughtBelow;
        Start({.rows = rows, .level = fmt::format(R"("selectedTutorial": {})", selectedTutorial)});
        RunSeconds(3);
    }

    static Ref<HandTutorial> Hand() { return Scene::FindFirst<HandTutorial>(); }

    // Needs a hand in the scene, because Hand() is used here without a check; callers assert it
    // first. The move goes from the tip's square to its neighbor in the hand's direction.
    bool FollowTheHand() {
        const Square& from = *Hand()->tipItem->square;
        return Play(Vec2i(from.GetPosition()), Vec2i(from.GetNeighbor(Hand()->vDirection)->GetPosition()));
    }

    // The layer tells the pieces raised by a lesson from the rest, so zero means that all have
    // been put back.
    static auto LiftedPieces() {
        return std::ranges::count_if(Field().GetItems(), [](const Ref<Item>& piece) {
            return piece->GetSpriteRenderer()->sortingLayer == SortingLayer::UI;
        });
    }
};

TEST_F(TutorialTest, EachKindShowsItsMoveTakesOnlyThatAndPlayGoesOn) {
    struct Case {
        int selectedTutorial;
        Rows rows;
        std::string says;
        bool (*made)(ItemsTypes);
    };
    const Case cases[] = {
        {1, kFourInALine, "Swap two", nullptr},
        {2, kFourInALine, "bonus item", [](ItemsTypes kind) { return IsStriped(kind); }},
        {3, kCorner, "bonus item", [](ItemsTypes kind) { return kind == ItemsTypes::PACKAGE; }},
        {5, kCorner, "Time bomb", nullptr},
    };
    for (const Case& lesson : cases) {
        SCOPED_TRACE(lesson.selectedTutorial);
        StartLesson(lesson.selectedTutorial, lesson.rows);
        ASSERT_TRUE(Hand());
        EXPECT_EQ(State(), GameState::Tutorial);
        EXPECT_GE(LiftedPieces(), 3);
        EXPECT_EQ(Scene::Find("Mark")->Position(), Hand()->tipItem->Object().Position())
            << "of the lifted pieces, the one to drag is ringed";
        EXPECT_THAT(Scene::Find("Message/Text")->GetComponent<Label>()->text,
                    testing::HasSubstr(lesson.says));
        EXPECT_THAT(OverflowingLabels(), testing::IsEmpty());

        const int bottom = static_cast<int>(lesson.rows.size()) - 1;
        // This swap turns y g y y into g y y y, a valid match, so its refusal comes from the
        // lesson alone. The same swap is taken below once play goes on.
        EXPECT_FALSE(Play({0, bottom}, {1, bottom}));
        ASSERT_TRUE(FollowTheHand());
        if (lesson.made) {
            EXPECT_EQ(std::ranges::count_if(Field().GetItems(), lesson.made, &Item::currentType), 1);
        }
        EXPECT_EQ(LiftedPieces(), 0);

        RunSeconds(0.5);
        EXPECT_FALSE(Hand());
        EXPECT_EQ(State(), GameState::Playing);
        EXPECT_TRUE(Play({0, bottom}, {1, bottom}));
    }
}

TEST_F(TutorialTest, WithoutALessonToShowAnyMoveIsTaken) {
    // No such kind, a level past the bonus lessons, and a board without the move.
    for (const auto& [kind, taughtBelow] : {std::pair{4, 9999}, {2, 0}, {3, 9999}}) {
        StartLesson(kind, kFourInALine, taughtBelow);
        EXPECT_FALSE(Hand()) << kind;
        EXPECT_TRUE(Play({0, 3}, {1, 3})) << kind;
    }
}

TEST_F(TutorialTest, ALessonWaitsForTheTurnThatOffersItsMove) {
    // Clearing the lemons drops a fourth strawberry into the line.
    StartLesson(2, {"g p o r", "o b p y", "b o g y", "r r y g", "p g r b"});
    EXPECT_FALSE(Hand());
    // y and g change places, so three y stand in the last column and go. The r at the top of that
    // column falls to {3, 3}, and its row reads r r g r; the r at {2, 4} can now move up to make
    // four.
    ASSERT_TRUE(Play({2, 3}, {3, 3}));
    RunFrames(2);
    ASSERT_TRUE(Hand());
    EXPECT_EQ(Hand()->tipItem, Piece({2, 4}));
}

TEST_F(TutorialTest, TheTurnThatDecidesTheLevelIsNotTakenIntoALesson) {
    // Moved before the hint came, so the lesson is armed again when the turn ends; the bottom row still
    // offers a match then.
    const auto strawberries = [](int count) {
        // The doubled braces come out as single ones; the lone pair takes the count.
        return fmt::format(
            R"({{ "targetType": "CollectItems", "sprites": ["piece_strawberry"], "CountDrawer": {} }})",
            count);
    };
    // The move below lines up four strawberries. A goal of 4 is then met with moves to spare; with
    // a goal of 5 and a limit of 1, the last move is gone and one is still wanted.
    for (const auto& [goal, limit, decided] :
         {std::tuple{4, 5, GameState::PreWinAnimations}, {5, 1, GameState::PreFailed}}) {
        playtest::LoadGameScene();
        RunFrames(1);
        // Start is called directly, as StartLesson waits three seconds and the hand could be there
        // before the move.
        Start({.rows = kFourInALine,
               .level = fmt::format(R"("selectedTutorial": 1, "limit": {})", limit),
               .goals = strawberries(goal)});
        ASSERT_FALSE(Hand());
        ASSERT_TRUE(Play({2, 0}, {2, 1}));
        RunFrames(3);
        EXPECT_EQ(State(), decided);
    }
}

TEST_F(TutorialTest, APlainMatchIsExplainedInThePlayersLanguage) {
    CrosssceneData::selectedLanguage = "Chinese (Simplified)";
    StartLesson(1, kFourInALine);
    ASSERT_TRUE(Hand());
    EXPECT_EQ(Scene::Find("Message/Text")->GetComponent<Label>()->text,
              LocalizationManager::GetText(310, ""));
    // Without this, a lookup that gave English on both sides would pass.
    EXPECT_THAT(Scene::Find("Message/Text")->GetComponent<Label>()->text,
                testing::Not(testing::HasSubstr("Swap")));
}

TEST_F(TutorialTest, AMoveBegunJustAsTheHandAppearsLeavesEveryPieceFree) {
    StartLesson(2, {"g p o r", "o b p y", "b o g y", "r r y g", "p g r b"});
    ASSERT_FALSE(Hand());
    // The press lands in the frame after the turn, before the lesson shows its move.
    bool pressed = false;
    LevelManager::OnTurnEnd.Subscribe(&Manager(), [&] {
        // Only the end of the first turn presses; later ones return here.
        if (std::exchange(pressed, true)) return;
        const std::vector<playtest::Swap> swaps = playtest::OfferedSwaps();
        const auto other = std::ranges::find_if(swaps, [](const playtest::Swap& swap) {
            // The lesson's move takes the piece at {2, 4}, so a swap without it is sure to be a
            // different one.
            return swap.from->item != Piece({2, 4}) && swap.to->item != Piece({2, 4});
        });
        // A failure here leaves only the lambda, so the test body goes on.
        ASSERT_NE(other, swaps.end());
        playtest::DragPiece(world.input, *other->from, *other->to);
    });
    ASSERT_TRUE(Play({2, 3}, {3, 3}));
    RunSeconds(3);
    ASSERT_TRUE(pressed);
    EXPECT_FALSE(Hand());
    EXPECT_FALSE(Manager().tutorialTime);
}

TEST_F(TutorialTest, ASceneShowsOneTutorialAtMost) {
    StartLesson(2, kFourInALine);
    ASSERT_TRUE(Hand());
    ASSERT_TRUE(FollowTheHand());

    ShowMap();
    Start({.rows = kFourInALine, .level = R"("selectedTutorial": 3)"});
    RunSeconds(3);
    EXPECT_FALSE(Hand());
    EXPECT_TRUE(Play({0, 3}, {1, 3}));
}

TEST_F(TutorialTest, HelpPagesShowOnlyArrowsThatLeadOnAndReopenWhereTheyWere) {
    ShowMap();
    SceneObject& help = Scene::Find("CanvasGlobal")->Get("Tutorials");
    const auto reopen = [&] {
        help.SetActive(true);
        RunSeconds(0.5);
    };
    reopen();
    EXPECT_FALSE(help.Get("Image/Back").Active());
    EXPECT_TRUE(help.Get("Image/Match").Active());
    int pages = 1;
    // The bound of 10 ends the loop if the arrow never goes away. Counting starts with the page
    // already open, so seven pages mean six clicks.
    for (; help.Get("Image/Next").Active() && pages < 10; ++pages) {
        ASSERT_TRUE(ClickUi(world.input, "Tutorials/Image/Next"));
        EXPECT_THAT(OverflowingLabels(), testing::IsEmpty());
        EXPECT_TRUE(help.Get("Image/Back").Active());
    }
    EXPECT_EQ(pages, 7);
    ASSERT_TRUE(ClickUi(world.input, "Tutorials/Image/Close"));
    EXPECT_FALSE(help.Active());
    reopen();
    EXPECT_TRUE(help.Get("Image/Pantry").Active());
    EXPECT_FALSE(help.Get("Image/Match").Active());
    EXPECT_FALSE(help.Get("Image/Next").Active());
}

}  // namespace
}  // namespace qb
