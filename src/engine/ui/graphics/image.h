#pragma once

#include "engine/render/draw_list.h"
#include "engine/ui/graphics/graphic.h"

namespace qb {

enum class ImageMode {
    Auto,     // Sliced for a sprite with a border, else Fit
    Stretch,  // over the whole rectangle
    Fit,      // whole and undistorted, inside the rectangle
    Cover,    // undistorted, cropped to the rectangle
    Sliced,   // a sprite with side borders only keeps the proportions of its ends at any height
};

// A sprite in a rectangle; without a sprite, plain colour.
class Image final : public Graphic {
public:
    void Describe(Fields& fields) override;

    Sprite sprite;
    ImageMode mode = ImageMode::Auto;
    // How much is shown, from the left: 0 to 1.
    float fillAmount = 1;
    // Canvas units per pixel of a nine-slice border.
    float borderScale = 1;
    Blend blend = Blend::Normal;

    void Draw(DrawList& list, const Affine& toWorld, Color tint) override;

private:
    ImageMode ModeInUse() const;
    void DrawSliced(DrawList& list, const Affine& toWorld, Color shown) const;
};

}  // namespace qb
