#pragma once
// The more-keys popup ("Popup/UI Popup More key"): a level costs more keys than the player has.
// It offers a rewarded video for `QUANTITY_KEY_SHOW_ADS_VIDEO` keys (no reward popup: the keys
// fly from this popup to the key counter; the level still needs a new tap to open) and the way to the mini
// shop's keys.
//
// Object layout (RegisterPrefab): "UI Popup More key" (backdrop and "Panel" with "Title",
// "Button Close", "Message", "Have", "Button Video Key" and "Button Shop").

#include "engine/core/Signal.h"
#include "game/ui/kit/UIBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class UIPopupMoreKey : public UIBase {
  public:
    static constexpr const char* kPath = "Popup/UI Popup More key";
    static constexpr const char* kObjectName = "UI Popup More key";

    engine::Text* txtHave = nullptr;
    engine::Button* buttonVideo = nullptr;
    engine::Button* buttonShop = nullptr;

    void Show() override;
    // The video button.
    void ShowAds();
    // The shop button: the lobby's mini shop at its key area, then this popup closes.
    void GotoShopKey();

    static void RegisterPrefab();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void RefreshHave();
    engine::SignalHandle keyHandle_;
};
