#pragma once
// Clips the drawing of its object's subtree to its rect (through RenderDevice::SetClipRect) and
// hides the parts outside from presses. Nested masks intersect. The clip is the rect's
// axis-aligned bounding box on screen; a mask needs no graphic of its own.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;

class Mask : public Component {
  public:
    // The intersection, in window pixels, of the enabled masks on and above `object`. Returns
    // false when no mask applies; `clip` may then be empty (w or h <= 0) when the masks don't overlap.
    static bool ClipRectFor(const GameObject* object, Rect& clip);
    // True if `screen` lies inside every enabled mask on and above `object`.
    static bool PassesMasks(const GameObject* object, Vec2 screen);
};

// The intersection of two rectangles (empty: w or h <= 0).
Rect Intersect(const Rect& a, const Rect& b);

}  // namespace engine
