/*
 * Runs the static Resources interface against real files that the fixture writes to a temp folder
 * of its own. Each test starts with that folder as the root, an empty cache and no graphics or
 * audio device, since this state is shared by the whole process and would carry over from the test
 * before. Tests attach a headless backend or a silent audio device where they need textures or
 * sounds. A refusal is checked twice: the load returns null, and the stderr text captured around
 * it has the expected number of newlines and the reason. Async loads only move forward when a test
 * calls Poll.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/WavInfo.h"
#include "engine/backend/Backend.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"
#include "support/LogicFrame.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Twice as wide as high, so a load at height 100 gives 200 x 100 pixels. The single flat fill lets
// a test compare a centre pixel with exact channel values.
const char* kSquareSvg =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20">
  <rect x="0" y="0" width="40" height="20" fill="#3080FF"/></svg>)svg";

void WriteFile(const fs::path& p, const std::string& text) {
    // An ofstream does not create folders, so without this a path in a new subfolder would
    // silently write nothing.
    fs::create_directories(p.parent_path());
    // The stream is a temporary: it is flushed and closed at the end of this statement, so a load
    // may read the file straight after. Binary mode keeps the bytes of pictures and sounds as
    // given.
    std::ofstream(p, std::ios::binary) << text;
}

// 0.1 s of 16-bit mono silence at 8 kHz.
void WriteWav(const fs::path& p) {
    // Low byte first, as RIFF wants it; each cast keeps the lowest 8 bits. 1600 is 0x0640, so it
    // becomes 40 06 00 00.
    auto u32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    auto u16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
    // 0.1 s x 8000 samples x 2 bytes.
    const uint32_t data = 1600;
    // The RIFF size counts what follows its own 8 bytes: "WAVE" (4), the format chunk (8 + 16) and
    // the data chunk's header (8) make 36, plus the samples. The format fields are PCM, 1 channel,
    // 8000 Hz, 16000 bytes per second, 2 bytes per frame, 16 bits.
    std::string wav = "RIFF" + u32(36 + data) + "WAVE" + "fmt " + u32(16) + u16(1) + u16(1) + u32(8000) +
                      u32(16000) + u16(2) + u16(16) + "data" + u32(data) + std::string(data, '\0');
    WriteFile(p, wav);
}

// The first bytes of a JPEG whose frame header claims `width` x `height` (its image data is
// missing: only the header is read before such a file is refused).
std::string JpegClaiming(int width, int height) {
    std::string jpeg("\xFF\xD8", 2);
    // The length is passed because the segment holds zero bytes, at which a plain C string would
    // end. 18 is the 2-byte marker plus the 16 bytes (0x0010) that the segment counts.
    jpeg += std::string("\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 18);
    // The frame segment's length 0x11 is 17: 2 for itself, 1 for the precision, 4 for the two
    // sides and 10 for the components appended below. Changing any of these parts means changing
    // this number.
    jpeg += std::string("\xFF\xC0\x00\x11\x08", 5);
    // Height comes before width, each with its high byte first: 16000 x 12000 is written as 2E E0
    // 3E 80. Two bytes a side limit the claim to 65535.
    jpeg += {static_cast<char>(height >> 8), static_cast<char>(height & 0xFF), static_cast<char>(width >> 8),
             static_cast<char>(width & 0xFF)};
    // Three components of three bytes each, after their count.
    jpeg += std::string("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 10);
    return jpeg + std::string(240, '\0');  // some 290 bytes, like the one found
}

class ResourcesTest : public testutil::CleanWorld {
  protected:
    // The base fixture is set up first and torn down last, so the assets live entirely inside its
    // lifetime.
    void SetUp() override {
        CleanWorld::SetUp();
        // The process id and the test's name keep test processes running side by side out of each
        // other's files.
        root = fs::temp_directory_path() /
               ("peelworks_resources_" + std::to_string(::getpid()) + "_" +
                std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted run with the same process id may have left behind.
        fs::remove_all(root);
        WriteFile(root / "data/table.json", R"({"items": [1, 2, 3]})");
        // The closing brackets are missing: the file is found and read, and only parsing fails.
        WriteFile(root / "data/broken.json", R"({"items": [1, 2)");
        WriteFile(root / "data/notes.txt", "hello");
        WriteFile(root / "MAP/MAIN/Sticker.svg", kSquareSvg);
        Image png(8, 4);
        // Sets every channel, alpha included, to one value, so a test can check a pixel after the
        // PNG is written and read back.
        for (size_t i = 0; i < png.pixels.size(); ++i) png.pixels[i] = 200;
        fs::create_directories(root / "MAP/MAIN");
        ASSERT_TRUE(Platform::WritePNG((root / "MAP/MAIN/Photo.png").string(), png));
        WriteWav(root / "Sound/pop.wav");
        Resources::SetRoot(root.string());
        // Tests reuse the same relative paths, so an entry left in the cache would be returned
        // instead of the file just written.
        Resources::Clear();
        Resources::SetDevice(nullptr);
        Resources::SetAudioDevice(nullptr);
    }
    void TearDown() override {
        Resources::Clear();
        Resources::SetDevice(nullptr);
        Resources::SetAudioDevice(nullptr);
        // The async test lowers this to 2; the setting would otherwise last into the tests after
        // it.
        Resources::SetAsyncLoadsPerPoll(4);
        fs::remove_all(root);
        CleanWorld::TearDown();
    }
    fs::path root;
};

TEST_F(ResourcesTest, MissingRefusedAndBrokenAssetsAreNull) {
    // This file really exists beside the root, so a null for "../outside" shows that the path was
    // refused, not that nothing was there.
    WriteFile(root.parent_path() / "outside.json", "{}");
    for (const char* path : {"data/missing", "../outside", "data/../../outside", "/etc/hostname", ""}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(Resources::Load<JsonAsset>(path), nullptr);
        EXPECT_EQ(Resources::Load<TextAsset>(path), nullptr);
        EXPECT_EQ(Resources::LoadSprite(path), nullptr);
    }
    EXPECT_EQ(Resources::Load<JsonAsset>("data/broken"), nullptr);
    // The path exists only as a .txt file, which is no picture.
    EXPECT_EQ(Resources::LoadSprite("data/notes"), nullptr);
    // Refused although it would resolve to "b" inside the root: a ".." component is enough,
    // wherever it leads.
    EXPECT_FALSE(Resources::IsSafePath("a/../b"));
    // A backslash separates components too, so a parent step cannot be written that way.
    EXPECT_FALSE(Resources::IsSafePath("..\\b"));
    // Dots within a longer name are allowed; only a component that is exactly ".." is a parent
    // step.
    EXPECT_TRUE(Resources::IsSafePath("a/..b/c..."));
    // Failed loads leave no entries behind in the count.
    EXPECT_EQ(Resources::cachedCount(), 0u);
    // It lies outside the root, so TearDown's removal would not reach it.
    fs::remove(root.parent_path() / "outside.json");
}

TEST_F(ResourcesTest, OneErrorLinePerPath) {
    testing::internal::CaptureStderr();
    // Three tries at one path give one line; the broken file below gives the second, hence the
    // count of 2.
    for (int i = 0; i < 3; ++i) Resources::Load<JsonAsset>("data/missing");
    Resources::Load<JsonAsset>("data/broken");
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << err;
    EXPECT_NE(err.find("data/missing"), std::string::npos);
    EXPECT_NE(err.find("data/broken"), std::string::npos);
}

TEST_F(ResourcesTest, InputsPastTheirLimitsAreRefusedWithOneLineBeforeTheyCostMemory) {
    auto svg = [](const std::string& size, const std::string& body = "<rect width=\"1\" height=\"1\"/>") {
        return "<svg xmlns=\"http://www.w3.org/2000/svg\" " + size + ">" + body + "</svg>";
    };
    std::string shapes;
    // The limit's number of shapes, so that the enclosing svg element is the one too many.
    for (size_t i = 0; i < Resources::kMaxSvgElements; ++i) shapes += "<rect width=\"1\" height=\"1\"/>";
    const std::string manyShapes = std::to_string(Resources::kMaxSvgElements + 1) + " elements, more than " +
                                   std::to_string(Resources::kMaxSvgElements);  // the shapes and the <svg>
    // A PNG header claiming 100000 x 100000 pixels (40 GB decoded) in a file of a few bytes.
    std::string bomb = "\x89PNG\r\n\x1a\n";
    // Both sides are 00 01 86 A0, high byte first: 65536 + 34464 = 100000. Explicit lengths keep
    // the zero bytes in the strings.
    bomb += std::string("\0\0\0\x0dIHDR", 8) + std::string("\0\x01\x86\xa0\0\x01\x86\xa0", 8) + "\x08\x06";
    bomb += std::string(64, '\0');
    // `path` has no extension because that is how the asset is loaded, and the error line must
    // contain it. `reason` is a part of that line. A `pixelHeight` of 0 leaves a picture at its
    // declared size, and JSON cases ignore it.
    struct Case {
        const char* name;
        const char* path;
        std::string file;  // written under the root as `path` + extension
        const char* extension;
        int pixelHeight;
        const char* reason;
    };
    // Once the first and last spaces become brackets this is a valid empty array of limit + 2
    // bytes, so only its size can cause the refusal.
    std::string largeJson(Resources::kMaxJsonBytes + 2, ' ');  // [ spaces ]
    largeJson.front() = '[';
    largeJson.back() = ']';
    // The sizes come from different places: "declared huge" takes 100000 x 100000 from the file,
    // while "asked for huge" has a 10 x 10 view box and reaches 10000 x 10000 through the
    // requested height. `manyShapes` must outlive the table, which keeps only a pointer into it.
    const Case cases[] = {
        {"deep JSON", "data/deep", std::string(65, '[') + std::string(65, ']'), ".json", 0,
         "nested deeper than 64 levels"},
        {"large JSON", "data/large", largeJson, ".json", 0, "larger than 4194304 bytes"},
        {"large SVG", "art/large",
         svg("width=\"10\" height=\"10\"", std::string(Resources::kMaxSvgBytes, ' ')), ".svg", 0,
         "larger than 4194304 bytes"},
        {"many shapes", "art/shapes", svg("width=\"10\" height=\"10\"", shapes), ".svg", 0,
         manyShapes.c_str()},
        {"10000:1", "art/wide", svg("viewBox=\"0 0 10000 1\""), ".svg", 2048,
         "its sides are 10000:1, beyond 1:32"},
        {"declared huge", "art/huge", svg("width=\"100000\" height=\"100000\""), ".svg", 0,
         "a 100000x100000 raster is more than"},
        {"asked for huge", "art/square", svg("viewBox=\"0 0 10 10\""), ".svg", 10000,
         "a 10000x10000 raster is more than"},
        {"no size in pixels", "art/inches", svg("width=\"1in\" height=\"1in\""), ".svg", 64,
         "declares no size in pixels"},
        {"PNG bomb", "art/bomb", bomb, ".png", 0, "a 100000x100000 raster is more than"},
        {"JPEG bomb named as a PNG", "art/jpegbomb", JpegClaiming(16000, 12000), ".png", 0,
         "a 16000x12000 raster is more than"},
        {"JPEG without a frame", "art/noframe", std::string("\xFF\xD8\xFF\xD9", 4), ".jpg", 0,
         "a JPEG without a frame header"},
        {"GIF named as a PNG", "art/gif", "GIF89a\x10\x00\x10\x00" + std::string(32, '\0'), ".png", 0,
         "not a PNG or JPEG picture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(root / (std::string(c.path) + c.extension), c.file);
        // A capture per case ties the single newline expected below to this file alone.
        testing::internal::CaptureStderr();
        // The extension picks the loader: .json goes through Load, everything else through
        // LoadSprite with the requested height.
        const bool loaded = std::string(c.extension) == ".json"
                                ? Resources::Load<JsonAsset>(c.path) != nullptr
                                : Resources::LoadSprite(c.path, c.pixelHeight) != nullptr;
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(loaded);
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find(c.path), std::string::npos) << err;
        EXPECT_NE(err.find(c.reason), std::string::npos) << err;
    }
    // Within the bounds the same kinds load.
    WriteFile(root / "art/long.svg", svg("viewBox=\"0 0 32 1\""));
    // Exactly 32:1, and exactly 64 levels of JSON below: both limits still accept the value they
    // name.
    EXPECT_NE(Resources::LoadSprite("art/long", 16), nullptr);
    WriteFile(root / "data/nested.json", std::string(64, '[') + std::string(64, ']'));
    EXPECT_NE(Resources::Load<JsonAsset>("data/nested"), nullptr);
}

TEST_F(ResourcesTest, LoadsEachKindAndCachesTheSameObject) {
    auto table = Resources::Load<JsonAsset>("data/table");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->json["items"].size(), 3u);
    // Compares pointers: the second load must return the cached object, not an equal copy.
    EXPECT_EQ(Resources::Load<JsonAsset>("data/table"), table);
    auto explicitExt = Resources::Load<JsonAsset>("data/table.json");
    ASSERT_NE(explicitExt, nullptr);
    // Only the contents are compared, so the test leaves open whether both spellings of the path
    // share one cache entry.
    EXPECT_EQ(explicitExt->json, table->json);
    auto json = Resources::Load<nlohmann::json>("data/table");
    // The plain json pointer points into the loaded JsonAsset, so asking for either type parses
    // the file once.
    EXPECT_EQ(json.get(), &table->json);

    auto notes = Resources::Load<TextAsset>("data/notes");
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(notes->text, "hello");

    auto image = Resources::Load<Image>("MAP/MAIN/Photo");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width, 8);
    EXPECT_EQ(image->At(3, 2)[0], 200);
}

TEST_F(ResourcesTest, UnloadUnusedDropsOnlyWhatNobodyHolds) {
    // The returned shared_ptr dies with this statement, leaving the cache as the sole owner until
    // `viaAlias` joins it.
    std::weak_ptr<JsonAsset> dropped = Resources::Load<JsonAsset>("data/table");
    auto kept = Resources::Load<TextAsset>("data/notes");
    auto viaAlias = Resources::Load<nlohmann::json>("data/table");  // holds the table too
    // Nothing goes yet: `kept` holds the notes, and `viaAlias` holds the whole table although it
    // points only at its json member.
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 0u);
    EXPECT_FALSE(dropped.expired());
    viaAlias.reset();
    // With the alias gone the cache is the table's last owner, so exactly this one entry is
    // dropped.
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 1u);
    EXPECT_TRUE(dropped.expired());
    EXPECT_EQ(Resources::Load<TextAsset>("data/notes"), kept);
    EXPECT_NE(Resources::Load<JsonAsset>("data/table"), nullptr);

    // Release forgets a path even while it is held; holders keep their copy.
    Resources::Release("data/notes");
    auto again = Resources::Load<TextAsset>("data/notes");
    // `kept` is still alive, so the new object cannot reuse its address and differing pointers
    // prove a fresh load.
    EXPECT_NE(again, kept);
    EXPECT_EQ(kept->text, "hello");
}

TEST_F(ResourcesTest, SpritesWithoutADeviceKeepPixelsAndSvgScalesPerHeight) {
    // Height 0 keeps the declared 40 x 20 pixels; at 10 pixels per unit the sprite is 4 x 2 units.
    auto natural = Resources::LoadSprite("MAP/MAIN/Sticker", 0, 10);
    ASSERT_NE(natural, nullptr);
    EXPECT_EQ(natural->texture, nullptr);
    ASSERT_NE(natural->pixels, nullptr);
    EXPECT_EQ(natural->pixels->width, 40);
    EXPECT_EQ(natural->size(), (Vec2{4, 2}));

    // The same file at height 80 is 4 times larger, 160 x 80 pixels. It is a cache entry of its
    // own, yet its world size must stay 4 x 2, so a sharper raster never changes a layout.
    auto big = Resources::LoadSprite("MAP/MAIN/Sticker", 80, 10);
    ASSERT_NE(big, nullptr);
    EXPECT_NE(big, natural);
    EXPECT_EQ(big->pixels->height, 80);
    EXPECT_EQ(big->pixels->width, 160);
    EXPECT_EQ(big->size(), natural->size()) << "the raster size does not change the world size";
    // The middle of the raster is far from the edges, where antialiasing could blend the fill with
    // the background.
    const uint8_t* centre = big->pixels->At(80, 40);
    EXPECT_EQ((std::array<int, 4>{centre[0], centre[1], centre[2], centre[3]}),
              (std::array<int, 4>{0x30, 0x80, 0xFF, 255}));
    EXPECT_EQ(Resources::LoadSprite("MAP/MAIN/Sticker", 80, 10), big);

    auto photo = Resources::Load<Sprite>("MAP/MAIN/Photo");
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->name, "Photo");
    EXPECT_EQ(photo->rect, (Rect{0, 0, 8, 4}));
    EXPECT_EQ(Resources::Load<Texture>("MAP/MAIN/Photo"), nullptr);  // textures need a device
}

TEST_F(ResourcesTest, WithADeviceTexturesAreMadeAndDroppedWhenItGoes) {
    BackendConfig config;
    // No window is wanted here, only a device that can make textures.
    config.headless = true;
    config.width = 32;
    config.height = 32;
    auto backend = CreateBackend(config);
    ASSERT_NE(backend, nullptr);
    Resources::SetDevice(&backend->device());
    auto tex = Resources::Load<Texture>("MAP/MAIN/Photo");
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->width(), 8);
    auto sprite = Resources::LoadSprite("MAP/MAIN/Sticker", 64);
    ASSERT_NE(sprite, nullptr);
    ASSERT_NE(sprite->texture, nullptr);
    EXPECT_EQ(sprite->texture->height(), 64);
    // Once the texture is made the CPU copy is not kept, unless the caller asks for it with the
    // last argument, as the next load does.
    EXPECT_EQ(sprite->pixels, nullptr);
    EXPECT_NE(Resources::LoadSprite("MAP/MAIN/Sticker", 64, 100, true)->pixels, nullptr);

    Resources::SetDevice(nullptr);
    // Detaching the device empties the cache at once, though `tex` and `sprite` are still held
    // here.
    EXPECT_EQ(Resources::cachedCount(), 0u);
    auto cpuOnly = Resources::LoadSprite("MAP/MAIN/Sticker", 64);
    // `sprite` is still held, so its address cannot be reused and the comparison is meaningful.
    EXPECT_NE(cpuOnly, sprite);
    EXPECT_EQ(cpuOnly->texture, nullptr);
    // The sprite is released while its device lives and the texture after the device is gone, so
    // both orders are run.
    sprite.reset();
    backend.reset();
    tex.reset();  // outlived its device: released with it, no crash
}

TEST_F(ResourcesTest, SoundsComeFromTheAudioDevice) {
    EXPECT_EQ(Resources::Load<SoundData>("Sound/pop"), nullptr);  // no device yet
    auto audio = CreateSilentAudioDevice();
    Resources::SetAudioDevice(audio.get());
    // The same path failed above without a device; that failure must not be remembered once one is
    // attached.
    auto pop = Resources::Load<SoundData>("Sound/pop");
    ASSERT_NE(pop, nullptr);
    // 1600 bytes / (8000 x 2 bytes per second) = 0.1 s.
    EXPECT_NEAR(pop->length(), 0.1f, 1e-4f);
    EXPECT_EQ(Resources::Load<SoundData>("Sound/pop"), pop);
    EXPECT_EQ(Resources::Load<SoundData>("Sound/none"), nullptr);
}

TEST_F(ResourcesTest, CachedPicturesShareOneBudget) {
    // A lobby of tiles, each within the limit of one picture: past the budget the next is refused
    // with its one line, and loads again once the others are let go.
    for (int i = 0; i < 4; ++i) WriteFile(root / ("LOBBY/tile_" + std::to_string(i) + ".svg"), kSquareSvg);
    // 80000 bytes: four per pixel, and the 2:1 picture is 200 wide at height 100.
    const size_t tile = 200 * 100 * 4;  // kSquareSvg at 100 pixels high
    Resources::SetPictureBudget(3 * tile);
    // Holding the sprites keeps their entries in use, so the budget stays full whatever is
    // unloaded.
    std::vector<std::shared_ptr<Sprite>> held;
    for (int i = 0; i < 3; ++i) {
        held.push_back(Resources::LoadSprite("LOBBY/tile_" + std::to_string(i), 100));
        ASSERT_NE(held.back(), nullptr) << i;
    }
    EXPECT_EQ(Resources::cachedPictureBytes(), 3 * tile);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Resources::LoadSprite("LOBBY/tile_3", 100), nullptr);
    // Refused again but reported once: the single newline below covers both tries.
    EXPECT_EQ(Resources::LoadSprite("LOBBY/tile_3", 100), nullptr);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("would pass the 0.2 MB that loaded pictures may hold"), std::string::npos) << err;
    // The same picture again is the cached one, at no cost.
    EXPECT_EQ(Resources::LoadSprite("LOBBY/tile_0", 100), held[0]);
    // Uncached pixels (the map loader's own) are not counted.
    EXPECT_FALSE(Resources::LoadPixels("LOBBY/tile_3", 100).empty());

    // Letting go is not enough: the cache still owns the sprite and its bytes still count until
    // UnloadUnusedAssets drops it. Then 2 tiles are left and a third fits the budget exactly.
    held.pop_back();
    Resources::UnloadUnusedAssets();
    EXPECT_EQ(Resources::cachedPictureBytes(), 2 * tile);
    EXPECT_NE(Resources::LoadSprite("LOBBY/tile_3", 100), nullptr);
}

TEST_F(ResourcesTest, SoundsPastTheirBoundsAreRefusedWithOneLine) {
    auto audio = CreateSilentAudioDevice();
    Resources::SetAudioDevice(audio.get());
    // `dataBytes` is what the file really holds and `declared` what its data chunk claims, so a
    // case can make the two disagree.
    auto wav = [](uint32_t rate, uint16_t channels, uint32_t dataBytes, uint32_t declared) {
        auto u32 = [](uint32_t v) {
            return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
        };
        auto u16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
        // One frame is a 16-bit sample for each channel.
        const uint16_t block = static_cast<uint16_t>(2 * channels);
        return "RIFF" + u32(36 + dataBytes) + "WAVE" + "fmt " + u32(16) + u16(1) + u16(channels) + u32(rate) +
               u32(rate * block) + u16(block) + u16(16) + "data" + u32(declared) +
               std::string(dataBytes, '\0');
    };
    // The two flags are independent: a file can be refused as an effect, which is decoded whole,
    // and still play as music.
    struct Case {
        const char* name;
        std::string file;
        const char* reason;  // empty: loads as an effect
        bool streams;        // loads as music
    };
    // The one-second stereo clip (44100 x 4 bytes) passes both ways. The four-minute one is
    // 3840000 bytes on disk, well under the file limit, and is refused for its decoded size.
    const Case cases[] = {
        {"1 KB at 1 Hz", wav(1, 1, 1000, 1000), "its rate of 1 Hz is outside 4000..192000", false},
        {"10 KB claiming 4 GB", wav(8000, 1, 10000, 0xFFFFFFF0u), "it declares 4294967280 bytes of samples",
         true},
        {"20 channels", wav(8000, 20, 400, 400), "it has 20 channels, more than 8", false},
        {"four minutes as an effect", wav(8000, 1, 8000 * 2 * 240, 8000 * 2 * 240),
         "its 240 s would decode to 41 MB", true},
        {"a short effect", wav(44100, 2, 44100 * 4, 44100 * 4), "", true},
    };
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A path of its own for each case: errors are reported once per path and loads are cached
        // by path, so a shared one would hide later results.
        const std::string path = "Sound/hostile_" + std::to_string(i++);
        WriteFile(root / (path + ".wav"), c.file);
        testing::internal::CaptureStderr();
        auto effect = Resources::Load<SoundData>(path);
        const std::string err = testing::internal::GetCapturedStderr();
        // An empty reason marks the case that must load.
        if (*c.reason) {
            EXPECT_EQ(effect, nullptr);
            EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
            EXPECT_NE(err.find(c.reason), std::string::npos) << err;
        } else {
            EXPECT_NE(effect, nullptr) << err;
        }
        // Music is read as it plays: a long track is fine, a rate or channels no device plays are not.
        EXPECT_EQ(Resources::LoadSoundStream(path) != nullptr, c.streams);
    }
    // A file past the size bound is refused before it is opened.
    WriteFile(root / "Sound/huge.wav", wav(8000, 1, 1600, 1600));
    // Grows the file to one byte past the limit without building 32 MB in memory. The header stays
    // valid, so only the size can be at fault.
    fs::resize_file(root / "Sound/huge.wav", static_cast<uintmax_t>(kMaxSoundFileBytes) + 1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Resources::LoadSoundStream("Sound/huge"), nullptr);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("larger than 33554432 bytes"), std::string::npos) << err;
}

TEST_F(ResourcesTest, AsyncLoadsCompleteInPollABoundedNumberAtATime) {
    // With two loads per Poll, the four requests below finish in pairs, in the order they were
    // queued.
    Resources::SetAsyncLoadsPerPoll(2);
    auto a = Resources::LoadAsync<JsonAsset>("data/table");
    auto b = Resources::LoadAsync<TextAsset>("data/notes");
    auto c = Resources::LoadSpriteAsync("MAP/MAIN/Sticker", 40);
    auto missing = Resources::LoadAsync<JsonAsset>("data/missing");
    int calls = 0;
    std::shared_ptr<JsonAsset> seen;
    // Setting the callback after the request is early enough, because nothing loads before the
    // first Poll.
    a->completed = [&](const std::shared_ptr<JsonAsset>& r) {
        ++calls;
        seen = r;
        // Loads queued from a callback wait for a later Poll.
        Resources::LoadAsync<TextAsset>("data/notes");
    };
    EXPECT_FALSE(a->isDone);
    EXPECT_EQ(Resources::pendingCount(), 4u);

    Resources::Poll();
    EXPECT_TRUE(a->isDone);
    EXPECT_FLOAT_EQ(a->progress, 1);
    EXPECT_TRUE(b->isDone);
    EXPECT_FALSE(c->isDone);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, a->result);
    // An async load fills the same cache that Load reads.
    EXPECT_EQ(a->result, Resources::Load<JsonAsset>("data/table"));
    // 4 queued - 2 finished + 1 queued by the callback = 3.
    EXPECT_EQ(Resources::pendingCount(), 3u);

    Resources::Poll();
    EXPECT_TRUE(c->isDone);
    ASSERT_NE(c->result, nullptr);
    EXPECT_EQ(c->result->pixels->height, 40);
    // A failed load still completes, with a null result, so code waiting on isDone does not wait
    // forever.
    EXPECT_TRUE(missing->isDone);
    EXPECT_EQ(missing->result, nullptr);
    // This Poll takes the load that the callback queued; the second one had used its two places on
    // the sprite and the missing file.
    Resources::Poll();
    EXPECT_EQ(Resources::pendingCount(), 0u);
    EXPECT_EQ(calls, 1);
}

}  // namespace
