#pragma once
// The popup registry of the play scene. Callers ask it for a popup by operation
// (`OpenUIPopupWin(mode, level)`, ...); it fetches the popup, places it in its layer, tracks it
// in `lstUI` while it is open and forgets it when it closes, then hands it its data.
//
// Popups are templates registered with engine::Prefabs under their resource paths ("Popup/UI
// Popup Win"): each opening makes a fresh copy, and closing destroys it. A few popups are
// instances placed in the scene and reused (`KeepInScene`): the rate popup, the no-connection
// notice and the ad-break popup; closing only deactivates them.
//
// Object layout (made by Create): the canvas "UI Popups" above the HUD with the containers
// "Canvas Scene", "Canvas Dialog Popup" and "Canvas Ads Break Popup", bottom to top.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/GameVocabulary.h"

namespace engine {
class Transform;
}
class UIBase;
class UIPopupPause;
class UIPopupWin;

class UIGameplayController : public engine::Component {
  public:
    static constexpr const char* kPopupWin = "Popup/UI Popup Win";
    static constexpr const char* kPopupMiniShop = "Popup/UI Popup Mini Shop";
    static constexpr const char* kPopupRewardFindItem = "Popup/UI Popup Item Find Reward";
    static constexpr const char* kPopupSetting = "Popup/UI Popup Setting";
    // Above the play HUD and the floating sticker.
    static constexpr int kSortingOrder = 100;

    static inline UIGameplayController* Instance = nullptr;

    engine::Transform* canvasScene = nullptr;
    engine::Transform* canvasDialogPopup = nullptr;
    engine::Transform* canvasAdsBreakPopup = nullptr;
    std::vector<engine::Ref<UIBase>> lstUI;  // opened here and not yet closed, in opening order
    // Scene-held popups (KeepInScene), opened by reference.
    UIBase* uiNoInternet = nullptr;
    UIBase* uiRate = nullptr;
    UIBase* uiPopupAdsBreak = nullptr;

    // Places and tracks a popup: a scene-held one itself, any other as the fresh copy it is.
    // Null for null.
    UIBase* GetUI(UIBase* ui);
    // A fresh copy of the template registered under `resourcePath`, placed and tracked; null
    // when nothing is registered there or the template is no popup.
    UIBase* GetUIByPath(const std::string& resourcePath);
    // Forgets `ui` (one occurrence).
    void MoveUIHide(UIBase* ui);

    // The win popup for a won level.
    UIPopupWin* OpenUIPopupWin(EModeGamePlay mode, int level);
    // Popups whose own classes come later: opened by path and shown as plain popups.
    UIBase* OpenUIMiniShop();
    UIBase* OpenUIRewardFindItem();
    UIPopupPause* OpenUIPause();
    UIBase* OpenUIRate();

    // The back key: the top open popup gets it (most close); with none, an open bonus popup of
    // the map closes; with neither, the settings popup opens.
    void HandleBackKey();
    // The most recently opened popup still on screen, or null.
    UIBase* TopUI() const;

    // Builds the registry with its canvas and containers (a root of the active scene).
    static UIGameplayController* Create();

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    // Step 3 of an opening: into `container`, keeping its place on screen.
    static void MoveTo(UIBase* ui, engine::Transform* container);
    UIBase* OpenPlain(const char* path, const std::function<bool(UIBase*)>& isExpected = {});
};
