/*
 * Draws small scenes on a test display and checks the quads of the resulting picture: their order,
 * place, clip and area. Tests build objects from JSON, and Draw runs one frame before it hands out
 * the picture, so each look at it also moves the game on. One-letter sprite names let a whole
 * drawing order be compared as one string. The quads belong to the display and must be read before
 * the next frame.
 */
#include "engine/render/camera.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/sprite_index.h"
#include "engine/render/sprites/sprite_renderer.h"
#include "support/engine_test.h"

namespace qb {
namespace {

using testing::HasSubstr;

MATCHER_P(IsNear, expected, "") {
    return Distance(arg, expected) < 1e-3f;
}

MATCHER_P(IsRect, expected, "") {
    return Distance(arg.min, expected.min) + Distance(arg.max, expected.max) < 1e-2f;
}

// A screen of 1000 by 1000 pixels, 100 to a unit, and sprites "a" to "f" of one unit.
class RenderTest : public EngineTest {
protected:
    RenderTest() {
        for (const char* name : {"a", "b", "c", "d", "e", "f"})
            sprites.Add({.name = name, .pixels = {100, 100}});
        sprites.Add({.name = "panel", .pixels = {100, 100}, .border = {10, 20, 30, 40}});
        world.display.sprites = &sprites;
        world.display.size = {1000, 1000};
        world.display.visible = true;
        // An orthographicSize of 5 is half the height, so 10 units fill 1000 pixels.
        camera = Make(R"({"components": {"Camera": {"orthographicSize": 5}}})")->GetComponent<Camera>();
    }

    const std::vector<Quad>& Draw() {
        RunFrames(1);
        return world.display.lastPicture.Quads();
    }

    std::string DrawnNames() {
        std::string names;
        for (const Quad& quad : Draw()) names += quad.sprite.Name();
        return names;
    }

    // In square units.
    float DrawnArea() {
        float area = 0;
        for (const Quad& quad : Draw()) {
            const Vec2 size = Intersection(BoundsOf(kWholePicture, quad.place), quad.clip).Size();
            // A quad wholly outside its clip can give two negative sides, whose product would
            // count as area, so each side stops at zero. One square unit is 100 * 100 = 10000
            // pixels.
            area += std::max(size.x, 0.f) * std::max(size.y, 0.f) / 10000;
        }
        return area;
    }

    SpriteIndex sprites;
    Ref<Camera> camera;
};

TEST_F(RenderTest, SortsByLayerThenOrderThenDepthThenCreation) {
    // The letters give the expected order. Layer beats order (f has -9 but comes last), order
    // beats depth (e lies at depth 5 yet follows c and d), and depth 1 comes before depth 0. The
    // last two must not appear: one is inactive, and the other's left edge is at 5.6 - 0.5 = 5.1,
    // beyond the edge of the view at 5.
    Make(R"({"children": [
        {"components": {"SpriteRenderer": {"sprite": "f", "sortingLayer": "Item mask", "sortingOrder": -9}}},
        {"position": [0, 0, 5], "components": {"SpriteRenderer": {"sprite": "e", "sortingOrder": 1}}},
        {"components": {"SpriteRenderer": "c"}},
        {"components": {"SpriteRenderer": "d"}},
        {"position": [0, 0, 1], "components": {"SpriteRenderer": "b"}},
        {"components": {"SpriteRenderer": {"sprite": "a", "sortingLayer": "Background", "sortingOrder": 9}}},
        {"active": false, "components": {"SpriteRenderer": "a"}},
        {"position": [5.6, 0], "components": {"SpriteRenderer": "a"}}]})");
    EXPECT_EQ(DrawnNames(), "abcdef");
}

TEST_F(RenderTest, AGroupIsDrawnAsOne) {
    const auto root = Make(R"({"children": [
        {"components": {"SpriteRenderer": {"sprite": "e", "sortingOrder": 2}}},
        {"name": "Group", "components": {"SortingGroup": {"sortingOrder": 1}, "SpriteRenderer": "c"}, "children": [
            {"components": {"SpriteRenderer": {"sprite": "d", "sortingOrder": 50}}},
            {"components": {"SortingGroup": {"sortingOrder": -5}, "SpriteRenderer": {"sprite": "b", "sortingOrder": 9}}}]},
        {"components": {"SpriteRenderer": "a"}}]})");
    EXPECT_EQ(DrawnNames(), "abcde");
    // What is found here is the group, not the sprite, since c is still drawn. Its members then
    // sort with everything else: b's inner group at -5, c and a at 0, e at 2, d at 50.
    root->Get("Group").GetComponent<Renderer>()->SetEnabled(false);
    EXPECT_EQ(DrawnNames(), "bcaed");
}

