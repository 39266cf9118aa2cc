/*
 * Runs the lobby: it refreshes the pages, moves between them, queues the first-visit popups and
 * opens popups by request. Create makes the canvas and its three containers, and the page
 * references must be set before Start does the first load. Each later enable loads again through
 * LoadLobby. The openers get a popup into one of the containers, fill or show it and return it, or
 * null when it did not open, so callers must test the result.
 */
#include "game/ui/lobby/UILobbyController.h"

#include "game/ui/popups/UINoInternet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PageView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiQuery.h"
#include "game/core/ComfortSettings.h"
#include "game/core/GameContext.h"
#include "game/core/ModeRules.h"
#include "game/modes/ControllerChallenge.h"
#include "game/modes/EventGameController.h"
#include "game/rewards/DailyLoginRewardController.h"
#include "game/ui/kit/UIBase.h"
#include "game/ui/kit/UiShellStyle.h"
#include "game/ui/lobby/ButtonDailyLogin.h"
#include "game/ui/lobby/PageGameMode.h"
#include "game/ui/lobby/PageModeChallenge.h"
#include "game/ui/lobby/PageModeDIY.h"
#include "game/ui/lobby/PageModeKey.h"
#include "game/ui/lobby/TopUIController.h"
#include "game/ui/lobby/UIHomeController.h"
#include "game/ui/popups/UIPopupBannerEvent.h"
#include "game/ui/popups/UIPopupIntroduceFeature.h"
#include "game/ui/popups/UIPopupNewSticker.h"
#include "game/ui/popups/UIPopupOpenChest.h"
#include "game/ui/popups/UIPopupPause.h"
#include "game/ui/popups/UIPopupPlayAgain.h"
#include "game/ui/popups/UIPopupReward.h"
#include "game/ui/popups/UIPopupUnlockDIY.h"
#include "game/ui/popups/UIPopupWarning.h"
#include "game/ui/shop/PageShop.h"
#include "game/ui/shop/UIPopupMiniShop.h"

using namespace engine;

void UILobbyController::Awake() {
    // Other lobby code reaches this object through Instance, so it is set before anything else
    // here runs.
    Instance = this;
    // The time scale is global, so a value left by an earlier scene would otherwise carry over
    // into the lobby.
    Time::SetTimeScale(1);
    QueueFirstVisit();
}

// Registers three popups, each with a name, a test for whether it is due and an action that opens
// it. The lambdas capture nothing and fetch the context when they run, so they see the services of
// that moment. A missing service makes the calendar and the banner not due.
void UILobbyController::QueueFirstVisit() {
    firstVisit_.Add({"the login calendar",
                     [] {
                         const DailyLoginRewardController* login = GameContext::Current().dailyLogin;
                         return login && login->CanShowPopupDaily();
                     },
                     [] { OpenDailyLoginIfDue(); }});
    // Due for as long as CheckTut1stSelectMap returns false.
    firstVisit_.Add({"the challenge introduction",
                     [] { return !ControllerChallenge::CheckTut1stSelectMap(); },
                     [] {
                         if (IGameRoot* root = GameContext::Current().root) root->ShowIntroduceChallege();
                     },
                     0});
    firstVisit_.Add({"the season banner",
                     [] {
                         const IGameRoot* root = GameContext::Current().root;
                         return root && root->BannerEventDue();
                     },
                     [] {
                         if (IGameRoot* root = GameContext::Current().root) root->ShowBannerEventOnce();
                     },
                     -1, true});
}

// Tells whether the lobby is free, testing the cheapest reasons first: no started lobby, then
// loading, then the first-visit queue. The optional why is written here only on a refusal and may
// be null.
bool UILobbyController::IsLobbyClear(std::string* why) {
    UILobbyController* lobby = Instance;
    if (!lobby || !lobby->started_) {
        if (why) *why = "no lobby";
        return false;
    }
    // Without a game root there is no loading state to ask, so the answer rests on the popup queue
    // alone.
    if (const IGameRoot* root = GameContext::Current().root) {
        if (!root->LobbyLoaded() || root->LoadingShown()) {
            if (why) *why = "the lobby is still loading";
            return false;
        }
    }
    return lobby->firstVisit_.Clear(why);
}

