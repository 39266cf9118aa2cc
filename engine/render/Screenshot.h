#pragma once
// The pixels of the screen as last drawn. Take it after RenderSystem::Render and before the
// backend presents (after presenting, a window's back buffer is undefined).

#include "engine/render/Image.h"
#include "engine/render/RenderDevice.h"

namespace engine {

class Screenshot {
  public:
    // Straight-alpha RGBA of the screen target; empty when it cannot be read.
    static Image Capture(RenderDevice& device);
};

}  // namespace engine
