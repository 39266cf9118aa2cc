/*
 * Answers each question by walking from the object to its root through one shared helper that
 * visits the enabled groups; with no group, or a null object, the answers keep their starting
 * values of 1 and true.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {
namespace {
template <class F>
void ForEachGroup(const GameObject* object, F&& fn) {
    for (const Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
        for (auto& c : t->gameObject()->components())
            if (auto* g = dynamic_cast<const CanvasGroup*>(c.get()); g && g->enabled() && !g->isDestroying())
                fn(*g);
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject* object) {
    float a = 1;
    // Each alpha is clamped before it is multiplied in, so groups of 0.5 and 2 give 0.5, not 1.
    ForEachGroup(object, [&](const CanvasGroup& g) { a *= Clamp01(g.alpha); });
    return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    bool ok = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { ok = ok && g.interactable; });
    return ok;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* object) {
    bool ok = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { ok = ok && g.blocksRaycasts; });
    return ok;
}

}  // namespace engine
