/*
 * Exercises the platform layer against the real file system, environment and child processes:
 * device signals, opening addresses, user folders, the PNG encoder and replacing files. Anything
 * that would touch the user's machine is redirected, with a recording launcher in place of the
 * browser, temporary folders, and environment variables that are put back afterwards. Encoded
 * pictures are checked by a small independent decoder, so encoder and test cannot share the same
 * mistake. Cases expected to fail capture stderr, either to compare the message or to keep the
 * test output quiet.
 */
#include "engine/platform/Platform.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <thread>

#include "support/TempDir.h"

using engine::Image;
using engine::Platform;
namespace fs = std::filesystem;

namespace {

using testutil::TempDir;

// Creates the missing parent folders and replaces any earlier content. The stream is a temporary,
// so the file is closed and complete when the statement ends.
void WriteText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Reads without newline translation. A file that cannot be opened gives an empty string, so
// compare with non-empty content to prove that it exists.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// --- vibration, reachability, notifications ---------------------------------------------------

TEST(PlatformDevice, VibrationIsRecorded) {
    // Durations of zero or less are ignored: they neither count nor replace the last value. Of the
    // four calls only 200 and 100 register.
    Platform::ResetVibration();
    Platform::Vibrate(200);
    Platform::Vibrate(0);
    Platform::Vibrate(-5);
    Platform::Vibrate(100);
    EXPECT_EQ(Platform::vibrationCount(), 2);
    EXPECT_EQ(Platform::lastVibrationMs(), 100);
    Platform::ResetVibration();
    EXPECT_EQ(Platform::vibrationCount(), 0);
}

TEST(PlatformDevice, NetworkReachability) {
    // Reachable is the starting state, and the test ends with it too, since the flag is shared
    // with later tests.
    EXPECT_TRUE(Platform::IsNetworkReachable());
    Platform::SetNetworkReachable(false);
    EXPECT_FALSE(Platform::IsNetworkReachable());
    Platform::SetNetworkReachable(true);
    EXPECT_TRUE(Platform::IsNetworkReachable());
}

TEST(PlatformDevice, MediaScanAndLowMemoryReachListeners) {
    Platform::ScanMediaFile("/nobody/listens.png");  // no listener: nothing happens
    std::vector<std::string> scanned;
    auto scan = Platform::onMediaScan().Subscribe([&](const std::string& p) { scanned.push_back(p); });
    int lowMemory = 0;
    auto low = Platform::onLowMemory().Subscribe([&] { ++lowMemory; });
    Platform::ScanMediaFile("/pics/level 3.png");
    Platform::NotifyLowMemory();
    Platform::NotifyLowMemory();
    // The listeners capture locals by reference, so they have to be removed before the function
    // returns. The calls after this also prove that they no longer fire.
    Platform::onMediaScan().Unsubscribe(scan);
    Platform::onLowMemory().Unsubscribe(low);
    Platform::ScanMediaFile("/pics/after.png");
    Platform::NotifyLowMemory();
    EXPECT_EQ(scanned, std::vector<std::string>{"/pics/level 3.png"});
    EXPECT_EQ(lowMemory, 2);
}

// --- opening addresses ----------------------------------------------------------------------

class PlatformURL : public testing::Test {
  protected:
    // Records the arguments and starts nothing. The result is read at each call through this, so a
    // test may change launcherResult_ after SetUp.
    void SetUp() override {
        Platform::SetLauncher([this](const std::vector<std::string>& argv) {
            launched_.push_back(argv);
            return launcherResult_;
        });
    }
    // The launcher points at this fixture, which is about to be destroyed, so it must not stay
    // installed.
    void TearDown() override { Platform::SetLauncher({}); }
    // One entry per launch, each holding the complete argument list.
    std::vector<std::vector<std::string>> launched_;
    bool launcherResult_ = true;
};

// The scheme must be http or https in any letter case, followed by :// and at least one more
// character. Spaces, control characters and DEL are refused anywhere. The row with an embedded
// zero byte passes its length of 10 explicitly; otherwise the string would end at the zero and
// read as a valid address.
TEST_F(PlatformURL, OnlyPlainWebAddressesAreOpened) {
    struct Case {
        std::string url;
        bool opens;
    } cases[] = {
        {"http://example.com", true},
        {"https://example.com/page?a=1&b=two#frag", true},
        {"HTTPS://Example.COM/", true},
        {"hTtP://x", true},
        {"https://example.com/$(reboot);`id`|'q'\"", true},  // one argument, no shell: harmless
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"http://x y", false},
        {"", false},
        {"http://example.com/\nsecond line", false},
        {"http://example.com/\ttab", false},
        {std::string("http://a\0b", 10), false},
        {"http://example.com/\x7f", false},
        {"http://", false},
        {"https:/example.com", false},
        {"ftp://example.com", false},
        {" http://example.com", false},
        {"-http://example.com", false},
        {"httpx://example.com", false},
    };
    // Keeps whatever the refused rows print out of the test output; the text is dropped at the
    // end.
    testing::internal::CaptureStderr();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // Each row counts its own launches, so those of the previous row are removed.
        launched_.clear();
        EXPECT_EQ(Platform::IsOpenableURL(c.url), c.opens);
        // OpenURL has to agree with IsOpenableURL, and a refused address must not reach the
        // launcher at all.
        EXPECT_EQ(Platform::OpenURL(c.url), c.opens);
        if (c.opens) {
            ASSERT_EQ(launched_.size(), 1u);
            // The address arrives unchanged as a single argument, with its letter case kept.
            EXPECT_EQ(launched_[0], (std::vector<std::string>{"xdg-open", c.url}));
        } else {
            EXPECT_TRUE(launched_.empty());
        }
    }
    testing::internal::GetCapturedStderr();
}

