#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <limits>

#include "engine/audio/AudioDevice.h"
#include "engine/backend/Backend.h"
#include "engine/backend/SdlRenderDevice.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "support/LogicFrame.h"

using namespace engine;

namespace {

struct Rgba {
    int r, g, b, a;
};
Rgba PixelAt(const Image& img, int x, int y) {
    const uint8_t* p = img.At(x, y);
    return {p[0], p[1], p[2], p[3]};
}
bool Near(Rgba p, Rgba q, int tolerance = 2) {
    return std::abs(p.r - q.r) <= tolerance && std::abs(p.g - q.g) <= tolerance &&
           std::abs(p.b - q.b) <= tolerance && std::abs(p.a - q.a) <= tolerance;
}
std::string Str(Rgba p) {
    return std::to_string(p.r) + "," + std::to_string(p.g) + "," + std::to_string(p.b) + "," +
           std::to_string(p.a);
}

Image Solid(int w, int h, Rgba c) {
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = img.At(x, y);
            p[0] = static_cast<uint8_t>(c.r), p[1] = static_cast<uint8_t>(c.g);
            p[2] = static_cast<uint8_t>(c.b), p[3] = static_cast<uint8_t>(c.a);
        }
    return img;
}

std::string TestFont() {
    for (auto& dir : {std::string(PEELWORKS_SOURCE_DIR "/assets/fonts")}) {
        std::error_code ec;
        for (auto& e : std::filesystem::directory_iterator(dir, ec))
            if (e.path().extension() == ".ttf") return e.path().string();
    }
    const char* dejavu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    return std::filesystem::exists(dejavu) ? dejavu : "";
}

const Rgba kBackground{0, 0, 64, 255};

// A 200x100 headless screen with one camera: 10 pixels per unit, x -10..10, y -5..5.
class HeadlessRender : public testutil::CleanWorld {
  protected:
    void SetUp() override {
        CleanWorld::SetUp();
        BackendConfig config;
        config.headless = true;
        config.width = 200;
        config.height = 100;
        backend = CreateBackend(config);
        ASSERT_NE(backend, nullptr);
        Camera::SetScreenSize(backend->width(), backend->height());
        camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
        camera->gameObject()->tag = "MainCamera";
        camera->orthographicSize = 5;
        camera->backgroundColor = {0, 0, 64 / 255.0f, 1};
    }
    void TearDown() override {
        World::Reset();
        backend.reset();
        Camera::SetScreenSize(540, 960);
        CleanWorld::TearDown();
    }
    SpriteRenderer* SolidSprite(Rgba c, Vec2 position, int pixels = 20) {
        auto* sr = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
        sr->sprite = Sprite::Create(backend->device().CreateTexture(Solid(pixels, pixels, c)), 10);
        sr->transform().localPosition = position;
        return sr;
    }
    Image Frame() {
        backend->device().SetRenderTarget(nullptr);
        RenderSystem::Render(backend->device());
        return Screenshot::Capture(backend->device());
    }

    std::unique_ptr<Backend> backend;
    Camera* camera = nullptr;
};

TEST_F(HeadlessRender, StartsWithTheConfiguredSizeSilentAudioAndText) {
    EXPECT_TRUE(backend->headless());
    EXPECT_EQ(backend->width(), 200);
    EXPECT_EQ(backend->height(), 100);
    EXPECT_TRUE(backend->audio().silent());
    EXPECT_NE(TextRasterizer::Get(), nullptr);
    AppEvents events;
    backend->PollEvents(events);
    EXPECT_FALSE(events.quit);
    backend.reset();
    EXPECT_EQ(TextRasterizer::Get(), nullptr);  // uninstalled with its backend
}

TEST_F(HeadlessRender, SolidSpriteLandsOnTheExpectedPixels) {
    // 2x2 units centred at (3, 1): pixels x 120..140, y 30..50.
    SolidSprite({255, 0, 0, 255}, {3, 1});
    Image shot = Frame();
    ASSERT_EQ(shot.width, 200);
    ASSERT_EQ(shot.height, 100);
    const Rgba red{255, 0, 0, 255};
    for (auto [x, y] : {std::pair{121, 31}, {138, 31}, {121, 48}, {138, 48}, {130, 40}})
        EXPECT_TRUE(Near(PixelAt(shot, x, y), red)) << x << "," << y << " is " << Str(PixelAt(shot, x, y));
    for (auto [x, y] : {std::pair{118, 40}, {142, 40}, {130, 28}, {130, 52}, {0, 0}, {199, 99}})
        EXPECT_TRUE(Near(PixelAt(shot, x, y), kBackground))
            << x << "," << y << " is " << Str(PixelAt(shot, x, y));
}

