#pragma once
// The mini shop ("Popup/UI Popup Mini Shop"), over the lobby or a level: the free-keys pack at
// the top, then the key area with a rewarded video for keys (no daily limit), the gem area and
// the hint items held.
// The key counter and the more-keys popup open it at the key area; the DIY unlock at the gem
// area. Both areas come into view at the fixed scroll position kAreaScroll.
//
// The video pays `QUANTITY_KEY_SHOW_ADS_VIDEO` keys and shows them in the reward popup; in a
// level it also restarts the ad-break clock, so the next ad break waits a full interval.
//
// Object layout (RegisterPrefab): "UI Popup Mini Shop" (backdrop and "Panel" with "Title",
// "Button Close", "Shop Scroll" with "Content" holding "Pack Ads Free", "Key Area" with
// "Button Video Key", "Gem Area" with "Gem Count", and "Hint Area" with "Hint Glass" and
// "Hint Compass").

#include "game/ui/kit/UIBase.h"

namespace engine {
class Button;
class RectTransform;
class ScrollView;
}  // namespace engine
class PackAdsFree;
class UIGemController;
class UIHintItemControl;

class UIPopupMiniShop : public UIBase {
  public:
    static constexpr const char* kPath = "Popup/UI Popup Mini Shop";
    static constexpr const char* kObjectName = "UI Popup Mini Shop";
    // The scroll position that brings the key and the gem areas into view.
    static constexpr float kAreaScroll = 700;

    PackAdsFree* keyPackAds = nullptr;
    engine::ScrollView* scrollRect = nullptr;
    engine::RectTransform* contentPanel = nullptr;
    engine::RectTransform* packKey = nullptr;
    engine::Button* buttonVideoKey = nullptr;
    UIGemController* gemCount = nullptr;
    UIHintItemControl* itemGlass = nullptr;
    UIHintItemControl* itemDirection = nullptr;

    // Refreshes the pack, then shows the popup.
    void LoadData();
    // The video button: a rewarded video for keys; a refused one shows the no-connection notice.
    void ShowAdsGetKey();
    // Both put the content at kAreaScroll at once.
    void SnapToKeyArea(bool isAnimMove);
    void SnapToGemArea(bool isAnimMove);

    static void RegisterPrefab();
};
