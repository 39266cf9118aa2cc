#pragma once
// The linear scaling of SDL's software renderer, for any part of the result: a picture scaled to
// a size larger than the screen can be made in tiles, or only where it shows, and every pixel is
// the one SDL_SoftStretchLinear gives when it scales the whole picture at once. Each destination
// pixel's centre maps to the source in 16.16 fixed point, pixels past the first and last centres
// repeat the edge, and the four neighbours weigh in 1/128ths, summed before one rounding down.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class LinearScale {
  public:
    // `src` points at the first pixel of the source part (srcW x srcH, rows srcPitch bytes apart,
    // four bytes a pixel); the whole result would be wholeW x wholeH. Writes the pixels of `part`
    // (in the whole result's coordinates, inside it) to `dst`, rows dstPitch bytes apart.
    void ScalePart(const uint8_t* src, int srcPitch, int srcW, int srcH, int wholeW, int wholeH, RectI part,
                   uint8_t* dst, int dstPitch);

  private:
    struct Tap {
        int index;   // first source pixel
        int next;    // second source pixel (the same at an edge)
        int weight;  // of the second, 0..128
    };
    static void Axis(int srcN, int dstN, int first, int count, std::vector<Tap>& out);
    void Row(const uint8_t* srcRow, std::vector<uint16_t>& out) const;
    std::vector<Tap> columns_, rows_;
    std::vector<uint16_t> columnWeights_;  // per column: the first pixel's weight x4, the second's x4
    std::vector<uint16_t> upper_, lower_;  // two source rows scaled across, in 1/128ths
};

}  // namespace engine
