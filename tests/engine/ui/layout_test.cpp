/*
 * Checks where UI objects end up: the fixture makes a camera and a canvas, a case adds objects
 * from JSON under that canvas, changes something and compares sizes and places. Layout follows a
 * change when a frame runs, so the cases run one before they read results that depend on it, while
 * screen rectangles are also read straight after a change. The expected numbers mix three
 * measures. On the 540 by 960 screen they imply, a pixel is 2 canvas units and a world unit is 60
 * pixels at the fixture's camera size.
 */
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/layout/grid_layout.h"
#include "support/engine_test.h"
#include "support/ui_driver.h"

namespace qb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// One tolerance of 0.01 serves pixels, canvas units and world units alike. It bounds the distance
// between the points, not each coordinate by itself.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "is at " << arg.x << ", " << arg.y;
    return Distance(arg, Vec2(x, y)) < 0.01f;
}

class UiLayoutTest : public EngineTest {
protected:
    Ref<RectTransform> Add(std::string json) {
        return Make(std::move(json), canvas)->GetComponent<RectTransform>();
    }

    // Runs a frame before it reads, so a change made just before the call is already laid out.
    // Inactive children are left out, and the rest keep their order under the parent.
    std::vector<Vec2> ChildPositions(const SceneObject& parent) {
        RunFrames(1);
        std::vector<Vec2> positions;
        for (const auto& child : parent.Children()) {
            if (child->Active()) positions.push_back(child->LocalPosition());
        }
        return positions;
    }

    // A size of 8 is half the view's height, so the screen's 960 pixels span 16 world units.
    Ref<Camera> camera =
        Make(R"({"components": {"Camera": {"orthographicSize": 8}}})")->GetComponent<Camera>();
    Ref<SceneObject> canvas = Template::Load("UI/Canvas").Instantiate();
};

// With no match set, the smaller scale wins and the other side grows: a portrait canvas stays at
// least 1080 by 1920, a landscape one at least 1920 by 1440. A match of 0 holds the width, so 1280
// pixels become 1920 units and 720 become 1080. A match of 1 holds the height, so 1280 become 1920
// and 480 become 720.
TEST_F(UiLayoutTest, CanvasHoldsItsDesignOnEveryScreen) {
    const struct {
        Vec2i screen;
        std::optional<float> match;
        Vec2 units;
    } cases[] = {
        {{540, 960}, {}, {1080, 1920}},  {{480, 1040}, {}, {1080, 2340}}, {{1024, 768}, {}, {1920, 1440}},
        {{1280, 720}, {}, {2560, 1440}}, {{1280, 720}, 0, {1920, 1080}},  {{480, 1280}, 1, {720, 1920}},
    };
    for (const auto& [screen, match, units] : cases) {
        world.display.size = screen;
        canvas->GetComponent<Canvas>()->match = match;
        RunFrames(1);
        EXPECT_THAT(canvas->GetComponent<RectTransform>()->Size(), IsAt(units.x, units.y));
    }
}

TEST_F(UiLayoutTest, ACanvasComesBackToTheScreenWhateverMovedIt) {
    // The canvas needs a parent here because two of the cases move or scale that parent.
    canvas->SetParent(Make("{}"));
    RunFrames(1);
    const auto rect = canvas->GetComponent<RectTransform>();
    const Vec2 place = canvas->Position(), scale = canvas->Scale(), size = rect->Size();
    const struct {
        const char* name;
        void (*move)(SceneObject& canvas);
    } cases[] = {
        {"itself",
         [](SceneObject& moved) {
             moved.SetLocalPosition({5, 5});
         }},
        {"its scale", [](SceneObject& moved) { moved.SetLocalScale(Vec2(2)); }},
        {"its size",
         [](SceneObject& moved) {
             moved.GetComponent<RectTransform>()->SetSizeDelta({1, 1});
         }},
        {"its parent",
         [](SceneObject& moved) {
             moved.Parent()->SetLocalPosition({-7, 3});
         }},
        {"its parent's scale", [](SceneObject& moved) { moved.Parent()->SetLocalScale(Vec2(3)); }},
    };
    // The moves are not undone between cases, so the parent is still at (-7, 3) when its scale
    // becomes 3, and the canvas has to make up for both.
    for (const auto& [name, move] : cases) {
        move(*canvas);
        RunFrames(1);
        EXPECT_THAT(canvas->Position(), IsAt(place.x, place.y)) << name;
        EXPECT_THAT(canvas->Scale(), IsAt(scale.x, scale.y)) << name;
        EXPECT_THAT(rect->Size(), IsAt(size.x, size.y)) << name;
    }
}

