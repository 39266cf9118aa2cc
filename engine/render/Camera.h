#pragma once
// Orthographic camera. It looks at `transform().position()`; `orthographicSize` is half the
// visible height in world units, the width follows the screen's aspect. Cameras draw in order
// of `depth`, each drawing the renderers whose object layer is in its culling mask.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Layers.h"

namespace engine {

class Camera : public Component {
  public:
    float orthographicSize = 5;
    float depth = 0;
    unsigned cullingMask = Layers::Everything;
    bool clearColor = true;  // clear the screen to backgroundColor before drawing
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};

    // Screen pixels (origin top-left, y down) <-> world units (y up).
    Vec2 WorldToScreenPoint(Vec2 world) const;
    Vec2 ScreenToWorldPoint(Vec2 screen) const;
    Mat3 WorldToScreenMatrix() const;
    float aspect() const;   // screen width / height
    Vec2 viewSize() const;  // visible width and height in world units
    Rect ViewRect() const;  // visible world rectangle

    // The camera tagged "MainCamera" that is active, else the first active camera.
    static Camera* main();
    static const std::vector<Camera*>& all();  // active cameras, by depth
    // Screen size in pixels, set by the frame loop from the backend.
    static void SetScreenSize(int width, int height);
    static int screenWidth();
    static int screenHeight();

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
