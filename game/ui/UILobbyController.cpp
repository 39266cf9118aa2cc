/*
 * Opens the lobby's popups by prefab path, or from a held member for the no-internet and rate
 * popups, and parents each to the dialog layer or to the top layer. Plain popups go through
 * OpenShown, which opens and shows them. Popups that carry data are opened by their own type and
 * receive it through a load or show call. Each opener returns null when nothing could be opened,
 * so callers must test the result. Create builds the canvas and layers, and the live registry is
 * reached through Instance.
 */
#include "game/ui/UILobbyController.h"

#include "game/ui/UINoInternet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiQuery.h"
#include "game/ui/UIBase.h"
#include "game/ui/UIPopupMiniShop.h"
#include "game/ui/UIPopupPause.h"
#include "game/ui/UIPopupPlayAgain.h"
#include "game/ui/UIPopupReward.h"
#include "game/ui/UIPopupWarning.h"

using namespace engine;

void UILobbyController::Awake() {
    Instance = this;
    Time::SetTimeScale(1);
}

void UILobbyController::OnDestroy() {
    // Clears the pointer only while it still names this object. If a newer registry has already
    // replaced it, destroying the old one leaves the newer one reachable.
    if (Instance == this) Instance = nullptr;
}

UIBase* UILobbyController::OpenShown(const char* path, Transform* container) {
    UIBase* ui = Open<UIBase>(path, container);
    if (ui) ui->Show();
    return ui;
}

UIBase* UILobbyController::OpenUIOpenChest() {
    return OpenShown(kPopupOpenChest, canvasDialogPopup);
}
UIBase* UILobbyController::OpenUIOpenChestReward(UIBase*) {
    return OpenShown(kPopupChestReward, canvasUITop);
}

UIPopupReward* UILobbyController::OpenUIReward(const PackageReward& pack) {
    UIPopupReward* ui = Open<UIPopupReward>(kPopupReward, canvasUITop);
    if (ui) ui->ShowReceiverReward(pack);
    return ui;
}

// Opens the same settings popup that a level uses. Its Show hides the Home button unless the game
// state is InGame, so nothing has to be switched off here.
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
    if (ui) ui->LoadData(emode, index);
    return ui;
}

// Two calls follow the opening, hence the early return on null. The shop is loaded first and then
// moved to its key area.
UIBase* UILobbyController::OpenUIMiniShop() {
    UIPopupMiniShop* ui = Open<UIPopupMiniShop>(kPopupMiniShop, canvasDialogPopup);
    if (!ui) return nullptr;
    ui->LoadData();
    ui->SnapToKeyArea(false);
    return ui;
}

UIBase* UILobbyController::OpenUINoInternet(bool isNoInternet) {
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
UIBase* UILobbyController::ShowIntroduceChallenge() {
    return OpenShown(kPopupIntroduceFeature, canvasUITop);
}

// Both callbacks are moved into the popup, which keeps them until an answer or until it is
// disabled. If the popup can't be opened, they are dropped with the arguments and neither runs.
UIPopupWarning* UILobbyController::OpenUIWarning(const std::string& title, const std::string& messenge,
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
UIBase* UILobbyController::OpenUINewSticker(int) {
    return OpenShown(kPopupNewSticker, canvasUITop);
}
UIBase* UILobbyController::OpenUIRandomSticker() {
    return OpenShown(kPopupNewSticker, canvasUITop);
}
UIBase* UILobbyController::OpenUIBuyMapDIY(int) {
    return OpenShown(kPopupUnlockMapDIY, canvasUITop);
}

// The layer pointers are filled after the component has been added, so canvasUITop is still null
// while AddComponent runs. Open popups only once Create has returned.
UILobbyController* UILobbyController::Create() {
    GameObject* root = GameObject::Create("UI Lobby Popups");
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = kSortingOrder;
    auto* registry = root->AddComponent<UILobbyController>();
    Transform* t = &root->transform();
    registry->canvasScene = MakeContainer("Canvas Scene", t);
    registry->canvasDialogPopup = MakeContainer("Canvas Dialog Popup", t);
    registry->canvasUITop = MakeContainer("Canvas UI Top", t);
    return registry;
}
