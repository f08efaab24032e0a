/*
 * Collects a frame's quads in drawing order. Sprites, slices and text all pass through Push, which
 * maps them to the screen, stores the current clip with them and drops what cannot be seen. View
 * and clip count at the moment of adding, so a later change leaves earlier quads alone. Begin
 * resets both and has to come first in a frame. Mask works afterwards on stored quads, replacing
 * each with copies that have narrower clips.
 */
#include "engine/render/draw_list.h"

#include <array>

namespace qb {
namespace {

constexpr float kLeastAlpha = 1.f / 255;
constexpr float kLeastArea = 0.01f;  // square pixels

// Also false for the inverted rectangle that Intersection gives when two rectangles do not meet.
bool HasArea(const Rect& rect) {
    return rect.min.x < rect.max.x && rect.min.y < rect.max.y;
}

// Outlines, accents and descenders reach beyond a line's box.
Rect Reach(const Quad& quad) {
    if (!quad.text) return BoundsOf(kWholePicture, quad.place);
    const Vec2 margin{1 / quad.text->width, 1};
    return BoundsOf({-margin, kOne + margin}, quad.place);
}

// What is left of `area` without `holes`, as rectangles that do not overlap.
std::vector<Rect> Subtract(const Rect& area, std::span<const Rect> holes) {
    std::vector<Rect> left{area};
    for (const Rect& hole : holes) {
        std::vector<Rect> next;
        for (const Rect& rect : left) {
            if (!rect.Overlaps(hole)) {
                next.push_back(rect);
                continue;
            }
            // What remains is a full-width strip below the cut, another above it, and a piece on
            // either side between them. A 10 by 10 area with a 2 by 2 hole in its middle leaves 40
            // + 40 + 8 + 8 = 96. Where the hole reaches an edge, the strip there is empty and is
            // dropped.
            const Rect cut = Intersection(rect, hole);
            const std::array<Rect, 4> sides{{{rect.min, {rect.max.x, cut.min.y}},
                                             {{rect.min.x, cut.max.y}, rect.max},
                                             {{rect.min.x, cut.min.y}, {cut.min.x, cut.max.y}},
                                             {{cut.max.x, cut.min.y}, {rect.max.x, cut.max.y}}}};
            std::ranges::copy_if(sides, std::back_inserter(next), HasArea);
        }
        left = std::move(next);
    }
    return left;
}

// Where the three slices of one axis begin and end: in the drawn rectangle, and in the picture.
struct Slices {
    std::array<float, 4> drawn, picture;
};

// The borders keep their size while the middle stretches. For 0 to 100, borders of 10 in a picture
// of 40 pixels, and 1 unit per pixel, `drawn` is 0, 10, 90, 100 and `picture` is 0, 0.25, 0.75, 1.
Slices Slice(float from, float to, float lowBorder, float highBorder, float pixels, float unitsPerPixel) {
    return {{from, from + lowBorder * unitsPerPixel, to - highBorder * unitsPerPixel, to},
            {0, lowBorder / pixels, 1 - highBorder / pixels, 1}};
}

}  // namespace

Rect BoundsOf(const Rect& rect, const Affine& map) {
    const Vec2 size = rect.Size();
    // The extent on each screen axis is the sum of what both edges contribute. A 2 by 1 rectangle
    // turned by 90 degrees gets bounds of 1 by 2.
    return Rect::Around(map(rect.Center()), glm::abs(map.xAxis * size.x) + glm::abs(map.yAxis * size.y));
}

Rect Intersection(const Rect& a, const Rect& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

DrawList::ClipScope::ClipScope(DrawList& list, const Rect& rect, const Affine& toWorld)
    : list(list), outer(list.clip) {
    // A turned rectangle clips to its upright bounds. A nested scope can only narrow the clip, and
    // scopes must end in reverse order, as each restores the clip it found.
    list.clip = Intersection(outer, BoundsOf(rect, list.view * toWorld));
}

void DrawList::Begin(Vec2i size, Color color) {
    quads.clear();
    screenSize = size;
    background = color;
    view = {};
    clip = {kZero, size};
}

void DrawList::Add(Sprite sprite, const Rect& rect, const Affine& toWorld, Color color, Blend blend,
                   const Rect& part) {
    Push({.sprite = sprite, .part = part, .color = color, .blend = blend}, rect, toWorld);
}

void DrawList::AddSliced(Sprite sprite, const Rect& rect, float unitsPerPixel, const Affine& toWorld,
                         Color color, Blend blend) {
    const SpriteBorder& border = sprite.Info().border;
    if (border == SpriteBorder{}) return Add(sprite, rect, toWorld, color, blend);

    // Both axes shrink alike, so that round corners stay round.
    const Vec2 borders{border.left + border.right, border.bottom + border.top};
    for (int axis : {0, 1}) {
        // Borders of 20 and 20 pixels in a rectangle 20 units wide bring 1 unit per pixel down to
        // 0.5.
        if (borders[axis] > 0) unitsPerPixel = std::min(unitsPerPixel, rect.Size()[axis] / borders[axis]);
    }
    const Vec2 pixels = sprite.PixelSize();
    const Slices x = Slice(rect.min.x, rect.max.x, border.left, border.right, pixels.x, unitsPerPixel);
    const Slices y = Slice(rect.min.y, rect.max.y, border.bottom, border.top, pixels.y, unitsPerPixel);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect drawn{{x.drawn[column], y.drawn[row]}, {x.drawn[column + 1], y.drawn[row + 1]}};
            const Rect part{{x.picture[column], y.picture[row]}, {x.picture[column + 1], y.picture[row + 1]}};
            // A side without a border gives slices of no size, and so does a middle that the
            // borders fill.
            if (HasArea(drawn)) Add(sprite, drawn, toWorld, color, blend, part);
        }
    }
}

