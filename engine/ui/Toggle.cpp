/*
 * Stores a toggle's state and lets its group hold the others off. Clicks and code both go through
 * SetIsOn(), which shows the graphic, has the group turn the rest off through their own SetIsOn(),
 * and raises the toggle's own event last.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Toggle::IsInteractable() const {
    return interactable && CanvasGroup::AllowsInteraction(gameObject());
}

void Toggle::SetIsOn(bool on, bool notify) {
    if (on == isOn_) return;
    isOn_ = on;
    ShowGraphic();
    if (on && group_) group_->TurnedOn(this);
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group_.Get()) old->Remove(this);
    group_ = g;
    if (g) {
        g->Add(this);
        // A toggle that joins while on wins over the one already on in the group.
        if (isOn_) g->TurnedOn(this);
    }
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    // In a group that keeps one toggle on, clicking the one that is on changes nothing.
    if (isOn_ && group_ && !group_->allowSwitchOff) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    ShowGraphic();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.Get()) g->Remove(this);
}

void Toggle::ShowGraphic() {
    if (GameObject* g = graphic.Get()) g->SetActive(isOn_);
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (auto& r : toggles_)
        if (Toggle* t = r.Get(); t && t->isOn()) return t;
    return nullptr;
}

void ToggleGroup::Add(Toggle* t) {
    if (std::find(toggles_.begin(), toggles_.end(), Ref<Toggle>(t)) == toggles_.end())
        toggles_.emplace_back(t);
}

void ToggleGroup::Remove(Toggle* t) {
    Ref<Toggle> r(t);
    toggles_.erase(std::remove(toggles_.begin(), toggles_.end(), r), toggles_.end());
}

void ToggleGroup::TurnedOn(Toggle* on) {
    // Iterates over a copy because listeners run inside the loop and may change the group's
    // membership. The toggles turned off here notify even when the caller passed notify as false.
    auto list = toggles_;
    for (auto& r : list)
        if (Toggle* t = r.Get(); t && t != on && t->isOn()) t->SetIsOn(false, true);
}

}  // namespace engine
