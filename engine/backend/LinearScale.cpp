#include "engine/backend/LinearScale.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

void LinearScale::Axis(int srcN, int dstN, int first, int count, std::vector<Tap>& out) {
    out.resize(static_cast<size_t>(count));
    const int64_t one = int64_t{1} << 16;
    const int64_t step = (static_cast<int64_t>(srcN) << 16) / dstN;
    // The first destination centre, half a step in, rounded to the nearest; then back to the
    // source pixel's centre.
    const int64_t start = ((one / 2) * srcN + dstN / 2) / dstN - one / 2;
    for (int i = 0; i < count; ++i) {
        const int64_t at = start + static_cast<int64_t>(first + i) * step;
        Tap& tap = out[static_cast<size_t>(i)];
        if (at < 0 || srcN < 2) {
            tap = {0, 0, 0};
        } else if ((at >> 16) > srcN - 2) {
            tap = {srcN - 1, srcN - 1, 0};
        } else {
            const int index = static_cast<int>(at >> 16);
            tap = {index, index + 1, static_cast<int>((at >> 9) & 127)};
        }
    }
}

void LinearScale::Row(const uint8_t* srcRow, std::vector<uint16_t>& out) const {
    out.resize(columns_.size() * 4);
    uint16_t* o = out.data();
    const size_t n = columns_.size();
    for (size_t j = 0; j < n;) {
        const Tap& t = columns_[j];
        const uint8_t* a = srcRow + static_cast<size_t>(t.index) * 4;
#if defined(__SSE2__)
        // Neighbours side by side (all but the edges): both pixels of a column in one load, the
        // eight products in 16 bits (at most 255 x 128) with the column's weights, the pairs
        // summed; two columns at a time where both are so, stored at once.
        if (t.next == t.index + 1) {
            auto products = [&](const uint8_t* pixels, size_t column) {
                const __m128i p = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(pixels)),
                                                    _mm_setzero_si128());
                return _mm_mullo_epi16(
                    p, _mm_loadu_si128(reinterpret_cast<const __m128i*>(&columnWeights_[column * 8])));
            };
            const __m128i m0 = products(a, j);
            if (j + 1 < n && columns_[j + 1].next == columns_[j + 1].index + 1) {
                const __m128i m1 = products(srcRow + static_cast<size_t>(columns_[j + 1].index) * 4, j + 1);
                _mm_storeu_si128(reinterpret_cast<__m128i*>(o),
                                 _mm_add_epi16(_mm_unpacklo_epi64(m0, m1), _mm_unpackhi_epi64(m0, m1)));
                o += 8;
                j += 2;
            } else {
                _mm_storel_epi64(reinterpret_cast<__m128i*>(o), _mm_add_epi16(m0, _mm_srli_si128(m0, 8)));
                o += 4;
                ++j;
            }
            continue;
        }
#endif
        const uint8_t* b = srcRow + static_cast<size_t>(t.next) * 4;
        const int wb = t.weight, wa = 128 - wb;
        for (int c = 0; c < 4; ++c) *o++ = static_cast<uint16_t>(a[c] * wa + b[c] * wb);
        ++j;
    }
}

void LinearScale::ScalePart(const uint8_t* src, int srcPitch, int srcW, int srcH, int wholeW, int wholeH,
                            RectI part, uint8_t* dst, int dstPitch) {
    if (srcW <= 0 || srcH <= 0 || wholeW <= 0 || wholeH <= 0 || part.w <= 0 || part.h <= 0) return;
    Axis(srcW, wholeW, part.x, part.w, columns_);
    Axis(srcH, wholeH, part.y, part.h, rows_);
    // Each column's two weights, four times each, as Row takes them for a pixel's channels.
    columnWeights_.resize(columns_.size() * 8);
    for (size_t j = 0; j < columns_.size(); ++j) {
        const uint16_t wb = static_cast<uint16_t>(columns_[j].weight), wa = static_cast<uint16_t>(128 - wb);
        for (int c = 0; c < 4; ++c) {
            columnWeights_[j * 8 + c] = wa;
            columnWeights_[j * 8 + 4 + c] = wb;
        }
    }
    // Closer zooms give many destination rows between the same two source rows: each source row
    // is scaled across once and the pair blended for every row between them.
    int upperRow = -1, lowerRow = -1;
    const size_t n = static_cast<size_t>(part.w) * 4;
    for (int y = 0; y < part.h; ++y) {
        const Tap& t = rows_[static_cast<size_t>(y)];
        if (t.index != upperRow) {
            if (t.index == lowerRow) {
                upper_.swap(lower_);
                lowerRow = -1;
            } else {
                Row(src + static_cast<size_t>(t.index) * srcPitch, upper_);
            }
            upperRow = t.index;
        }
        if (t.next != lowerRow) {
            if (t.next == upperRow)
                lower_ = upper_;
            else
                Row(src + static_cast<size_t>(t.next) * srcPitch, lower_);
            lowerRow = t.next;
        }
        // 16-bit factors: the products widen to 32 bits in the vector units (no 32-bit multiply).
        const uint16_t wb = static_cast<uint16_t>(t.weight), wa = static_cast<uint16_t>(128 - wb);
        const uint16_t* __restrict a = upper_.data();
        const uint16_t* __restrict b = lower_.data();
        uint8_t* __restrict out = dst + static_cast<size_t>(y) * dstPitch;
        size_t i = 0;
#if defined(__SSE2__)
        // Sixteen at a time: the two rows interleaved, each pair multiplied by its weights and
        // summed into 32 bits at once (the sums stay under 2^23), shifted, packed to bytes.
        const __m128i w = _mm_set1_epi32(static_cast<int>(static_cast<uint32_t>(wb) << 16 | wa));
        for (; i + 16 <= n; i += 16) {
            const __m128i a0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
            const __m128i a1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i + 8));
            const __m128i b0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
            const __m128i b1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i + 8));
            auto blend = [&w](__m128i x) { return _mm_srli_epi32(_mm_madd_epi16(x, w), 14); };
            const __m128i lo =
                _mm_packs_epi32(blend(_mm_unpacklo_epi16(a0, b0)), blend(_mm_unpackhi_epi16(a0, b0)));
            const __m128i hi =
                _mm_packs_epi32(blend(_mm_unpacklo_epi16(a1, b1)), blend(_mm_unpackhi_epi16(a1, b1)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(lo, hi));
        }
#endif
        for (; i < n; ++i)
            out[i] = static_cast<uint8_t>(
                (static_cast<uint32_t>(a[i] * wa) + static_cast<uint32_t>(b[i] * wb)) >> 14);
    }
}

}  // namespace engine
