// The shipped sticker and background pictures: each must rasterise through the engine's own SVG
// codec into a real picture, use only what that rasteriser draws, and (for stickers) have an entry
// in the catalogue.
//
// With PEELWORKS_ART_SHEET=<dir> set, the test also writes contact sheets there
// (stickers_N.png, backgrounds.png) so a person can look at the art as the game draws it.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "engine/backend/Codecs.h"
#include "engine/platform/Platform.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// An absolute root taken from a build-time macro, so the tests read the pictures in the source
// tree whatever directory they are started from.
const fs::path kAssets = fs::path(PEELWORKS_SOURCE_DIR) / "assets";

// Reads in binary so the bytes arrive unchanged. A file that cannot be opened gives an empty
// string rather than an error; the callers notice it later, as "no viewBox" or as JSON that does
// not parse.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Lists one folder without descending into subfolders. A folder that does not exist gives an empty
// list instead of an exception, so the count assertion in the caller is what reports it.
std::vector<fs::path> SvgsIn(const fs::path& dir) {
    std::vector<fs::path> out;
    if (fs::is_directory(dir)) {
        for (const auto& e : fs::directory_iterator(dir)) {
            if (e.path().extension() == ".svg") out.push_back(e.path());
        }
    }
    // Directory iteration has no defined order; sorting keeps the failure order and the place of
    // each picture on the contact sheets the same from run to run.
    std::sort(out.begin(), out.end());
    return out;
}

// What Measure found in one picture: the share of its pixels that are at least half opaque, from 0
// to 1, and how many distinct colour buckets those pixels fall into.
struct Coverage {
    double opaqueShare = 0;
    size_t colours = 0;
};

Coverage Measure(const Image& img) {
    Coverage c;
    size_t opaque = 0;
    // A bucket is the top four bits of red, green and blue packed into 12 bits: #12AB34 becomes
    // 0x1A3, and so does #1FA03F. Pixels below alpha 128 add no bucket, so faint edges do not
    // raise the count.
    std::set<uint32_t> colours;
    for (int y = 0; y < img.height; ++y) {
        for (int x = 0; x < img.width; ++x) {
            const uint8_t* p = img.At(x, y);
            if (p[3] >= 128) {
                ++opaque;
                // Coarse buckets so anti-aliased edges do not count as colours of their own.
                colours.insert((p[0] >> 4) << 8 | (p[1] >> 4) << 4 | (p[2] >> 4));
            }
        }
    }
    // The product is taken in double, and an empty image gives 0 instead of dividing zero by zero.
    c.opaqueShare = img.empty() ? 0 : double(opaque) / (double(img.width) * img.height);
    c.colours = colours.size();
    return c;
}

// What nanosvg would silently get wrong or skip: report the first such construct, or "".
std::string UnsupportedConstruct(const std::string& svg) {
    // Plain substring search over the raw text, tried in the order of this list rather than the
    // order of the document. A word such as "filter" is therefore refused wherever it stands, even
    // in an id or an XML comment.
    for (const char* bad : {"<text", "clip-path", "<use", "filter", "<mask", "mask=", "<image",
                            "objectBoundingBox", "<style", "radialGradient"}) {
        if (svg.find(bad) != std::string::npos) return bad;
    }
    // The equals sign must follow the name directly, so stroke-width="2" and fill-opacity="0.5"
    // are not taken for paints. Both patterns are static because building a std::regex is slow and
    // this runs for each picture.
    static const std::regex paint(R"re((fill|stroke|stop-color)="([^"]*)")re");
    static const std::regex ok(R"re(#[0-9A-Fa-f]{6}|none|url\(#[A-Za-z0-9_]+\))re");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), paint); it != std::sregex_iterator(); ++it) {
        // regex_match needs the whole value to fit: url(#sky_1) passes, while #FFF, red and
        // rgb(1,2,3) do not. The complete attribute is returned, so the failure message shows what
        // to look for in the picture.
        if (!std::regex_match((*it)[2].str(), ok)) return (*it)[0].str();
    }
    if (svg.find("viewBox=") == std::string::npos) return "no viewBox";
    return "";
}

