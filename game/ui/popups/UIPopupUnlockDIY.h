#pragma once
// The popup that sells a DIY background for gems, registered as "Popup/UI Popup Unlock Map DIY":
// the background's picture, "-<price>" and "Unlock item <name> with <price> gems?" (the name in
// the shown language, following a change while open), and "Button
// Buy". Buying with enough gems takes them and marks the background bought in one store
// transaction (the lobby's button drops its lock at once); with too few nothing changes and the
// player is taken to the gems (the mini shop). Either way the popup closes. A price of 0 unlocks
// for free.
//
// Object layout (RegisterPrefab): "UI Popup Unlock Map DIY" (backdrop, "Panel" with "Title",
// "Icon Map", "Price" with its gem icon, "Price Desc", "Button Buy" and "Button Close").

#include "engine/core/Signal.h"
#include "game/levels/DataItemDIY.h"
#include "game/ui/kit/UIBase.h"

namespace engine {
class Button;
class Text;
class UIImage;
}  // namespace engine

class UIPopupUnlockDIY : public UIBase {
  public:
    static constexpr const char* kPath = "Popup/UI Popup Unlock Map DIY";
    static constexpr const char* kObjectName = "UI Popup Unlock Map DIY";

    engine::Text* txtPrice = nullptr;
    engine::Text* txtPriceDesc = nullptr;
    engine::UIImage* imgItem = nullptr;
    engine::Button* buttonBuy = nullptr;
    int indexMapCache = -1;
    BackgroundDIYData dataLvCache;
    bool hasData = false;

    // Fills the popup for background `index`; false (and one line) when the catalogue has no such
    // background, in which case the popup cannot offer it.
    bool LoadData(int index);
    // Buys the background if the gems suffice (true), else leads to the gems; closes the popup.
    bool BuyClick();

    static void RegisterPrefab();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    // The price and the offer's text, with the background's name in the shown language.
    void ShowOffer();
    engine::SignalHandle language_;
};