TEST_F(PlatformURL, ReportsALauncherThatCouldNotStart) {
    launcherResult_ = false;
    // The address is acceptable, so the false comes from the launcher. The size check shows one
    // attempt and no retry.
    EXPECT_FALSE(Platform::OpenURL("https://example.com"));
    EXPECT_EQ(launched_.size(), 1u);
}

TEST(PlatformSpawn, PassesEachArgumentWholeAndReapsTheChild) {
    TempDir dir;
    // A shell would split this name at the space and run a second command after the semicolon.
    // Passed whole, it is just one odd file name.
    const fs::path target = dir.path() / "a b; touch injected";
    ASSERT_TRUE(Platform::SpawnDetached({"touch", target.string()}));
    // It does not wait: the child finishes on its own and is collected later without blocking.
    int running = 1;
    // Polls for up to 500 times 10 ms, about 5 seconds, and stops as soon as no child is left.
    // ReapChildren returns how many are still running.
    for (int i = 0; i < 500 && running > 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        running = Platform::ReapChildren();
    }
    EXPECT_EQ(running, 0);
    EXPECT_TRUE(fs::exists(target));
    // These two files would exist if the name had been split: "a" from the first word, and
    // "injected" in the working folder from the second command.
    EXPECT_FALSE(fs::exists(dir.path() / "a"));
    EXPECT_FALSE(fs::exists(fs::current_path() / "injected"));

    testing::internal::CaptureStderr();
    // A program that does not exist must be reported to the caller, not lost in a child that dies
    // on its own. An empty argument list is refused as well.
    EXPECT_FALSE(Platform::SpawnDetached({"peelworks-no-such-program"}));
    EXPECT_FALSE(Platform::SpawnDetached({}));
    testing::internal::GetCapturedStderr();
}

// --- directories ----------------------------------------------------------------------------