TEST_F(UiLayoutTest, AnchoredObjectsHaveWorldPositionsThatFollowTheCamera) {
    const auto corner = Add(R"({"position": [-120, -240],
                                "components": {"RectTransform": {"anchor": "TopRight", "size": 100}}})");
    // The offset of (-120, -240) units is (60, 120) pixels in from the top right corner, which
    // gives pixel (480, 840). From the middle of the screen that is (210, 360) pixels, or (3.5, 6)
    // world units at 60 pixels each.
    EXPECT_THAT(corner->Object().Position(), IsAt(3.5, 6));

    camera->Object().SetPosition({10, 0});
    camera->orthographicSize = 4;
    // Read before a frame runs: the screen place must not shift although the camera has moved and
    // zoomed.
    EXPECT_THAT(corner->ScreenRect().Center(), IsAt(480, 840)) << "in the frame of the move";
    RunFrames(1);
    // Half the camera size makes 120 pixels per world unit, so the same pixel is (1.75, 3) from a
    // camera that now stands at x 10.
    EXPECT_THAT(corner->Object().Position(), IsAt(11.75, 3));
}

TEST_F(UiLayoutTest, MovingTheTransformMovesTheAnchoredPosition) {
    const auto bar = Add(R"({"components": {"RectTransform": {"anchor": "TopEdge", "size": [-80, 200]}}})");
    // The canvas is 1920 high here and its top edge lies at 960, so a local height of 900 becomes
    // an anchored offset of -60. That offset has to outlast the new screen size.
    bar->Object().SetLocalPosition({30, 900});
    world.display.size = {1280, 720};
    RunFrames(1);
    EXPECT_THAT(bar->AnchoredPosition(), IsAt(30, -60));
    // The wide screen makes the canvas 2560 units wide, and the size of -80 along the stretched
    // edge is added to that.
    EXPECT_THAT(bar->Size(), IsAt(2480, 200));
}

TEST_F(UiLayoutTest, ANewParentKeepsTheWorldPlaceAndSetsTheSize) {
    const auto panel = Add(R"({"position": [300, 0], "components": {"RectTransform": {"size": 200}}})");
    const auto strip = Add(R"({"components": {"RectTransform": {"anchor": "TopEdge", "size": [0, 10]}}})");
    const auto tip = Make(R"({"components": {"RectTransform": {"anchor": "Right"}}})", &strip->Object());
    // The strip was as wide as the canvas and is now as wide as the 200 unit panel. The tip,
    // anchored to its right end, therefore belongs at half of that, 100.
    strip->Object().SetParent(&panel->Object());
    RunFrames(1);
    // The frame lays out the moved strip, and so its child, without anything asking for their sizes.
    EXPECT_THAT(tip->LocalPosition(), IsAt(100, 0));
    // World height 8 is the top edge of the canvas, where the strip was before the move.
    EXPECT_THAT(strip->Object().Position(), IsAt(0, 8));
    EXPECT_THAT(strip->Size(), IsAt(200, 10));
}

TEST_F(UiLayoutTest, SafeAreaKeepsClearOfANotch) {
    // The rectangle is given as its two corners in pixels, and leaves out 20 at the bottom and 60
    // at the top.
    world.display.safeArea = Rect{{0, 20}, {540, 900}};
    const auto safe = Add(R"({"include": "UI/Fill"})");
    safe->AnchorToSafeArea();
    EXPECT_THAT(safe->ScreenRect().min, IsAt(0, 20));
    EXPECT_THAT(safe->ScreenRect().max, IsAt(540, 900));
}