TEST_F(HeadlessRender, TranslucentSpriteBlendsOverTheBackground) {
    SolidSprite({255, 255, 255, 255}, {0, 0})->color = {1, 0, 0, 0.5f};
    Image shot = Frame();
    EXPECT_TRUE(Near(PixelAt(shot, 100, 50), {128, 0, 32, 255}, 3)) << Str(PixelAt(shot, 100, 50));
}

TEST_F(HeadlessRender, TextureOrientationAndClipping) {
    // A 2x2 texture: red, green / blue, white, drawn over the whole screen.
    Image quad(2, 2);
    const Rgba colors[4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
    for (int i = 0; i < 4; ++i) {
        uint8_t* p = quad.At(i % 2, i / 2);
        p[0] = static_cast<uint8_t>(colors[i].r), p[1] = static_cast<uint8_t>(colors[i].g);
        p[2] = static_cast<uint8_t>(colors[i].b), p[3] = 255;
    }
    RenderDevice& device = backend->device();
    auto tex = device.CreateTexture(quad);
    ASSERT_NE(tex, nullptr);
    device.Clear({0, 0, 0, 1});
    const Vec2 corners[4] = {{0, 0}, {200, 0}, {200, 100}, {0, 100}};
    device.DrawQuad(tex.get(), corners, {0, 0, 1, 1}, Color::White());
    Image shot = Screenshot::Capture(device);
    EXPECT_TRUE(Near(PixelAt(shot, 50, 25), colors[0], 8)) << Str(PixelAt(shot, 50, 25));
    EXPECT_TRUE(Near(PixelAt(shot, 150, 25), colors[1], 8)) << Str(PixelAt(shot, 150, 25));
    EXPECT_TRUE(Near(PixelAt(shot, 50, 75), colors[2], 8)) << Str(PixelAt(shot, 50, 75));
    EXPECT_TRUE(Near(PixelAt(shot, 150, 75), colors[3], 8)) << Str(PixelAt(shot, 150, 75));

    device.Clear({0, 0, 0, 1});
    RectI clip{0, 0, 100, 100};
    device.SetClipRect(&clip);
    device.DrawQuad(nullptr, corners, {0, 0, 1, 1}, {1, 1, 0, 1});
    RectI empty{0, 0, 0, 0};
    device.SetClipRect(&empty);  // nothing at all, not "no clipping"
    device.DrawQuad(nullptr, corners, {0, 0, 1, 1}, {0, 1, 1, 1});
    device.SetClipRect(nullptr);
    shot = Screenshot::Capture(device);
    EXPECT_TRUE(Near(PixelAt(shot, 50, 50), {255, 255, 0, 255})) << Str(PixelAt(shot, 50, 50));
    EXPECT_TRUE(Near(PixelAt(shot, 150, 50), {0, 0, 0, 255})) << Str(PixelAt(shot, 150, 50));
}

TEST_F(HeadlessRender, MeshDrawsItsTriangles) {
    auto* mesh = GameObject::Create("Curl")->AddComponent<MeshRenderer>();
    // A flat green triangle: world (0,0), (4,0), (0,4) -> pixels (100,50), (140,50), (100,10).
    const Color green{0, 1, 0, 1};
    mesh->vertices = {{{0, 0}, green, {}}, {{4, 0}, green, {}}, {{0, 4}, green, {}}};
    Image shot = Frame();
    EXPECT_TRUE(Near(PixelAt(shot, 105, 45), {0, 255, 0, 255})) << Str(PixelAt(shot, 105, 45));
    EXPECT_TRUE(Near(PixelAt(shot, 135, 15), kBackground))
        << Str(PixelAt(shot, 135, 15));  // beyond the diagonal
    EXPECT_TRUE(Near(PixelAt(shot, 95, 45), kBackground)) << Str(PixelAt(shot, 95, 45));
}

TEST_F(HeadlessRender, GiantTrianglesAreClippedNotDropped) {
    // A backdrop far larger than the screen (a zoomed camera under a full-screen dimmer): the
    // software renderer must neither crash nor lose it, and a triangle reaching off screen keeps
    // its on-screen part.
    auto* backdrop = GameObject::Create("Backdrop")->AddComponent<MeshRenderer>();
    const Color red{1, 0, 0, 1};
    backdrop->vertices = {{{-40000, -40000}, red, {}},
                          {{40000, -40000}, red, {}},
                          {{40000, 40000}, red, {}},
                          {{-40000, 40000}, red, {}}};
    backdrop->indices = {0, 1, 2, 0, 2, 3};
    auto* wedge = GameObject::Create("Wedge")->AddComponent<MeshRenderer>();
    const Color green{0, 1, 0, 1};
    wedge->vertices = {{{0, 0}, green, {}}, {{4000, 0}, green, {}}, {{0, 4}, green, {}}};
    wedge->sortingOrder = 1;
    Image shot = Frame();
    for (auto [x, y] : {std::pair{2, 2}, {197, 97}, {20, 80}, {180, 4}})
        EXPECT_TRUE(Near(PixelAt(shot, x, y), {255, 0, 0, 255}))
            << x << "," << y << " " << Str(PixelAt(shot, x, y));
    EXPECT_TRUE(Near(PixelAt(shot, 105, 48), {0, 255, 0, 255})) << Str(PixelAt(shot, 105, 48));
    EXPECT_TRUE(Near(PixelAt(shot, 190, 48), {0, 255, 0, 255})) << "the wedge goes on to the right edge";
}

TEST_F(HeadlessRender, ClippedTexturedTrianglesKeepTheirMapping) {
    // A texture split red | blue on a quad much larger than the screen, drawn as geometry (its
    // corners differ in colour, so it is no plain copy): the clipped triangles must still show
    // red left of the texture's middle and blue right of it.
    Image split(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            uint8_t* p = split.At(x, y);
            p[0] = x < 32 ? 255 : 0, p[1] = 0, p[2] = x < 32 ? 0 : 255, p[3] = 255;
        }
    auto* mesh = GameObject::Create("Backdrop")->AddComponent<MeshRenderer>();
    mesh->texture = backend->device().CreateTexture(split);
    const Color white{1, 1, 1, 1};
    // uv origin top-left; world y up. The quad spans x -20..20 (the screen shows -10..10).
    // Once with one corner tinted (geometry), once plain (a rectangle copy): both must map alike.
    for (Color corner : {Color{1, 1, 0.99f, 1}, white}) {
        mesh->vertices = {{{-20, 15}, white, {0, 0}},
                          {{20, 15}, white, {1, 0}},
                          {{20, -15}, white, {1, 1}},
                          {{-20, -15}, corner, {0, 1}}};
        mesh->indices = {0, 1, 2, 0, 2, 3};
        Image shot = Frame();
        for (auto [x, y] : {std::pair{10, 10}, {80, 90}, {85, 20}})
            EXPECT_TRUE(Near(PixelAt(shot, x, y), {255, 0, 0, 255}, 8))
                << x << "," << y << " " << Str(PixelAt(shot, x, y));
        for (auto [x, y] : {std::pair{190, 10}, {120, 90}, {115, 80}})
            EXPECT_TRUE(Near(PixelAt(shot, x, y), {0, 0, 255, 255}, 8))
                << x << "," << y << " " << Str(PixelAt(shot, x, y));
    }
}

TEST_F(HeadlessRender, RichTextColoursOnlyItsTaggedRun) {
    const std::string font = TestFont();
    if (font.empty()) GTEST_SKIP() << "no TrueType font on this machine";
    auto makeLabel = [&](const char* text, Vec2 position) {
        auto* label = GameObject::Create("Label")->AddComponent<TextRenderer>();
        label->text = text;
        label->fontPath = font;
        label->pixelSize = 40;
        label->pixelsPerUnit = 10;  // one raster pixel per screen pixel
        label->transform().localPosition = position;
        return label;
    };
    TextRenderer* tagged = makeLabel("<color=#FF0000>R</color>", {-5, 0});  // centred at pixel (50, 50)
    TextRenderer* plain = makeLabel("R", {5, 0});                           // centred at pixel (150, 50)
    Image shot = Frame();
    ASSERT_GT(tagged->size().x, 0);
    ASSERT_GT(plain->size().x, 0);

    auto count = [&](int x0, int x1, auto pred) {
        int n = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = x0; x < x1; ++x) n += pred(PixelAt(shot, x, y)) ? 1 : 0;
        return n;
    };
    auto red = [](Rgba p) { return p.r > 200 && p.g < 60 && p.b < 90; };
    auto white = [](Rgba p) { return p.r > 200 && p.g > 200 && p.b > 200; };
    EXPECT_GT(count(0, 100, red), 30);
    EXPECT_EQ(count(0, 100, white), 0);
    EXPECT_GT(count(100, 200, white), 30);
    EXPECT_EQ(count(100, 200, red), 0);
}

