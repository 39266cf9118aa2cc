#pragma once
// The root of an interface: a rectangle of reference size (1080x1920, portrait) scaled to the
// window. Two ways to scale it (`scaleMode`):
//
//   Fit                 (the default) the whole reference rectangle fits in the window: the scale
//                       is the smaller of width/reference width and height/reference height, and
//                       the canvas grows along the other axis. A layout made for the reference
//                       then never leaves the window, in portrait or landscape; elements pinned
//                       to the canvas's edges spread out with them, centred ones stay in the
//                       middle at their proportions.
//   MatchWidthOrHeight  blends "fit the width" and "fit the height" by `matchWidthOrHeight`
//                       (0 = width, 1 = height, 0.5 = the geometric mean); on an aspect far from
//                       the reference it crops the reference along one axis.
//
// `isLandscape()` (the canvas wider than tall) lets a layout choose a variant, and an
// OrientationScale on an element resizes it per orientation during the layout pass.
//
// `landscapeReference`, when set, is the reference a landscape window scales against instead
// (for a portrait reference, usually the same turned on its side, 1920x1080): a canvas unit then
// covers as many window pixels on a phone held either way, so a control a finger can press in
// portrait stays one in landscape, and the layout gets the width the window gives. The layout
// under such a canvas has a landscape arrangement of its own (the canvas is short there).
//
// How the interface is drawn: every UI object is on layer Layers::UI, and one shared "UI Camera"
// (created on demand, kept across scene loads) draws only that layer, above the world cameras
// (depth 100). Its world units are window pixels with the origin at the window centre, y up
// ("UI world space"); a canvas is a root object whose Transform sits at that origin, scaled by
// the canvas scale factor, so canvas units become pixels. Graphics are Renderers: each takes its
// canvas's sortingOrder and the render system keeps hierarchy order within it, so later siblings
// draw on top and canvases stack by sortingOrder (popups above the HUD). Graphics draw only for
// the UI camera, so a world camera whose culling mask includes the UI layer does not draw them twice.
//
// The layout pass (RectTransforms -> Transforms) runs in the canvas's LateUpdate, and on demand
// through ForceUpdateCanvases (the event system calls it before hit tests). Canvases are root
// objects; a Canvas below another one acts as a plain container of the outer canvas.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Camera;
class RectTransform;

enum class CanvasScaleMode { Fit, MatchWidthOrHeight };

class Canvas : public Component {
  public:
    Vec2 referenceResolution{1080, 1920};
    Vec2 landscapeReference{0, 0};  // zero: referenceResolution in landscape too
    CanvasScaleMode scaleMode = CanvasScaleMode::Fit;
    float matchWidthOrHeight = 0.5f;  // MatchWidthOrHeight only
    int sortingOrder = 0;

    // Window pixels per canvas unit, and the canvas size in canvas units, for the current window.
    float scaleFactor() const;
    Vec2 size() const;
    bool isLandscape() const;
    // The reference the current window scales against.
    Vec2 reference() const;
    RectTransform* rectTransform();

    // Lays out this canvas's subtree now.
    void UpdateLayout();
    // Lays out every enabled canvas.
    static void ForceUpdateCanvases();
    // Enabled root canvases from bottom to top (sortingOrder, then hierarchy order).
    static std::vector<Canvas*> Ordered();
    // The camera that draws the interface (made if missing).
    static Camera* uiCamera();
    static constexpr float kCameraDepth = 100;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
};

// The outermost canvas above (or on) `object`, or null.
Canvas* RootCanvasOf(const class GameObject* object);

// Whether interface object `a` is drawn above `b`: its root canvas stacks higher (sortingOrder,
// then hierarchy order), or within one canvas it comes later in hierarchy order (a later sibling,
// or a child above its parent). What a player sees on top, whatever order things were made in.
bool UiDrawnAbove(const GameObject* a, const GameObject* b);

// UI world space <-> window pixels.
Vec2 UiWorldToScreen(Vec2 world);
Vec2 UiScreenToWorld(Vec2 screen);
Mat3 UiWorldToScreenMatrix();

}  // namespace engine
