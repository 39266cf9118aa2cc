/*
 * Checks the picture codecs from both ends: PNG files written and loaded again through a temporary
 * folder, and SVG text turned into pixels in memory. The SVG tests go from the size of the result,
 * through the size read from the markup alone, to drawing a picture in separate bands of rows.
 * Failures are part of the contract throughout: bad input has to give an empty image or false, and
 * where a test passes an error string, a reason in it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/backend/Codecs.h"
#include "engine/platform/Platform.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

namespace fs = std::filesystem;

class CodecFiles : public ::testing::Test {
  protected:
    testutil::TempDir temp{"codecs"};
    // Refers into temp, so temp has to stay declared above it: members are initialised in the
    // order of declaration.
    const fs::path& dir = temp.path();
};

// Twice as wide as high. The green circle covers x 30 to 70 and y 5 to 45, the gradient bar x 0 to
// 20, and the top right corner stays bare; the pixel checks below rely on this layout.
const char* kSticker =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50" viewBox="0 0 100 50">
  <defs><linearGradient id="g" x1="0%" y1="0%" x2="100%" y2="0%">
    <stop offset="0%" stop-color="#FF0000"/><stop offset="100%" stop-color="#0000FF"/></linearGradient></defs>
  <rect x="0" y="0" width="20" height="50" fill="url(#g)"/>
  <circle cx="50" cy="25" r="20" fill="#00FF00"/>
</svg>)svg";

TEST_F(CodecFiles, PngRoundTripKeepsEveryPixelAndAlpha) {
    Image img(7, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) {
            // Each channel follows its own formula and the sides differ, so swapped channels or
            // swapped axes would change the bytes. Alpha falls from 255 to 135 across a row, so
            // colours multiplied by alpha on the way would show too.
            uint8_t* p = img.At(x, y);
            p[0] = static_cast<uint8_t>(x * 30), p[1] = static_cast<uint8_t>(y * 50);
            p[2] = static_cast<uint8_t>(x + y), p[3] = static_cast<uint8_t>(255 - x * 20);
        }
    const std::string path = (dir / "round.png").string();
    std::string error;
    // Written by our own encoder, read back by SDL_image: the two agree on every byte.
    ASSERT_TRUE(Platform::WritePNG(path, img, Platform::PngChannels::RGBA, &error)) << error;
    Image back = LoadImageFile(path, &error);
    ASSERT_EQ(back.width, 7);
    ASSERT_EQ(back.height, 5);
    EXPECT_EQ(back.pixels, img.pixels);

    // Saving again replaces the file whole.
    Image other(3, 3);
    ASSERT_TRUE(Platform::WritePNG(path, other));
    EXPECT_EQ(LoadImageFile(path).width, 3);
}

TEST_F(CodecFiles, BadFilesGiveEmptyImagesWithAReason) {
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // loader opens the file.
    std::ofstream(dir / "junk.png") << "this is not a picture";
    for (const fs::path& p : {dir / "missing.png", dir / "junk.png"}) {
        std::string error;
        Image img = LoadImageFile(p.string(), &error);
        EXPECT_TRUE(img.empty()) << p;
        EXPECT_FALSE(error.empty()) << p;
    }
}

TEST(RasterizeSvg, SizesKeepTheAspectAndColoursLandWhereDrawn) {
    struct Case {
        int w, h, expectW, expectH;
    };
    // Zero leaves a side free: 0x0 gives the document's own size, and 200x0 derives the height
    // 100. With both sides given the picture fits inside them: 400x100 allows scales 4 and 2, the
    // smaller wins, and the result is 200x100.
    for (Case c :
         {Case{0, 0, 100, 50}, Case{200, 0, 200, 100}, Case{0, 25, 50, 25}, Case{400, 100, 200, 100}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Image img = RasterizeSvg(kSticker, c.w, c.h);
        ASSERT_EQ(img.width, c.expectW);
        ASSERT_EQ(img.height, c.expectH);
        const uint8_t* centre = img.At(img.width / 2, img.height / 2);
        EXPECT_EQ(centre[0], 0);
        EXPECT_EQ(centre[1], 255);
        EXPECT_EQ(centre[3], 255);
        EXPECT_EQ(img.At(img.width - 1, 0)[3], 0);  // outside every shape
        // The gradient runs red to blue across the left bar.
        const uint8_t* left = img.At(0, img.height / 2);
        // The limits are loose because the first pixel's centre is already a little way along the
        // gradient. At 50x25 the bar is 10 pixels wide, so that centre lies 5% in, with red near
        // 242 and blue near 13.
        EXPECT_GT(left[0], 200);
        EXPECT_LT(left[2], 60);
    }
    std::string error;
    EXPECT_TRUE(RasterizeSvg("not svg at all", 10, 10, &error).empty());
    EXPECT_FALSE(error.empty());
    // Well-formed markup without a size or anything to draw also counts as a failure.
    EXPECT_TRUE(RasterizeSvg("<svg xmlns=\"http://www.w3.org/2000/svg\"></svg>", 10, 10).empty());
    // Sizes in other units are the rasteriser's to convert (96 pixels per inch).
    Image inch = RasterizeSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" width="1in" height="0.5in">
        <rect width="96" height="48" fill="#FF0000"/></svg>)",
                              0, 0);
    EXPECT_EQ(inch.width, 96);
    EXPECT_EQ(inch.height, 48);
}

TEST(SvgNaturalSize, ReadsPixelsElseTheViewBox) {
    struct Case {
        const char* svg;
        bool ok;
        float w, h;
    };
    // Pixel sizes win over the viewBox, with or without "px" and in either kind of quotes.
    // Centimetres fall back to the viewBox, whose numbers may be split by commas, and stroke-width
    // must not be taken for width.
    const Case cases[] = {
        {R"(<svg width="120" height="80">)", true, 120, 80},
        {R"(<svg width='12.5px' height='8px' viewBox='0 0 1 1'>)", true, 12.5f, 8},
        {R"(<svg viewBox="0,0,300,200">)", true, 300, 200},
        {R"(<svg width="3cm" height="2cm" viewBox="0 0 30 20">)", true, 30, 20},
        {R"(<svg stroke-width="4" viewBox="0 0 10 20">)", true, 10, 20},
        {R"(<svg>)", false, 0, 0},
        {"no svg", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.svg);
        float w = 0, h = 0;
        EXPECT_EQ(SvgNaturalSize(c.svg, w, h), c.ok);
        // After a failure the test makes no demand on w and h.
        if (c.ok) {
            EXPECT_FLOAT_EQ(w, c.w);
            EXPECT_FLOAT_EQ(h, c.h);
        }
    }
}

// A large picture is rasterised in bands on several threads: the bands put together are the
// whole picture, and documents that cannot be cut so are refused rather than drawn wrongly.
TEST(RasterizeSvgRows, BandsTogetherAreTheWholePicture) {
    const std::string svg =
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="300" viewBox="0 0 800 600">
<defs><linearGradient id="sky" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="600">
<stop offset="0%" stop-color="#3080F0"/><stop offset="100%" stop-color="#F0F0FF"/></linearGradient></defs>
<rect x="0" y="0" width="800" height="600" fill="url(#sky)"/>
<circle cx="400" cy="300" r="170" fill="#E04030" opacity="0.8"/>
<path d="M0 590 C200 380 600 380 800 590 Z" fill="#40A040" stroke="#204020" stroke-width="9"/>
</svg>)svg";
    const int height = 300;
    // The free width follows from the height: 300 rows of a 4:3 picture give 400 columns.
    const Image whole = RasterizeSvg(svg, 0, height);
    ASSERT_EQ(whole.height, height);
    // Neighbouring entries bound one band, giving 77, 73, 1 and 149 rows. The circle spans rows 65
    // to 235, so the three inner cuts all go through it, and one band is a single row high.
    const int cuts[] = {0, 77, 150, 151, 300};
    int worst = 0;
    for (size_t b = 0; b + 1 < std::size(cuts); ++b) {
        SCOPED_TRACE(cuts[b]);
        // The second argument is the height of the whole picture, which sets the scale; the last
        // two are the band's first row and its row count.
        const Image band = RasterizeSvgRows(svg, height, cuts[b], cuts[b + 1] - cuts[b]);
        ASSERT_EQ(band.height, cuts[b + 1] - cuts[b]);
        ASSERT_EQ(band.width, whole.width);
        for (int y = 0; y < band.height; ++y)
            for (int x = 0; x < band.width; ++x)
                for (int c = 0; c < 4; ++c)
                    worst = std::max(worst, std::abs(band.At(x, y)[c] - whole.At(x, cuts[b] + y)[c]));
    }
    EXPECT_LE(worst, 2);  // float rounding in the rasteriser, nowhere a seam

    const struct {
        const char* name;
        std::string svg;
    } refused[] = {
        {"no viewBox",
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30"><rect width="40" height="30"/></svg>)"},
        {"percent of the view",
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30" viewBox="0 0 40 30"><rect y="50%" width="40" height="15"/></svg>)"},
        {"other aspect",
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40" viewBox="0 0 40 30"><rect width="40" height="30"/></svg>)"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.name);
        // Each document draws well as a whole, so the empty band after it comes from the refusal
        // and not from broken markup.
        EXPECT_FALSE(RasterizeSvg(r.svg, 0, 60).empty());
        EXPECT_TRUE(RasterizeSvgRows(r.svg, 60, 0, 30).empty());
    }
}

}  // namespace
