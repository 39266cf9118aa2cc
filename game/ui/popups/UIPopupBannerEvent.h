#pragma once
// The seasonal event's banner ("Popup/UI Popup Event Banner"), opened in the lobby once per run
// while the event is on: the season's banner art, the time left ("Remaining: 3d:4h", refreshed
// every second) and "Button Go", which brings the collection page (where the event maps are)
// into view. It closes itself when the event ends.

#include "engine/core/Signal.h"
#include "game/ui/kit/UIBase.h"

namespace engine {
class Button;
class Text;
class UIImage;
}  // namespace engine

class EventGameController;

class UIPopupBannerEvent : public UIBase {
  public:
    static constexpr const char* kPath = "Popup/UI Popup Event Banner";
    static constexpr const char* kObjectName = "UI Popup Event Banner";

    engine::UIImage* Banner = nullptr;
    engine::Text* timerCount = nullptr;
    engine::Button* buttonGo = nullptr;
    bool initTime = false;

    void Show() override;
    void LoadBanner();
    void CountDownTime();
    void SelectModeCollect();

    static void RegisterPrefab();

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Listen();
    void StopListening();
    engine::SignalHandle tickHandle_, closeHandle_;
    EventGameController* listened_ = nullptr;
};
