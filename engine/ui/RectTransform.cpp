/*
 * Works out an element's rectangle from its anchors and its parent's rectangle, and converts
 * between that rectangle, UI world space and window pixels. rect() climbs through the parents on
 * each call, so a changed anchor affects sizes at once, while the Transform moves only when
 * ApplyLayout runs.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Layers.h"
#include "engine/ui/Canvas.h"

namespace engine {

void RectTransform::Awake() {
    gameObject()->layer = Layers::UI;
}

Rect RectTransform::ParentRect() const {
    Transform* parent = transform().parent();
    if (!parent) return {};
    if (auto* prt = parent->gameObject()->GetComponent<RectTransform>()) return prt->rect();
    return {};
}

Rect RectTransform::RectIn(const Rect& p) const {
    // With a parent 400 wide, anchors 0 to 1 and sizeDelta.x -20, the width is 380; a pivot of 0.5
    // puts the left edge at -190.
    float w = p.w * (anchorMax.x - anchorMin.x) + sizeDelta.x;
    float h = p.h * (anchorMax.y - anchorMin.y) + sizeDelta.y;
    return {-pivot.x * w, -pivot.y * h, w, h};
}

Vec2 RectTransform::LocalPositionIn(const Rect& p) const {
    Vec2 ref{Lerp(anchorMin.x, anchorMax.x, pivot.x), Lerp(anchorMin.y, anchorMax.y, pivot.y)};
    return Vec2{p.x + p.w * ref.x, p.y + p.h * ref.y} + anchoredPosition;
}

void RectTransform::ApplyLayout(const Rect& parentRect) {
    Transform& t = transform();
    // If the last pass set x to 50 and a tween moved it to 70, anchoredPosition gains 20 and the
    // move survives. On the first pass there is nothing to compare with, so the starting
    // localPosition is overwritten.
    if (driven_ && !(t.localPosition == drivenPosition_))
        anchoredPosition += t.localPosition - drivenPosition_;
    Vec2 pos = LocalPositionIn(parentRect);
    t.localPosition = pos;
    drivenPosition_ = pos;
    driven_ = true;
}

void RectTransform::Stretch(float inset) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    anchoredPosition = {};
    sizeDelta = {-2 * inset, -2 * inset};
}

void RectTransform::GetWorldCorners(Vec2 out[4]) const {
    Rect r = rect();
    Mat3 m = transform().LocalToWorld();
    out[0] = m.Apply({r.x, r.y});
    out[1] = m.Apply({r.x, r.yMax()});
    out[2] = m.Apply({r.xMax(), r.yMax()});
    out[3] = m.Apply({r.xMax(), r.y});
}

Rect RectTransform::ScreenRect() const {
    Vec2 c[4];
    GetWorldCorners(c);
    // Rotation, or a y axis that runs the other way, can make any corner the extreme one, so all
    // four are compared.
    Vec2 lo = UiWorldToScreen(c[0]), hi = lo;
    for (int i = 1; i < 4; ++i) {
        Vec2 s = UiWorldToScreen(c[i]);
        lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
        hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool RectTransform::ScreenToLocal(Vec2 screen, Vec2& local) const {
    Mat3 m = transform().LocalToWorld();
    // A matrix flattened by zero scale has no inverse; `local` is then left untouched.
    if (std::abs(m.Determinant()) < 1e-12f) return false;
    local = m.Inverse().Apply(UiScreenToWorld(screen));
    return true;
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
    Vec2 local;
    return ScreenToLocal(screen, local) && rect().Contains(local);
}

}  // namespace engine