TEST_F(HeadlessRender, RenderTextureReadsBackStraightAlpha) {
    SolidSprite({255, 0, 0, 255}, {0, 0})->color = {1, 0, 0, 0.5f};  // 2x2 units at the centre
    camera->clearColor = false;                                      // keep the target transparent
    // 64x32 target: 3.2 pixels per unit, so the sprite covers about x 28.8..35.2, y 12.8..19.2.
    Image img = RenderTexture::Capture(backend->device(), 64, 32, {camera});
    ASSERT_EQ(img.width, 64);
    ASSERT_EQ(img.height, 32);
    EXPECT_TRUE(Near(PixelAt(img, 32, 16), {255, 0, 0, 128}, 3)) << Str(PixelAt(img, 32, 16));
    EXPECT_TRUE(Near(PixelAt(img, 2, 2), {0, 0, 0, 0})) << Str(PixelAt(img, 2, 2));
    EXPECT_TRUE(Near(PixelAt(img, 40, 16), {0, 0, 0, 0})) << Str(PixelAt(img, 40, 16));
    // The screen is the target again, at its own size, and the cameras see it so.
    EXPECT_EQ(Camera::screenWidth(), 200);
    EXPECT_EQ(backend->device().outputWidth(), 200);
    camera->clearColor = true;
    Image shot = Frame();
    EXPECT_TRUE(Near(PixelAt(shot, 100, 50), {128, 0, 32, 255}, 3)) << Str(PixelAt(shot, 100, 50));
}

}  // namespace

