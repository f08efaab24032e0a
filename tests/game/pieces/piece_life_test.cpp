#include <set>

#include "engine/render/sprites/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "game/pieces/colors/color_generator.h"
#include "game/pieces/destruction/destroying_pipeline.h"
#include "piece_test.h"

namespace qb {
namespace {

using testing::ElementsAre;
using PieceLifeTest = PieceTest;

Routine HalfASecond() {
    co_await Seconds(0.5f);
}

TEST_F(PieceLifeTest, NewColoursAvoidALineUnlessThatLeavesNoChoice) {
    const auto colorsDrawn = [&](const Rows& rows) {
        StartPinned({.rows = rows, .level = R"("colorLimit": 3)"});
        std::set<int> drawn;
        for (int draw = 0; draw < 100; ++draw) drawn.insert(ColorGenerator().GenColor(*Cell({0, 0})));
        return drawn;
    };
    EXPECT_THAT(colorsDrawn({"y r r"}), ElementsAre(1, 2));
    EXPECT_THAT(colorsDrawn({"y r r", "b p y", "b y p"}), ElementsAre(0, 1, 2));
}

// Two pieces falling one behind the other must not each wait for the one that is bound beyond it.
TEST_F(PieceLifeTest, AColumnFallsWithoutOvertakingAndLandsWhole) {
    Start({.rows = {"r", "b", "g", "y", "p", "o", "y"}});
    const Ref<Item> upper = Piece({0, 0}), lower = Piece({0, 1});
    for (int row = 2; row < 7; ++row) Piece({0, row})->DestroyBehaviour();
    ASSERT_TRUE(RunUntil([&] { return lower->falling; }));

    while (lower->falling) {
        RunFrames(1);
        EXPECT_GT(upper->Object().Position().y - lower->Object().Position().y, 0.5f);
    }
    RunUntilStill();
    EXPECT_THAT(Board(), ElementsAre(".", ".", ".", ".", ".", "r", "b"));
}

TEST_F(PieceLifeTest, ThePipelineTakesBunchesInOrderAndKeepsTheirDelays) {
    StartPinned({.rows = {"r b g y r"}});
    Rows atCallback;
    const Delays spaced{.afterevery = HalfASecond};
    DestroyingPipeline::THIS->DestroyItems(
        {Piece({0, 0}), Piece({1, 0})}, [&] { atCallback = Board(); }, spaced);
    DestroyingPipeline::THIS->DestroyItems({Piece({2, 0})});

    RunSeconds(0.3);
    EXPECT_THAT(Board(), ElementsAre(". b g y r"));
    RunUntilStill();
    EXPECT_THAT(atCallback, ElementsAre(". . g y r"));
    EXPECT_THAT(Board(), ElementsAre(". . . y r"));
}

TEST_F(PieceLifeTest, LeavingALevelAtAnyMomentOfACombinationLeavesNothingBehind) {
    for (const std::string pair : {"r- b+", "r+ b+", "r^ b+", "* r^", "* *", "g y"}) {
        for (const double seconds : {0.1, 0.25, 0.5, 1.0}) {
            SCOPED_TRACE(pair + " after " + std::to_string(seconds));
            Start({.rows = {"? ? ? ?", "? " + pair + " ?", "? ? ? ?"}, .refill = true});
            Drag({1, 1}, {2, 1});
            RunSeconds(seconds);

            Start({.rows = {pair + " p", "y p o"}});
            RunSeconds(0.5);
            EXPECT_THAT(Board(), ElementsAre(pair + " p", "y p o"));
            EXPECT_FALSE(Manager().StopFall());
            EXPECT_EQ(LevelManager::Score, 0);
            EXPECT_EQ(Scene::FindAll<Item>().size(), 6u);
            for (const Ref<Item>& item : Field().GetItems())
                EXPECT_TRUE(item->GetSpriteRenderer()->ActiveAndEnabled());
        }
    }
}

// A shielded piece stays only while it still holds its cell; one whose cell has gone to its new kind goes.
TEST_F(PieceLifeTest, AShieldedPieceOutlivesItsTeardownOnlyOnItsOwnCell) {
    StartPinned({.rows = {"r- b g"}});
    const Ref<Item> carrier = Piece({0, 0}), kept = Piece({2, 0});
    carrier->dontDestroyForThisCombine = kept->dontDestroyForThisCombine = true;
    carrier->SetNextType(ItemsTypes::PACKAGE);
    // As at the end of its own blast.
    carrier->MarkDestroying();
    carrier->DestroyBehaviour();
    kept->DestroyBehaviour();
    RunFrames(1);
    EXPECT_EQ(Piece({0, 0})->currentType, ItemsTypes::PACKAGE);
    EXPECT_FALSE(carrier->Object().Active());
    EXPECT_EQ(Piece({2, 0}), kept);
}

// A piece that a change of kind sends back to its pool keeps its picture wherever the animator had it, as
// halfway through the bounce of a landing. Found so by its next use, the picture would hold the animator
// back and have the piece set up again 0.1 s later, in the middle of its fall, which that ends.
TEST_F(PieceLifeTest, APieceGoesBackToItsPoolWithItsPictureAtRest) {
    StartPinned({.rows = {"r b"}});
    const Ref<Item> changed = Piece({0, 0});
    changed->itemAnimTransform->SetLocalPosition({0, -0.3f});
    changed->SetType(ItemsTypes::PACKAGE);
    ASSERT_FALSE(changed->Object().Active());
    EXPECT_EQ(changed->itemAnimTransform->LocalPosition(), kZero);
}

// Of two bonuses swapped together, one is drawn above the other. A piece that led once comes back from its
// pool drawn as its template has it; else it ties with the next bonus that leads over it.
TEST_F(PieceLifeTest, ABonusThatLedOnceIsDrawnBelowTheNextThatLeads) {
    StartPinned({.rows = {"r- b- g y", "g y p o", "p o g y"}});
    const Ref<Item> led = Piece({0, 0});
    ASSERT_TRUE(Play({0, 0}, {1, 0}));
    ASSERT_FALSE(led->Object().Active());

    const Ref<Item> a = Put({0, 0}, ItemsTypes::HORIZONTAL_STRIPED, 0);
    const Ref<Item> b = Put({1, 0}, ItemsTypes::HORIZONTAL_STRIPED, 1);
    ASSERT_TRUE(a == led || b == led);
    const bool ledOnLeft = a == led;
    const Ref<Item> leading = ledOnLeft ? b : a;
    Drag(ledOnLeft ? Vec2i{1, 0} : Vec2i{0, 0}, ledOnLeft ? Vec2i{0, 0} : Vec2i{1, 0});
    RunUntilStill();
    ASSERT_EQ(Manager().moveID, 2);
    // Both are back in their pool by now, drawn as the combination left them.
    EXPECT_GT(leading->GetSpriteRenderer()->sortingOrder, led->GetSpriteRenderer()->sortingOrder);
}

// The reshuffle hides every piece while it deals the colours again; a plus-five marker hides with its piece
// rather than stand over a cell that shows nothing.
TEST_F(PieceLifeTest, APlusFiveMarkerHidesWithItsPiece) {
    StartPinned({.rows = {"r b g", "g y p"}, .level = R"("limitType": "TIME", "limit": 60)"});
    for (const Ref<Item>& item : Field().GetItems()) item->plusTimeObj = nullptr;
    const Ref<Item> piece = Piece({1, 0});
    while (!piece->plusTimeObj) piece->CheckPlusFive();
    const Ref<SpriteRenderer> marker = piece->plusTimeObj->GetComponentInChildren<SpriteRenderer>();
    ASSERT_TRUE(marker->ActiveAndEnabled());

    piece->Hide(true);
    EXPECT_FALSE(marker->ActiveAndEnabled());
    piece->Hide(false);
    EXPECT_TRUE(marker->ActiveAndEnabled());
}

// A resting piece belongs on its cell's centre, whatever the idle sway or the end of a fall has it at.
TEST_F(PieceLifeTest, ANudgeAndASwapStartFromTheCellsCentre) {
    StartPinned({.rows = {"r b r r", "g y p g"}});
    const Ref<Item> dragged = Piece({0, 0});
    dragged->Object().SetPosition(Cell({0, 0})->Object().Position() + Vec2(0.05f, 0), Item::kRestDepth);
    dragged->StartRoutine(dragged->DirectionAnimation([] {}));
    RunSeconds(0.6);
    EXPECT_EQ(dragged->Object().Position(), Cell({0, 0})->Object().Position());

    dragged->StartRoutine(dragged->DirectionAnimation([] {}));
    RunSeconds(0.1);
    ASSERT_NE(dragged->Object().Position(), Cell({0, 0})->Object().Position());
    ASSERT_TRUE(Play({0, 0}, {1, 0}));
    EXPECT_EQ(Piece({0, 0})->Object().Position(), Cell({0, 0})->Object().Position());
}

}  // namespace
}  // namespace qb