// The pages are set after the registry is made, so the first activation waits for Start.
void UILobbyController::Start() {
    // Until this is set, OnEnable does not load and IsLobbyClear reports no lobby.
    started_ = true;
    LoadLobby();
    // Back from a level the lobby opens where that level lives; a fresh start on the main modes.
    const EModeGamePlay last = GameContext::Current().level.mode;
    // A mode without a page gives -1 and falls back to the main modes page. Both branches jump
    // without animation, as the lobby is only just appearing.
    if (PageOfMode(last) >= 0)
        GoToMainMode(last, false);
    else
        ScrollTo(kPageMode, false);
}

void UILobbyController::OnEnable() {
    // An enable that comes before Start is skipped, because Start does the first load itself.
    if (started_) LoadLobby();
}

// Refreshes whatever parts are present; each reference may be empty, so each is tested.
void UILobbyController::LoadLobby() {
    if (TopUIController* top = topUIController.Get()) top->LoadData();
    if (PageShop* p = pageShop.Get()) p->LoadData();
    if (PageModeDIY* p = pageModeDIY.Get()) p->LoadData();
    if (PageGameMode* p = pageMode.Get()) p->LoadData();
    if (PageModeKey* p = pageKey.Get()) p->LoadData();
    if (UIHomeController* home = uiHome.Get()) home->LoadData();
    if (PageModeChallenge* p = pageChallenge.Get()) p->LoadData();
    // The first-visit queue starts over with each load and runs last, after the pages and the top
    // bar have been refreshed.
    firstVisit_.Restart();
    firstVisit_.Pump();
}

void UILobbyController::ScrollTo(int page, bool animated) {
    // The reduced motion setting wins over the caller, so a request for animation becomes a jump
    // while it is on.
    if (PageView* view = scrollSnapUI.Get())
        view->ScrollToPage(page, animated && !ComfortSettings::ReduceMotion());
}

// Maps a mode to its page index through ModeRules. Modes with no lobby page give -1, which callers
// must test before scrolling.
int UILobbyController::PageOfMode(EModeGamePlay mode) {
    switch (ModeRules::Of(mode).page) {
        case ModePage::Modes:
            return kPageMode;
        case ModePage::Collection:
            return kPageKey;
        case ModePage::DIY:
            return kPageDIY;
        case ModePage::Challenge:
            return kPageChallenge;
        // Listed by name, without a default case, so that a compiler can warn when a new ModePage
        // value is not handled.
        case ModePage::None:
            break;
    }
    return -1;
}

// Scrolls to the mode's page and then picks the right place within the modes page. A mode without
// a page changes nothing at all.
void UILobbyController::GoToMainMode(EModeGamePlay Emode, bool animated) {
    const int page = PageOfMode(Emode);
    if (page < 0) return;
    ScrollTo(page, animated);
    PageGameMode* p = pageMode.Get();
    if (!p) return;
    const ModeTab tab = ModeRules::Of(Emode).tab;
    // One call serves both tabs: a Hard mode passes true and a Normal one false. Other tab values
    // skip the selection.
    if (tab == ModeTab::Normal || tab == ModeTab::Hard)
        p->SelectTab(tab == ModeTab::Hard);
    else if (tab == ModeTab::RandomAtEnd)
        p->ScrollToEnd();
}

void UILobbyController::GoToShopKey() {
    // The page is brought up first, then the shop moves to its key packs; both are jumps, so the
    // packs are in view at once.
    ScrollTo(kPageShop, false);
    if (PageShop* shop = pageShop.Get()) shop->SnapToKeyArea(false);
}

void UILobbyController::GoToShopGem() {
    ScrollTo(kPageShop, false);
    if (PageShop* shop = pageShop.Get()) shop->SnapToGemArea(false);
}

