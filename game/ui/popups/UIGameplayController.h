#pragma once
// The popup registry of the play scene. Callers ask it for a popup by operation
// (`OpenUIPopupWin(mode, level)`, `OpenUIReward(pack)`, ...); it fetches the popup, places it in
// its layer, tracks it in `lstUI` while it is open and forgets it when it closes, then hands it
// its data (the mechanism is `UIRegistry`'s).
//
// Popups are templates registered with engine::Prefabs under their resource paths ("Popup/UI
// Popup Win"): each opening makes a fresh copy, and closing destroys it. A few popups are
// instances placed in the scene and reused (`KeepInScene`): the rate popup, the no-connection
// notice and the ad-break popup; closing only deactivates them.
//
// The back key goes to the top popup; with none open, an open close-up of the picture closes
// (`closeScenePopup`), and with neither the settings popup opens.
//
// Object layout (made by Create): the canvas "UI Popups" above the HUD with the containers
// "Canvas Scene", "Canvas Dialog Popup" and "Canvas Ads Break Popup", bottom to top.

#include <functional>
#include <string>

#include "engine/core/Strings.h"
#include "game/core/GameVocabulary.h"
#include "game/hints/PackageReward.h"
#include "game/ui/kit/UIRegistry.h"
#include "game/util/Singletons.h"

class UIBase;
class UIPopupLoseChallege;
class UIPopupPause;
class UIPopupReward;
class UIPopupWarning;
class UIPopupWin;
class UIPopupNewSticker;

class UIGameplayController : public UIRegistry {
  public:
    static constexpr const char* kPopupWin = "Popup/UI Popup Win";
    static constexpr const char* kPopupWinEvent = "Popup/UI Popup Win Event";
    static constexpr const char* kPopupMiniShop = "Popup/UI Popup Mini Shop";
    static constexpr const char* kPopupRewardFindItem = "Popup/UI Popup Item Find Reward";
    static constexpr const char* kPopupSetting = "Popup/UI Popup Setting";
    static constexpr const char* kPopupReward = "Popup/UI Popup REWARD";
    static constexpr const char* kPopupOpenChest = "Popup/UI Popup Open Chest";
    static constexpr const char* kPopupChestReward = "Popup/UI Popup CHEST REWARD";
    static constexpr const char* kPopupInfoKey = "Popup/UI Popup Info Key";
    static constexpr const char* kPopupLoseChallenge = "Popup/UI Popup Lose Challenge";
    static constexpr const char* kPopupWarning = "Popup/UI Popup Warning";
    static constexpr const char* kPopupNewSticker = "Popup/UI Popup NEW STICKER";
    // Above the play HUD and the floating sticker.
    static constexpr int kSortingOrder = 100;

    static inline UIGameplayController* Instance = nullptr;

    static inline const bool instanceRegistered_ = singletons::Register("UIGameplayController", &Instance);

    engine::Transform* canvasAdsBreakPopup = nullptr;
    UIBase* uiPopupAdsBreak = nullptr;  // scene-held
    // Closes a popup of the picture itself (a bonus close-up) when one is open; true if it did.
    // Set by the play scene's builder.
    std::function<bool()> closeScenePopup;
    // Shows the finished picture with the play interface put away (the win popup's View). Set by
    // the play scene's builder.
    std::function<void()> showFinishedPicture;
    // Restarts the play scene's ad-break clock (a video watched in the shop counts as an ad
    // break). Set by the play scene's builder.
    std::function<void()> resetAdsCount;

    // The win popup for a won level.
    UIPopupWin* OpenUIPopupWin(EModeGamePlay mode, int level);
    UIBase* OpenUIPopupAdsBreak(std::function<void()> close);
    UIPopupPause* OpenUIPause();
    UIBase* OpenUIMiniShop();
    UIBase* OpenUIMiniShopKey();
    UIBase* OpenUIMiniShopGem();
    UIBase* OpenUIRate();
    UIBase* OpenUINoInternet(bool isNoInternet);
    UIBase* OpenUIRewardFindItem();
    UIPopupReward* OpenUIReward(const PackageReward& pack);
    UIBase* OpenUIOpenChestNoKey();
    UIBase* OpenUIOpenChestReward(UIBase* uiCache);
    UIBase* OpenUIInfoKey();
    UIPopupLoseChallege* OpenUIPopupLoseChallenge(EModeGamePlay mode, int level, bool is1stLose);
    UIPopupWarning* OpenUIWarning(const std::string& title, const std::string& messenge,
                                  std::function<void()> Confirm, std::function<void()> Cancel);
    // The same by string-table keys: the texts follow a change of language while it is open.
    UIPopupWarning* OpenUIWarning(engine::TextKey title, engine::TextKey messenge,
                                  std::function<void()> Confirm, std::function<void()> Cancel);
    UIPopupNewSticker* OpenUINewSticker(int id);
    UIPopupNewSticker* OpenUIRandomSticker();
    // The new-sticker popup for a sticker the caller has already added to the collection.
    UIPopupNewSticker* OpenUIStickerGranted(int id);

    // Builds the registry with its canvas and containers (a root of the active scene).
    static UIGameplayController* Create();

  protected:
    void Awake() override;
    void OnDestroy() override;
    void OnBackKeyNoPopup() override;

  private:
    // Opens the popup under `path` into the dialog container and shows it.
    UIBase* OpenShown(const char* path);
};