// A picture drawn scaled to the same size frame after frame is copied from a copy made at that
// size: it looks as it did when scaled afresh. A render target's copy would go stale, so a target
// is always scaled afresh and shows what was drawn into it last.
TEST(HeadlessScaledCopies, LookAsScaledAfreshAndNeverGoStale) {
    BackendConfig config;
    config.headless = true;
    config.width = 200;
    config.height = 100;
    auto backend = CreateBackend(config);
    ASSERT_NE(backend, nullptr);
    auto* device = dynamic_cast<SdlRenderDevice*>(&backend->device());
    ASSERT_NE(device, nullptr);
    Image picture(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            uint8_t* p = picture.At(x, y);
            p[0] = static_cast<uint8_t>(x * 4), p[1] = static_cast<uint8_t>(y * 4);
            p[2] = static_cast<uint8_t>((x ^ y) * 4), p[3] = static_cast<uint8_t>(x < 32 ? 255 : 120);
        }
    auto tex = device->CreateTexture(picture);
    auto target = device->CreateRenderTarget(16, 16);
    ASSERT_TRUE(tex && target);
    const Vec2 corners[4] = {{10.3f, 20}, {47.3f, 20}, {47.3f, 57}, {10.3f, 57}};
    const Vec2 targetCorners[4] = {{120, 10}, {180, 10}, {180, 70}, {120, 70}};
    auto frame = [&](Color fill) {
        device->SetRenderTarget(target.get());
        device->Clear(fill);
        device->SetRenderTarget(nullptr);
        device->Clear({0, 0, 0.25f, 1});
        device->DrawQuad(tex.get(), corners, {0, 0, 1, 1}, {1, 0.8f, 0.9f, 1});
        device->DrawQuad(target.get(), targetCorners, {0, 0, 1, 1}, Color::White());
        Image shot = Screenshot::Capture(*device);
        backend->Present();
        return shot;
    };
    const Image afresh = frame({1, 0, 0, 1});
    EXPECT_EQ(device->scaledCopyCount(), 1u);  // asked for, not made yet
    frame({1, 0, 0, 1});
    const Image copied = frame({0, 1, 0, 1});
    int worst = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 120; ++x)
            for (int c = 0; c < 4; ++c)
                worst = std::max(worst, std::abs(afresh.At(x, y)[c] - copied.At(x, y)[c]));
    EXPECT_LE(worst, 2);
    EXPECT_TRUE(Near(PixelAt(copied, 150, 40), {0, 255, 0, 255})) << Str(PixelAt(copied, 150, 40));
    tex.reset();  // its copies go with it
    EXPECT_EQ(device->scaledCopyCount(), 0u);
}

