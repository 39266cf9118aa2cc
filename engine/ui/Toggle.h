#pragma once
// An on/off switch: a click flips isOn and raises onValueChanged. `graphic` (a checkmark) is
// shown while on. Toggles in one ToggleGroup are exclusive: turning one on turns the others off,
// and unless the group allows switching off, clicking the one that is on keeps it on.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class GameObject;
class ToggleGroup;

class Toggle : public Component, public IPointerClickHandler {
  public:
    UiEvent<bool> onValueChanged;
    bool interactable = true;
    Ref<GameObject> graphic;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on, bool notify = true);
    void SetGroup(ToggleGroup* group);
    ToggleGroup* group() const { return group_.Get(); }
    bool IsInteractable() const;

    void OnPointerClick(PointerEventData& e) override;

  protected:
    void OnEnable() override;
    void OnDestroy() override;

  private:
    void ShowGraphic();
    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

class ToggleGroup : public Component {
  public:
    bool allowSwitchOff = false;
    Toggle* ActiveToggle() const;
    const std::vector<Ref<Toggle>>& toggles() const { return toggles_; }

  private:
    friend class Toggle;
    void Add(Toggle* t);
    void Remove(Toggle* t);
    void TurnedOn(Toggle* t);
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
