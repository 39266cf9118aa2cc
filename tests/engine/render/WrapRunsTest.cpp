// Breaking styled text into lines at spaces, measured by a rasteriser.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/TextRasterizer.h"

using namespace engine;

namespace {

// Every character is 10 pixels wide; lines are 20 pixels apart.
class CharRasterizer : public TextRasterizer {
  public:
    int measures = 0;
    Image Render(const std::vector<TextRun>&, const std::string&, int) override { return {}; }
    Vec2 Measure(const std::vector<TextRun>& runs, const std::string&, int) override {
        ++measures;
        size_t widest = 0;
        int lines = 0;
        for (const auto& line : SplitTextLines(runs)) {
            size_t n = 0;
            for (const TextRun& r : line) n += r.text.size();
            widest = std::max(widest, n);
            ++lines;
        }
        return {widest * 10.0f, lines * 20.0f};
    }
};

std::string Joined(const std::vector<TextRun>& runs) {
    std::string out;
    for (const TextRun& r : runs) out += r.text;
    return out;
}

const Color kWhite = Color::White(), kRed{1, 0, 0, 1};

TEST(WrapRuns, BreaksAtTheLastSpaceThatKeepsTheLineInside) {
    struct Case {
        const char* text;
        float maxWidth;
        const char* expected;
    };
    const Case cases[] = {
        {"aaa bbb ccc", 70, "aaa bbb\nccc"},             // "aaa bbb" is exactly 70: it stays together
        {"aaa bbb ccc", 69, "aaa\nbbb\nccc"},            // one pixel less breaks it
        {"aaa bbb ccc", 200, "aaa bbb ccc"},             // fits: unchanged
        {"a verylongword b", 50, "a\nverylongword\nb"},  // a word wider than the line keeps its own
        {"aa bb\ncc dd ee", 50, "aa bb\ncc dd\nee"},     // its own breaks are kept, each line wrapped
        {"aa   bb", 30, "aa\nbb"},                       // the spaces at a break go
        {"  aa bb", 30, "aa\nbb"},
        {"", 30, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CharRasterizer r;
        EXPECT_EQ(Joined(WrapRuns(ParseRichText(c.text, kWhite), r, "font", 10, c.maxWidth)), c.expected);
    }
}

TEST(WrapRuns, KeepsEachWordsColourAndMergesRunsOfOneColourOnALine) {
    CharRasterizer r;
    // "gems" is red inside the second word; the break falls before that word.
    const auto runs =
        WrapRuns(ParseRichText("win five <color=#FF0000>5</color>gems", kWhite), r, "f", 10, 80);
    ASSERT_EQ(Joined(runs), "win five\n5gems");
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].text, "win five");  // one run: the letters render as one piece
    EXPECT_EQ(runs[0].color, kWhite);
    EXPECT_EQ(runs[1].text, "\n");
    EXPECT_EQ(runs[2].text, "5");
    EXPECT_EQ(runs[2].color, kRed);
    EXPECT_EQ(runs[3].text, "gems");
    EXPECT_EQ(runs[3].color, kWhite);
}

}  // namespace