TEST_F(HeadlessRender, GeometryFarOffScreenOrNotFiniteIsClippedOrDropped) {
    // Quads of a sticker scaled far past any map, drawn as textured copies and as flat fills:
    // those covering the screen must cover every pixel of it (cut exactly, however far their
    // corners lie), those with a corner that is no number or beyond any scene must draw nothing,
    // and none may reach SDL's software renderer in a form that crashes it.
    RenderDevice& device = backend->device();
    auto red = device.CreateTexture(Solid(64, 64, {255, 0, 0, 255}));
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    auto box = [](float x0, float y0, float x1, float y1) {
        return std::array<Vec2, 4>{Vec2{x0, y0}, Vec2{x1, y0}, Vec2{x1, y1}, Vec2{x0, y1}};
    };
    auto diamond = [](float r) {
        return std::array<Vec2, 4>{Vec2{100, 50 - r}, {100 + r, 50}, {100, 50 + r}, {100 - r, 50}};
    };
    struct Case {
        const char* name;
        std::array<Vec2, 4> corners;
        bool covers;
    };
    const Case cases[] = {
        {"upright, 1e5 pixels each way", box(-1e5f, -1e5f, 1e5f, 1e5f), true},
        {"mirrored, 9e5 each way", box(9e5f, -9e5f, -9e5f, 9e5f), true},
        {"upright, 1e7 each way", box(-1e7f, -1e7f, 1e7f, 1e7f), true},
        {"turned, 1e7", diamond(1e7f), true},
        {"turned, 5e8", diamond(5e8f), true},
        {"turned, 1e30: beyond any scene", diamond(1e30f), false},
        {"entirely off screen", box(5e5f, 5e5f, 6e5f, 6e5f), false},
        {"infinite", box(-inf, -inf, inf, inf), false},
        {"a corner not a number", {Vec2{nan, 0}, {200, 0}, {200, 100}, {0, 100}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const Texture* texture :
             {static_cast<const Texture*>(red.get()), static_cast<const Texture*>(nullptr)}) {
            device.Clear({0, 0, 0, 1});
            device.DrawQuad(texture, c.corners.data(), {0, 0, 1, 1},
                            texture ? Color::White() : Color{1, 0, 0, 1});
            Image shot = Screenshot::Capture(device);
            const Rgba want = c.covers ? Rgba{255, 0, 0, 255} : Rgba{0, 0, 0, 255};
            for (auto [x, y] : {std::pair{0, 0}, {199, 0}, {0, 99}, {199, 99}, {100, 50}})
                EXPECT_TRUE(Near(PixelAt(shot, x, y), want)) << (texture ? "textured " : "flat ") << x << ","
                                                             << y << " is " << Str(PixelAt(shot, x, y));
        }
    }
}

// A picture larger than the screen, scaled and reaching past the edges (a background under a
// closer zoom), at several zooms and positions: every pixel in view is the one of the whole picture
// scaled at once (here into a render target large enough to hold it all), on the first frame when
// the part in view is scaled afresh, once its tiles are kept, after a pan and well past the old
// limit of two screens; tinted and translucent pictures blend as the whole would. A pan at the same
// size keeps the tiles it still shows.
TEST(HeadlessScaledCopies, ALargePictureShowsItsPartInViewAsScaledWhole) {
    BackendConfig config;
    config.headless = true;
    config.width = 200;
    config.height = 100;
    auto backend = CreateBackend(config);
    ASSERT_NE(backend, nullptr);
    auto* device = dynamic_cast<SdlRenderDevice*>(&backend->device());
    ASSERT_NE(device, nullptr);
    // Hard-edged stripes and a ramp: a sampling shift of a source pixel shows at once; the right
    // half of the second picture is translucent.
    auto stripes = [](bool translucent) {
        Image picture(64, 32);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 64; ++x) {
                uint8_t* p = picture.At(x, y);
                p[0] = (x / 3) % 2 ? 255 : 0, p[1] = static_cast<uint8_t>(y * 8),
                p[2] = (y / 3) % 2 ? 200 : 20;
                p[3] = translucent && x >= 32 ? 140 : 255;
            }
        return picture;
    };
    auto opaque = device->CreateTexture(stripes(false));
    auto translucent = device->CreateTexture(stripes(true));
    ASSERT_TRUE(opaque && translucent);
    const Color background{0, 0, 0.25f, 1};
    auto quad = [](float x, float y, int w, int h) {
        return std::array<Vec2, 4>{Vec2{x, y}, Vec2{x + w, y}, Vec2{x + w, y + h}, Vec2{x, y + h}};
    };
    struct Case {
        const char* name;
        int w, h;          // drawn size
        float x, y;        // drawn corner on the screen
        float panX, panY;  // a later frame's move
        bool translucent;
        Color tint;
    };
    const Case cases[] = {
        {"a little larger than the screen", 261, 130, -30.3f, -15.2f, 1, 0, false, Color::White()},
        {"past two screens, across tile edges", 700, 351, -260.4f, -230.3f, -37, 11, false, Color::White()},
        {"many tiles, right and bottom edges in view", 1500, 741, -1390.2f, -690.4f, 45, 20, false,
         Color::White()},
        {"tinted and translucent", 900, 455, -300.3f, -120.2f, -3, -70, true, Color{1, 0.8f, 0.9f, 0.7f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Texture* tex = c.translucent ? translucent.get() : opaque.get();
        auto whole = device->CreateRenderTarget(c.w, c.h);
        ASSERT_TRUE(whole);
        device->SetRenderTarget(whole.get());
        device->Clear(background);
        device->DrawQuad(tex, quad(0, 0, c.w, c.h).data(), {0, 0, 1, 1}, c.tint);
        Image reference;
        ASSERT_TRUE(device->ReadPixels(reference));
        device->SetRenderTarget(nullptr);

        auto differing = [&](float x, float y) {
            device->Clear(background);
            device->DrawQuad(tex, quad(x, y, c.w, c.h).data(), {0, 0, 1, 1}, c.tint);
            const Image shown = Screenshot::Capture(*device);
            backend->Present();
            const int ox = static_cast<int>(std::lround(x)), oy = static_cast<int>(std::lround(y));
            int n = 0;
            for (int sy = 0; sy < 100; ++sy)
                for (int sx = 0; sx < 200; ++sx)
                    for (int ch = 0; ch < 4; ++ch) {
                        const int wx = sx - ox, wy = sy - oy;
                        const bool inside = wx >= 0 && wy >= 0 && wx < c.w && wy < c.h;
                        const uint8_t clear[4] = {0, 0, 64, 255};
                        const int want = inside ? reference.At(wx, wy)[ch] : clear[ch];
                        n += shown.At(sx, sy)[ch] != want;
                    }
            return n;
        };
        EXPECT_EQ(differing(c.x, c.y), 0) << "scaled afresh";
        EXPECT_EQ(differing(c.x, c.y), 0);
        const size_t tiles = device->scaledCopyCount();
        EXPECT_GE(tiles, 1u);
        EXPECT_EQ(differing(c.x, c.y), 0) << "from the tiles kept";
        EXPECT_EQ(differing(c.x + c.panX, c.y + c.panY), 0) << "panned";
        EXPECT_EQ(differing(c.x + c.panX, c.y + c.panY), 0) << "panned, from the tiles kept";
        if (c.panX == 1 && c.panY == 0) {
            EXPECT_EQ(device->scaledCopyCount(), tiles);  // a pixel along: the same tiles
        }
        for (int i = 0; i < 100; ++i) device->EndFrame();  // unused tiles go
        EXPECT_EQ(device->scaledCopyCount(), 0u);
    }
}
