#pragma once
// Base of everything the interface draws (UIImage, Text). A Graphic is a Renderer on the UI layer:
// its canvas sets its sortingOrder, the UI camera draws it, and it draws itself from its
// RectTransform in window pixels, tinted by `color` with the alpha of the CanvasGroups above it
// and clipped by the Masks above it. `raycastTarget` graphics catch presses for the event system.

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

class Canvas;
class RectTransform;
class RenderDevice;

class Graphic : public Renderer {
  public:
    Color color = Color::White();
    bool raycastTarget = true;

    RectTransform* rectTransform();  // added if missing
    Canvas* canvas() const;          // the root canvas above, or null
    // color.a times the alpha of the CanvasGroups above.
    float EffectiveAlpha() const;
    // Whether a press at `screen` (window pixels) lands on this graphic's shape.
    virtual bool HitTest(Vec2 screen);

    void Draw(RenderContext& ctx) final;
    // The rect's box in UI world space, so the UI camera skips rows scrolled far out of view.
    bool WorldBounds(Rect& out) const override;

  protected:
    void Awake() override;
    // Draws the graphic. `localToScreen` maps the RectTransform's local units to window pixels;
    // `tint` is the colour with the group alpha applied.
    virtual void DrawGraphic(RenderDevice& device, const Mat3& localToScreen, Color tint) = 0;
};

}  // namespace engine
