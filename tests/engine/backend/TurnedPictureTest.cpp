// A picture drawn turned (a found sticker's idle tilt) goes through the device as a fill of its
// texels and one blended copy instead of SDL's textured triangles. Compared with what SDL's own
// software renderer draws for the same two triangles: the same pixels where the picture is
// opaque, within 2 a channel (the compare tools' tolerance) where it is translucent or tinted,
// since SDL's copy blends with a slightly different rounding than its triangles.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/backend/Backend.h"
#include "engine/backend/SdlRenderDevice.h"
#include "engine/render/Screenshot.h"

using namespace engine;

namespace {

constexpr int kW = 200, kH = 100;

// Hard-edged texels: a sampling shift by one texel shows at once. The right third translucent
// in the second kind.
Image Pattern(bool translucent) {
    Image picture(40, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            uint8_t* p = picture.At(x, y);
            p[0] = static_cast<uint8_t>(x * 6), p[1] = static_cast<uint8_t>(y * 8);
            p[2] = (x + y) % 2 ? 230 : 10;
            p[3] = translucent && x >= 27 ? static_cast<uint8_t>(60 + y * 6) : 255;
        }
    return picture;
}

uint8_t Byte(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// SDL's software renderer on a surface of its own: the picture's two triangles as SDL draws them.
class SdlReference {
  public:
    SdlReference() {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    }
    ~SdlReference() {
        for (SDL_Texture* t : textures_) SDL_DestroyTexture(t);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    bool ok() const { return renderer_ != nullptr; }
    SDL_Texture* Upload(const Image& image) {
        SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                           image.width, image.height);
        SDL_UpdateTexture(t, nullptr, image.pixels.data(), image.width * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        textures_.push_back(t);
        return t;
    }
    Image Draw(SDL_Texture* texture, const Vec2 corners[4], Rect uv, Color tint, Color background) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, Byte(background.r), Byte(background.g), Byte(background.b), 255);
        SDL_RenderClear(renderer_);
        const SDL_Color c{Byte(tint.r), Byte(tint.g), Byte(tint.b), Byte(tint.a)};
        const Vec2 uvs[4] = {{uv.x, uv.y}, {uv.xMax(), uv.y}, {uv.xMax(), uv.yMax()}, {uv.x, uv.yMax()}};
        SDL_Vertex v[4];
        for (int i = 0; i < 4; ++i) v[i] = {{corners[i].x, corners[i].y}, c, {uvs[i].x, uvs[i].y}};
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer_, texture, v, 4, indices, 6);
        Image out(kW, kH);
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, out.pixels.data(), kW * 4);
        return out;
    }

  private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::vector<SDL_Texture*> textures_;
};

}  // namespace

TEST(HeadlessTurnedPictures, ShowThePixelsOfSdlsOwnTriangles) {
    BackendConfig config;
    config.headless = true;
    config.width = kW;
    config.height = kH;
    auto backend = CreateBackend(config);
    ASSERT_NE(backend, nullptr);
    auto* device = dynamic_cast<SdlRenderDevice*>(&backend->device());
    ASSERT_NE(device, nullptr);
    SdlReference sdl;
    ASSERT_TRUE(sdl.ok()) << SDL_GetError();
    const Image pictures[2] = {Pattern(false), Pattern(true)};
    std::shared_ptr<Texture> ours[2] = {device->CreateTexture(pictures[0]),
                                        device->CreateTexture(pictures[1])};
    SDL_Texture* theirs[2] = {sdl.Upload(pictures[0]), sdl.Upload(pictures[1])};
    ASSERT_TRUE(ours[0] && ours[1] && theirs[0] && theirs[1]);
    const Color background{0.1f, 0.3f, 0.25f, 1};

    struct Case {
        const char* name;
        float degrees, scale, cx, cy;
        bool translucent;
        Color tint;
        Rect uv;
        float shear = 0;  // the bottom edge moved right by this share of the height
    };
    const Rect whole{0, 0, 1, 1};
    std::vector<Case> cases = {
        {"a sticker's tilt, drawn at its size", 7, 1, 60.3f, 40.6f, false, Color::White(), whole},
        {"the other way, between pixels", -3.5f, 1, 101.71f, 52.18f, false, Color::White(), whole},
        {"steeper and larger", 30, 1.7f, 100, 50, false, Color::White(), whole},
        {"past a right angle and smaller", 135, 0.6f, 150.5f, 30.25f, false, Color::White(), whole},
        {"mirrored", 12, 1.2f, 90, 45, false, Color::White(), {1, 0, -1, 1}},
        {"part of the picture", -9, 2, 100, 50, false, Color::White(), {0.25f, 0.2f, 0.5f, 0.6f}},
        {"over the left and top edges", 20, 1.5f, 8.4f, 6.2f, false, Color::White(), whole},
        {"over the right and bottom edges", -25, 1.3f, 195.3f, 96.7f, false, Color::White(), whole},
        {"sheared", 5, 1.1f, 100, 50, false, Color::White(), whole, 0.3f},
        {"translucent", 8, 1, 70.2f, 50.9f, true, Color::White(), whole},
        {"translucent and tinted", -6, 1.4f, 120, 48, true, Color{1, 0.8f, 0.9f, 0.7f}, whole},
        {"faded", 4, 1, 100, 50, false, Color{1, 1, 1, 0.45f}, whole},
    };
    // And a sweep of poses, turned, scaled and placed between pixels.
    uint32_t seed = 12345;
    auto next = [&seed](float lo, float hi) {
        seed = seed * 1664525u + 1013904223u;
        return lo + (hi - lo) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < 150; ++i)
        cases.push_back({"a pose of the sweep", next(-180, 180), next(0.4f, 3), next(20, 180), next(15, 85),
                         false, Color::White(), whole});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float rad = c.degrees * 3.14159265f / 180, cs = std::cos(rad), sn = std::sin(rad);
        const float hw = 20 * c.scale, hh = 15 * c.scale;
        const Vec2 local[4] = {
            {-hw, -hh}, {hw, -hh}, {hw + 2 * hh * c.shear, hh}, {-hw + 2 * hh * c.shear, hh}};
        Vec2 corners[4];
        for (int i = 0; i < 4; ++i)
            corners[i] = {c.cx + local[i].x * cs - local[i].y * sn, c.cy + local[i].x * sn + local[i].y * cs};

        device->SetRenderTarget(nullptr);
        device->Clear(background);
        const size_t before = device->turnedCopies();
        device->DrawQuad(ours[c.translucent].get(), corners, c.uv, c.tint);
        EXPECT_EQ(device->turnedCopies(), before + 1);  // not left to SDL's triangles
        const Image shown = Screenshot::Capture(*device);
        backend->Present();
        const Image want = sdl.Draw(theirs[c.translucent], corners, c.uv, c.tint, background);

        int worst = 0, drawn = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                drawn += want.At(x, y)[0] != Byte(background.r) || want.At(x, y)[1] != Byte(background.g);
                for (int ch = 0; ch < 4; ++ch)
                    worst = std::max(worst, std::abs(shown.At(x, y)[ch] - want.At(x, y)[ch]));
            }
        EXPECT_GT(drawn, 100);
        const bool exact = !c.translucent && c.tint.r == 1 && c.tint.g == 1 && c.tint.b == 1 && c.tint.a == 1;
        EXPECT_LE(worst, exact ? 0 : 2);
    }
}