// Pastes `src` into `dst` at (ox, oy) over whatever is there (straight alpha "over").
void Paste(Image& dst, const Image& src, int ox, int oy) {
    for (int y = 0; y < src.height; ++y) {
        for (int x = 0; x < src.width; ++x) {
            const int dx = ox + x, dy = oy + y;
            // Pixels that fall outside the destination are dropped, so a picture may overhang any
            // edge.
            if (dx < 0 || dy < 0 || dx >= dst.width || dy >= dst.height) continue;
            const uint8_t* s = src.At(x, y);
            uint8_t* d = dst.At(dx, dy);
            const int a = s[3];
            // The two weights add up to 255, so the result cannot leave the byte range. With s =
            // 200, a = 128 and d = 250 it is (25600 + 31750) / 255 = 224, rounded down; a = 0
            // leaves d as it was.
            for (int k = 0; k < 3; ++k) d[k] = uint8_t((s[k] * a + d[k] * (255 - a)) / 255);
            d[3] = 255;
        }
    }
}

// Writes grids of pictures (`perRow` across, `perSheet` to a page) on a light checkerboard.
void WriteSheets(const std::vector<Image>& images, int cellW, int cellH, int perRow, size_t perSheet,
                 const fs::path& dir, const std::string& stem) {
    for (size_t first = 0, page = 1; first < images.size(); first += perSheet, ++page) {
        const size_t count = std::min(perSheet, images.size() - first);
        // Rounds up so that a partly filled last row still gets its space: 33 pictures at 8 across
        // give (33 + 7) / 8 = 5 rows.
        const int rows = int((count + perRow - 1) / perRow);
        const int pad = 8;
        // One pad before each cell and one after the last: 8 cells of 160 make a sheet 8 * 168 + 8
        // = 1352 pixels wide.
        Image sheet(perRow * (cellW + pad) + pad, rows * (cellH + pad) + pad);
        for (int y = 0; y < sheet.height; ++y) {
            for (int x = 0; x < sheet.width; ++x) {
                const uint8_t v = ((x / 16 + y / 16) % 2) ? 236 : 250;
                uint8_t* p = sheet.At(x, y);
                p[0] = p[1] = p[2] = v;
                p[3] = 255;
            }
        }
        for (size_t i = 0; i < count; ++i) {
            const Image& img = images[first + i];
            const int col = int(i % perRow), row = int(i / perRow);
            // Centres a picture smaller than its cell; one 120 high in a cell of 160 starts 20
            // pixels down.
            Paste(sheet, img, pad + col * (cellW + pad) + (cellW - img.width) / 2,
                  pad + row * (cellH + pad) + (cellH - img.height) / 2);
        }
        std::string error;
        const fs::path out = dir / (stem + "_" + std::to_string(page) + ".png");
        // An expectation, not an assertion, so a page that cannot be written does not keep the
        // later pages from being tried.
        EXPECT_TRUE(Platform::WritePNG(out.string(), sheet, Platform::PngChannels::RGBA, &error))
            << out << ": " << error;
    }
}

// Null when the variable is unset, which the tests use as the switch that turns the sheets off.
const char* SheetDir() {
    return std::getenv("PEELWORKS_ART_SHEET");
}

}  // namespace

TEST(ShippedArtTest, StickersRasteriseAsCutOutObjects) {
    const auto files = SvgsIn(kAssets / "stickers");
    ASSERT_GE(files.size(), 80u) << "the sticker library lives in assets/stickers";
    std::vector<Image> sheet;
    for (const auto& f : files) {
        SCOPED_TRACE(f.filename().string());
        const std::string text = ReadAll(f);
        EXPECT_EQ(UnsupportedConstruct(text), "");
        std::string error;
        const Image img = RasterizeSvg(text, 128, 128, &error);
        // Must stop the test here: the corner reads below need at least one pixel to exist.
        ASSERT_FALSE(img.empty()) << error;
        EXPECT_EQ(std::max(img.width, img.height), 128);
        const Coverage c = Measure(img);
        // The object fills a good part of its square but is not a square itself.
        EXPECT_GT(c.opaqueShare, 0.12);
        EXPECT_LT(c.opaqueShare, 0.92);
        EXPECT_GE(c.colours, 3u);
        const int w = img.width - 1, h = img.height - 1;
        const int cornerAlpha =
            std::min({img.At(0, 0)[3], img.At(w, 0)[3], img.At(0, h)[3], img.At(w, h)[3]});
        EXPECT_EQ(cornerAlpha, 0) << "a sticker has a transparent background";
        // Drawn a second time at the larger cell size, and just when sheets are wanted, so a
        // normal run does not pay for it.
        if (SheetDir()) sheet.push_back(RasterizeSvg(text, 160, 160));
    }
    // 48 to a page at 8 across is six rows; 80 stickers would fill one page and put 32 on a
    // second.
    if (SheetDir()) WriteSheets(sheet, 160, 160, 8, 48, SheetDir(), "stickers");
}