void UILobbyController::OnDestroy() {
    // A new lobby may already have registered itself in Awake before the old one is destroyed, and
    // its Instance must not be cleared.
    if (Instance == this) Instance = nullptr;
}

// Serves the popups that need no data before Show. Those with their own arguments or a typed
// result have separate openers.
UIBase* UILobbyController::OpenShown(const char* path, Transform* container) {
    UIBase* ui = Open<UIBase>(path, container);
    if (ui) ui->Show();
    return ui;
}

UIBase* UILobbyController::OpenUIOpenChest() {
    UIPopupOpenChest* ui = Open<UIPopupOpenChest>(kPopupOpenChest, canvasDialogPopup);
    if (ui) ui->Show();
    return ui;
}
UIBase* UILobbyController::OpenUIOpenChestReward(UIBase* uiCache) {
    UIPopupRewardChest* ui = Open<UIPopupRewardChest>(kPopupChestReward, canvasUITop);
    // The cast gives null when uiCache is null or some other popup, so ShowReceiverReward may be
    // handed a null chest popup.
    if (ui) ui->ShowReceiverReward(dynamic_cast<UIPopupOpenChest*>(uiCache));
    return ui;
}

UIPopupReward* UILobbyController::OpenUIReward(const PackageReward& pack) {
    UIPopupReward* ui = Open<UIPopupReward>(kPopupReward, canvasUITop);
    // The pack is passed straight on, and ShowReceiverReward takes the place of the plain Show
    // used by other openers.
    if (ui) ui->ShowReceiverReward(pack);
    return ui;
}

UIPopupPause* UILobbyController::OpenUIPause() {
    UIPopupPause* ui = Open<UIPopupPause>(kPopupSetting, canvasDialogPopup);
    if (ui) ui->Show();
    return ui;
}

UIBase* UILobbyController::OpenUIDailyLogin() {
    return OpenShown(kPopupDailyLogin, canvasUITop);
}
UIBase* UILobbyController::OpenUIBannerEvent() {
    return OpenShown(kPopupBannerEvent, canvasDialogPopup);
}
UIBase* UILobbyController::OpenUIMoreKey() {
    return OpenShown(kPopupMoreKey, canvasDialogPopup);
}

UIPopupPlayAgain* UILobbyController::OpenUIPlayAgain(EModeGamePlay emode, int index) {
    UIPopupPlayAgain* ui = Open<UIPopupPlayAgain>(kPopupPlayAgain, canvasDialogPopup);
    // Nothing calls Show here; LoadData with the mode and index is the only step after opening.
    if (ui) ui->LoadData(emode, index);
    return ui;
}

UIBase* UILobbyController::OpenUIMiniShop() {
    UIPopupMiniShop* ui = Open<UIPopupMiniShop>(kPopupMiniShop, canvasDialogPopup);
    if (!ui) return nullptr;
    // The shop is filled before it is moved to the key area, and the move is a jump, so it opens
    // on the keys.
    ui->LoadData();
    ui->SnapToKeyArea(false);
    return ui;
}

UIBase* UILobbyController::OpenUINoInternet(bool isNoInternet) {
    // Unlike the path-based openers, this one and OpenUIRate hand OpenHeld a member that belongs
    // to one particular popup.
    UINoInternet* ui = OpenHeld<UINoInternet>(uiNoInternet, canvasUITop);
    if (ui) ui->LoadData(isNoInternet);
    return ui;
}

UIBase* UILobbyController::OpenUIRate() {
    UIBase* ui = OpenHeld<UIBase>(uiRate, canvasDialogPopup);
    if (ui) ui->Show();
    return ui;
}

