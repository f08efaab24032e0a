#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/sprite.h"

namespace qb {

enum class Blend { Normal, Additive };

inline constexpr Rect kWholePicture{{0, 0}, {1, 1}};

// One line of lettering. Lengths are in ems, so that it can be rasterised at whatever size it is shown.
struct TextLine {
    // The line's box is one em high; capitals sit in its middle.
    std::string text;
    float width = 0;
    Color color, outlineColor;
    float outline = 0, shadow = 0;
};

// A picture in a parallelogram: a sprite, a line of text or, with neither, plain colour.
struct Quad {
    Sprite sprite;
    std::shared_ptr<const TextLine> text;
    Rect part = kWholePicture;  // of the sprite, 0 to 1 from its bottom left
    Affine place;               // from the unit square to screen pixels, y up
    Color color;
    Blend blend = Blend::Normal;
    Rect clip;  // screen pixels

    bool operator==(const Quad&) const = default;
};

// The smallest upright rectangle around `rect` once it is mapped.
Rect BoundsOf(const Rect& rect, const Affine& map);
Rect Intersection(const Rect& a, const Rect& b);

// One frame's picture, back to front. Each `Add` takes a rectangle in some local space and the map from that
// space to world units; what cannot be seen is dropped.
class DrawList {
public:
    // Narrows drawing to a rectangle while it lives. Scopes nest.
    class ClipScope {
    public:
        ClipScope(DrawList& list, const Rect& rect, const Affine& toWorld);
        ~ClipScope() { list.clip = outer; }
        ClipScope(const ClipScope&) = delete;

    private:
        DrawList& list;
        Rect outer;
    };

    void Begin(Vec2i screenSize, Color background);
    // Maps world units to screen pixels for what is added next. With the identity, "world" is the screen.
    void SetView(const Affine& worldToScreen) { view = worldToScreen; }
    const Affine& View() const { return view; }

    // Stretches `part` of the sprite over `rect`. An empty sprite gives plain colour.
    void Add(Sprite sprite, const Rect& rect, const Affine& toWorld, Color color = kWhite,
             Blend blend = Blend::Normal, const Rect& part = kWholePicture);
    // Nine-slice. A pixel of the border is `unitsPerPixel` long, or less where the borders would overlap.
    void AddSliced(Sprite sprite, const Rect& rect, float unitsPerPixel, const Affine& toWorld,
                   Color color = kWhite, Blend blend = Blend::Normal);
    // `rect` is the line's box.
    void AddText(std::shared_ptr<const TextLine> line, const Rect& rect, const Affine& toWorld, Color tint);

    // Cuts the quads from index `first` on, so that they show only inside, or only outside, the screen
    // rectangles `masks`.
    void Mask(size_t first, std::span<const Rect> masks, bool showInside);

    const std::vector<Quad>& Quads() const { return quads; }
    Vec2i ScreenSize() const { return screenSize; }
    Color Background() const { return background; }
    bool SamePicture(const DrawList& other) const;

private:
    void Push(Quad quad, const Rect& rect, const Affine& toWorld);

    std::vector<Quad> quads;
    Vec2i screenSize{0};
    Color background = kBlack;
    Affine view;
    Rect clip;
};

}  // namespace qb
