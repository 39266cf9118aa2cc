/*
 * Turns pointer positions into a value and the value into anchor positions. Pointer input passes
 * through SetFromPointer and SetNormalizedValue to SetValue, which is also the entry for code.
 * Only the pointer path checks IsInteractable, so code can still set a disabled slider.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool Slider::IsInteractable() const {
    return interactable && CanvasGroup::AllowsInteraction(gameObject());
}

void Slider::SetValue(float v, bool notify) {
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    // NaN and infinity would slip through or distort the clamp, so they become the lower bound.
    if (!std::isfinite(v)) v = lo;
    v = Clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    if (v == value_) {
        // The range may have changed although the value didn't, so the visuals are still
        // refreshed, without an event.
        UpdateVisuals();
        return;
    }
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(v);
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0;
    // Also works for a reversed range: from 10 down to 0, a value of 8 gives 0.2.
    return Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float n, bool notify) {
    SetValue(Lerp(minValue, maxValue, Clamp01(n)), notify);
}

void Slider::OnPointerDown(PointerEventData& e) {
    SetFromPointer(e.position);
}
void Slider::OnDrag(PointerEventData& e) {
    SetFromPointer(e.position);
}

void Slider::SetFromPointer(Vec2 screen) {
    if (!IsInteractable()) return;
    auto* rt = gameObject()->GetComponent<RectTransform>();
    Vec2 local;
    if (!rt || !rt->ScreenToLocal(screen, local)) return;
    Rect r = rt->rect();
    if (r.w <= 0) return;
    // Subtracting the left edge makes the fraction independent of the pivot; a drag past either
    // end is clamped.
    SetNormalizedValue((local.x - r.x) / r.w);
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    if (RectTransform* fill = fillRect.Get()) fill->anchorMax.x = n;
    if (RectTransform* handle = handleRect.Get()) handle->anchorMin.x = handle->anchorMax.x = n;
}

}  // namespace engine
