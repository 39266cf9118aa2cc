#pragma once
// The popup registry of the lobby: the same mechanism as the play scene's (`UIRegistry`), with a
// top layer for popups that must cover the lobby's dialogs. Creating it sets the time scale to 1
// (a level may have left it otherwise).
//
// It also owns the lobby's pages (set by the lobby's layout): each time it becomes active it
// reloads the top bar and every page from the stores, in the order shop, DIY, main modes, keys,
// home art, challenge, then gives the first-visit queue its turn (LobbyFirstVisit: the login
// calendar, the challenge introduction, the seasonal banner), and again whenever a popup closes.
// `GoToMainMode` brings the page of a mode into view; the root calls it with the mode last
// played when the lobby's loading screen ends.
//
// Object layout (made by Create): the canvas "UI Lobby Popups" with the containers "Canvas
// Scene", "Canvas Dialog Popup" and "Canvas UI Top", bottom to top.

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Strings.h"
#include "game/core/GameVocabulary.h"
#include "game/hints/PackageReward.h"
#include "game/ui/kit/UIRegistry.h"
#include "game/ui/lobby/LobbyFirstVisit.h"
#include "game/util/Singletons.h"

namespace engine {
class PageView;
}
class PageShop;
class PageModeDIY;
class PageGameMode;
class PageModeKey;
class PageModeChallenge;
class TopUIController;
class UIHomeController;
class UIBase;
class UIPopupPause;
class UIPopupPlayAgain;
class UIPopupReward;
class UIPopupWarning;
class UIPopupNewSticker;
class UIPopupUnlockDIY;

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

    static inline const bool instanceRegistered_ = singletons::Register("UILobbyController", &Instance);

    // Pages of `scrollSnapUI`, by index.
    static constexpr int kPageShop = 0, kPageDIY = 1, kPageMode = 2, kPageKey = 3, kPageChallenge = 4;

    engine::Transform* canvasUITop = nullptr;

    engine::Ref<TopUIController> topUIController;
    engine::Ref<PageShop> pageShop;
    engine::Ref<PageModeDIY> pageModeDIY;
    engine::Ref<PageGameMode> pageMode;
    engine::Ref<PageModeKey> pageKey;
    engine::Ref<PageModeChallenge> pageChallenge;
    engine::Ref<UIHomeController> uiHome;  // the seasonal home art
    engine::Ref<engine::PageView> scrollSnapUI;

    // Brings the page of `Emode` into view (the main modes with the right tab, the random map at
    // the end of its page); `animated` false jumps there.
    void GoToMainMode(EModeGamePlay Emode, bool animated = true);
    // The page a mode's levels live on, or -1 for a mode without one.
    static int PageOfMode(EModeGamePlay mode);
    // The shop page, at its key packs / gem packs.
    void GoToShopKey();
    void GoToShopGem();
    // Reloads the top bar and the pages, then the first-visit popups (what activation does).
    void LoadLobby();
    // The first-visit popups that are due open now, unless a popup the player opened is up.
    void PumpFirstVisit() { firstVisit_.Pump(); }
    // The lobby is on screen with nothing open and nothing left to open by itself (the scripts'
    // `wait lobby-clear`); otherwise `why` says what is in the way.
    static bool IsLobbyClear(std::string* why);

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
    // The same by string-table keys: the texts follow a change of language while it is open.
    UIPopupWarning* OpenUIWarning(engine::TextKey title, engine::TextKey messenge,
                                  std::function<void()> Confirm, std::function<void()> Cancel);
    UIBase* OpenUIEventEndless();
    UIBase* OpenUIChangeName();
    UIPopupNewSticker* OpenUINewSticker(int id);
    UIPopupNewSticker* OpenUIRandomSticker();
    // The offer of DIY background `index`; null when the catalogue has no such background.
    UIPopupUnlockDIY* OpenUIBuyMapDIY(int index);

    // Builds the registry with its canvas and containers (a root of the active scene).
    static UILobbyController* Create();

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnPopupClosed() override { firstVisit_.Pump(); }

  private:
    void QueueFirstVisit();
    UIBase* OpenShown(const char* path, engine::Transform* container);
    void ScrollTo(int page, bool animated);
    bool started_ = false;
    LobbyFirstVisit firstVisit_{*this};
};