UIBase* UILobbyController::OpenUIInfoKey() {
    return OpenShown(kPopupInfoKey, canvasDialogPopup);
}
// Opens the introduction and gives it the challenge button to point at. The popup is opened first,
// so the search over all objects is skipped when there is nothing to show.
UIBase* UILobbyController::ShowIntroduceChallenge() {
    auto* ui = Open<UIPopupIntroduceFeature>(kPopupIntroduceFeature, canvasUITop);
    if (!ui) return nullptr;
    // The lobby's challenge button, wherever the lobby put it.
    Transform* button = nullptr;
    World::ForEachObject([&](GameObject* go) {
        // The first active object with the right name is kept. The walk has no early exit, so the
        // test on button makes the remaining objects pass by unchanged.
        if (!button && go->name == PageModeChallenge::kButtonModeChallenge && go->activeInHierarchy())
            button = &go->transform();
    });
    // button is still null when no active object has that name, and the popup is shown all the
    // same.
    ui->ShowChallengeMode(button);
    return ui;
}

UIPopupWarning* UILobbyController::OpenUIWarning(const std::string& title, const std::string& messenge,
                                                 std::function<void()> Confirm,
                                                 std::function<void()> Cancel) {
    UIPopupWarning* ui = Open<UIPopupWarning>(kPopupWarning, canvasUITop);
    // The callbacks are taken by value and moved on to the popup. If it does not open, they are
    // dropped and neither is called, so a caller waiting for an answer must check for null.
    if (ui) ui->ShowWarning(title, messenge, std::move(Confirm), std::move(Cancel));
    return ui;
}

// The same as the overload above, but the texts are passed on as keys instead of finished strings.
UIPopupWarning* UILobbyController::OpenUIWarning(engine::TextKey title, engine::TextKey messenge,
                                                 std::function<void()> Confirm,
                                                 std::function<void()> Cancel) {
    UIPopupWarning* ui = Open<UIPopupWarning>(kPopupWarning, canvasUITop);
    if (ui) ui->ShowWarning(title, messenge, std::move(Confirm), std::move(Cancel));
    return ui;
}

UIBase* UILobbyController::OpenUIEventEndless() {
    return OpenShown(kPopupEndless, canvasUITop);
}
UIBase* UILobbyController::OpenUIChangeName() {
    return OpenShown(kPopupChangeName, canvasUITop);
}
UIPopupNewSticker* UILobbyController::OpenUINewSticker(int id) {
    UIPopupNewSticker* ui = Open<UIPopupNewSticker>(kPopupNewSticker, canvasUITop);
    if (ui) ui->ShowNewSticker(id);
    return ui;
}

UIPopupNewSticker* UILobbyController::OpenUIRandomSticker() {
    UIPopupNewSticker* ui = Open<UIPopupNewSticker>(kPopupNewSticker, canvasUITop);
    // Uses the same popup as OpenUINewSticker, but leaves the choice of sticker to the popup, so
    // no id is passed.
    if (ui) ui->ShowRandomNewSticker();
    return ui;
}

// Offers the background with this index for sale. LoadData decides whether there is an offer, and
// Show follows only when it returns true.
UIPopupUnlockDIY* UILobbyController::OpenUIBuyMapDIY(int index) {
    UIPopupUnlockDIY* ui = Open<UIPopupUnlockDIY>(kPopupUnlockMapDIY, canvasUITop);
    if (!ui) return nullptr;
    if (!ui->LoadData(index)) {
        ui->Hide();  // nothing to offer
        // Null tells the caller that no box is on screen, although the popup object itself was
        // opened.
        return nullptr;
    }
    ui->Show();
    return ui;
}

UILobbyController* UILobbyController::Create() {
    GameObject* root = GameObject::Create("UI Lobby Popups");
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = kSortingOrder;
    canvas->landscapeReference = uishell::kLandscapeReference;  // the boxes rest at UIBase::RestScale
    auto* registry = root->AddComponent<UILobbyController>();
    Transform* t = &root->transform();
    // Siblings draw in the order they are made, so boxes in the top container cover those in the
    // dialog container. A reward therefore appears over the chest popup that led to it.
    registry->canvasScene = MakeContainer("Canvas Scene", t);
    registry->canvasDialogPopup = MakeContainer("Canvas Dialog Popup", t);
    registry->canvasUITop = MakeContainer("Canvas UI Top", t);
    return registry;
}
