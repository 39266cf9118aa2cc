#pragma once
// Base of everything a camera draws. Cameras sort renderers by (sortingLayer, sortingOrder)
// and then by hierarchy order, and call Draw with the camera's world-to-screen matrix.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Camera;
class RenderDevice;

struct RenderContext {
    RenderDevice& device;
    const Camera& camera;
    Mat3 worldToScreen;
};

class Renderer : public Component {
  public:
    int sortingLayer = 0;
    int sortingOrder = 0;
    bool visible = true;
    virtual void Draw(RenderContext& ctx) = 0;
    // The world-space box the renderer covers, when it knows it cheaply; cameras skip renderers
    // whose box is outside their view. False: unknown, always drawn.
    virtual bool WorldBounds(Rect& out) const {
        (void)out;
        return false;
    }
};

// The axis-aligned box around `local` after transforming it by `m`.
Rect TransformedBounds(const Mat3& m, const Rect& local);

class RenderSystem {
  public:
    // Draws every active camera's view onto the device's current target.
    static void Render(RenderDevice& device);
    // Draws the given cameras' views, in the order given (render to texture).
    static void RenderCameras(RenderDevice& device, const std::vector<Camera*>& cameras);
    // How many renderers the last Render/RenderCameras call drew (after culling).
    static int lastDrawCount();
};

}  // namespace engine
