// Rasterising sticker-like SVG art (a few paths, a gradient, a stroke) at the sizes the game
// asks for when a map loads.

#include <benchmark/benchmark.h>

#include "engine/backend/Codecs.h"
#include "engine/backend/SvgScan.h"

namespace {

// The raw string needs its own delimiter, svg, because the art holds a parenthesis directly
// followed by a quote after url(#body, which would end a plain raw literal early.
const char* kSticker =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
  <defs>
    <linearGradient id="body" x1="0%" y1="0%" x2="0%" y2="100%">
      <stop offset="0%" stop-color="#FFD54A"/>
      <stop offset="100%" stop-color="#F08A24"/>
    </linearGradient>
  </defs>
  <path d="M128 18 C188 18 238 62 238 122 C238 190 186 238 128 238 C70 238 18 190 18 122 C18 62 68 18 128 18 Z"
        fill="#FFFFFF" stroke="#3A2A1A" stroke-width="6"/>
  <path d="M128 34 C180 34 222 72 222 122 C222 180 178 222 128 222 C78 222 34 180 34 122 C34 72 76 34 128 34 Z"
        fill="url(#body)"/>
  <path d="M84 110 C84 98 100 98 100 110 C100 122 84 122 84 110 Z M156 110 C156 98 172 98 172 110
           C172 122 156 122 156 110 Z" fill="#3A2A1A"/>
  <path d="M86 150 Q128 196 170 150" fill="none" stroke="#3A2A1A" stroke-width="8" stroke-linecap="round"/>
  <path d="M60 60 L90 40 L96 70 Z" fill="#FFFFFF" opacity="0.6"/>
</svg>)svg";

void BM_RasterizeSticker(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    for (auto _ : state) {
        engine::Image img = engine::RasterizeSvg(kSticker, 0, size);
        // Only the height is compared; the width was passed as 0. A mismatch marks the run as
        // failed, but the rest of this pass still runs.
        if (img.height != size) state.SkipWithError("unexpected raster size");
        benchmark::DoNotOptimize(img.pixels.data());
    }
    // One raster counts as one item, so the rate reads as stickers per second.
    state.SetItemsProcessed(state.iterations());
}
// With the square view box kept in proportion, 512 has four times the pixels of 256.
BENCHMARK(BM_RasterizeSticker)->Arg(256)->Arg(512)->Unit(benchmark::kMillisecond);

// What the bound on the rasteriser's work costs before each picture: the estimate alone (a
// part of BM_RasterizeSticker, which includes it).
void BM_EstimateStickerWork(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const engine::SvgWork work = engine::EstimateSvgWork(kSticker, size, size);
        benchmark::DoNotOptimize(work.work);
    }
}
BENCHMARK(BM_EstimateStickerWork)->Arg(512)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
