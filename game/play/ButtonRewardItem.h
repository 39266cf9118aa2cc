#pragma once
// The HUD's find-item quest button: opens the quest popup, shows a dot while the quest has a
// reward to claim, points at itself once the first time there is one, and after many presses in
// a row reveals the developer controls (and sets the root's tester flag).
//
// Scene fields: button, objectNoti, objectHack, handleTut.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "game/core/PrefKeys.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class ButtonRewardItem : public engine::Component {
  public:
    static constexpr const char* PREF_SHOW_TUT = PrefKeys::SHOW_TUT_REWARD_POPUP;
    static constexpr int kPressesForDeveloper = 12;

    // Whether the daily quest has something to claim; the quest plugs itself in here.
    static inline std::function<bool()> NotiButtonDaily;

    engine::Button* button = nullptr;
    engine::GameObject* objectNoti = nullptr;
    engine::GameObject* objectHack = nullptr;
    engine::GameObject* handleTut = nullptr;
    bool initCheck = false;
    int countHack = 0;

    void LoadData();
    void ShowTut();
    void ResetCount();
    void ClickShowPopupReward();

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Unsubscribe();
    static bool HasReward();

    engine::SignalHandle findHandle_, claimHandle_;
};