// Sets the XDG variables and HOME for one test and restores them afterwards.
class PlatformDirs : public testing::Test {
  protected:
    // The variables these tests depend on. One that a new test sets must be added here, or it
    // would leak into later tests.
    static constexpr const char* kVars[] = {"HOME", "XDG_CONFIG_HOME", "XDG_PICTURES_DIR", "XDG_DATA_HOME"};
    void SetUp() override {
        for (const char* v : kVars) {
            const char* old = getenv(v);
            // The value is copied because the pointer from getenv may become invalid once the
            // environment changes. An empty optional records that the variable was not set, which
            // differs from set but empty.
            saved_.emplace_back(v, old ? std::optional<std::string>(old) : std::nullopt);
            unsetenv(v);
        }
        home_ = (dir_.path() / "home").string();
        // HOME points into the temporary folder, so nothing is read from or written to the real
        // home.
        setenv("HOME", home_.c_str(), 1);
    }
    void TearDown() override {
        for (auto& [name, value] : saved_) {
            // Variables that were missing before are removed again, not set to an empty string.
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }
    TempDir dir_;
    std::string home_;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(PlatformDirs, PicturesDirectoryFollowsTheXdgRules) {
    EXPECT_EQ(Platform::PicturesDirectory(), home_ + "/Pictures");  // nothing configured

    const std::string userDirs =
        "# written by xdg-user-dirs-update\n"
        "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
        "  XDG_PICTURES_DIR = \"$HOME/Bilder/\"\n"
        "XDG_MUSIC_DIR=\"$HOME/Musik\"\n";
    // The entry is indented, has spaces around the equals sign and ends in a slash. It must still
    // be found, with $HOME expanded and the slash dropped.
    WriteText(fs::path(home_) / ".config/user-dirs.dirs", userDirs);
    EXPECT_EQ(Platform::PicturesDirectory(), home_ + "/Bilder");

    // $XDG_CONFIG_HOME moves the file; a relative one is ignored.
    const fs::path config = dir_.path() / "config";
    // Three rules in one file: a commented line does not count, the last of several entries wins,
    // and a path outside the home folder is taken as it is.
    WriteText(config / "user-dirs.dirs",
              "#XDG_PICTURES_DIR=\"/commented/out\"\n"
              "XDG_PICTURES_DIR=\"${HOME}/first\"\n"
              "XDG_PICTURES_DIR=\"/srv/shared pictures\"\n");
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    EXPECT_EQ(Platform::PicturesDirectory(), "/srv/shared pictures");
    // With the relative value ignored, the lookup returns to .config under HOME, where the first
    // file still is.
    setenv("XDG_CONFIG_HOME", "relative/config", 1);
    EXPECT_EQ(Platform::PicturesDirectory(), home_ + "/Bilder");

    // A file that names no pictures folder, or a relative one, falls back to ~/Pictures.
    WriteText(config / "user-dirs.dirs", "XDG_PICTURES_DIR=\"Pictures\"\nXDG_MUSIC_DIR=\"$HOME/Music\"\n");
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    // The result is the built-in default and not Bilder: the file under $XDG_CONFIG_HOME replaces
    // the one in .config, even when it has no usable entry.
    EXPECT_EQ(Platform::PicturesDirectory(), home_ + "/Pictures");

    // The variable itself wins over every file.
    setenv("XDG_PICTURES_DIR", "/media/photos", 1);
    EXPECT_EQ(Platform::PicturesDirectory(), "/media/photos");
}

TEST_F(PlatformDirs, UserDataDirectoryAndEnsureDirectory) {
    // With XDG_DATA_HOME unset, the default is .local/share under HOME; the application's own
    // folder is appended in both cases.
    EXPECT_EQ(Platform::UserDataDirectory(), home_ + "/.local/share/peelworks");
    setenv("XDG_DATA_HOME", (dir_.path() / "data").c_str(), 1);
    const std::string data = Platform::UserDataDirectory();
    EXPECT_EQ(data, (dir_.path() / "data/peelworks").string());
    EXPECT_FALSE(fs::exists(data));  // resolving does not create it

    // Creates all missing levels at once, the application's folder included, which is why the next
    // call on that folder finds it in place.
    EXPECT_TRUE(Platform::EnsureDirectory(data + "/saves/deep"));
    EXPECT_TRUE(fs::is_directory(data + "/saves/deep"));
    EXPECT_TRUE(Platform::EnsureDirectory(data));  // already there

    WriteText(dir_.path() / "file", "x");
    testing::internal::CaptureStderr();
    // Refused are a plain file at the path itself, a plain file as one of its parents, and an
    // empty path.
    EXPECT_FALSE(Platform::EnsureDirectory((dir_.path() / "file").string()));
    EXPECT_FALSE(Platform::EnsureDirectory((dir_.path() / "file/sub").string()));
    EXPECT_FALSE(Platform::EnsureDirectory(""));
    testing::internal::GetCapturedStderr();
}

// Each refusal says what is in the way, never a bare "Success".
TEST_F(PlatformDirs, EnsureDirectorySaysWhyItCannot) {
    WriteText(dir_.path() / "file", "x");
    // For a path below a plain file the reason names that file, since the path asked for does not
    // itself show what blocks it.
    const struct {
        std::string path;
        std::string why;
    } cases[] = {
        {"/dev/null", "it exists and is not a directory"},
        {(dir_.path() / "file").string(), "it exists and is not a directory"},
        {(dir_.path() / "file/sub/deeper").string(),
         (dir_.path() / "file").string() + " exists and is not a directory"},
        {"", "no path given"},
    };
    for (const auto& c : cases) {
        std::string why;
        // Given a place for the reason, the caller receives it without the path, ready to be put
        // into its own message.
        EXPECT_FALSE(Platform::EnsureDirectory(c.path, &why)) << c.path;
        EXPECT_EQ(why, c.why) << c.path;
    }
    // The name contains an escape character that would switch a terminal to red text.
    const fs::path hostile = dir_.path() / "red\x1b[31m";
    WriteText(hostile, "x");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Platform::EnsureDirectory(hostile.string()));
    const std::string err = testing::internal::GetCapturedStderr();
    // Without a second argument the reason goes to stderr. The escape byte appears as the four
    // visible characters \x1B, so printing the path cannot control the terminal.
    EXPECT_EQ(err, "platform: cannot create the directory " + dir_.path().string() +
                       "/red\\x1B[31m: it exists and is not a directory\n");
}

// --- PNG ------------------------------------------------------------------------------------

uint32_t U32(const uint8_t* p) {
    // PNG stores numbers with the highest byte first: the bytes 0, 0, 1, 44 give 256 + 44 = 300.
    // Each byte is widened before the shift, because shifting a plain int by 24 could run into its
    // sign bit.
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// What was read from a PNG. An empty error means success; otherwise the other fields hold only
// what was read before the failure.
struct Decoded {
    int width = 0, height = 0, colorType = -1;
    std::vector<uint8_t> pixels;  // as stored: RGB or RGBA rows
    // The filter types met in the rows, so that a test can see whether the encoder varies them.
    std::set<int> filtersUsed;
    int idatChunks = 0;
    std::string error;
};

// A small reader for what the encoder writes: checks the signature, every chunk's CRC and the
// chunk order, inflates the image data and undoes the row filters.
Decoded DecodePNG(const std::vector<uint8_t>& png) {
    Decoded d;
    const uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The comma expression stores the error first and then returns d; the later early exits use
    // the same form.
    if (png.size() < 8 || !std::equal(signature, signature + 8, png.begin())) return d.error = "signature", d;
    std::vector<uint8_t> idat;
    std::vector<std::string> order;
    size_t pos = 8;
    // A chunk takes at least 12 bytes: 4 for the length, 4 for the type and 4 for the CRC. Fewer
    // bytes than that end the loop and are reported as trailing.
    while (pos + 12 <= png.size()) {
        uint32_t len = U32(&png[pos]);
        // The length comes from the file, so it is compared with the remaining size before any of
        // the chunk's data is touched.
        if (pos + 12 + len > png.size()) return d.error = "chunk overruns the file", d;
        std::string type(png.begin() + pos + 4, png.begin() + pos + 8);
        const uint8_t* data = &png[pos + 8];
        // The CRC covers the type and the data but not the length field, so it starts 4 bytes into
        // the chunk and runs over len + 4 bytes.
        uLong crc = crc32(crc32(0, Z_NULL, 0), &png[pos + 4], len + 4);
        if (crc != U32(data + len)) return d.error = "bad CRC in " + type, d;
        if (type == "IHDR") {
            if (len != 13) return d.error = "IHDR length", d;
            d.width = static_cast<int>(U32(data));
            d.height = static_cast<int>(U32(data + 4));
            // Accepts just the layout this reader can undo: 8 bits per channel, the standard
            // compression and filter methods, and no interlacing.
            if (data[8] != 8 || data[10] != 0 || data[11] != 0 || data[12] != 0)
                return d.error = "IHDR fields", d;
            d.colorType = data[9];
        } else if (type == "IDAT") {
            // The data chunks are pieces of one zlib stream and cannot be inflated one by one, so
            // they are joined first.
            idat.insert(idat.end(), data, data + len);
            ++d.idatChunks;
        }
        order.push_back(type);
        pos += 12 + len;
    }
    if (pos != png.size()) return d.error = "trailing bytes", d;
    if (order.empty() || order.front() != "IHDR" || order.back() != "IEND") return d.error = "chunk order", d;
    // Bytes per pixel, 4 for RGBA and 3 for RGB. It is also the distance back to the same channel
    // of the pixel on the left, which the filters need.
    const int bpp = d.colorType == 6 ? 4 : d.colorType == 2 ? 3 : 0;
    if (!bpp) return d.error = "colour type", d;
    const size_t stride = static_cast<size_t>(d.width) * bpp;
    // Each row is stored with one filter byte in front. A picture of 37 x 23 in RGBA needs (148 +
    // 1) x 23 = 3427 bytes.
    std::vector<uint8_t> raw((stride + 1) * d.height);
    uLongf rawSize = raw.size();
    // rawSize goes in as the capacity and comes back as the number of bytes written. A stream that
    // is too short would otherwise pass and leave zeros at the end.
    if (uncompress(raw.data(), &rawSize, idat.data(), idat.size()) != Z_OK || rawSize != raw.size()) {
        return d.error = "inflate", d;
    }
    d.pixels.resize(stride * d.height);
    for (int y = 0; y < d.height; ++y) {
        const uint8_t* in = &raw[y * (stride + 1)];
        uint8_t* out = &d.pixels[y * stride];
        // Filters refer to pixels already restored, so this points into the output, not into the
        // filtered input. The first row has nothing above it.
        const uint8_t* up = y ? out - stride : nullptr;
        int filter = in[0];
        d.filtersUsed.insert(filter);
        for (size_t i = 0; i < stride; ++i) {
            // a is the byte to the left, b the one above and c the one above left; those outside
            // the picture count as zero.
            int a = i >= size_t(bpp) ? out[i - bpp] : 0, b = up ? up[i] : 0,
                c = up && i >= size_t(bpp) ? up[i - bpp] : 0;
            // The Paeth choice: the neighbour closest to a + b - c wins, with ties going to a,
            // then b. For a = 10, b = 20, c = 12, p is 18 and the distances are 8, 2 and 6, so b
            // is used.
            int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
            int predictor[] = {0, a, b, (a + b) / 2, pa <= pb && pa <= pc ? a : pb <= pc ? b : c};
            // Has to come before the table is indexed, since the filter byte can hold values up to
            // 255.
            if (filter > 4) return d.error = "filter type", d;
            // The sum wraps at 256, as the filters are defined: 250 stored with a predictor of 10
            // gives 4.
            out[i] = static_cast<uint8_t>(in[1 + i] + predictor[filter]);
        }
    }
    return d;
}

// Smooth gradients, flat bands and noise, so the encoder has reason to pick different filters.
Image TestPicture(int w, int h) {
    Image img(w, h);
    // A fixed start value makes the same picture on each run, so failures can be repeated. The
    // arithmetic is unsigned and wraps without undefined behaviour.
    uint32_t x = 99;
    for (int y = 0; y < h; ++y) {
        for (int i = 0; i < w; ++i) {
            uint8_t* p = img.At(i, y);
            x = x * 1103515245u + 12345u;
            // In each group of eight rows, 0 to 2 are gradients, 3 and 4 are flat colour, and 5 to
            // 7 are noise.
            if (y % 8 < 3) {
                p[0] = uint8_t(i * 5), p[1] = uint8_t(y * 3), p[2] = uint8_t(i + y), p[3] = 255;
            } else if (y % 8 < 5) {
                // Alpha runs from 0 at the left to 255 at the right; max keeps a picture one pixel
                // wide from dividing by zero.
                p[0] = 200, p[1] = 40, p[2] = 90, p[3] = uint8_t(i * 255 / std::max(1, w - 1));
            } else {
                p[0] = uint8_t(x >> 24), p[1] = uint8_t(x >> 16), p[2] = uint8_t(x >> 8), p[3] = uint8_t(x);
            }
        }
    }
    return img;
}

TEST(PlatformPNG, RoundTripsRGBA) {
    // One single pixel, where no row has a left or upper neighbour, one odd size, and one larger
    // size.
    for (auto [w, h] : {std::pair{1, 1}, std::pair{37, 23}, std::pair{64, 40}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Image img = TestPicture(w, h);
        Decoded d = DecodePNG(Platform::EncodePNG(img));
        ASSERT_EQ(d.error, "");
        EXPECT_EQ(d.width, w);
        EXPECT_EQ(d.height, h);
        EXPECT_EQ(d.colorType, 6);
        EXPECT_EQ(d.pixels, img.pixels);
        // Only pictures taller than eight rows contain all three kinds of row. The single pixel
        // can use no more than one filter.
        if (h > 8) {
            EXPECT_GT(d.filtersUsed.size(), 1u) << "rows of different character, one filter";
        }
    }
}

TEST(PlatformPNG, LargePicturesSpanSeveralDataChunks) {
    Image img = TestPicture(1000, 800);  // over a megabyte of noise after compression
    Decoded d = DecodePNG(Platform::EncodePNG(img));
    ASSERT_EQ(d.error, "");
    // The noise rows alone are 300 rows of 4000 bytes, about 1.2 million, and hardly compress.
    // This also tests that the decoder joins the chunks.
    EXPECT_GT(d.idatChunks, 1);
    EXPECT_EQ(d.pixels, img.pixels);
}

TEST(PlatformPNG, RGBDropsAlpha) {
    Image img = TestPicture(19, 11);
    Decoded d = DecodePNG(Platform::EncodePNG(img, Platform::PngChannels::RGB));
    ASSERT_EQ(d.error, "");
    EXPECT_EQ(d.colorType, 2);
    std::vector<uint8_t> rgb;
    // Keeps the first three bytes of each pixel unchanged. Many of these pixels are partly
    // transparent, so blending with alpha instead of dropping it would show.
    for (size_t i = 0; i < img.pixels.size(); i += 4)
        rgb.insert(rgb.end(), &img.pixels[i], &img.pixels[i + 3]);
    EXPECT_EQ(d.pixels, rgb);
}

TEST(PlatformPNG, RefusesEmptyOrMalformedImages) {
    EXPECT_TRUE(Platform::EncodePNG(Image()).empty());
    EXPECT_TRUE(Platform::EncodePNG(Image(0, 5)).empty());
    Image shortBuffer(4, 4);
    // A picture of 4 x 4 needs 64 bytes. With only 10 the encoder would read past the buffer if it
    // trusted the width and height.
    shortBuffer.pixels.resize(10);
    EXPECT_TRUE(Platform::EncodePNG(shortBuffer).empty());
}

TEST(PlatformPNG, WritePNGReplacesTheFileWhole) {
    TempDir dir;
    const fs::path path = dir.path() / "Level 1.png";
    WriteText(path, "an older picture");
    Image img = TestPicture(30, 20);
    ASSERT_TRUE(Platform::WritePNG(path.string(), img));
    const std::string bytes = ReadBytes(path);
    // Encoding the picture again has to give the same bytes, so the comparison also requires the
    // encoder to be deterministic.
    const std::vector<uint8_t> expected = Platform::EncodePNG(img);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.end()), expected);
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir.path())) names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"Level 1.png"}) << "no temporary file left behind";

    testing::internal::CaptureStderr();
    EXPECT_FALSE(Platform::WritePNG((dir.path() / "missing/dir/x.png").string(), img));
    // Here the path is good and only the image is not, so the refusal must come before the
    // existing file is touched.
    EXPECT_FALSE(Platform::WritePNG(path.string(), Image()));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(ReadBytes(path), bytes) << "a failed write leaves the old file alone";
}

