#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/backend/Codecs.h"
#include "engine/backend/SvgScan.h"

using namespace engine;

namespace {

std::string Svg(const std::string& body,
                const std::string& size = "width=\"100\" height=\"100\" viewBox=\"0 0 100 100\"") {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" " + size + ">" + body + "</svg>";
}

// A polygon zigzagging top to bottom `points` times: every edge crosses every scanline, the
// rasteriser's worst case (its work grows with the square of the edges).
std::string Zigzag(int points, const std::string& style) {
    std::string list;
    for (int i = 0; i < points; ++i)
        list += std::to_string(100.0 * i / points) + "," + (i % 2 ? "0" : "100") + " ";
    return Svg("<polygon points=\"" + list + "\" " + style + "/>");
}

TEST(SvgScan, TagsAndAttributesAreSplitAsTheRasteriserSplitsThem) {
    std::vector<std::string> names;
    std::vector<bool> closing, selfClosing;
    ForEachSvgTag("<?xml version=\"1.0\"?><svg a='1'><!-- x --><g><path d=\"M0 0\"/></g></svg>",
                  [&](const SvgTag& t) {
                      names.emplace_back(t.name);
                      closing.push_back(t.closing);
                      selfClosing.push_back(t.selfClosing);
                  });
    EXPECT_EQ(names, (std::vector<std::string>{"", "svg", "", "g", "path", "g", "svg"}));
    EXPECT_EQ(closing, (std::vector<bool>{false, false, false, false, false, true, true}));
    EXPECT_EQ(selfClosing, (std::vector<bool>{false, false, false, false, true, false, false}));

    // Attributes as its reader takes them: whatever stands before a quote is skipped, a value
    // runs to its quote or the tag's end.
    const std::string tag = "svg  width = \"10\" data-x='a\"b' viewBox=\"0 0 1 1\" broken height=\"2";
    std::vector<std::string> seen;
    ForEachSvgAttribute(tag, [&](const SvgAttribute& a) {
        seen.push_back(std::string(a.name) + "=" + std::string(a.value));
        if (a.name == "width") {
            EXPECT_EQ(tag.substr(a.begin, a.end - a.begin), "  width = \"10\"");
        }
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"width=10", "data-x=a\"b", "viewBox=0 0 1 1", "broken=2"}));
    std::string_view value;
    EXPECT_TRUE(FindSvgAttribute(tag, "viewBox", value));
    EXPECT_EQ(value, "0 0 1 1");
    EXPECT_FALSE(FindSvgAttribute(tag, "height", value)) << "taken as the value of \"broken\"";

    // A name with no space before the '/' is no element the rasteriser knows; every <svg> tag
    // sets the size it names, the last one winning.
    std::vector<std::string> shapes;
    ForEachSvgTag("<rect/><rect /><rect x='1'/>", [&](const SvgTag& t) {
        shapes.push_back(std::string(t.name) + (t.selfClosing ? " ends" : ""));
    });
    EXPECT_EQ(shapes, (std::vector<std::string>{"rect/", "rect ends", "rect ends"}));
    const SvgRootSize root = ReadSvgRoot("<svg width='10' height='10'><svg width='100000'/></svg>");
    EXPECT_EQ(root.svgTags, 2);
    EXPECT_EQ(root.width, "100000");
    EXPECT_EQ(root.height, "10");
    float w = 0, h = 0;
    ASSERT_TRUE(SvgNaturalSize("<svg width='10' height='10'><svg width='100000'/></svg>", w, h));
    EXPECT_EQ(w, 100000);
    // In <defs> it reads gradients only: a size there is none.
    EXPECT_FALSE(SvgNaturalSize("<svg width='10'><defs><svg height='10'/></defs></svg>", w, h));
    EXPECT_TRUE(SvgNaturalSize("<svg width='10'><defs/><svg height='10'/></svg>", w, h));
}

