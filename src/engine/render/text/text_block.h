#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace qb {

class DrawList;
class Fields;
class Typeface;
struct TextLine;

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    float size = 40;    // of an em, in the units of the box
    float minSize = 0;  // above 0, text that does not fit its box shrinks, at most to this size
    bool wrap = true;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    float lineSpacing = 1.2f;  // ems from one line to the next
    Color color = kWhite;      // its alpha fades the outline too
    Color outlineColor = kBlack;
    float outline = 0;  // ems; 0.12 is a bold cartoon outline
    float shadow = 0;   // ems by which the outline is drawn out downward

    void Describe(Fields& fields);
    bool operator==(const TextStyle&) const = default;
};

// UTF-8 text laid out in a box. Lines break at "\n", at blanks and between Chinese characters.
class TextBlock {
public:
    // Costs only a comparison while nothing changes. A side of `box` that is 0 sets no limit.
    void Layout(Typeface& typeface, std::string_view text, const TextStyle& style, Vec2 box);

    // What the lines take up, in the units of the box.
    Vec2 Size() const;
    // The style's size, or less after shrinking.
    float FontSize() const { return fontSize; }
    const std::vector<std::shared_ptr<const TextLine>>& Lines() const { return lines; }

    // Aligns the lines in `rect`.
    void Draw(DrawList& list, const Rect& rect, const Affine& toWorld, Color tint = kWhite) const;

private:
    std::string text;
    TextStyle style;
    Vec2 box{0};
    float fontSize = 0;
    float alpha = 1;
    std::vector<std::shared_ptr<const TextLine>> lines;
};

}  // namespace qb
