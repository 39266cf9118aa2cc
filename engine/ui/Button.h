#pragma once
// A pressable element: onClick fires when a press is released over the same button. It shrinks
// a little while held (`pressScale`, 1 for none). A button that is not interactable (itself, or
// through a CanvasGroup) still takes the press, so it does not fall through, but does not click.

#include "engine/core/Component.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
  public:
    UiEvent<> onClick;
    bool interactable = true;
    float pressScale = 0.94f;

    bool IsInteractable() const;
    bool isHeld() const { return held_; }
    // Clicks the button as a player would (if interactable).
    void Click();

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;

  protected:
    void Update() override;
    void OnDisable() override;

  private:
    void ApplyScale(float factor);
    bool held_ = false;
    float factor_ = 1;  // the press feedback currently applied to the Transform's scale
};

}  // namespace engine
