#include "engine/backend/TriangleCopy.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace engine {
namespace {

// Corners farther out are left to SDL: there its integer edge sums would overflow.
constexpr float kCornerLimit = 8192;

// Fraction bits of a run's texel coordinates.
constexpr int kFraction = 40;

// n / d in fixed point with kFraction bits, rounded up, for a positive d.
int64_t CeilFixed(int64_t n, int64_t d) {
    const __int128 scaled = static_cast<__int128>(n) << kFraction;
    __int128 q = scaled / d;
    if (scaled % d != 0 && scaled > 0) ++q;
    return static_cast<int64_t>(q);
}

// Rounded towards minus infinity, for a positive divisor.
int64_t FloorDiv(int64_t n, int64_t d) {
    int64_t q = n / d;
    if (n % d != 0 && n < 0) --q;
    return q;
}

}  // namespace

int64_t TriangleCopy::Cross(const Point& a, const Point& b, int64_t cx, int64_t cy) {
    return static_cast<int64_t>(b.x - a.x) * (cy - a.y) - static_cast<int64_t>(b.y - a.y) * (cx - a.x);
}

// SDL's top-left rule: a pixel centre on an edge belongs to the triangle only on a top or a
// left edge, so two triangles sharing an edge never both take it.
bool TriangleCopy::TopLeft(const Point& a, const Point& b, bool clockwise) {
    if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

bool TriangleCopy::Prepare(const Corner& a, const Corner& b, const Corner& c, int texW, int texH) {
    if (texW <= 0 || texH <= 0) return false;
    const Corner* corners[3] = {&a, &b, &c};
    for (int i = 0; i < 3; ++i) {
        const Corner& k = *corners[i];
        if (!(std::abs(k.x) < kCornerLimit && std::abs(k.y) < kCornerLimit)) return false;
        if (!(k.u >= 0 && k.u <= 1 && k.v >= 0 && k.v <= 1)) return false;
        // As SDL takes them: cut towards zero to whole pixels, then in half pixels; texels cut
        // from the coordinate times the size, in float.
        d_[i] = {static_cast<int>(k.x) * 2, static_cast<int>(k.y) * 2};
        s_[i] = {static_cast<int>(k.u * static_cast<float>(texW)),
                 static_cast<int>(k.v * static_cast<float>(texH))};
    }
    area_ = Cross(d_[0], d_[1], d_[2].x, d_[2].y);
    if (area_ == 0) {
        bounds_ = {};
        return true;  // SDL draws nothing for it
    }
    const int minX = std::min({d_[0].x, d_[1].x, d_[2].x}), maxX = std::max({d_[0].x, d_[1].x, d_[2].x});
    const int minY = std::min({d_[0].y, d_[1].y, d_[2].y}), maxY = std::max({d_[0].y, d_[1].y, d_[2].y});
    bounds_ = {minX / 2, minY / 2, (maxX - minX) / 2, (maxY - minY) / 2};
    // The interpolation reaches the largest texel coordinate itself: the far side is pulled in by
    // one, as SDL does.
    const int sMinX = std::min({s_[0].x, s_[1].x, s_[2].x}), sMaxX = std::max({s_[0].x, s_[1].x, s_[2].x});
    const int sMinY = std::min({s_[0].y, s_[1].y, s_[2].y}), sMaxY = std::max({s_[0].y, s_[1].y, s_[2].y});
    for (Point& s : s_) {
        if (sMaxX > sMinX && s.x == sMaxX) --s.x;
        if (sMaxY > sMinY && s.y == sMaxY) --s.y;
        if (s.x < 0 || s.y < 0 || s.x >= texW || s.y >= texH) return false;  // SDL would read past it
    }
    clockwise_ = area_ > 0;
    area_ = std::abs(area_);
    // SDL holds the third corner's texel times the area in an int.
    if (static_cast<int64_t>(std::max(s_[2].x, s_[2].y)) * area_ > INT_MAX) return false;
    // The runs' fixed point stays exact (see Fill).
    if (area_ * (static_cast<int64_t>(bounds_.w) + 1) >= (int64_t{1} << kFraction)) return false;
    return true;
}

void TriangleCopy::Fill(const uint8_t* src, int srcPitch, RectI area, uint8_t* dst, int dstPitch) const {
    const int x0 = std::max(bounds_.x, area.x), x1 = std::min(bounds_.x + bounds_.w, area.x + area.w);
    const int y0 = std::max(bounds_.y, area.y), y1 = std::min(bounds_.y + bounds_.h, area.y + area.h);
    if (area_ == 0 || x1 <= x0 || y1 <= y0) return;
    const Point &d0 = d_[0], &d1 = d_[1], &d2 = d_[2];
    const int64_t sign = clockwise_ ? 1 : -1;
    // The edge sums' steps a pixel to the right and a pixel down (two half pixels).
    const int64_t w0dx = sign * (d1.y - d2.y) * 2, w1dx = sign * (d2.y - d0.y) * 2,
                  w2dx = sign * (d0.y - d1.y) * 2;
    const int64_t w0dy = sign * (d2.x - d1.x) * 2, w1dy = sign * (d0.x - d2.x) * 2,
                  w2dy = sign * (d1.x - d0.x) * 2;
    // At the first pixel's centre.
    const int64_t px = static_cast<int64_t>(x0) * 2 + 1, py = static_cast<int64_t>(y0) * 2 + 1;
    int64_t w0Row = sign * Cross(d1, d2, px, py), w1Row = sign * Cross(d2, d0, px, py),
            w2Row = sign * Cross(d0, d1, px, py);
    const int64_t bias0 = TopLeft(d1, d2, clockwise_) ? 0 : -1, bias1 = TopLeft(d2, d0, clockwise_) ? 0 : -1,
                  bias2 = TopLeft(d0, d1, clockwise_) ? 0 : -1;
    const int64_t a = area_;
    // A pixel's texel is (w0 (s0 - s2) + w1 (s1 - s2) + s2 area) / area, rounded down, the weights
    // being the edge sums. Along a run it is kept in fixed point with kFraction bits, started and
    // stepped rounded up: the sum then never falls below the exact value and stays less than
    // (1 + steps) / 2^kFraction above it, while an exact value short of the next whole texel is
    // at least 1 / area below it. Prepare keeps area (1 + steps) under 2^kFraction, so the whole
    // part is the texel SDL's division gives, at every pixel.
    const int64_t su0 = s_[0].x - s_[2].x, su1 = s_[1].x - s_[2].x, sv0 = s_[0].y - s_[2].y,
                  sv1 = s_[1].y - s_[2].y;
    const int64_t uStep = CeilFixed(w0dx * su0 + w1dx * su1, a),
                  vStep = CeilFixed(w0dx * sv0 + w1dx * sv1, a);
    const int width = x1 - x0;
    for (int y = y0; y < y1; ++y, w0Row += w0dy, w1Row += w1dy, w2Row += w2dy) {
        // The row's run inside the triangle: where each edge sum (plus its bias) stays at or
        // above zero, solved for the whole pixel steps from the row's first pixel.
        int64_t lo = 0, hi = width;
        auto within = [&lo, &hi](int64_t w, int64_t bias, int64_t step) {
            if (step > 0)
                lo = std::max(lo, -FloorDiv(w + bias, step));
            else if (step < 0)
                hi = std::min(hi, FloorDiv(w + bias, -step) + 1);
            else if (w + bias < 0)
                hi = 0;
        };
        within(w0Row, bias0, w0dx);
        within(w1Row, bias1, w1dx);
        within(w2Row, bias2, w2dx);
        if (lo >= hi) continue;
        const int64_t w0 = w0Row + lo * w0dx, w1 = w1Row + lo * w1dx;
        int64_t u = CeilFixed(w0 * su0 + w1 * su1 + s_[2].x * a, a);
        int64_t v = CeilFixed(w0 * sv0 + w1 * sv1 + s_[2].y * a, a);
        uint8_t* out = dst + static_cast<std::ptrdiff_t>(y - area.y) * dstPitch +
                       static_cast<std::ptrdiff_t>(x0 - area.x + lo) * 4;
        for (int64_t n = lo; n < hi; ++n, out += 4, u += uStep, v += vStep)
            std::memcpy(out, src + (v >> kFraction) * srcPitch + (u >> kFraction) * 4, 4);
    }
}

}  // namespace engine
