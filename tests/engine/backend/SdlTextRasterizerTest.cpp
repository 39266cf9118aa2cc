/*
 * Renders short runs of text into images and checks their pixels and sizes, with no window created
 * here. The first test builds from a single run to two runs, two lines and a half-transparent
 * colour, and takes the single-run image as the yardstick for those that follow. Render and
 * Measure get the same runs, font and size, so that a layout measured beforehand matches the image
 * drawn later. The second test covers a font path that cannot be opened.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/backend/SdlTextRasterizer.h"

using namespace engine;

namespace {

const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Counts pixels that are mostly opaque and close to the given colour. Color channels run from 0 to
// 1 and image bytes from 0 to 255, hence the scaling; a difference below 2 leaves room for
// rounding.
int OpaqueCount(const Image& img, Color of) {
    int n = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const uint8_t* p = img.At(x, y);
            if (p[3] > 128 && std::abs(p[0] - of.r * 255) < 2 && std::abs(p[1] - of.g * 255) < 2 &&
                std::abs(p[2] - of.b * 255) < 2)
                ++n;
        }
    return n;
}

TEST(SdlTextRasterizer, RendersRunsSideBySideAndLinesBelowWithoutAWindow) {
    if (!std::filesystem::exists(kFont)) GTEST_SKIP() << "no DejaVu font on this machine";
    auto text = CreateSdlTextRasterizer();
    ASSERT_NE(text, nullptr);
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};

    std::vector<TextRun> one{{"Hi", red}};
    Image single = text->Render(one, kFont, 24);
    ASSERT_FALSE(single.empty());
    EXPECT_EQ(text->Measure(one, kFont, 24),
              (Vec2{static_cast<float>(single.width), static_cast<float>(single.height)}));
    EXPECT_GT(OpaqueCount(single, red), 20);

    std::vector<TextRun> two{{"Hi", red}, {"Hi", blue}};
    Image pair = text->Render(two, kFont, 24);
    EXPECT_EQ(pair.width, 2 * single.width);
    EXPECT_EQ(pair.height, single.height);
    // Colour must not change the glyph coverage, so blue "Hi" has as many solid pixels as red
    // "Hi".
    EXPECT_EQ(OpaqueCount(pair, blue), OpaqueCount(single, red));
    // The blue run is the right half.
    int blueLeft = 0;
    for (int y = 0; y < pair.height; ++y)
        for (int x = 0; x < single.width; ++x) blueLeft += pair.At(x, y)[2] > 200 && pair.At(x, y)[3] > 128;
    EXPECT_EQ(blueLeft, 0);

    std::vector<TextRun> lines{{"Hi\nHi", red}};
    Image stacked = text->Render(lines, kFont, 24);
    EXPECT_EQ(stacked.width, single.width);
    EXPECT_GT(stacked.height, single.height);
    EXPECT_EQ(text->Measure(lines, kFont, 24).y, static_cast<float>(stacked.height));

    std::vector<TextRun> half{{"Hi", {1, 0, 0, 0.5f}}};
    Image faded = text->Render(half, kFont, 24);
    int maxAlpha = 0;
    // Alpha is the fourth byte of each pixel, so the walk starts at 3 and steps by 4. Half of 255
    // is 127.5, which the check below allows to land on 127, 128 or 129.
    for (size_t i = 3; i < faded.pixels.size(); i += 4) maxAlpha = std::max<int>(maxAlpha, faded.pixels[i]);
    EXPECT_NEAR(maxAlpha, 128, 1);

    EXPECT_TRUE(text->Render({}, kFont, 24).empty());
    EXPECT_TRUE(text->Render({{"", red}}, kFont, 24).empty());
}

TEST(SdlTextRasterizer, MissingFontIsEmptyWithOneMessage) {
    auto text = CreateSdlTextRasterizer();
    ASSERT_NE(text, nullptr);
    testing::internal::CaptureStderr();
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(text->Render({{"Hi", Color::White()}}, "/nonexistent/font.ttf", 24).empty());
        EXPECT_EQ(text->Measure({{"Hi", Color::White()}}, "/nonexistent/font.ttf", 24), (Vec2{0, 0}));
    }
    std::string err = testing::internal::GetCapturedStderr();
    // Three rounds of Render and Measure make six failing calls, yet one newline is expected on
    // stderr.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

}  // namespace
