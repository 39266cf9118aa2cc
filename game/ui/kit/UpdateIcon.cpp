/*
 * Sets two icons to opposite states from a toggle: enabling applies its current value and then
 * listens for changes, and disabling removes that listener, with id 0 meaning that none is held.
 */
#include "game/ui/kit/UpdateIcon.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"

void UpdateIcon::Show(bool on) {
    if (engine::GameObject* icon = IconSelected.Get()) icon->SetActive(on);
    if (engine::GameObject* icon = IconUnselected.Get()) icon->SetActive(!on);
}

void UpdateIcon::OnEnable() {
    engine::Toggle* t = toggle.Get();
    if (!t) return;
    Show(t->isOn());
    listener_ = t->onValueChanged.AddListener([this](bool on) { Show(on); });
}

void UpdateIcon::OnDisable() {
    if (engine::Toggle* t = toggle.Get(); t && listener_) t->onValueChanged.RemoveListener(listener_);
    listener_ = 0;
}
