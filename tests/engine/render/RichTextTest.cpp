/*
 * Feeds strings to ParseRichText and compares the text and colour of the runs it returns. A colour
 * tag with six or eight hex digits starts a coloured run, and its closing tag goes back to the
 * enclosing colour. Tags that are malformed, unknown or without a partner stay in the text as
 * typed.
 */
#include <gtest/gtest.h>

#include "engine/render/TextRasterizer.h"

using namespace engine;

namespace {

const Color kWhite = Color::White();
const Color kRed = Color::FromHex(0xFF0000);
const Color kGreen = Color::FromHex(0x00FF00);
// With true the last two digits are read as alpha, so 0x80 gives 128/255, about half.
const Color kHalfBlue = Color::FromHex(0x0000FF80, true);
const Color kAmber = Color::FromHex(0xFFBF00);

// The runs are listed in text order; empty input expects no runs at all, not one empty run.
struct RichCase {
    const char* input;
    std::vector<TextRun> expected;
};

TEST(ParseRichText, ColourTagsNestingAndLiteralFallbacks) {
    const RichCase cases[] = {
        {"plain", {{"plain", kWhite}}},
        {"", {}},
        {"<color=#FF0000>R</color>", {{"R", kRed}}},
        {"a<color=#ff0000>b</color>c", {{"a", kWhite}, {"b", kRed}, {"c", kWhite}}},
        {"<color=#0000FF80>half</color>", {{"half", kHalfBlue}}},
        {"<color=#FF0000>a<color=#00FF00>b</color>c</color>d",
         {{"a", kRed}, {"b", kGreen}, {"c", kRed}, {"d", kWhite}}},
        {"<color=#FFBF00> Sticker: </color>3/10", {{" Sticker: ", kAmber}, {"3/10", kWhite}}},
        // Malformed, unknown, unbalanced: shown as typed.
        {"<color=#GG0000>x</color>", {{"<color=#GG0000>x</color>", kWhite}}},
        {"<color=#FF00>x</color>", {{"<color=#FF00>x</color>", kWhite}}},
        {"<color=red>x</color>", {{"<color=red>x</color>", kWhite}}},
        {"<b>bold</b>", {{"<b>bold</b>", kWhite}}},
        {"x</color>y", {{"x</color>y", kWhite}}},
        {"<color=#FF0000>unclosed", {{"<color=#FF0000>unclosed", kWhite}}},
        {"<color=#FF0000>a</color></color>", {{"a", kRed}, {"</color>", kWhite}}},
        {"1 < 2 and 3 > 2", {{"1 < 2 and 3 > 2", kWhite}}},
        {"a <<color=#FF0000>b</color>", {{"a <", kWhite}, {"b", kRed}}},
        {"line1\n<color=#00FF00>line2</color>", {{"line1\n", kWhite}, {"line2", kGreen}}},
    };
    for (const RichCase& c : cases) {
        SCOPED_TRACE(c.input);
        std::vector<TextRun> runs = ParseRichText(c.input, kWhite);
        // A fatal check, because the loop below indexes both lists by the same i.
        ASSERT_EQ(runs.size(), c.expected.size());
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.expected[i].text);
            EXPECT_EQ(runs[i].color, c.expected[i].color);
        }
    }
}

TEST(ParseRichText, UsesTheDefaultColourOutsideTags) {
    // Grey differs from white, so the first run can only match if the colour argument is used.
    Color grey{0.5f, 0.5f, 0.5f, 1};
    auto runs = ParseRichText("a<color=#FF0000>b</color>", grey);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].color, grey);
    EXPECT_EQ(runs[1].color, kRed);
}

}  // namespace