void DrawList::AddText(std::shared_ptr<const TextLine> line, const Rect& rect, const Affine& toWorld,
                       Color tint) {
    Push({.text = std::move(line), .color = tint}, rect, toWorld);
}

void DrawList::Push(Quad quad, const Rect& rect, const Affine& toWorld) {
    if (quad.color.a < kLeastAlpha || !HasArea(clip)) return;
    const Vec2 size = rect.Size();
    quad.place = view * toWorld * Affine{{size.x, 0}, {0, size.y}, rect.min};
    quad.clip = clip;
    // This is the signed area in square pixels, negative for a mirrored quad. The test for a
    // finite value keeps out broken transforms.
    const float area = quad.place.xAxis.x * quad.place.yAxis.y - quad.place.xAxis.y * quad.place.yAxis.x;
    if (std::isfinite(area) && std::abs(area) > kLeastArea && Reach(quad).Overlaps(clip)) {
        quads.push_back(std::move(quad));
    }
}

void DrawList::Mask(size_t first, std::span<const Rect> masks, bool showInside) {
    const std::vector<Quad> whole(quads.begin() + static_cast<ptrdiff_t>(first), quads.end());
    quads.resize(first);
    for (Quad quad : whole) {
        const Rect reach = Reach(quad);
        // Cutting the clip to the quad's surroundings first means that masks elsewhere do not
        // split it.
        const Rect area = Intersection(quad.clip, {reach.min - kOne, reach.max + kOne});
        const std::vector<Rect> outside = Subtract(area, masks);
        // Subtracting the outside, instead of cutting to each mask in turn, gives pieces that do
        // not overlap even where masks do, so a translucent quad is not drawn twice there. Without
        // masks, nothing is inside. The pieces take the quad's place in the order.
        for (const Rect& visible : showInside ? Subtract(area, outside) : outside) {
            quad.clip = visible;
            quads.push_back(quad);
        }
    }
}

bool DrawList::SamePicture(const DrawList& other) const {
    // Text is compared by pointer: two separate lines with the same words count as different.
    return screenSize == other.screenSize && background == other.background && quads == other.quads;
}

}  // namespace qb
