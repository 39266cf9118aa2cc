/*
 * Selects the screen as target, then reads back its pixels.
 */
#include "engine/render/Screenshot.h"

namespace engine {

Image Screenshot::Capture(RenderDevice& device) {
    device.SetRenderTarget(nullptr);
    Image out;
    if (!device.ReadPixels(out)) return {};
    return out;
}

}  // namespace engine