// What a modder's file can do to the rasteriser, each refused before it starts, with its reason;
// and the same kinds of drawing at sizes that are fine still drawn.
TEST(SvgScan, PicturesTooCostlyToRasteriseAreRefusedWithTheirReason) {
    std::string rects;
    for (int i = 0; i < 300; ++i)
        rects += "<rect width=\"100\" height=\"100\" fill=\"#FF0000\" opacity=\"0.5\"/>";
    struct Case {
        const char* name;
        std::string svg;
        int height;
        const char* reason;  // empty: rasterised
    };
    const Case cases[] = {
        {"a long attribute on the root",
         Svg("<rect width=\"10\" height=\"10\"/>",
             "data-x=\"" + std::string(50000, 'a') + "\" width=\"10\" height=\"10\""),
         64, ""},
        {"a dash of a millionth",
         Svg("<path d=\"M0 50 L100 50\" stroke=\"#000\" stroke-dasharray=\"0.000001 0.000001\"/>"), 100,
         "dash"},
        {"a dash too short to move a coordinate",
         Svg("<path d=\"M1000000 50 L1000100 50\" stroke=\"#000\" stroke-dasharray=\"0.0001\"/>",
             "width=\"100\" height=\"100\""),
         100, "too short for its coordinates"},
        {"dashes of a pixel", Svg("<path d=\"M0 50 L100 50\" stroke=\"#000\" stroke-dasharray=\"1 1\"/>"),
         100, ""},
        {"a stroked 60000-point zigzag", Zigzag(60000, "fill=\"#F00\" stroke=\"#000\" stroke-width=\"1\""),
         256, "steps"},
        {"a stroked 300-point zigzag", Zigzag(300, "fill=\"#F00\" stroke=\"#000\" stroke-width=\"1\""), 256,
         ""},
        {"a stroke a billion pixels wide",
         Svg("<path d=\"M0 50 L100 50 L50 0\" stroke=\"#000\" stroke-width=\"1e9\" "
             "stroke-linejoin=\"round\"/>"),
         100, "steps"},
        {"300 covering rects, small", Svg(rects), 256, ""},
        {"300 covering rects at 4096", Svg(rects), 4096, "steps"},
        {"a nested svg declaring a huge size",
         Svg("<svg width=\"100000\" height=\"100000\"/><rect width=\"10\" height=\"10\"/>"), 0, "steps"},
        {"a height after a carriage return (the rasteriser reads 0)",
         Svg("<rect width=\"10\" height=\"10\"/>", "width=\"100\" height=\"\r100\""), 0, "no plain size"},
        {"a size in em", Svg("<rect width=\"10\" height=\"10\"/>", "width=\"10em\" height=\"10em\""), 0,
         "no plain size"},
        {"a size in inches", Svg("<rect width=\"10\" height=\"10\"/>", "width=\"0.5in\" height=\"0.5in\""), 0,
         ""},
        {"a style rule left open",
         "<svg viewBox=\"0 0 10 1\"><style>.a{fill:red;</style><path class=\"a\" d=\"M0 0 L1 1\"/></svg>", 48,
         "a style rule in it is not closed"},
        {"a style rule left open after another tag",
         "<svg viewBox=\"0 0 1 1\"><style><>.{<path class=\"\" d=\"M0 0 L1 1\"/></svg>", 48,
         "a style rule in it is not closed"},
        {"a style rule closed",
         "<svg viewBox=\"0 0 10 1\"><style>.a{fill:red;}</style><path class=\"a\" d=\"M0 0 L9 1 L0 "
         "1\"/></svg>",
         48, ""},
        {"a scale of 1e30 on a group",
         Svg("<g transform=\"scale(1e30)\"><path d=\"M0 0 C 1 1 2 2 3 0 C 1 1 2 2 3 0\" stroke=\"#000\" "
             "stroke-dasharray=\"1\"/></g>"),
         100, "steps"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        const Image image = RasterizeSvg(c.svg, 0, c.height, &error);
        if (*c.reason) {
            EXPECT_TRUE(image.empty());
            EXPECT_NE(error.find(c.reason), std::string::npos) << error;
            EXPECT_TRUE(c.height == 0 || !SvgWorkProblem(c.svg, c.height, c.height).empty());
        } else {
            EXPECT_FALSE(image.empty()) << error;
        }
    }
}

TEST(SvgScan, TheEstimateGrowsWithWhatTheRasteriserMakes) {
    const SvgWork small = EstimateSvgWork(Zigzag(500, "fill=\"#F00\""), 256, 256);
    const SvgWork large = EstimateSvgWork(Zigzag(5000, "fill=\"#F00\""), 256, 256);
    EXPECT_NEAR(large.edges / small.edges, 10, 0.5);
    // Every edge crosses every row, and each is sorted in among all those crossing: more than
    // linear (the square, once the edges outnumber the rows).
    EXPECT_GT(large.work / small.work, 15);
    const SvgWork stroked = EstimateSvgWork(Zigzag(500, "fill=\"#F00\" stroke=\"#000\""), 256, 256);
    EXPECT_GT(stroked.edges, 3 * small.edges) << "two sides and a join for each segment";

    const SvgWork dashed = EstimateSvgWork(
        Svg("<path d=\"M0 50 L100 50\" stroke=\"#000\" stroke-dasharray=\"2 3\"/>"), 100, 100);
    EXPECT_NEAR(dashed.dashes, 20, 1) << "a 100-unit line in periods of 5";
    // Coordinates no number can hold are counted as the worst, never as nothing.
    const SvgWork huge = EstimateSvgWork(
        Svg("<path d=\"M0 0 L1e400 1e400 L-1e400 5\" stroke=\"#000\" stroke-dasharray=\"1\"/>"), 100, 100);
    EXPECT_TRUE(!huge.unsafe.empty() || huge.work > kMaxSvgWork);
    EXPECT_FALSE(std::isnan(huge.work));
}

}  // namespace
