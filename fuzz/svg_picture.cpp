// An SVG picture as the resource loader reads one: a modded or damaged sticker, background or
// lobby tile must cost a bounded time and memory, or be refused with a reason, never crash or
// hang. The root tag is read, the rasteriser's work estimated, and whatever the estimate lets
// through is rasterised small (libFuzzer's time limit catches a picture it let through that
// would not finish).

#include <cmath>
#include <string>

#include "FuzzSupport.h"
#include "engine/backend/Codecs.h"
#include "engine/backend/SvgScan.h"

namespace {

// Small enough for thousands of pictures a run; the estimate scales with the raster.
constexpr int kRasterHeight = 48;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = fuzz::Text(data, size);
    float w = 0, h = 0;
    if (engine::SvgNaturalSize(text, w, h) && !(w > 0 && h > 0))
        fuzz::Fail("a known size that is not positive", text);
    const engine::SvgWork work = engine::EstimateSvgWork(text, kRasterHeight, kRasterHeight);
    if (!(work.work >= 0) || !(work.edges >= 0) || !(work.dashes >= 0))
        fuzz::Fail("an estimate that is negative or not a number", text);
    std::string error;
    const engine::Image image = engine::RasterizeSvg(text, 0, kRasterHeight, &error);
    if (image.empty() && error.empty()) fuzz::Fail("a refusal without a reason", text);
    // Bands of a picture that can be cut so are refused or drawn the same way.
    if (!image.empty() && image.height >= 2)
        engine::RasterizeSvgRows(text, image.height, 0, image.height / 2);
    engine::CleanUpThreadState();
    return 0;
}
