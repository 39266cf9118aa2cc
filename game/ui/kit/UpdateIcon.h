#pragma once
// Shows one icon while a toggle is on and another while it is off, following every change
// while active.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class GameObject;
class Toggle;
}  // namespace engine

class UpdateIcon : public engine::Component {
  public:
    engine::Ref<engine::Toggle> toggle;
    engine::Ref<engine::GameObject> IconSelected;
    engine::Ref<engine::GameObject> IconUnselected;

    void Show(bool on);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::ListenerId listener_ = 0;
};
