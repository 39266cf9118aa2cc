// make_icon [--size N] OUT.png [STICKER]: the game's icon, N x N pixels (256 unless told; 16 to
// 2048). A sticker of the game (the sun by default) with a white peel-off border, on a rounded
// cream card whose top-right corner lifts as a sticker sheet's does when a finger starts to peel
// it. Every size is the same drawing, its measures scaled from the 256-pixel one.
// The icons are committed (app/peelworks.png for the desktop, app/peelworks-192.png and
// app/peelworks-512.png for the web app's manifest); run this again when the art changes:
//   build/dev/tools/make_icon/make_icon app/peelworks.png
//   build/dev/tools/make_icon/make_icon --size 192 app/peelworks-192.png
//   build/dev/tools/make_icon/make_icon --size 512 app/peelworks-512.png

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/platform/Platform.h"
#include "engine/render/Image.h"
#include "engine/resources/Resources.h"
#include "game/play/MapLoader.h"

using engine::Image;

namespace {

// The measures of the 256-pixel icon; another size scales them all.
constexpr int kBaseSize = 256;
struct Measures {
    int size = kBaseSize;
    float margin = 10;     // around the card
    float corner = 44;     // the card's corner radius
    float fold = 46;       // the lifted corner
    int sticker = 176;     // the sticker's longer side, border excluded
    int border = 8;        // the sticker's white border
    float shadowDrop = 4;  // how far the card's shadow falls
    float shadowBlur = 6;
    float rim = 3;          // the darker rim round the card
    float stickerDrop = 6;  // the sticker sits this far below the middle

    static Measures For(int size) {
        Measures m;
        const float k = static_cast<float>(size) / kBaseSize;
        m.size = size;
        m.margin *= k;
        m.corner *= k;
        m.fold *= k;
        m.sticker = std::max(1, static_cast<int>(std::lround(m.sticker * k)));
        m.border = std::max(1, static_cast<int>(std::lround(m.border * k)));
        m.shadowDrop *= k;
        m.shadowBlur *= k;
        m.rim *= k;
        m.stickerDrop *= k;
        return m;
    }
};
Measures M;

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
    const float half = (M.size - 2 * M.margin) / 2.0f, c = M.size / 2.0f;
    const float qx = std::abs(x - c) - (half - M.corner), qy = std::abs(y - c) - (half - M.corner);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - M.corner;
}

// The fold runs across the top-right corner. `u` is a point's distance along the diagonal from
// that corner (in the same units as the fold), `v` its place across the diagonal.
float U(float x, float y) {
    return (M.size - M.margin - x) + (y - M.margin);
}
float V(float x, float y) {
    return (M.size - M.margin - x) - (y - M.margin);
}

void DrawCard(Image& icon) {
    const Rgba cream{1.0f, 0.957f, 0.863f, 1}, rim{0.886f, 0.816f, 0.690f, 1}, shadow{0, 0, 0, 0.18f};
    const Rgba back{0.953f, 0.890f, 0.765f, 1}, crease{0, 0, 0, 0.10f};
    const float fold = M.fold, edge = M.size - M.margin, top = M.margin;
    for (int y = 0; y < M.size; ++y)
        for (int x = 0; x < M.size; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            uint8_t* p = icon.At(x, y);
            const float u = U(px, py);
            // The peeled corner is off the card: only the shadow of the card's body is there.
            const float onBody = std::clamp(u - fold + 0.5f, 0.0f, 1.0f);
            Blend(p, shadow, (0.5f - CardDistance(px, py - M.shadowDrop) / M.shadowBlur) * onBody);
            Blend(p, rim, (0.5f - CardDistance(px, py)) * onBody);
            Blend(p, cream, (0.5f - (CardDistance(px, py) + M.rim)) * onBody);
            // The flap: the corner folded over the fold line, showing the card's back.
            if (u < fold - 0.5f || u > 2 * fold + 0.5f) continue;
            const float u0 = 2 * fold - u, v = V(px, py);
            const float x0 = edge - (u0 + v) / 2, y0 = top + (u0 - v) / 2;
            const float inside = 0.5f - CardDistance(x0, y0);
            if (inside <= 0) continue;
            Blend(p, crease, std::min(inside, 1.0f) * (1 - (u - fold) / fold));
            Blend(p, back, std::min(inside, 1.0f) * std::clamp(u - fold + 0.5f, 0.0f, 1.0f));
        }
}

void DrawSticker(Image& icon, const Image& sticker) {
    const Image outline = MapLoader::OutlineImage(sticker, M.border);
    const int ox = (M.size - outline.width) / 2,
              oy = (M.size - outline.height) / 2 + static_cast<int>(std::lround(M.stickerDrop));
    const Rgba white{1, 1, 1, 1};
    for (int y = 0; y < outline.height; ++y)
        for (int x = 0; x < outline.width; ++x) {
            const int ix = ox + x, iy = oy + y;
            if (ix < 0 || iy < 0 || ix >= M.size || iy >= M.size) continue;
            Blend(icon.At(ix, iy), white, outline.At(x, y)[3] / 255.0f);
            const int sx = x - M.border, sy = y - M.border;
            if (sx < 0 || sy < 0 || sx >= sticker.width || sy >= sticker.height) continue;
            const uint8_t* s = sticker.At(sx, sy);
            Blend(icon.At(ix, iy), {s[0] / 255.0f, s[1] / 255.0f, s[2] / 255.0f, 1}, s[3] / 255.0f);
        }
}

}  // namespace

int main(int argc, char** argv) {
    int size = kBaseSize;
    int first = 1;
    if (argc > 2 && std::string(argv[1]) == "--size") {
        char* end = nullptr;
        const long n = std::strtol(argv[2], &end, 10);
        if (!end || *end || n < 16 || n > 2048) {
            std::fprintf(stderr, "make_icon: --size wants a number of pixels from 16 to 2048, not \"%s\"\n",
                         argv[2]);
            return 2;
        }
        size = static_cast<int>(n);
        first = 3;
    }
    if (argc - first < 1 || argc - first > 2) {
        std::fprintf(stderr, "usage: make_icon [--size N] OUT.png [STICKER]\n");
        return 2;
    }
    M = Measures::For(size);
    const char* out = argv[first];
    const std::string stickerPath = argc - first == 2 ? argv[first + 1] : "stickers/sun";
    Image sticker = engine::Resources::LoadPixels(stickerPath, M.sticker);
    if (sticker.empty()) return 1;  // LoadPixels said why
    if (sticker.width > M.sticker) {
        const int height = M.sticker * sticker.height / sticker.width;
        sticker = engine::Resources::LoadPixels(stickerPath, std::max(1, height));
    }
    Image icon(M.size, M.size);
    DrawCard(icon);
    DrawSticker(icon, sticker);
    std::string error;
    if (!engine::Platform::WritePNG(out, icon, engine::Platform::PngChannels::RGBA, &error)) {
        std::fprintf(stderr, "make_icon: cannot write %s: %s\n", out, error.c_str());
        return 1;
    }
    return 0;
}