// Triangles reaching far past the screen are cut to it before SDL draws them. A turned picture
// that does so is cut the same way and shows what SDL draws for the cut pieces: compared with the
// same picture held in a render target, whose pixels cannot be read, so SDL draws it. A quad
// whose halves overlap (folded) stays with SDL.
TEST(HeadlessTurnedPictures, PicturesReachingFarPastTheScreenAreCutAsBefore) {
    BackendConfig config;
    config.headless = true;
    config.width = kW;
    config.height = kH;
    auto backend = CreateBackend(config);
    ASSERT_NE(backend, nullptr);
    auto* device = dynamic_cast<SdlRenderDevice*>(&backend->device());
    ASSERT_NE(device, nullptr);
    auto tex = device->CreateTexture(Pattern(false));
    auto held = device->CreateRenderTarget(40, 30);
    ASSERT_TRUE(tex && held);
    const Vec2 unit[4] = {{0, 0}, {40, 0}, {40, 30}, {0, 30}};
    device->SetRenderTarget(held.get());
    device->DrawQuad(tex.get(), unit, {0, 0, 1, 1}, Color::White());  // opaque: copied as it is
    device->SetRenderTarget(nullptr);

    const Vec2 far[][4] = {
        {{-500, -300}, {700, -250}, {650, 400}, {-550, 350}},  // over the whole screen
        {{-180.4f, 20.7f}, {60.2f, -30.1f}, {90.6f, 110.3f}, {-150.1f, 160.5f}},
        {{150.3f, -90.8f}, {320.9f, -40.2f}, {290.4f, 140.6f}, {120.7f, 90.1f}},
    };
    for (const auto& corners : far) {
        auto draw = [&](const Texture* t) {
            device->Clear({0.1f, 0.3f, 0.25f, 1});
            device->DrawQuad(t, corners, {0, 0, 1, 1}, Color::White());
            Image shot = Screenshot::Capture(*device);
            backend->Present();
            return shot;
        };
        const size_t before = device->turnedCopies();
        const Image shown = draw(tex.get());
        EXPECT_EQ(device->turnedCopies(), before + 1);
        const Image want = draw(held.get());
        EXPECT_EQ(device->turnedCopies(), before + 1);  // a render target's picture stays with SDL
        int differing = 0;
        for (size_t i = 0; i < want.pixels.size(); ++i) differing += shown.pixels[i] != want.pixels[i];
        EXPECT_EQ(differing, 0);
    }

    const Vec2 folded[4] = {{50, 20}, {150, 80}, {150, 20}, {50, 80}};
    const size_t before = device->turnedCopies();
    device->Clear({0, 0, 0, 1});
    device->DrawQuad(tex.get(), folded, {0, 0, 1, 1}, Color::White());
    EXPECT_EQ(device->turnedCopies(), before);
    const Image shown = Screenshot::Capture(*device);
    EXPECT_NE(shown.At(100, 30)[0], 0);  // drawn all the same
}
