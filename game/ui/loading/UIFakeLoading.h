#pragma once
// The service root's waiting screen: a bar that fills towards 90 % while it waits, second by
// second, for an app-open ad (or for the remote switch that says to show one at once); then it
// shows the ad, fills the rest of the way and goes. The game's own flows never open it.
//
// The ad layer plugs in through `isAppOpenReady` / `showAppOpen`; without them no ad is ready
// and the screen simply runs out its seconds.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {
class UIImage;
}

class UIFakeLoading : public engine::Component {
  public:
    using Action = std::function<void()>;

    engine::Ref<engine::UIImage> imgBar;  // a filled image
    int timeLoading = 6;                  // seconds
    engine::Ease easeLoading = engine::Ease::Linear;
    Action actionEnd;
    engine::Tween tweener;

    std::function<bool()> isAppOpenReady;
    Action showAppOpen;

    void Show(Action actionStart, Action actionEnd);
    // Bar empty, screen up, nothing running.
    void ShowNotHide();
    // Fills the bar over `timeLoading` seconds, then closes.
    void Hide();
    void SetTime(int seconds) { timeLoading = seconds; }

    static constexpr float kBarWait = 0.9f;  // how far the bar fills while waiting

    // The template the service root makes its screen from (SDKQXManager::GetUIFakeLoading): a
    // canvas of its own with the bar and a "Loading" label, hidden, the app-open hooks wired to
    // the service root's ad layer.
    static constexpr const char* kTemplatePath = "UI/UI Fake Loading";
    static void RegisterPrefab();
    // The service root's screen (made on first use), or null without a service root.
    static UIFakeLoading* FromServiceRoot();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Routine WaitForAd();
    void SetFill(float fill);
    float Fill() const;
    void FillToEnd();
};
