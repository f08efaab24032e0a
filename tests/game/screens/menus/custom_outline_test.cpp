/*
 * Calls the outline's mesh step directly, without a scene or a picture, and examines the quads it
 * puts into a draw list. Each Draw starts the list anew with the current settings, so a test
 * changes the outline's fields and draws again.
 */
#include "game/screens/menus/custom_outline.h"

#include "engine/render/draw_list.h"
#include "engine/ui/graphics/image.h"
#include "support/engine_test.h"

namespace qb {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Vec2 kMiddle{100, 100};

// A plain red square of 80 pixels.
class Outline : public EngineTest {
protected:
    Outline() {
        const Ref<SceneObject> square = SceneObject::Create("Square");
        square->AddComponent<RectTransform>()->SetSizeDelta({80, 80});
        image = square->AddComponent<Image>();
        image->color = kRed;
        outline = square->AddComponent<CustomOutline>();
    }

    // The returned reference points into the shared list, so the next Draw replaces what it shows.
    // With no rotation and a scale of one, offsets come out in pixels.
    const std::vector<Quad>& Draw() {
        list.Begin({200, 200}, kClear);
        outline->ModifyMesh(*image, list, Affine::From(kMiddle, 0, kOne), kWhite);
        return list.Quads();
    }

    // The square has no green of its own, so this is how much of the white glint shows.
    float GlintAt(Vec2 offset) {
        float green = 0;
        for (const Quad& quad : Draw()) {
            // Later quads cover earlier ones, so the last one whose clip holds the point decides.
            if (quad.clip.Contains(kMiddle + offset)) green = quad.color.g;
        }
        return green;
    }

    Ref<Image> image;
    Ref<CustomOutline> outline;
    DrawList list;
};

TEST_F(Outline, EightCopiesLieBehindTheGraphic) {
    const Vec2 offsets[] = {{3, 3},    {3, -3},    {-3, 3},    {-3, -3}, {0, 4.5f},
                            {4.5f, 0}, {-4.5f, 0}, {0, -4.5f}, {0, 0}};
    const std::vector<Quad>& quads = Draw();
    ASSERT_EQ(quads.size(), std::size(offsets));
    // The order matters: eight black copies come first and the graphic itself last, on top of
    // them.
    for (size_t i = 0; i < quads.size(); ++i) {
        EXPECT_EQ(quads[i].place({0.5f, 0.5f}), kMiddle + offsets[i]);
        EXPECT_EQ(quads[i].color, i < 8 ? kBlack : kRed);
    }
    EXPECT_EQ(image->color, kRed);
}

TEST_F(Outline, TheGlintSpreadsFromItsVertexAndWrapsAround) {
    // Both points lie 5 pixels inside the square's corners, as half its side is 40.
    constexpr Vec2 kTopLeft{-35, 35}, kBottomRight{35, -35};
    outline->glintEffect = true;
    outline->glintVertex = 1;
    EXPECT_GT(GlintAt(kTopLeft), 0.8f);
    EXPECT_EQ(GlintAt(kBottomRight), 0);

    outline->glintVertex = 0;
    outline->glintWidth = 2;
    EXPECT_GT(GlintAt(kBottomRight), 0.8f);
}

}  // namespace
}  // namespace qb
