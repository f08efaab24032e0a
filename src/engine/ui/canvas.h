#pragma once

#include <optional>

#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"

namespace qb {

enum class CanvasSpace {
    Screen,  // kept in front of the main camera, filling its view
    World,   // stays where its transform puts it
};

// Draws the graphics on and below its object in tree order, at one place in the order of all renderers.
// A canvas below another only gives its part of the tree a sorting of its own.
class Canvas final : public Renderer {
public:
    Canvas() { sortingLayer = SortingLayer::UI; }
    void Describe(Fields& fields) override;

    CanvasSpace space = CanvasSpace::Screen;
    // A screen canvas is at least this many units wide and high, and longer on one side to fill the screen.
    Vec2 portraitSize{1080, 1920};
    Vec2 landscapeSize{1920, 1440};
    // When set, only the width (0) or the height (1) of those sizes is kept.
    std::optional<float> match;
    // Whether the pointer can hit anything on this canvas.
    bool raycaster = true;

    // Brings a screen canvas up to date with the screen and the camera. Runs by itself before drawing.
    void Fit();
    // Fits each running canvas, in the order of creation.
    static void FitAll();
    // The map to screen pixels that holds for `object`, even when the camera has moved in this frame.
    static Affine WorldToScreen(const SceneObject& object);

    void Draw(DrawList& list) override;
    // The frontmost object of this canvas that takes the pointer at a screen point.
    Ref<SceneObject> HitTest(Vec2 screenPoint) const;

private:
    void OnCreate() override;
    void OnEnable() override;
    bool FillsScreen() const;
    float PixelsPerUnit(Vec2 screen) const;
    // `steadyToWorld` maps screen pixels to world units when no fit can move the camera; else it is asked.
    void Fit(const Affine* steadyToWorld);

    // What the last fit read and what it left, bit for bit: while all of it holds, a fit would only write the
    // same values again.
    struct FitRecord {
        Affine toWorld, parentToWorld;
        Vec2 screen, inherited, pivot, portraitSize, landscapeSize;
        float match, matched;
        Vec2 sizeDelta, localPosition, localScale;
    };
    FitRecord RecordFit(const Affine& toWorld, Vec2 screen) const;

    Ref<RectTransform> rectTransform;
    std::optional<FitRecord> fitted;
};

}  // namespace qb
