/*
 * Does the part of drawing that all graphics share: Draw decides whether anything shows, works out
 * the tint and the clip, and leaves the shape to the subclass through DrawGraphic. The cases with
 * nothing to show return before the device is touched, so a clip that was set is cleared again at
 * the end.
 */
#include "engine/ui/Graphic.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Layers.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::Awake() {
    gameObject()->layer = Layers::UI;
    rectTransform();
}

RectTransform* Graphic::rectTransform() {
    return gameObject()->GetOrAddComponent<RectTransform>();
}

Canvas* Graphic::canvas() const {
    return RootCanvasOf(gameObject());
}

float Graphic::EffectiveAlpha() const {
    return Clamp01(color.a) * CanvasGroup::EffectiveAlpha(gameObject());
}

bool Graphic::HitTest(Vec2 screen) {
    return rectTransform()->ContainsScreenPoint(screen);
}

bool Graphic::WorldBounds(Rect& out) const {
    auto* rt = gameObject()->GetComponent<RectTransform>();
    if (!rt) return false;
    out = TransformedBounds(transform().LocalToWorld(), rt->rect());
    return true;
}

void Graphic::Draw(RenderContext& ctx) {
    if (&ctx.camera != Canvas::uiCamera()) return;
    Canvas* c = canvas();
    if (!c || !c->isActiveAndEnabled()) return;
    Color tint = color;
    tint.a = EffectiveAlpha();
    if (tint.a <= 0) return;

    Rect clip;
    bool clipped = Mask::ClipRectFor(gameObject(), clip);
    if (clipped) {
        // The edges are rounded, not the width, so clips that share an edge meet on the same
        // pixel: x 10.4 and width 5.2 run from 10 to 16, 6 pixels wide.
        int x0 = static_cast<int>(std::lround(clip.x)), y0 = static_cast<int>(std::lround(clip.y));
        int x1 = static_cast<int>(std::lround(clip.xMax())), y1 = static_cast<int>(std::lround(clip.yMax()));
        if (x1 <= x0 || y1 <= y0) return;
        RectI r{x0, y0, x1 - x0, y1 - y0};
        ctx.device.SetClipRect(&r);
    }
    // The right-hand matrix applies first: local units to UI world space, then to window pixels.
    DrawGraphic(ctx.device, UiWorldToScreenMatrix() * transform().LocalToWorld(), tint);
    if (clipped) ctx.device.SetClipRect(nullptr);
}

}  // namespace engine
