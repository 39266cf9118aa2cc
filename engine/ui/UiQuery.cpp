/*
 * Creates UI objects and answers where they are and whether they show. UiIsVisible() rules out
 * inactive, faded and unlaid elements first, then compares the rect from UiScreenRect() with the
 * window cut down by the masks.
 */
#include "engine/ui/UiQuery.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Layers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

GameObject* CreateUiObject(std::string name, Transform* parent) {
    GameObject* go = GameObject::Create(std::move(name), parent);
    go->layer = Layers::UI;
    go->AddComponent<RectTransform>();
    return go;
}

std::optional<Rect> UiScreenRect(GameObject* object) {
    if (!object) return std::nullopt;
    auto* rt = object->GetComponent<RectTransform>();
    if (!rt) return std::nullopt;
    // Lays the canvas out first so the rect reflects the current window; under a disabled canvas
    // the rect is returned as it stands.
    if (Canvas* c = RootCanvasOf(object); c && c->isActiveAndEnabled()) c->UpdateLayout();
    return rt->ScreenRect();
}

bool UiIsVisible(GameObject* object) {
    if (!object || !object->activeInHierarchy() || object->isDestroying()) return false;
    Canvas* canvas = RootCanvasOf(object);
    if (!canvas || !canvas->isActiveAndEnabled()) return false;
    if (CanvasGroup::EffectiveAlpha(object) <= 0) return false;
    std::optional<Rect> r = UiScreenRect(object);
    if (!r) return false;
    Vec2 scale = object->transform().lossyScale();
    // Must come before the zero-size case at the end, where an element scaled to nothing could
    // pass as an anchor point.
    if (std::abs(scale.x) < 1e-6f || std::abs(scale.y) < 1e-6f) return false;

    Rect area{0, 0, static_cast<float>(Camera::screenWidth()), static_cast<float>(Camera::screenHeight())};
    Rect clip;
    if (Mask::ClipRectFor(object, clip)) area = Intersect(area, clip);
    if (area.w <= 0 || area.h <= 0) return false;
    // An element at x 790, 100 wide, in a window 800 wide still counts: 10 pixels show.
    if (r->w > 0 && r->h > 0) {
        Rect seen = Intersect(*r, area);
        return seen.w > 0 && seen.h > 0;
    }
    return area.Contains(r->center());  // a zero-size anchor point
}

}  // namespace engine
