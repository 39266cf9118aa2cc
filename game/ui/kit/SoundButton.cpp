/*
 * Listens to the control on its own object only while enabled: OnEnable adds one listener and
 * OnDisable takes the same one away, so repeated activation never doubles the sound. A button is
 * preferred, and a toggle is looked for only when there is none.
 */
#include "game/ui/kit/SoundButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/ui/sound/SoundManager.h"

void SoundButton::Play() {
    if (SoundManager* sound = SoundManager::Instance) sound->PlaySoundButton();
}

void SoundButton::OnEnable() {
    // The lookup happens on the first activation only; a control added to the object later is not
    // found.
    if (!initCheck) {
        initCheck = true;
        thisButton = gameObject()->GetComponent<engine::Button>();
        if (!thisButton) thisToggle = gameObject()->GetComponent<engine::Toggle>();
    }
    if (engine::Button* button = thisButton.Get())
        listener_ = button->onClick.AddListener([] { Play(); });
    else if (engine::Toggle* toggle = thisToggle.Get())
        listener_ = toggle->onValueChanged.AddListener([](bool on) {
            if (on) Play();
        });
}

void SoundButton::OnDisable() {
    // Zero means no listener was added, as when the object has neither control.
    if (listener_ == 0) return;
    if (engine::Button* button = thisButton.Get())
        button->onClick.RemoveListener(listener_);
    else if (engine::Toggle* toggle = thisToggle.Get())
        toggle->onValueChanged.RemoveListener(listener_);
    listener_ = 0;
}
