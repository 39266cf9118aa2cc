#pragma once
// A horizontal value control (left = minValue). A press on it jumps the value to the pointer and
// a drag follows it; `fillRect` (its right anchor) and `handleRect` (its anchors) show the value.
// It takes drags in every direction, so it keeps working inside a scroll list.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

class Slider : public Component, public IPointerDownHandler, public IDragHandler {
  public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    // Clamped to the range (rounded with wholeNumbers); raises onValueChanged when it changes.
    void SetValue(float v, bool notify = true);
    float normalizedValue() const;
    void SetNormalizedValue(float n, bool notify = true);
    bool IsInteractable() const;

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

  protected:
    void OnEnable() override { UpdateVisuals(); }

  private:
    void SetFromPointer(Vec2 screen);
    void UpdateVisuals();
    float value_ = 0;
};

}  // namespace engine
