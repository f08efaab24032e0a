/*
 * Draws lists of sprites, shapes and text on an offscreen display and checks the pixels. Most
 * tests fill the fixture's list, present it and compare a screenshot with colours worked out by
 * hand or with a second display. Others call the rasterizer or the atlas reader directly. The
 * display keeps its picture between frames and repaints what changed, so several tests depend on
 * what was presented before.
 */
#include <gtest/gtest.h>

#include "engine/base/random.h"
#include "engine/render/sprite_index.h"
#include "engine/render/text/text_block.h"
#include "platform/drawing/atlas_file.h"
#include "platform/drawing/rasterizer.h"
#include "platform/sdl/offscreen_display.h"

namespace qb::platform {
namespace {

constexpr Vec2i kSize{200, 150};
constexpr Pixel kRgb = 0xFFFFFF;

// Row(size.y) is one past the last row and serves as the end of the range. The mask drops alpha,
// the top byte, so that colours alone are compared.
std::vector<Pixel> PixelsOf(const Bitmap& bitmap) {
    std::vector<Pixel> pixels(bitmap.Row(0), bitmap.Row(bitmap.size.y));
    for (Pixel& pixel : pixels) pixel &= kRgb;
    return pixels;
}

class PaintingTest : public testing::Test {
protected:
    PaintingTest() { list.Begin(kSize, kBlack); }

    std::vector<Pixel> Screenshot() {
        display.Present(list);
        return PixelsOf(display.Screenshot());
    }
    Sprite Find(std::string_view name) const { return display.Sprites().Find(name); }

