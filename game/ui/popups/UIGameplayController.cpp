/*
 * Opens the play scene's popups through one pattern: fetch the popup into a layer, return null if
 * none came, otherwise hand it its data or call Show. Open takes a resource path, while OpenHeld
 * takes a popup already placed in the scene. OpenUIPopupWin goes further, as it may open two
 * popups and make the first wait until the second closes. Callers should check the returned
 * pointer, because a failed opening drops the data and callbacks passed in.
 */
#include "game/ui/popups/UIGameplayController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiQuery.h"
#include "game/core/GameContext.h"
#include "game/core/ModeRules.h"
#include "game/levels/ControllerItemModeNormal.h"
#include "game/levels/DataSystem.h"
#include "game/ui/ads/UIAdsBreak.h"
#include "game/ui/kit/UIBase.h"
#include "game/ui/kit/UiShellStyle.h"
#include "game/ui/popups/UINoInternet.h"
#include "game/ui/popups/UIPopupLoseChallege.h"
#include "game/ui/popups/UIPopupNewSticker.h"
#include "game/ui/popups/UIPopupOpenChest.h"
#include "game/ui/popups/UIPopupPause.h"
#include "game/ui/popups/UIPopupReward.h"
#include "game/ui/popups/UIPopupWarning.h"
#include "game/ui/popups/UIPopupWin.h"
#include "game/ui/shop/UIPopupMiniShop.h"

using namespace engine;

void UIGameplayController::Awake() {
    Instance = this;
}

void UIGameplayController::OnDestroy() {
    // A newer controller may have taken Instance in its Awake before this one is destroyed;
    // clearing it unconditionally would wipe that one's pointer.
    if (Instance == this) Instance = nullptr;
}

void UIGameplayController::OnBackKeyNoPopup() {
    // The hook is tested first because calling an empty std::function throws. When it returns
    // true, the key press is used up and the settings stay closed.
    if (closeScenePopup && closeScenePopup()) return;
    OpenUIPause();
}

UIPopupWin* UIGameplayController::OpenUIPopupWin(EModeGamePlay mode, int level) {
    // While the seasonal event is on, a player who has not reached its map is invited to it above
    // the win popup, once every few maps (the root clears the flag).
    const GameContext context = GameContext::Current();
    IGameRoot* root = context.root;
    const DataSystem* catalogue = DataSystem::Instance;
    const ControllerItemModeNormal* store = context.store;
    // Each pointer is checked before its use, so without a root, catalogue or store the win popup
    // simply opens with no invitation.
    bool invite = root && !root->EventInviteShown() && catalogue && catalogue->EventOpen &&
                  catalogue->EventOpen() && store && ModeRules::Of(context.level.mode).eventInviteOnWin;
    // One unlocked map among 3, 4 and 5 cancels the invitation: with 3 locked and 4 unlocked,
    // invite turns false at 4 and the loop ends without asking about 5.
    for (int i = 3; invite && i <= 5; ++i) invite = !store->IsUnlockMap(EModeGamePlay::MODE_COLLECT, i);
    UIPopupWin* win = Open<UIPopupWin>(kPopupWin, canvasDialogPopup);
    if (!win) return nullptr;
    // With the invitation, the rate request waits for a later win: one popup opens by itself here.
    win->offerRate = !invite;
    win->LoadData(mode, level);
    if (invite) {
        // Marked before the event popup is fetched, so a failed opening also uses up this turn;
        // the win popup then stays visible, as it is parked only inside the next block.
        root->SetEventInviteShown();
        if (UIPopupWin* event = Open<UIPopupWin>(kPopupWinEvent, canvasDialogPopup)) {
            // The invitation is shown alone. The win popup has paid what the win gives and waits
            // out of sight; it opens when the invitation closes (and stays paid if the player goes
            // to the event map from there).
            win->gameObject()->SetActive(false);
            // The Ref is resolved when the event popup closes, not now, since the win popup may be
            // destroyed in the meantime; in that case nothing reopens.
            event->AnimationCloseDone.Subscribe([parked = Ref<UIPopupWin>(win)](UIBase*) {
                UIPopupWin* back = parked.Get();
                if (!back) return;
                back->gameObject()->SetActive(true);
                back->UIBase::Show();  // only the opening: the win was counted once already
            });
            event->LoadDataEvent(mode, level);
        }
    }
    return win;
}

UIBase* UIGameplayController::OpenUIPopupAdsBreak(std::function<void()> close) {
    UIAdsBreak* ui = OpenHeld<UIAdsBreak>(uiPopupAdsBreak, canvasAdsBreakPopup);
    // On null the callback is dropped uncalled, so a caller waiting for it has to handle null
    // itself.
    if (ui) ui->LoadData(std::move(close));
    return ui;
}

UIBase* UIGameplayController::OpenShown(const char* path) {
    UIBase* ui = Open<UIBase>(path, canvasDialogPopup);
    if (ui) ui->Show();
    return ui;
}

UIPopupPause* UIGameplayController::OpenUIPause() {
    UIPopupPause* ui = Open<UIPopupPause>(kPopupSetting, canvasDialogPopup);
    if (ui) ui->Show();
    return ui;
}

