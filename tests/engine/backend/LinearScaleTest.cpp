#include <gtest/gtest.h>

#include <SDL.h>

#include <random>

#include "engine/backend/LinearScale.h"

using namespace engine;

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

Surface MakeSurface(int w, int h) {
    return Surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
}

uint8_t* Row(SDL_Surface* s, int y) {
    return static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
}

}  // namespace

// Any part of a picture scaled by LinearScale is, byte for byte, that part of SDL's own linear
// stretch of the whole picture: shrunk, grown a little or many times, one row or column of source,
// a source part cut from a larger picture, and parts at the edges, in the middle and whole.
TEST(LinearScale, AnyPartIsSdlsWholeStretchCut) {
    std::mt19937 rng(7);
    struct Case {
        int srcW, srcH, wholeW, wholeH;
    };
    std::vector<Case> cases = {{64, 32, 261, 130}, {64, 32, 1500, 741}, {300, 200, 97, 61},
                               {2, 2, 400, 300},   {5, 1, 333, 7},      {1, 9, 4, 500},
                               {353, 8, 8, 353},   {40, 40, 40, 40},    {17, 23, 4097, 33}};
    for (int i = 0; i < 30; ++i)
        cases.push_back({1 + static_cast<int>(rng() % 120), 1 + static_cast<int>(rng() % 90),
                         1 + static_cast<int>(rng() % 900), 1 + static_cast<int>(rng() % 700)});
    LinearScale scaler;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.srcW << "x" << c.srcH << " to " << c.wholeW << "x" << c.wholeH);
        // The source part sits 3 pixels in from the corner of a larger picture of noise.
        Surface picture = MakeSurface(c.srcW + 6, c.srcH + 5);
        Surface whole = MakeSurface(c.wholeW, c.wholeH);
        ASSERT_TRUE(picture && whole);
        for (int y = 0; y < picture->h; ++y)
            for (int x = 0; x < picture->w * 4; ++x) Row(picture.get(), y)[x] = static_cast<uint8_t>(rng());
        SDL_Rect from{3, 3, c.srcW, c.srcH}, to{0, 0, c.wholeW, c.wholeH};
        ASSERT_EQ(SDL_SoftStretchLinear(picture.get(), &from, whole.get(), &to), 0) << SDL_GetError();
        const uint8_t* src = Row(picture.get(), 3) + 3 * 4;
        const RectI parts[] = {{0, 0, c.wholeW, c.wholeH},
                               {0, 0, std::min(c.wholeW, 256), std::min(c.wholeH, 256)},
                               {c.wholeW / 3, c.wholeH / 2, c.wholeW - c.wholeW / 3, (c.wholeH + 3) / 4},
                               {c.wholeW - 1, c.wholeH - 1, 1, 1}};
        for (const RectI& part : parts) {
            if (part.w <= 0 || part.h <= 0) continue;
            std::vector<uint8_t> out(static_cast<size_t>(part.w) * part.h * 4);
            scaler.ScalePart(src, picture->pitch, c.srcW, c.srcH, c.wholeW, c.wholeH, part, out.data(),
                             part.w * 4);
            int differing = 0;
            for (int y = 0; y < part.h; ++y)
                for (int x = 0; x < part.w * 4; ++x)
                    differing += out[static_cast<size_t>(y) * part.w * 4 + x] !=
                                 Row(whole.get(), part.y + y)[part.x * 4 + x];
            EXPECT_EQ(differing, 0) << "part " << part.x << "," << part.y << " " << part.w << "x" << part.h;
        }
    }
}
