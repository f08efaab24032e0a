/*
 * Draws a sprite into its object's rectangle in one of several modes. Draw settles the mode
 * through ModeInUse, then hands over to DrawSliced or works out two rectangles: the area to cover
 * and the part of the picture to show. The fill amount cuts both from the right alike, so the
 * picture is cropped, not squeezed.
 */
#include "engine/ui/graphics/image.h"

#include "engine/resources/fields.h"

namespace qb {
namespace {

Rect LeftPart(Rect rect, float share) {
    rect.max.x = Lerp(rect.min.x, rect.max.x, share);
    return rect;
}

}  // namespace

void Image::Describe(Fields& fields) {
    fields("sprite", sprite);
    Graphic::Describe(fields);
    fields("mode", mode);
    fields("fillAmount", fillAmount);
    fields("borderScale", borderScale);
    fields("blend", blend);
}

ImageMode Image::ModeInUse() const {
    if (!sprite) return ImageMode::Stretch;
    if (mode != ImageMode::Auto) return mode;
    return sprite.Info().border == SpriteBorder{} ? ImageMode::Fit : ImageMode::Sliced;
}

void Image::Draw(DrawList& list, const Affine& toWorld, Color tint) {
    const ImageMode used = ModeInUse();
    if (used == ImageMode::Sliced) return DrawSliced(list, toWorld, color * tint);

    Rect area = Area(), part = kWholePicture;
    if (used != ImageMode::Stretch) {
        // Canvas units per pixel on each axis. A 100 by 50 sprite in a 200 by 200 area gives 2 and
        // 4: Fit takes 2 and covers 200 by 100, Cover shows the middle half of the width.
        const Vec2 ratio = area.Size() / sprite.PixelSize();
        if (used == ImageMode::Fit) {
            area = Rect::Around(area.Center(), sprite.PixelSize() * std::min(ratio.x, ratio.y));
        } else {
            part = Rect::Around(part.Center(), ratio / std::max(ratio.x, ratio.y));
        }
    }
    list.Add(sprite, LeftPart(area, fillAmount), toWorld, color * tint, blend, LeftPart(part, fillAmount));
}

// A partly filled bar keeps both its round ends, and shrinks once it is shorter than they are.
void Image::DrawSliced(DrawList& list, const Affine& toWorld, Color shown) const {
    Rect area = LeftPart(Area(), fillAmount);
    float unitsPerPixel = borderScale;
    const SpriteBorder& border = sprite.Info().border;
    if (border.top == 0 && border.bottom == 0 && border.left + border.right > 0) {
        const float height = sprite.PixelSize().y;
        // Follows the height unless the ends need more width than there is.
        unitsPerPixel = std::min(area.Size().y / height, area.Size().x / (border.left + border.right));
        area = Rect::Around(area.Center(), {area.Size().x, height * unitsPerPixel});
    }
    list.AddSliced(sprite, area, unitsPerPixel, toWorld, shown, blend);
}

}  // namespace qb
