/*
 * Breaks text into lines, shrinks the font until they fit a box, and draws them aligned in a
 * rectangle. Wrapping measures in ems, so Layout divides the box by each font size it tries, and
 * Size and Draw multiply by the chosen one. Layout must come before Size and Draw, which use the
 * lines, style and font size it leaves behind.
 */
#include "engine/render/text/text_block.h"

#include <limits>
#include <utility>

#include "engine/render/draw_list.h"
#include "engine/render/text/utf8.h"
#include "engine/resources/fields.h"
#include "engine/services/display.h"

namespace qb {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr float kShrinkStep = 0.95f;
// Lets text fit a box that was sized from its own measure.
constexpr float kTolerance = 1.001f;
constexpr std::u32string_view kNeverStartsLine = U"，。！？、：；）」』》,.!?:;)%";

struct Wrapped {
    struct Line {
        // Points into the text given to Wrap, which must outlive it.
        std::string_view text;
        float width;
    };
    std::vector<Line> lines;
    float width = 0;
    // Set when a word had to be split, which Layout counts as not fitting.
    bool cutsWord = false;
};

std::string_view TrimEnd(std::string_view text) {
    // For text of blanks alone the search gives npos, and npos + 1 wraps to 0, so the result is
    // empty.
    return text.substr(0, text.find_last_not_of(" \r") + 1);
}

// The first place after `from` where a line may end.
size_t NextBreak(std::string_view text, size_t from) {
    std::string_view rest = text.substr(from);
    char32_t previous = TakeCodePoint(rest);
    while (!rest.empty()) {
        const size_t here = text.size() - rest.size();
        const char32_t next = TakeCodePoint(rest);
        const bool boundary = previous == ' ' || IsIdeographic(previous) || IsIdeographic(next);
        // A run of spaces stays at the end of the earlier line, where TrimEnd drops it: "ab  cd"
        // breaks at 4, before the c.
        if (boundary && next != ' ' && kNeverStartsLine.find(next) == std::u32string_view::npos) return here;
        previous = next;
    }
    return text.size();
}

size_t NextCharacter(std::string_view text, size_t from) {
    std::string_view rest = text.substr(from);
    TakeCodePoint(rest);
    return text.size() - rest.size();
}

// The longest start of `text` that fits and ends at a place given by `next`; 0 when there is none.
size_t FittingLength(Typeface& typeface, std::string_view text, float limit,
                     size_t (*next)(std::string_view, size_t)) {
    size_t length = 0;
    while (length < text.size()) {
        const size_t longer = next(text, length);
        // Trailing blanks do not count, so "ab " fits wherever "ab" does.
        if (typeface.Width(TrimEnd(text.substr(0, longer))) > limit) break;
        length = longer;
    }
    return length;
}

void WrapParagraph(Typeface& typeface, std::string_view text, float limit, Wrapped& result) {
    // Runs once even for empty text, so that a blank line between two newlines still takes up a
    // line.
    do {
        size_t length = text.size();
        if (!text.empty() && typeface.Width(text) > limit) {
            length = FittingLength(typeface, text, limit, NextBreak);
            if (length == 0) {
                // Takes at least one character, even one wider than the limit; with a length of 0
                // the loop would never end.
                length =
                    std::max(FittingLength(typeface, text, limit, NextCharacter), NextCharacter(text, 0));
                result.cutsWord = true;
            }
        }
        const std::string_view line = TrimEnd(text.substr(0, length));
        result.lines.push_back({line, typeface.Width(line)});
        result.width = std::max(result.width, result.lines.back().width);
        text.remove_prefix(length);
    } while (!text.empty());
}

// `limit` is in ems.
Wrapped Wrap(Typeface& typeface, std::string_view text, float limit) {
    Wrapped result;
    while (!text.empty()) {
        const size_t end = std::min(text.find('\n'), text.size());
        WrapParagraph(typeface, TrimEnd(text.substr(0, end)), limit, result);
        // Skips the newline too, if there is one. "A\n\nB" gives three lines, but "A\n" only one.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return result;
}

float HeightInEms(size_t lineCount, const TextStyle& style) {
    // The first line takes one em and each further one the spacing: three lines at 1.2 make 1 + 2
    // * 1.2 = 3.4.
    return lineCount == 0 ? 0 : 1 + static_cast<float>(lineCount - 1) * style.lineSpacing;
}

template <class Align>
float Share(Align align) {
    // Turns an enumerator's value into the share of free space put before the text: 0 gives none,
    // 1 half and 2 all of it.
    return static_cast<float>(align) / 2;
}

}  // namespace

void TextStyle::Describe(Fields& fields) {
    fields("fontSize", size);
    fields("minFontSize", minSize);
    fields("wrap", wrap);
    fields("align", align);
    fields("verticalAlign", verticalAlign);
    fields("lineSpacing", lineSpacing);
    fields("color", color);
    fields("outlineColor", outlineColor);
    fields("outline", outline);
    fields("shadow", shadow);
}

void TextBlock::Layout(Typeface& typeface, std::string_view newText, const TextStyle& newStyle, Vec2 newBox) {
    // Fading must not make new lines, which would be rasterised again.
    TextStyle opaque = newStyle;
    // Alpha is kept apart from the compared style, and Draw multiplies it back in.
    alpha = std::exchange(opaque.color.a, 1.f);
    if (text == newText && style == opaque && box == newBox) return;
    text = newText;
    style = opaque;
    box = newBox;

    // A side of zero or less sets no limit.
    const Vec2 room = Vec2(box.x > 0 ? box.x : kUnlimited, box.y > 0 ? box.y : kUnlimited) * kTolerance;
    Wrapped wrapped;
    // Each try is 5% smaller and wraps afresh, since a smaller font fits more ems on a line. From
    // 40 with a minimum of 30 the sizes are 40, 38, 36.1 and so on, ending at exactly 30.
    for (fontSize = style.size;; fontSize = std::max(style.minSize, fontSize * kShrinkStep)) {
        const Vec2 ems = room / fontSize;
        wrapped = Wrap(typeface, text, style.wrap ? ems.x : kUnlimited);
        const bool fits =
            !wrapped.cutsWord && wrapped.width <= ems.x && HeightInEms(wrapped.lines.size(), style) <= ems.y;
        // A minimum of zero or less turns shrinking off. At the minimum the text is accepted even
        // if it overflows.
        if (fits || style.minSize <= 0 || fontSize <= style.minSize) break;
    }

    lines.clear();
    for (const auto& [line, width] : wrapped.lines) {
        lines.push_back(std::make_shared<TextLine>(TextLine{
            std::string(line), width, style.color, style.outlineColor, style.outline, style.shadow}));
    }
}

Vec2 TextBlock::Size() const {
    float width = 0;
    for (const auto& line : lines) width = std::max(width, line->width);
    return Vec2(width, HeightInEms(lines.size(), style)) * fontSize;
}

void TextBlock::Draw(DrawList& list, const Rect& rect, const Affine& toWorld, Color tint) const {
    // The y axis points up, so lines are placed downwards from here. With 10 units of height, 4 of
    // text and a share of 0.5, the top lies 3 below the edge.
    float top = rect.max.y - (rect.Size().y - Size().y) * Share(style.verticalAlign);
    for (const auto& line : lines) {
        const float width = line->width * fontSize;
        const float left = rect.min.x + (rect.Size().x - width) * Share(style.align);
        list.AddText(line, {{left, top - fontSize}, {left + width, top}}, toWorld,
                     tint.WithAlpha(tint.a * alpha));
        // Each line's box is one font size high, and the spacing only moves the next top, which
        // agrees with HeightInEms.
        top -= style.lineSpacing * fontSize;
    }
}

}  // namespace qb