UIBase* UIGameplayController::OpenUIMiniShop() {
    UIPopupMiniShop* ui = Open<UIPopupMiniShop>(kPopupMiniShop, canvasDialogPopup);
    if (ui) ui->LoadData();
    return ui;
}
// Uses the same template as OpenUIMiniShop; only the snap after loading differs.
UIBase* UIGameplayController::OpenUIMiniShopKey() {
    UIPopupMiniShop* ui = Open<UIPopupMiniShop>(kPopupMiniShop, canvasDialogPopup);
    if (!ui) return nullptr;
    ui->LoadData();
    ui->SnapToKeyArea(false);
    return ui;
}
UIBase* UIGameplayController::OpenUIMiniShopGem() {
    UIPopupMiniShop* ui = Open<UIPopupMiniShop>(kPopupMiniShop, canvasDialogPopup);
    if (!ui) return nullptr;
    ui->LoadData();
    ui->SnapToGemArea(false);
    return ui;
}

UIBase* UIGameplayController::OpenUIRate() {
    UIBase* ui = OpenHeld<UIBase>(uiRate, canvasDialogPopup);
    // Show is virtual, so a PopupRate held here runs its own version, which restores five stars
    // and the choice view.
    if (ui) ui->Show();
    return ui;
}

UIBase* UIGameplayController::OpenUINoInternet(bool isNoInternet) {
    UINoInternet* ui = OpenHeld<UINoInternet>(uiNoInternet, canvasDialogPopup);
    if (ui) ui->LoadData(isNoInternet);
    return ui;
}

UIBase* UIGameplayController::OpenUIRewardFindItem() {
    return OpenShown(kPopupRewardFindItem);
}

UIPopupReward* UIGameplayController::OpenUIReward(const PackageReward& pack) {
    UIPopupReward* ui = Open<UIPopupReward>(kPopupReward, canvasDialogPopup);
    if (ui) ui->ShowReceiverReward(pack);
    return ui;
}

UIBase* UIGameplayController::OpenUIOpenChestNoKey() {
    UIPopupOpenChest* ui = Open<UIPopupOpenChest>(kPopupOpenChest, canvasDialogPopup);
    if (ui) ui->OpenNoKey();
    return ui;
}
UIBase* UIGameplayController::OpenUIOpenChestReward(UIBase* uiCache) {
    UIPopupRewardChest* ui = Open<UIPopupRewardChest>(kPopupChestReward, canvasDialogPopup);
    // The cast gives null when uiCache is null or is not a chest popup, and that null is passed on
    // to ShowReceiverReward.
    if (ui) ui->ShowReceiverReward(dynamic_cast<UIPopupOpenChest*>(uiCache));
    return ui;
}
UIBase* UIGameplayController::OpenUIInfoKey() {
    return OpenShown(kPopupInfoKey);
}
UIPopupLoseChallege* UIGameplayController::OpenUIPopupLoseChallenge(EModeGamePlay mode, int level,
                                                                    bool is1stLose) {
    UIPopupLoseChallege* ui = Open<UIPopupLoseChallege>(kPopupLoseChallenge, canvasDialogPopup);
    if (ui) ui->LoadData(mode, level, is1stLose);
    return ui;
}

UIPopupWarning* UIGameplayController::OpenUIWarning(const std::string& title, const std::string& messenge,
                                                    std::function<void()> Confirm,
                                                    std::function<void()> Cancel) {
    // Warnings go into the top layer, so one raised from an open dialog is not covered by it.
    // Confirm and Cancel are both dropped uncalled when null is returned.
    UIPopupWarning* ui = Open<UIPopupWarning>(kPopupWarning, canvasAdsBreakPopup);
    if (ui) ui->ShowWarning(title, messenge, std::move(Confirm), std::move(Cancel));
    return ui;
}

UIPopupWarning* UIGameplayController::OpenUIWarning(engine::TextKey title, engine::TextKey messenge,
                                                    std::function<void()> Confirm,
                                                    std::function<void()> Cancel) {
    UIPopupWarning* ui = Open<UIPopupWarning>(kPopupWarning, canvasAdsBreakPopup);
    if (ui) ui->ShowWarning(title, messenge, std::move(Confirm), std::move(Cancel));
    return ui;
}

UIPopupNewSticker* UIGameplayController::OpenUINewSticker(int id) {
    UIPopupNewSticker* ui = Open<UIPopupNewSticker>(kPopupNewSticker, canvasDialogPopup);
    if (ui) ui->ShowNewSticker(id);
    return ui;
}

UIPopupNewSticker* UIGameplayController::OpenUIRandomSticker() {
    UIPopupNewSticker* ui = Open<UIPopupNewSticker>(kPopupNewSticker, canvasDialogPopup);
    if (ui) ui->ShowRandomNewSticker();
    return ui;
}

UIPopupNewSticker* UIGameplayController::OpenUIStickerGranted(int id) {
    UIPopupNewSticker* ui = Open<UIPopupNewSticker>(kPopupNewSticker, canvasDialogPopup);
    if (ui) ui->ShowGranted(id);
    return ui;
}

UIGameplayController* UIGameplayController::Create() {
    GameObject* root = GameObject::Create("UI Popups");
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = kSortingOrder;
    canvas->landscapeReference = uishell::kLandscapeReference;  // the boxes rest at UIBase::RestScale
    auto* registry = root->AddComponent<UIGameplayController>();
    Transform* t = &root->transform();
    // The order of these calls sets the stacking: a later container lies over an earlier one, so
    // moving the last one up would put warnings under dialogs.
    registry->canvasScene = MakeContainer("Canvas Scene", t);
    registry->canvasDialogPopup = MakeContainer("Canvas Dialog Popup", t);
    registry->canvasAdsBreakPopup = MakeContainer("Canvas Ads Break Popup", t);
    // Only the containers are filled in by now. The ad-break popup and hooks such as
    // closeScenePopup are still null or empty until the scene's builder assigns them.
    return registry;
}