TEST(ShippedArtTest, BackgroundsRasteriseAsFullScenes) {
    const auto files = SvgsIn(kAssets / "backgrounds");
    ASSERT_GE(files.size(), 14u) << "the scene backgrounds live in assets/backgrounds";
    std::vector<Image> sheet;
    for (const auto& f : files) {
        SCOPED_TRACE(f.filename().string());
        const std::string text = ReadAll(f);
        EXPECT_EQ(UnsupportedConstruct(text), "");
        std::string error;
        const Image img = RasterizeSvg(text, 128, 128, &error);
        ASSERT_FALSE(img.empty()) << error;
        const Coverage c = Measure(img);
        // The mirror of the sticker test: here nearly all pixels must be opaque, with one percent
        // left over for soft edges.
        EXPECT_GT(c.opaqueShare, 0.99) << "a background covers its whole picture";
        EXPECT_GE(c.colours, 6u);
        if (SheetDir()) sheet.push_back(RasterizeSvg(text, 480, 360));
    }
    if (SheetDir()) WriteSheets(sheet, 480, 360, 3, 15, SheetDir(), "backgrounds");
}

TEST(ShippedArtTest, CatalogueListsEveryStickerOnce) {
    const std::string text = ReadAll(kAssets / "stickers" / "catalog.json");
    // With exceptions turned off, bad JSON comes back as a discarded value, which the next
    // assertion can report in plain words.
    const auto doc = nlohmann::json::parse(text, nullptr, false);
    ASSERT_FALSE(doc.is_discarded()) << "catalog.json is not valid JSON";
    // The order matters: indexing a const JSON object with a key it lacks is undefined, so
    // contains() has to be asked first.
    ASSERT_TRUE(doc.contains("stickers") && doc["stickers"].is_array());
    const std::set<std::string> sizes{"small", "medium", "large"};
    const std::set<std::string> anims{"None", "Vertical", "Horizontal", "Car", "Kite", "NghiengNguoi"};
    std::set<std::string> listed;
    for (const auto& s : doc["stickers"]) {
        const std::string name = s.value("name", "");
        SCOPED_TRACE(name);
        EXPECT_TRUE(listed.insert(name).second) << "listed twice";
        EXPECT_TRUE(fs::exists(kAssets / "stickers" / (name + ".svg")));
        // A field that is absent reads as a default found in neither set, so it fails just as a
        // misspelt one does, with the whole entry printed.
        EXPECT_TRUE(sizes.count(s.value("size", ""))) << s.dump();
        EXPECT_TRUE(anims.count(s.value("anim", ""))) << s.dump();
    }
    // The loop above goes from catalogue to files; this one goes from files to catalogue, so a
    // picture nobody listed is found too.
    for (const auto& f : SvgsIn(kAssets / "stickers")) {
        EXPECT_TRUE(listed.count(f.stem().string())) << f.filename() << " is missing from catalog.json";
    }
}

TEST(ShippedArtTest, UnsupportedConstructsAreCaught) {
    // The checker above is what keeps the art honest, so make sure it can fail.
    const std::string good = R"(<svg viewBox="0 0 8 8"><rect fill="#12AB34" stroke="none"/></svg>)";
    EXPECT_EQ(UnsupportedConstruct(good), "");
    // Each of these samples breaks a single rule: a named colour, a three-digit hex colour, a
    // banned element, and no viewBox. A failure here therefore points at the rule that stopped
    // working.
    EXPECT_NE(UnsupportedConstruct(R"(<svg viewBox="0 0 8 8"><rect fill="red"/></svg>)"), "");
    EXPECT_NE(UnsupportedConstruct(R"(<svg viewBox="0 0 8 8"><rect fill="#FFF"/></svg>)"), "");
    EXPECT_NE(UnsupportedConstruct(R"(<svg viewBox="0 0 8 8"><text>hi</text></svg>)"), "");
    EXPECT_NE(UnsupportedConstruct(R"(<svg><rect fill="#123456"/></svg>)"), "");
}
