#pragma once
// Gives a button or a toggle its click sound: a press of the button, or the toggle turning on,
// plays the button sound of the sound manager. Put it on the control's object.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine

class SoundButton : public engine::Component {
  public:
    engine::Ref<engine::Button> thisButton;
    engine::Ref<engine::Toggle> thisToggle;
    bool initCheck = false;  // the control has been looked for

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    static void Play();
    engine::ListenerId listener_ = 0;
};
