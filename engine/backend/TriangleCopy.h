#pragma once
// The textured-triangle fill of SDL's software renderer, done as a plain copy: the pixels one
// triangle covers and the texel each of them takes, exactly as SDL_RenderGeometry picks them
// (corners cut to whole pixels, then placed in half pixels; pixel centres tested against the
// edges with the top-left rule; texture coordinates cut to whole texels, pulled in by one at the
// far side and interpolated in integers, rounded down), written unblended into a buffer. A tilted
// picture filled so into a scratch picture and drawn with one blended copy shows the pixels SDL
// gives it, for about the cost of that copy: SDL blends every pixel of a triangle on its own
// through its general converting loop, 25-50 times slower.
//
// Every step is integer arithmetic, and a pixel's texel comes from running sums rather than a
// division per pixel; the rounding is the same.

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class TriangleCopy {
  public:
    struct Corner {
        float x, y;  // target pixels
        float u, v;  // 0..1 over the texture
    };

    // Sets up the triangle a, b, c over a texture of texW x texH. False when SDL's own fill
    // would read past the texture or overflow (a texture coordinate outside 0..1, a corner
    // thousands of pixels away): that one is left to SDL.
    bool Prepare(const Corner& a, const Corner& b, const Corner& c, int texW, int texH);
    // Prepared, but covering no pixel: its corners on one line once cut to whole pixels.
    bool flat() const { return area_ == 0; }

    // The pixels the prepared triangle may cover (its corners' bounding box, right and bottom
    // edges open).
    RectI bounds() const { return bounds_; }
    // +1 clockwise on the target (y down), -1 the other way.
    int winding() const { return clockwise_ ? 1 : -1; }

    // Writes the texel of every covered pixel inside `area` (target pixels). `src` is the
    // texture's first pixel (rows srcPitch bytes apart), `dst` the pixel at area's corner (rows
    // dstPitch bytes apart); pixels are four bytes, copied as they are.
    void Fill(const uint8_t* src, int srcPitch, RectI area, uint8_t* dst, int dstPitch) const;

  private:
    struct Point {
        int x, y;
    };
    static int64_t Cross(const Point& a, const Point& b, int64_t cx, int64_t cy);
    static bool TopLeft(const Point& a, const Point& b, bool clockwise);

    Point d_[3] = {};  // corners in half pixels
    Point s_[3] = {};  // texels
    int64_t area_ = 0;
    bool clockwise_ = true;
    RectI bounds_;
};

}  // namespace engine
