// make_icon OUT.png [STICKER]: the desktop icon, 256 x 256. A sticker of the game (the sun by
// default) with a white peel-off border, on a rounded cream card whose top-right corner lifts as
// a sticker sheet's does when a finger starts to peel it.
// The icon is committed (app/peelworks.png); run this again when the art changes:
//   build/dev/tools/make_icon/make_icon app/peelworks.png

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/platform/Platform.h"
#include "engine/render/Image.h"
#include "engine/resources/Resources.h"
#include "game/play/MapLoader.h"

using engine::Image;

namespace {

constexpr int kSize = 256;
constexpr int kMargin = 10;        // around the card
constexpr int kCorner = 44;        // the card's corner radius
constexpr int kFold = 46;          // the lifted corner
constexpr int kStickerSize = 176;  // the sticker's longer side, border excluded
constexpr int kBorder = 8;         // the sticker's white border

struct Rgba {
    float r, g, b, a;
};

// `over` drawn onto the pixel at `p` with coverage `cover` (straight alpha).
void Blend(uint8_t* p, Rgba over, float cover) {
    const float a = over.a * std::clamp(cover, 0.0f, 1.0f);
    const float da = p[3] / 255.0f;
    const float oa = a + da * (1 - a);
    if (oa <= 0) return;
    const float src[3] = {over.r, over.g, over.b};
    for (int c = 0; c < 3; ++c) {
        const float d = p[c] / 255.0f;
        p[c] = static_cast<uint8_t>(std::lround(255 * (src[c] * a + d * da * (1 - a)) / oa));
    }
    p[3] = static_cast<uint8_t>(std::lround(255 * oa));
}

// Signed distance to the card (a rounded square), negative inside.
float CardDistance(float x, float y) {
    const float half = (kSize - 2 * kMargin) / 2.0f, c = kSize / 2.0f;
    const float qx = std::abs(x - c) - (half - kCorner), qy = std::abs(y - c) - (half - kCorner);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - kCorner;
}

// The fold runs across the top-right corner. `u` is a point's distance along the diagonal from
// that corner (in the same units as kFold), `v` its place across the diagonal.
constexpr float kEdge = kSize - kMargin, kTop = kMargin;
float U(float x, float y) {
    return (kEdge - x) + (y - kTop);
}
float V(float x, float y) {
    return (kEdge - x) - (y - kTop);
}

void DrawCard(Image& icon) {
    const Rgba cream{1.0f, 0.957f, 0.863f, 1}, rim{0.886f, 0.816f, 0.690f, 1}, shadow{0, 0, 0, 0.18f};
    const Rgba back{0.953f, 0.890f, 0.765f, 1}, crease{0, 0, 0, 0.10f};
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            uint8_t* p = icon.At(x, y);
            const float u = U(px, py);
            // The peeled corner is off the card: only the shadow of the card's body is there.
            const float onBody = std::clamp(u - kFold + 0.5f, 0.0f, 1.0f);
            Blend(p, shadow, (0.5f - CardDistance(px, py - 4) / 6) * onBody);
            Blend(p, rim, (0.5f - CardDistance(px, py)) * onBody);
            Blend(p, cream, (0.5f - (CardDistance(px, py) + 3)) * onBody);
            // The flap: the corner folded over the fold line, showing the card's back.
            if (u < kFold - 0.5f || u > 2 * kFold + 0.5f) continue;
            const float u0 = 2 * kFold - u, v = V(px, py);
            const float x0 = kEdge - (u0 + v) / 2, y0 = kTop + (u0 - v) / 2;
            const float inside = 0.5f - CardDistance(x0, y0);
            if (inside <= 0) continue;
            Blend(p, crease, std::min(inside, 1.0f) * (1 - (u - kFold) / kFold));
            Blend(p, back, std::min(inside, 1.0f) * std::clamp(u - kFold + 0.5f, 0.0f, 1.0f));
        }
}

void DrawSticker(Image& icon, const Image& sticker) {
    const Image outline = MapLoader::OutlineImage(sticker, kBorder);
    const int ox = (kSize - outline.width) / 2, oy = (kSize - outline.height) / 2 + 6;
    const Rgba white{1, 1, 1, 1};
    for (int y = 0; y < outline.height; ++y)
        for (int x = 0; x < outline.width; ++x) {
            const int ix = ox + x, iy = oy + y;
            if (ix < 0 || iy < 0 || ix >= kSize || iy >= kSize) continue;
            Blend(icon.At(ix, iy), white, outline.At(x, y)[3] / 255.0f);
            const int sx = x - kBorder, sy = y - kBorder;
            if (sx < 0 || sy < 0 || sx >= sticker.width || sy >= sticker.height) continue;
            const uint8_t* s = sticker.At(sx, sy);
            Blend(icon.At(ix, iy), {s[0] / 255.0f, s[1] / 255.0f, s[2] / 255.0f, 1}, s[3] / 255.0f);
        }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: make_icon OUT.png [STICKER]\n");
        return 2;
    }
    const std::string stickerPath = argc == 3 ? argv[2] : "stickers/sun";
    Image sticker = engine::Resources::LoadPixels(stickerPath, kStickerSize);
    if (sticker.empty()) return 1;  // LoadPixels said why
    if (sticker.width > kStickerSize) {
        const int height = kStickerSize * sticker.height / sticker.width;
        sticker = engine::Resources::LoadPixels(stickerPath, std::max(1, height));
    }
    Image icon(kSize, kSize);
    DrawCard(icon);
    DrawSticker(icon, sticker);
    std::string error;
    if (!engine::Platform::WritePNG(argv[1], icon, engine::Platform::PngChannels::RGBA, &error)) {
        std::fprintf(stderr, "make_icon: cannot write %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    return 0;
}
