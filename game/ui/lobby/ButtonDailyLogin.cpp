/*
 * Keeps a lobby button in step with the daily-login controller and opens the login calendar.
 * Enabling wires the click and the claim signal and then reloads; disabling undoes both. The
 * controller is fetched anew at each use, so the button keeps no pointer to it that could go
 * stale. OpenDailyLoginIfDue is a second way in, which opens the same calendar through the lobby
 * without a press.
 */
#include "game/ui/lobby/ButtonDailyLogin.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "game/core/GameContext.h"
#include "game/core/RootNotifications.h"
#include "game/rewards/DailyLoginRewardController.h"
#include "game/ui/kit/SoundButton.h"
#include "game/ui/kit/UiShellStyle.h"
#include "game/ui/lobby/UILobbyController.h"
#include "game/ui/popups/UIPopupDailyLogin.h"

using namespace engine;

namespace {

DailyLoginRewardController* Controller() {
    return GameContext::Current().dailyLogin;
}

}  // namespace

void ButtonDailyLogin::OnEnable() {
    if (button) button->onClick.AddListener([this] { Click(); });
    // The flag pairs one subscription with one handle: a second subscription would overwrite
    // claimHandle_, and the first could no longer be ended.
    if (!subscribed_) {
        subscribed_ = true;
        claimHandle_ = RootNotifications::EV_CLAIM_DAILY_LOGIN.Subscribe([this] { LoadData(); });
    }
    // Claims made while the object was inactive were not heard, so the state is read afresh.
    LoadData();
}

void ButtonDailyLogin::OnDisable() {
    if (button) button->onClick.RemoveAllListeners();
    if (subscribed_) {
        subscribed_ = false;
        RootNotifications::EV_CLAIM_DAILY_LOGIN.Unsubscribe(claimHandle_);
    }
}

void ButtonDailyLogin::LoadData() {
    const DailyLoginRewardController* controller = Controller();
    // Without a controller the face shows but the dot does not. With one, day 8 still shows the
    // face and day 9 hides it.
    if (content) content->SetActive(!controller || controller->RealLoginDay() < kHideFromDay);
    if (objectNoti) objectNoti->SetActive(controller && controller->NotiButtonDaily());
}

void ButtonDailyLogin::Click() {
    if (UILobbyController::Instance) UILobbyController::Instance->OpenUIDailyLogin();
}

GameObject* MakeDailyLoginButton(Transform* parent) {
    World::DeferredAwake scope;  // wired before it wakes
    // The holder stays active so the button keeps following claims while its face is hidden.
    UIImage* holder = uishell::MakeImage("Daily Login", parent, {}, {150, 150}, Color(0, 0, 0, 0));
    holder->raycastTarget = false;
    auto* daily = holder->gameObject()->AddComponent<ButtonDailyLogin>();
    UIImage* bg = uishell::MakeImage(ButtonDailyLogin::kObjectName, &holder->transform(), {}, {150, 150},
                                     Color::White());
    bg->sprite = Resources::LoadSprite("ui/play/round_button", 150);
    UIImage* icon = uishell::MakeImage("Icon", &bg->transform(), {0, 6}, {86, 86}, Color::White());
    icon->sprite = Resources::LoadSprite("ui/play/icon_gift", 86);
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    UIImage* dot = uishell::MakeImage("Noti", &bg->transform(), {52, 52}, {40, 40}, uishell::kCoral);
    dot->sprite = Resources::LoadSprite("ui/play/badge", 40);
    dot->raycastTarget = false;
    dot->gameObject()->SetActive(false);
    bg->gameObject()->AddComponent<SoundButton>();
    // Presses land on the face: the holder, icon and dot have raycastTarget off, so they do not
    // block it.
    daily->button = bg->gameObject()->AddComponent<Button>();
    daily->objectNoti = dot->gameObject();
    daily->content = bg->gameObject();
    return holder->gameObject();
}

bool OpenDailyLoginIfDue() {
    const DailyLoginRewardController* controller = Controller();
    UILobbyController* lobby = UILobbyController::Instance;
    // Without a controller or a lobby the answer is false, the same as when no day waits or the
    // calendar is already up; the caller cannot tell these apart.
    if (!controller || !controller->CanShowPopupDaily() || !lobby) return false;
    // Asked again while it is up (the lobby may ask on every activation): one calendar is enough.
    for (const Ref<UIBase>& open : lobby->lstUI)
        if (dynamic_cast<UIPopupDailyLogin*>(open.Get())) return false;
    return lobby->OpenUIDailyLogin() != nullptr;
}