// The reason goes to the caller when it asks for it (it words its own line), else to the log:
// never both, never neither.
TEST(PlatformPNG, AFailedWriteSaysWhyOnce) {
    TempDir dir;
    // One row fails at the file system and one at the image. The first reason names the temporary
    // path, the target with .tmp added, because that is the file that could not be created.
    struct Case {
        std::string path;
        Image image;
        std::string reason;
    } cases[] = {
        {(dir.path() / "missing/dir/x.png").string(), TestPicture(4, 4),
         "cannot create " + (dir.path() / "missing/dir/x.png.tmp").string() + ": " + std::strerror(ENOENT)},
        {(dir.path() / "x.png").string(), Image(), "the image is empty or malformed"},
    };
    for (const Case& c : cases) {
        std::string error;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(Platform::WritePNG(c.path, c.image, Platform::PngChannels::RGBA, &error));
        // With a string to receive the reason, nothing may appear on stderr.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << c.path;
        EXPECT_EQ(error, c.reason);

        testing::internal::CaptureStderr();
        EXPECT_FALSE(Platform::WritePNG(c.path, c.image));
        // Without one, the same reason is logged as exactly one line; comparing the whole text
        // also rules out a second message.
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "platform: cannot write " + c.path + ": " + c.reason + "\n");
    }
    EXPECT_FALSE(fs::exists(dir.path() / "x.png"));
}

