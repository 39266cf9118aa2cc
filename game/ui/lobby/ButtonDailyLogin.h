#pragma once
// The lobby top bar's daily-login button ("Button Daily Login"): opens the login calendar,
// shows its notification dot ("Noti") while some day is reached and unclaimed, and hides itself
// once the cycle day is 9 or more. It refreshes when it becomes active and after every claim
// (GameManager::EV_CLAIM_DAILY_LOGIN).
//
// The lobby makes it with MakeDailyLoginButton under its top bar and calls OpenDailyLoginIfDue
// each time it becomes active.

#include "engine/core/Component.h"
#include "engine/core/Signal.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

class ButtonDailyLogin : public engine::Component {
  public:
    static constexpr const char* kObjectName = "Button Daily Login";
    static constexpr int kHideFromDay = 9;

    engine::Button* button = nullptr;
    engine::GameObject* objectNoti = nullptr;
    engine::GameObject* content = nullptr;  // the visible part: hidden as a whole

    void LoadData();
    void Click();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::SignalHandle claimHandle_;
    bool subscribed_ = false;
};

// The button, 150 canvas units square, centred in `parent`.
engine::GameObject* MakeDailyLoginButton(engine::Transform* parent);

// Opens the login calendar in the lobby when a day waits and the tutorial is done. Returns
// whether it opened (when it did not, the lobby asks for its other first-visit popups).
bool OpenDailyLoginIfDue();
