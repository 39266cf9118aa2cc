#pragma once
// The challenge's hearts in the play HUD ("Hearts" with "Heart 0".."Heart 2"): `UpdateUI` shows
// as many of `lstIconHeart` as the play scene has lives left and gives `scaleObj` a short pulse.
// The pulse dies when the display is hidden or destroyed.

#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class ControllerTurnHeartUI : public engine::Component {
  public:
    std::vector<engine::GameObject*> lstIconHeart;
    engine::Transform* scaleObj = nullptr;

    // Shows `hearts` hearts (a negative count changes nothing) and pulses.
    void UpdateUI(int hearts);
    // The same with the play scene's count.
    void UpdateUI();

  protected:
    void OnDisable() override;

  private:
    engine::Sequence tween_;
};
