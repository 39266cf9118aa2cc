/*
 * Draws cameras into an offscreen target and copies its pixels to an Image, pointing the device
 * back at the screen after each step.
 */
#include "engine/render/RenderTexture.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {

RenderTexture::RenderTexture(RenderDevice& device, int width, int height)
    : device_(&device), width_(width), height_(height) {
    if (width > 0 && height > 0) texture_ = device.CreateRenderTarget(width, height);
}

void RenderTexture::Render(const std::vector<Camera*>& cameras) {
    if (!texture_) return;
    const int screenW = Camera::screenWidth(), screenH = Camera::screenHeight();
    device_->SetRenderTarget(texture_.get());
    device_->Clear(Color::Clear());
    // Must precede rendering, because cameras derive their matrices and view boxes from this
    // global size. The saved size is put back afterwards.
    Camera::SetScreenSize(width_, height_);
    if (cameras.empty())
        RenderSystem::Render(*device_);
    else
        RenderSystem::RenderCameras(*device_, cameras);
    Camera::SetScreenSize(screenW, screenH);
    device_->SetRenderTarget(nullptr);
}

Image RenderTexture::ReadBack() {
    Image out;
    if (!texture_) return out;
    device_->SetRenderTarget(texture_.get());
    // Drops whatever a failed read left in `out`, so callers can rely on `empty()`.
    if (!device_->ReadPixels(out)) out = {};
    device_->SetRenderTarget(nullptr);
    return out;
}

Image RenderTexture::Capture(RenderDevice& device, int width, int height,
                             const std::vector<Camera*>& cameras) {
    RenderTexture rt(device, width, height);
    rt.Render(cameras);
    return rt.ReadBack();
}

}  // namespace engine
