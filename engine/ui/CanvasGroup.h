#pragma once
// Settings for a whole subtree of the interface: an alpha multiplier (fading a popup in and out),
// whether its controls react (`interactable`) and whether its graphics catch presses at all
// (`blocksRaycasts`; off lets presses fall through to what lies below). Nested groups multiply.

#include "engine/core/Component.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component {
  public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    // The product of the enabled groups' alphas on `object` and above it.
    static float EffectiveAlpha(const GameObject* object);
    // False if an enabled group on or above `object` is not interactable.
    static bool AllowsInteraction(const GameObject* object);
    // False if an enabled group on or above `object` lets presses through.
    static bool AllowsRaycasts(const GameObject* object);
};

}  // namespace engine
