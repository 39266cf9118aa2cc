#pragma once
// The notification dots of the lobby's shop button: shown while the day still has free-key
// offers left (FreeKeyAllowance), hidden once they are used up. Refreshed when the lobby shows
// (`InitIcon`) and, while active, on every claim (`GameManager::EV_VIEW_ADS_KEY`).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"

namespace engine {
class GameObject;
}

class IconShopController : public engine::Component {
  public:
    std::vector<engine::GameObject*> listNoti;  // the dots (children of the button)
    bool isNoti = false;
    bool initCheck = false;  // subscribed

    void InitIcon();

    // Puts a dot ("Noti") at the top-right corner of `button` and the controller on it.
    static IconShopController* Attach(engine::GameObject* button);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::SignalHandle handle_;
};
