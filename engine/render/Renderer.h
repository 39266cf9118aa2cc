#pragma once
// Base of everything a camera draws. Cameras sort renderers by (sortingLayer, sortingOrder)
// and then by hierarchy order, and call Draw with the camera's world-to-screen matrix.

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
};

class RenderSystem {
public:
    // Draws every active camera's view onto the device's current target.
    static void Render(RenderDevice& device);
};

}  // namespace engine
