/*
 * Turns the label's fields into a text style and lays the text out on demand. Drawing and
 * measuring both go through Block, so a size read back belongs to the same layout that is drawn.
 */
#include "engine/ui/graphics/label.h"

#include "engine/render/screen.h"
#include "engine/resources/fields.h"

namespace qb {

void Label::Describe(Fields& fields) {
    fields("text", text);
    Graphic::Describe(fields);
    fields("fontSize", fontSize);
    fields("leastScale", leastScale);
    fields("wrap", wrap);
    fields("align", align);
    fields("verticalAlign", verticalAlign);
    fields("lineSpacing", lineSpacing);
    fields("outlineColor", outlineColor);
    fields("outline", outline);
    fields("shadow", shadow);
}

bool Label::Overflows() {
    // In a rectangle 200 wide, text counts as too wide only beyond 201, so a rounding error is not
    // an overflow.
    constexpr float kTolerance = 1.005f;
    const Vec2 room = Area().Size() * kTolerance, needed = TextSize();
    return (room.x > 0 && needed.x > room.x) || (room.y > 0 && needed.y > room.y);
}

void Label::Draw(DrawList& list, const Affine& toWorld, Color tint) {
    Block().Draw(list, Area(), toWorld, tint);
}

const TextBlock& Label::Block() {
    const TextStyle style{.size = fontSize,
                          .minSize = fontSize * leastScale,
                          .wrap = wrap,
                          .align = align,
                          .verticalAlign = verticalAlign,
                          .lineSpacing = lineSpacing,
                          .color = color,
                          .outlineColor = outlineColor,
                          .outline = outline,
                          .shadow = shadow};
    // The fields are public and change without notice, so their present values are passed on each
    // request.
    block.Layout(Screen::Font(), text, style, Area().Size());
    return block;
}

}  // namespace qb
