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

TEST_F(PieceLifeTest, AColumnFallsWithoutHitchesOrOvertaking) {
    Start({.rows = {"r", "b", "g", "y", "p", "o", "y"}});
    const Ref<Item> upper = Piece({0, 0}), lower = Piece({0, 1});
    for (int row = 2; row < 7; ++row) Piece({0, row})->DestroyBehaviour();
    ASSERT_TRUE(RunUntil([&] { return lower->falling; }));

    for (float lastStep = 0; lower->falling;) {
        const float before = lower->Object().Position().y;
        RunFrames(1);
        const float step = before - lower->Object().Position().y;
        EXPECT_GT(step, lower->falling ? lastStep - 0.001f : 0);
        EXPECT_GT(upper->Object().Position().y - lower->Object().Position().y, 0.5f);
        lastStep = step;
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

}  // namespace
}  // namespace qb
