#pragma once
// Renders cameras into an offscreen target of its own size and reads the result back, e.g. to
// save a finished picture. While it renders, the cameras see the target's size as the screen.

#include <memory>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/RenderDevice.h"

namespace engine {

class Camera;

class RenderTexture {
  public:
    RenderTexture(RenderDevice& device, int width, int height);
    bool valid() const { return texture_ != nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::shared_ptr<Texture>& texture() const { return texture_; }

    // Clears the target to transparent and draws the cameras into it (empty: every active
    // camera by depth). The device draws to the screen again afterwards.
    void Render(const std::vector<Camera*>& cameras = {});
    // The target's pixels (straight alpha); empty when the target could not be made or read.
    Image ReadBack();

    // One-shot: render into a temporary target and return its pixels.
    static Image Capture(RenderDevice& device, int width, int height,
                         const std::vector<Camera*>& cameras = {});

  private:
    RenderDevice* device_;
    int width_, height_;
    std::shared_ptr<Texture> texture_;
};

}  // namespace engine
