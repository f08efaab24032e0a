#pragma once

#include "engine/render/text/text_block.h"
#include "engine/ui/graphics/graphic.h"

namespace qb {

// Text in a rectangle. What does not fit wraps, then shrinks; a side of length 0 sets no limit.
// It is laid out only when drawn or measured, so the fields may be set every frame.
class Label final : public Graphic {
public:
    void Describe(Fields& fields) override;

    std::string text;
    float fontSize = 48;
    // The share of `fontSize` down to which the text may shrink.
    float leastScale = 0.5f;
    bool wrap = true;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    float lineSpacing = TextStyle{}.lineSpacing;
    Color outlineColor = kBlack;
    // In ems; the shadow draws the outline out downward.
    float outline = 0, shadow = 0;

    // What the text takes up as it is shown.
    Vec2 TextSize() { return Block().Size(); }
    float ShownFontSize() { return Block().FontSize(); }
    // Whether the text reaches out of its rectangle even after shrinking.
    bool Overflows();

    void Draw(DrawList& list, const Affine& toWorld, Color tint) override;

private:
    const TextBlock& Block();

    TextBlock block;
};

}  // namespace qb