TEST_F(UiLayoutTest, RowFollowsItsChildrenAndSettings) {
    const auto row = Add(R"({"components": {"RectTransform": {"size": [600, 200]}, "HorizontalLayout": 40},
        "children": [{"include": "UI/Icon"}, {"include": "UI/Icon"}, {"include": "UI/Icon"}]})");
    SceneObject& object = row->Object();
    // The step of 160 is an icon 120 wide plus the spacing of 40, and the three together are
    // centred in the row.
    EXPECT_THAT(ChildPositions(object), ElementsAre(IsAt(-160, 0), IsAt(0, 0), IsAt(160, 0)));

    object.Child(0)->SetActive(false);
    EXPECT_THAT(ChildPositions(object), ElementsAre(IsAt(-80, 0), IsAt(80, 0)));

    // The padding leaves the room from 50 to 300. Two icons of 120 with the full spacing need 280,
    // so the gap drops to 10 and the centres land on 110 and 240.
    object.GetComponent<LayoutGroup>()->padding.left = 350;
    EXPECT_THAT(ChildPositions(object), ElementsAre(IsAt(110, 0), IsAt(240, 0))) << "squeezed into the room";
}

TEST_F(UiLayoutTest, GridSizesItsCellsAndCentresEachRow) {
    const auto grid = Add(R"({"components": {"RectTransform": {"size": 300}, "GridLayout": {"cellSize": 150}},
        "children": [{"include": "UI/Icon"}, {"include": "UI/Icon"}, {"include": "UI/Fill"}]})");
    SceneObject& object = grid->Object();
    // Two cells of 150 fill the width of 300, so the third child wraps and stands alone in the
    // middle of the second row.
    EXPECT_THAT(ChildPositions(object), ElementsAre(IsAt(-75, 75), IsAt(75, 75), IsAt(0, -75)));

    // Cells of 100 fit three to a row. The single row is then centred in height too, and the last
    // child takes its size from its cell.
    object.GetComponent<GridLayout>()->SetCellSize(Vec2(100));
    EXPECT_THAT(ChildPositions(object), ElementsAre(IsAt(-100, 0), IsAt(0, 0), IsAt(100, 0)));
    EXPECT_THAT(object.Child(2)->GetComponent<RectTransform>()->Size(), IsAt(100, 100));
}

TEST_F(UiLayoutTest, LabelShrinksBeforeItOverflows) {
    const auto label = Add(R"({"include": "UI/Title"})")->GetComponent<Label>();
    label->text = std::string(20, 'x');
    EXPECT_LT(label->ShownFontSize(), label->fontSize);
    EXPECT_THAT(OverflowingLabels(), IsEmpty());

    // Twice the text no longer fits by shrinking, so the label is now reported, with its text in
    // the report.
    label->text = std::string(40, 'x');
    EXPECT_THAT(OverflowingLabels(), ElementsAre(HasSubstr(label->text)));
}

TEST_F(UiLayoutTest, ImagesKeepTheirProportionsFillFromTheLeftAndFadeWithTheirGroup) {
    const auto image = Add(R"({"components": {"RectTransform": {"size": [400, 200]}, "Image": "ui_glow",
                                              "CanvasGroup": 0.5}})")
                           ->GetComponent<Image>();
    world.display.visible = true;
    const struct {
        ImageMode mode;
        float fill;
        Vec2 corner, size, part;
    } cases[] = {
        {ImageMode::Fit, 1, {220, 430}, {100, 100}, {1, 1}},
        {ImageMode::Cover, 1, {170, 430}, {200, 100}, {1, 0.5}},
        {ImageMode::Stretch, 0.25, {170, 430}, {50, 100}, {0.25, 1}},
    };
    for (const auto& [mode, fill, corner, size, part] : cases) {
        image->mode = mode;
        image->fillAmount = fill;
        RunFrames(1);
        const Quad& quad = world.display.lastPicture.Quads().at(0);
        EXPECT_THAT(quad.place.origin, IsAt(corner.x, corner.y));
        EXPECT_THAT(quad.place.Direction(kOne), IsAt(size.x, size.y));
        EXPECT_THAT(quad.part.Size(), IsAt(part.x, part.y));
        EXPECT_EQ(quad.color.a, 0.5f);
    }
}

}  // namespace
}  // namespace qb