TEST_F(RenderTest, MasksCutOnlyTheRenderersThatAskForIt) {
    // Together the first two cover the sprite's top half and its right quarter; they overlap.
    Make(R"({"children": [
        {"position": [0, 1], "components": {"SpriteMask": {"size": [3, 2]}}},
        {"position": [0.75, 0], "rotation": 90, "components": {"SpriteMask": {"size": [3, 1]}}},
        {"components": {"SpriteMask": {"size": 9, "sortingLayer": "UI"}}}]})");
    const auto renderer = Make(R"({"components": {"SpriteRenderer": "a"}})")->GetComponent<Renderer>();
    EXPECT_NEAR(DrawnArea(), 1, 1e-3);
    // The sprite spans -0.5 to 0.5. The masks cover 0.5 + 0.25 of it and share 0.125, so 0.625 is
    // inside and 0.375 outside. The third mask counts only on its own layer.
    renderer->maskInteraction = MaskInteraction::VisibleInsideMask;
    EXPECT_NEAR(DrawnArea(), 0.625, 1e-3);
    renderer->maskInteraction = MaskInteraction::VisibleOutsideMask;
    EXPECT_NEAR(DrawnArea(), 0.375, 1e-3);
    renderer->sortingLayer = SortingLayer::UI;
    EXPECT_EQ(DrawnArea(), 0);
}

TEST_F(RenderTest, NineSliceKeepsItsCornersUntilTheyWouldOverlap) {
    const auto panel = Make(R"({"components": {"SpriteRenderer": {"sprite": "panel", "size": [4, 2]}}})");
    const auto& quads = Draw();
    ASSERT_EQ(quads.size(), 9u);
    EXPECT_THAT(BoundsOf(kWholePicture, quads.front().place), IsRect(Rect{{300, 400}, {310, 440}}));
    EXPECT_THAT(quads.front().part, IsRect(Rect{{0, 0}, {0.1, 0.4}}));
    EXPECT_THAT(BoundsOf(kWholePicture, quads.back().place), IsRect(Rect{{670, 580}, {700, 600}}));
    EXPECT_NEAR(DrawnArea(), 8, 1e-3);

    // The panel is now 30 pixels tall, but its corners need 40 + 20 = 60, so they shrink by half
    // both ways: 10 by 40 becomes 5 by 20.
    panel->GetComponent<SpriteRenderer>()->size = Vec2(4, 0.3f);
    EXPECT_THAT(BoundsOf(kWholePicture, Draw().front().place), IsRect(Rect{{300, 485}, {305, 505}}));
    EXPECT_NEAR(DrawnArea(), 1.2, 1e-3);
}

TEST_F(RenderTest, CameraConvertsBothWaysAndFollowsTheScreen) {
    camera->Object().SetPosition({2, -1});
    // 1920 pixels for 10 units make 192 a unit, so the left edge lies 540 / 192 = 2.8125 from the
    // camera.
    world.display.size = {1080, 1920};
    EXPECT_THAT(camera->WorldToScreen({2, 4}), IsNear(Vec2(540, 1920)));
    EXPECT_THAT(camera->ScreenToWorld({0, 0}), IsNear(Vec2(2 - 2.8125, -6)));
    EXPECT_THAT(camera->ScreenToWorld(camera->WorldToScreen({7, 3})), IsNear(Vec2(7, 3)));
}

TEST_F(RenderTest, AHiddenScreenGetsNoPicture) {
    world.display.visible = false;
    Make(R"({"components": {"SpriteRenderer": "a"}})");
    EXPECT_EQ(DrawnNames(), "");
}

TEST_F(RenderTest, AnUnknownSpriteIsNamed) {
    EXPECT_THAT([&] { Make(R"({"components": {"SpriteRenderer": {"sprite": "zebra"}}})"); },
                testing::ThrowsMessage<AssetError>(HasSubstr("unknown sprite \"zebra\"")));
}

TEST_F(RenderTest, APooledBurstStartsWhereItWasPutAndPutsItselfAway) {
    const auto effect = Make(R"({"active": false, "components": {"ParticleSystem":
        {"sprites": ["a", "b", "c"], "burst": 2, "lifetime": 0.5, "stopAction": "Deactivate"}}})");
    for (const float x : {1.f, -3.f}) {
        // Switched on before it is moved, so the burst must start where the object is when the
        // frame runs, not where it woke. The second round does the same with a used effect.
        effect->SetActive(true);
        effect->SetPosition({x, 0});
        effect->GetComponent<ParticleSystem>()->frame = 1;
        EXPECT_EQ(DrawnNames(), "bb");
        EXPECT_THAT(Draw().front().place(Vec2(0.5f)), IsNear(Vec2(500 + 100 * x, 500)));
        RunSeconds(0.6);
        EXPECT_FALSE(effect->Active());
    }
}

TEST_F(RenderTest, ParticlesEmittedByHandLiveOutTheirLifetime) {
    const auto effect = Make(R"({"components": {"ParticleSystem":
        {"sprites": ["a"], "playOnEnable": false, "lifetime": 0.5}}})");
    RunSeconds(0.1);
    effect->GetComponent<ParticleSystem>()->Emit(2);
    EXPECT_EQ(DrawnNames(), "aa");
    RunSeconds(0.6);
    EXPECT_EQ(DrawnNames(), "");
}

}  // namespace
}  // namespace qb