// Whatever sits at the temporary name (a stale file, a link planted to overwrite something
// else, a link to nowhere) is replaced, never written through.
TEST(PlatformFiles, TheTemporaryFileIsNeverALinkFollowed) {
    // Each row puts something at the temporary name before the write. The lambdas capture nothing,
    // so they convert to plain function pointers.
    const struct {
        const char* name;
        void (*plant)(const fs::path& temp, const fs::path& victim);
    } cases[] = {
        {"nothing", [](const fs::path&, const fs::path&) {}},
        {"a stale file", [](const fs::path& temp, const fs::path&) { WriteText(temp, "half a file"); }},
        {"a link to another file",
         [](const fs::path& temp, const fs::path& victim) { fs::create_symlink(victim, temp); }},
        {"a link to nowhere",
         [](const fs::path& temp, const fs::path& victim) {
             // The link's target does not exist. Opening the link for writing would create that
             // file, which is checked for below.
             fs::create_symlink(victim.string() + ".none", temp);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path path = dir.path() / "remote_config.json";
        const fs::path victim = dir.path() / "victim";
        WriteText(victim, "must stay");
        WriteText(path, "old");
        // The temporary name is the target plus .tmp; if that scheme changes, these rows no longer
        // put anything in the way.
        c.plant(fs::path(path.string() + ".tmp"), victim);
        std::string why;
        ASSERT_TRUE(Platform::WriteFileReplacing(path.string(), "new", why)) << why;
        EXPECT_EQ(ReadBytes(path), "new");
        // Had the planted link been renamed into place, the target would now be a link itself.
        EXPECT_FALSE(fs::is_symlink(path));
        EXPECT_EQ(ReadBytes(victim), "must stay");
        EXPECT_FALSE(fs::exists(victim.string() + ".none"));
        // symlink_status looks at the link and not at its target, so a dangling link left behind
        // would be noticed; a plain exists follows it and would answer false.
        EXPECT_FALSE(fs::exists(fs::symlink_status(path.string() + ".tmp")));
    }
}

TEST(PlatformFiles, AFailedReplaceLeavesTheOldFile) {
    TempDir dir;
    const fs::path path = dir.path() / "cache.json";
    WriteText(path, "old");
    fs::create_directory(path.string() + ".tmp/");
    WriteText(path.string() + ".tmp/inside", "x");  // a folder in the way cannot be unlinked
    std::string why;
    EXPECT_FALSE(Platform::WriteFileReplacing(path.string(), "new", why));
    // The reason has to name the temporary path, since that is where the user must look for what
    // blocks the write.
    EXPECT_NE(why.find("cache.json.tmp"), std::string::npos) << why;
    EXPECT_EQ(ReadBytes(path), "old");
    // Missing parent folders are not created for the caller; the write simply fails.
    EXPECT_FALSE(Platform::WriteFileReplacing((dir.path() / "missing/x").string(), "new", why));
}

}  // namespace
