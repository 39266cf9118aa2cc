/*
 * Measures how much of the window the HUD leaves free. HudInsets walks the object tree for the
 * rectangles of controls that take presses, then passes them with the window size to ClearInsets,
 * which searches for the biggest empty rectangle and returns its distances from the edges.
 * ClearScreenRect turns such distances back into a rectangle. Nothing is kept between calls, so a
 * result holds only for the layout it was read from.
 */
#include "game/play/ViewInsets.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

using engine::Rect;
using engine::Vec2;

namespace {

// Sorted, without repeats.
std::vector<float> Unique(std::vector<float> v) {
    std::sort(v.begin(), v.end());
    // std::unique drops only neighbouring repeats, so the sort has to come first.
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
}

}  // namespace

ScreenInsets ClearInsets(Vec2 screen, const std::vector<Rect>& covered) {
    const float W = screen.x, H = screen.y;
    if (W <= 0 || H <= 0) return {};
    std::vector<Rect> rects;
    for (const Rect& r : covered) {
        // Clipping keeps candidate edges inside the window; a control wholly outside ends with x1
        // <= x0 or y1 <= y0 and is dropped.
        const float x0 = std::max(r.x, 0.0f), y0 = std::max(r.y, 0.0f);
        const float x1 = std::min(r.xMax(), W), y1 = std::min(r.yMax(), H);
        if (x1 > x0 && y1 > y0) rects.push_back({x0, y0, x1 - x0, y1 - y0});
    }
    // A largest empty rectangle has each side on the window's edge or on a control's edge.
    std::vector<float> lefts{0}, rights{W}, tops{0}, bottoms{H};
    for (const Rect& r : rects) {
        lefts.push_back(r.xMax());
        rights.push_back(r.x);
        tops.push_back(r.yMax());
        bottoms.push_back(r.y);
    }
    lefts = Unique(lefts);
    tops = Unique(tops);
    rights = Unique(rights);
    bottoms = Unique(bottoms);
    // Right and bottom edges run from far to near, so big candidates come early and the area test
    // spares later ones the overlap check.
    std::reverse(rights.begin(), rights.end());
    std::reverse(bottoms.begin(), bottoms.end());

    float bestArea = 0;
    ScreenInsets best;
    for (float l : lefts)
        for (float t : tops)
            for (float r : rights) {
                if (r <= l) continue;
                for (float b : bottoms) {
                    if (b <= t) continue;
                    const float area = (r - l) * (b - t);
                    if (area <= bestArea) continue;
                    const Rect candidate{l, t, r - l, b - t};
                    const bool clear = std::none_of(rects.begin(), rects.end(),
                                                    [&](const Rect& c) { return c.Overlaps(candidate); });
                    if (!clear) continue;
                    bestArea = area;
                    // In a 100 by 50 window with a bar over the lowest 10 pixels, b = 50 overlaps
                    // and b = 40 is clear, giving a bottom inset of 10 and zeros elsewhere. If no
                    // candidate is clear, all insets stay zero.
                    best = {l, W - r, t, H - b};
                }
            }
    return best;
}

Rect ClearScreenRect(Vec2 screen, const ScreenInsets& insets) {
    return {insets.left, insets.top, std::max(0.0f, screen.x - insets.left - insets.right),
            std::max(0.0f, screen.y - insets.top - insets.bottom)};
}

namespace {

void CollectControls(const engine::GameObject& object, Vec2 screen, std::vector<Rect>& out) {
    if (!object.activeInHierarchy()) return;
    for (const auto& c : object.components()) {
        if (auto* group = dynamic_cast<const engine::CanvasGroup*>(c.get());
            group && group->enabled() && !group->blocksRaycasts)
            return;
    }
    for (const auto& c : object.components()) {
        auto* graphic = dynamic_cast<engine::Graphic*>(c.get());
        if (!graphic || !graphic->isActiveAndEnabled() || !graphic->raycastTarget) continue;
        const auto* rt = object.GetComponent<engine::RectTransform>();
        if (!rt) continue;
        const Rect r = rt->ScreenRect();
        // Counting such a control would rule out the middle of the window; its children are still
        // visited below.
        if (r.Contains({screen.x / 2, screen.y / 2})) continue;
        out.push_back(r);
    }
    for (const engine::Transform* child : object.transform().children())
        CollectControls(*child->gameObject(), screen, out);
}

Vec2 WindowSize() {
    return {static_cast<float>(engine::Camera::screenWidth()),
            static_cast<float>(engine::Camera::screenHeight())};
}

}  // namespace

std::vector<Rect> HudControlRects(const engine::GameObject& hudRoot) {
    std::vector<Rect> out;
    CollectControls(hudRoot, WindowSize(), out);
    return out;
}

ScreenInsets HudInsets(const engine::GameObject& hudRoot) {
    return ClearInsets(WindowSize(), HudControlRects(hudRoot));
}
