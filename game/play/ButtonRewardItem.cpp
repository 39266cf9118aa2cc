/*
 * Keeps the quest button in step with the quest while it is enabled. An update notification
 * restarts the press count, refreshes the dot and may show the pointing hint, while a claim only
 * refreshes the dot. A click hides the hint, opens the popup and counts towards the developer
 * controls.
 */
#include "game/play/ButtonRewardItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/GameContext.h"
#include "game/core/QXPlayerPrefs.h"
#include "game/core/RootNotifications.h"
#include "game/ui/popups/UIGameplayController.h"

bool ButtonRewardItem::HasReward() {
    return NotiButtonDaily && NotiButtonDaily();
}

void ButtonRewardItem::OnEnable() {
    // The flag means both handles are live, so a repeated enable cannot subscribe twice.
    if (!initCheck) {
        initCheck = true;
        findHandle_ = RootNotifications::EV_FIND_ITEM_UPDATE_UI.Subscribe([this] {
            ResetCount();
            LoadData();
            ShowTut();
        });
        claimHandle_ = RootNotifications::EV_CLAIM_FIND_ITEM_REWARD.Subscribe([this] { LoadData(); });
    }
    countHack = 0;
    if (objectHack) {
        const IGameRoot* root = GameContext::Current().root;
        objectHack->SetActive(root && root->IsTester());
    }
    if (button) button->onClick.AddListener([this] { ClickShowPopupReward(); });
}

void ButtonRewardItem::OnDisable() {
    Unsubscribe();
    if (button) button->onClick.RemoveAllListeners();
}

void ButtonRewardItem::OnDestroy() {
    Unsubscribe();
}

void ButtonRewardItem::Unsubscribe() {
    // Disabling and then destroying both come here; the second call finds the flag cleared and
    // does nothing.
    if (!initCheck) return;
    initCheck = false;
    RootNotifications::EV_FIND_ITEM_UPDATE_UI.Unsubscribe(findHandle_);
    RootNotifications::EV_CLAIM_FIND_ITEM_REWARD.Unsubscribe(claimHandle_);
}

void ButtonRewardItem::LoadData() {
    if (objectNoti) objectNoti->SetActive(HasReward());
}

void ButtonRewardItem::ShowTut() {
    // Without a reward the preference stays unset, so the hint is kept for a later update.
    if (!HasReward() || QXPlayerPrefs::GetBool(PREF_SHOW_TUT, false)) return;
    QXPlayerPrefs::SetBool(PREF_SHOW_TUT, true);
    if (handleTut) handleTut->SetActive(true);
}

void ButtonRewardItem::ResetCount() {
    countHack = 0;
}

void ButtonRewardItem::ClickShowPopupReward() {
    if (handleTut) handleTut->SetActive(false);
    if (UIGameplayController::Instance) UIGameplayController::Instance->OpenUIRewardFindItem();
    // Presses 1 to 11 stop here and the 12th goes on, as do later ones until the count restarts.
    if (++countHack < kPressesForDeveloper) return;
    if (IGameRoot* root = GameContext::Current().root) root->SetTester();
    if (objectHack) objectHack->SetActive(true);
}
