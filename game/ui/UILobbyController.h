#pragma once
// The popup registry of the lobby: the same mechanism as the play scene's (`UIRegistry`), with a
// top layer for popups that must cover the lobby's dialogs. Creating it sets the time scale to 1
// (a level may have left it otherwise).
//
// Object layout (made by Create): the canvas "UI Lobby Popups" with the containers "Canvas
// Scene", "Canvas Dialog Popup" and "Canvas UI Top", bottom to top.

#include <functional>
#include <string>

#include "game/core/GameVocabulary.h"
#include "game/hints/PackageReward.h"
#include "game/ui/UIRegistry.h"

class UIBase;
class UIPopupPause;
class UIPopupPlayAgain;
class UIPopupReward;
class UIPopupWarning;

class UILobbyController : public UIRegistry {
  public:
    static constexpr const char* kPopupOpenChest = "Popup/UI Popup Open Chest";
    static constexpr const char* kPopupChestReward = "Popup/UI Popup CHEST REWARD";
    static constexpr const char* kPopupReward = "Popup/UI Popup REWARD";
    static constexpr const char* kPopupSetting = "Popup/UI Popup Setting";
    static constexpr const char* kPopupDailyLogin = "Popup/UI Popup Daily Login";
    static constexpr const char* kPopupBannerEvent = "Popup/UI Popup Event Banner";
    static constexpr const char* kPopupMoreKey = "Popup/UI Popup More key";
    static constexpr const char* kPopupPlayAgain = "Popup/UI Popup Play Again";
    static constexpr const char* kPopupMiniShop = "Popup/UI Popup Mini Shop";
    static constexpr const char* kPopupInfoKey = "Popup/UI Popup Info Key";
    static constexpr const char* kPopupIntroduceFeature = "Popup/UI Introduce Feature";
    static constexpr const char* kPopupWarning = "Popup/UI Popup Warning";
    static constexpr const char* kPopupEndless = "Popup/UI Popup Endless";
    static constexpr const char* kPopupChangeName = "Popup/UI Popup Change Name";
    static constexpr const char* kPopupNewSticker = "Popup/UI Popup NEW STICKER";
    static constexpr const char* kPopupUnlockMapDIY = "Popup/UI Popup Unlock Map DIY";
    // Above the lobby's pages.
    static constexpr int kSortingOrder = 100;

    static inline UILobbyController* Instance = nullptr;

    engine::Transform* canvasUITop = nullptr;

    UIBase* OpenUIOpenChest();
    UIBase* OpenUIOpenChestReward(UIBase* uiCache);
    UIPopupReward* OpenUIReward(const PackageReward& pack);
    UIPopupPause* OpenUIPause();
    UIBase* OpenUIDailyLogin();
    UIBase* OpenUIBannerEvent();
    UIBase* OpenUIMoreKey();
    UIPopupPlayAgain* OpenUIPlayAgain(EModeGamePlay emode, int index);
    UIBase* OpenUIMiniShop();
    UIBase* OpenUINoInternet(bool isNoInternet);
    UIBase* OpenUIRate();
    UIBase* OpenUIInfoKey();
    UIBase* ShowIntroduceChallenge();
    UIPopupWarning* OpenUIWarning(const std::string& title, const std::string& messenge,
                                  std::function<void()> Confirm, std::function<void()> Cancel);
    UIBase* OpenUIEventEndless();
    UIBase* OpenUIChangeName();
    UIBase* OpenUINewSticker(int id);
    UIBase* OpenUIRandomSticker();
    UIBase* OpenUIBuyMapDIY(int index);

    // Builds the registry with its canvas and containers (a root of the active scene).
    static UILobbyController* Create();

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    UIBase* OpenShown(const char* path, engine::Transform* container);
};
