/*
 * Pointer events just set or clear a held flag, and Update turns that flag into a gradual scale
 * change on the Transform, so the feedback goes on easing after the event is over.
 */
#include "engine/ui/Button.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Button::IsInteractable() const {
    return interactable && CanvasGroup::AllowsInteraction(gameObject());
}

void Button::Click() {
    if (IsInteractable() && isActiveAndEnabled()) onClick.Invoke();
}

void Button::OnPointerDown(PointerEventData&) {
    held_ = IsInteractable();
}
void Button::OnPointerUp(PointerEventData&) {
    held_ = false;
}
void Button::OnPointerClick(PointerEventData&) {
    Click();
}

void Button::ApplyScale(float factor) {
    if (factor <= 0 || factor_ <= 0) return;
    Vec2& s = transform().localScale;
    // Scaling by the ratio swaps the old feedback for the new one and keeps the element's own
    // scale: at localScale 2 and factor_ 1, a factor of 0.94 gives 1.88, and going back to 1 gives
    // 2 again.
    s = s * (factor / factor_);
    factor_ = factor;
}

void Button::Update() {
    float target = held_ ? pressScale : 1.0f;
    if (factor_ == target) return;
    // Eases there in about a tenth of a second, on unscaled time so paused games still respond.
    float k = 1 - std::exp(-Time::unscaledDeltaTime() * 30);
    float next = Lerp(factor_, target, k);
    if (std::abs(next - target) < 0.002f) next = target;
    ApplyScale(next);
}

void Button::OnDisable() {
    held_ = false;
    ApplyScale(1);
}

}  // namespace engine