    OffscreenDisplay display{kSize};
    DrawList list;
};

TEST_F(PaintingTest, BlendsTintsAndClips) {
    list.Add({}, {{0, 0}, {4, 1}}, {}, {1, 0, 0.5f, 1});
    list.Add({}, {{1, 0}, {2, 1}}, {}, {0, 1, 0, 0.5f});
    {
        const DrawList::ClipScope clip(list, {{2, 0}, {3, 1}}, {});
        list.Add({}, {kZero, kSize}, {}, {1, 1, 0, 1}, Blend::Additive);
    }
    const std::vector<Pixel> pixels = Screenshot();
    // World y points up and bitmap rows run down, so the row at y = 0 is the last one.
    const std::vector<Pixel> bottomLeft(pixels.end() - kSize.x, pixels.end() - kSize.x + 5);
    // The pixels in turn: the plain tint; half green over it; yellow added to it, where red stays
    // at FF and green rises from 0 to FF; the tint again, past the clip's end at 3; and black,
    // past the rectangle's end at 4.
    EXPECT_EQ(bottomLeft, (std::vector<Pixel>{0xFF0080, 0x7E803F, 0xFFFF80, 0xFF0080, 0}));
}

TEST_F(PaintingTest, AnUnchangedPictureIsNotPaintedAndASmallChangeCostsLittle) {
    list.Add(Find("background_orchard"), {kZero, kSize}, {});
    Screenshot();
    // The screenshot has already painted this list, so nothing is left to do.
    EXPECT_TRUE(display.PaintFrame().empty());

    list.Add(Find("piece_pear"), {{40, 40}, {50, 50}}, {});
    display.Present(list);
    const std::vector<PixelRect> painted = display.PaintFrame();
    ASSERT_EQ(painted.size(), 1u);
    // The pear is 10 pixels wide, and the repainted part must stay under 50 of the 200.
    EXPECT_LT(painted[0].Size().x, kSize.x / 4);
}

TEST_F(PaintingTest, TilesOfAnySizeMeetWithoutGapOrOverlap) {
    for (const float side : {10.f, 12.5f, 17.37f}) {
        list.Begin(kSize, kBlack);
        // Starting at -0.5 with a side of 10 puts the edges at 9.5, 19.5 and so on, right on pixel
        // centres, where exactly one of two neighbours must claim the pixel.
        for (Vec2 at{-0.5f}; at.y < kSize.y; at.y += side) {
            for (at.x = -0.5f; at.x < kSize.x; at.x += side) {
                list.Add(Find("ui_white"), {at, at + side}, {}, kWhite.WithAlpha(0.5f));
            }
        }
        const std::vector<Pixel> pixels = Screenshot();
        // Half-transparent white over black gives 80 when laid once. A gap would leave 00, and an
        // overlap would be brighter.
        EXPECT_EQ(std::ranges::count(pixels, 0x808080u), kSize.x * kSize.y) << side;
    }
}

TEST_F(PaintingTest, PaintingOnlyTheDamageGivesTheSamePictureAsPaintingAll) {
    Random random(7);
    // Taken in threes below: a pear, a panel and a text, four of each.
    std::vector<Affine> places(12);
    TextBlock text;
    text.Layout(display.Font(), "Level 关卡", {.size = 20, .outline = 0.1f}, {});
    for (int frame = 0; frame < 200; ++frame) {
        // Reaches 40 beyond each edge of the screen, so things also move partly or wholly out of
        // view.
        const Vec2 position{random.Range(-40.f, 240.f), random.Range(-40.f, 190.f)};
        // Half the choices are upright, one is a quarter turn and one is any angle.
        const float angle = random.Pick(std::array{0.f, 0.f, 90.f, random.Range(0.f, 360.f)});
        // One place changes in a frame, so the damage is where that thing was and where it is now.
        // A negative scale mirrors it.
        places[random.Index(places.size())] = Affine::From(position, angle, {random.Range(-2.f, 2.f), 1});

        list.Begin(kSize, kBlack);
        // Leaves the top 50 rows bare, where whatever moves away must give way to black again.
        list.Add(Find("background_orchard"), {kZero, {200, 100}}, {});
        const Rect rect = Rect::Around(kZero, {70, 50});
        for (size_t i = 0; i < places.size(); i += 3) {
            list.Add(Find("piece_pear"), rect, places[i]);
            list.AddSliced(Find("ui_panel"), rect, 0.1f, places[i + 1], kWhite.WithAlpha(0.7f));
            text.Draw(list, rect, places[i + 2]);
        }
        display.Present(list);
        // Painting every frame lets an error in any of the 200 stay in the picture until the
        // comparison.
        display.PaintFrame();
    }

    // A new display has no earlier picture to build on, so it paints everything.
    OffscreenDisplay fresh(kSize);
    fresh.Present(list);
    EXPECT_TRUE(Screenshot() == PixelsOf(fresh.Screenshot()));
}

// A grey ramp stretched or squeezed along a row, flipped or not, stays a ramp from end to end: a pixel
// fetched from the wrong column would show as a step back.
TEST(Resampling, KeepsARampInOrder) {
    constexpr int kRamp = 40;
    Bitmap ramp = Bitmap::Transparent({kRamp, 2});
    for (int y = 0; y < 2; ++y) {
        // Each channel rises by 6 a column, up to 234 at column 39, so no channel carries into the
        // next.
        for (int x = 0; x < kRamp; ++x) ramp.Row(y)[x] = 0xFF000000 | 0x060606 * x;
    }
    for (const float width : {100.f, 83.f, 40.f, 29.f, 13.f, 5.f, -100.f, -29.f}) {
        const int columns = static_cast<int>(std::abs(width));
        const Bitmap target = Bitmap::Transparent({columns, 2});
        const Stroke stroke{.bitmap = ramp,
                            .source = {kZero, {kRamp, 2}},
                            .place = Affine::From({width < 0 ? columns : 0, 0}, 0, {width, 2}),
                            .area = {{0, 0}, target.size}};
        Rasterize(stroke, stroke.area, target);
        std::vector<Pixel> row(target.Row(1), target.Row(1) + columns);
        if (width < 0) std::ranges::reverse(row);
        EXPECT_TRUE(std::ranges::is_sorted(row)) << width;
        if (columns < kRamp / 2) continue;  // squeezed harder, its first and last pixels fall further in
        EXPECT_LE(row.front(), ramp.Row(0)[1]) << width;
        EXPECT_GE(row.back(), ramp.Row(0)[kRamp - 2]) << width;
    }
}

TEST_F(PaintingTest, AHalvedSpriteHoldsTheMeanOfEachBlockOfFour) {
    SpriteInfo info = Find("piece_pear").Info();
    // Odd sides, which end in the middle of the fruit, of a band of rows and of a vector.
    info.pixels = info.pixels / 32 * 16 + 3;
    const AtlasPage& page = display.Sprites().PageOf(Find("piece_pear"));
    const Bitmap whole = ReadSprite(page, info), half = ReadSpriteHalved(page, info);
    // The halved size rounds up: a side of 51 gives 26.
    ASSERT_EQ(half.size, (info.pixels + 1) / 2);
    for (Vec2i at{0}; at.y < half.size.y; ++at.y) {
        for (at.x = 0; at.x < half.size.x; ++at.x) {
            for (const int shift : {0, 8, 16, 24}) {
                Pixel sum = 0;
                for (const Vec2i corner : {Vec2i(0, 0), Vec2i(1, 0), Vec2i(0, 1), Vec2i(1, 1)}) {
                    // At an odd side the last block reaches past the edge, and the edge pixel is
                    // taken again. With a side of 51, column 25 reads 50 and 50.
                    const Vec2i from = glm::min(2 * at + corner, whole.size - 1);
                    sum += whole.Row(from.y)[from.x] >> shift & 0xFF;
                }
                // Adding 2 before the division rounds to the nearest: a sum of 6 gives 2, and a
                // sum of 5 gives 1.
                ASSERT_EQ(half.Row(at.y)[at.x] >> shift & 0xFF, (sum + 2) / 4) << at.x << ", " << at.y;
            }
        }
    }
}

TEST_F(PaintingTest, LetteringFillsTheWidthThatWasMeasured) {
    for (const char* words : {"Level 14", "收集草莓", "Go 关卡 3"}) {
        TextBlock text;
        text.Layout(display.Font(), words, {.size = 31.3f}, {});
        list.Begin(kSize, kBlack);
        text.Draw(list, {kZero, kSize}, {});

        const std::vector<Pixel> pixels = Screenshot();
        // Starts inside out, so the first inked pixel sets both corners. A blank picture leaves a
        // negative width, which fails below.
        Rect ink{kSize, kZero};
        for (int i = 0; i < std::ssize(pixels); ++i) {
            const Vec2 at(i % kSize.x, i / kSize.x);
            if (pixels[i] != 0) ink = {glm::min(ink.min, at), glm::max(ink.max, at + 1.f)};
        }
        EXPECT_NEAR(ink.Size().x, text.Size().x, 5) << words;
        EXPECT_LT(Distance(ink.Center(), Vec2(kSize) / 2.f), 3) << words;
    }
}

}  // namespace
}  // namespace qb::platform
