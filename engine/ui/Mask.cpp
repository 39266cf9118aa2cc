/*
 * One helper walks from the object to its root and passes on the RectTransform of each enabled
 * mask, and the two queries fold these into a clip rectangle or a yes or no.
 */
#include "engine/ui/Mask.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
template <class F>
void ForEachMask(const GameObject* object, F&& fn) {
    for (const Transform* t = object ? &object->transform() : nullptr; t; t = t->parent()) {
        const GameObject* go = t->gameObject();
        auto* m = go->GetComponent<Mask>();
        if (!m || !m->enabled()) continue;
        if (auto* rt = go->GetComponent<RectTransform>()) fn(*rt);
    }
}
}  // namespace

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // Rectangles that lie apart would give a negative size, which is held at 0: spans 0 to 10 and
    // 20 to 30 give x 20 and width 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool Mask::ClipRectFor(const GameObject* object, Rect& clip) {
    bool any = false;
    ForEachMask(object, [&](const RectTransform& rt) {
        Rect r = rt.ScreenRect();
        // The first mask replaces whatever the caller had in clip; with no mask it is left
        // untouched.
        clip = any ? Intersect(clip, r) : r;
        any = true;
    });
    return any;
}

bool Mask::PassesMasks(const GameObject* object, Vec2 screen) {
    bool inside = true;
    ForEachMask(object, [&](const RectTransform& rt) { inside = inside && rt.ContainsScreenPoint(screen); });
    return inside;
}

}  // namespace engine
