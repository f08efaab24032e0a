/*
 * Lays out strings with a typeface of fixed widths, so that the expected breaks and sizes can be
 * worked out by hand. The tests cover wrapping, shrinking to fit and a change of colour alone.
 */
#include "engine/render/text/text_block.h"

#include <gtest/gtest.h>

#include "engine/render/draw_list.h"
#include "platform/headless/null_display.h"

namespace qb {
namespace {

// At size 20 a letter is 11 wide, and a Chinese character 20.
platform::EvenTypeface typeface;

std::string Joined(const TextBlock& block) {
    std::string lines;
    for (const auto& line : block.Lines()) lines += line->text + "|";
    return lines;
}

TEST(TextBlock, BreaksLines) {
    // A width of 80 holds seven letters (77) or four Chinese characters (80). The full stop may
    // not begin a line, so it takes the character before it along.
    const std::pair<const char*, const char*> cases[] = {
        {"one two three", "one two|three|"},
        {"one\n\ntwo", "one||two|"},
        {"abcdefghijk", "abcdefg|hijk|"},
        {"收集所有草莓", "收集所有|草莓|"},
        {"收集草莓。好", "收集草|莓。好|"},
        {"ab\xE6", "ab\xE6|"},
        {"", ""},
    };
    for (const auto& [text, lines] : cases) {
        TextBlock block;
        block.Layout(typeface, text, {.size = 20}, {80, 0});
        EXPECT_EQ(Joined(block), lines);
    }
}

TEST(TextBlock, ShrinksToFitButNotBelowItsLeastSize) {
    const TextStyle style{.size = 20, .minSize = 10};
    TextBlock block;
    block.Layout(typeface, "short", style, {80, 50});
    EXPECT_EQ(block.FontSize(), 20);

    // Ten letters take 110 at size 20. The word is shrunk rather than broken, to a size of about
    // 14, where it takes 77.
    block.Layout(typeface, "strawberry", style, {80, 50});
    EXPECT_EQ(Joined(block), "strawberry|");
    EXPECT_NEAR(block.Size().x, 78, 2.1);

    block.Layout(typeface, "one two three four five six", style, {80, 50});
    EXPECT_LE(block.Size().y, 50);
    EXPECT_GT(block.FontSize(), 10);

    block.Layout(typeface, "far too much", style, {5, 5});
    EXPECT_EQ(block.FontSize(), 10);
}

TEST(TextBlock, FadingKeepsTheLines) {
    TextBlock block;
    block.Layout(typeface, "Sweet", {}, {});
    const auto line = block.Lines().at(0);
    block.Layout(typeface, "Sweet", {.color = kWhite.WithAlpha(0.5f)}, {});

    DrawList list;
    list.Begin({100, 100}, kBlack);
    block.Draw(list, {{0, 0}, {100, 100}}, {});
    // Compares the lines themselves, not their letters, so a word laid out anew would fail.
    EXPECT_EQ(list.Quads().at(0).text, line);
    EXPECT_EQ(list.Quads().at(0).color.a, 0.5f);
}

}  // namespace
}  // namespace qb
