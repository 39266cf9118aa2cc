/*
 * Shows the running event's banner and remaining time, and leads the player to the collection
 * mode. Enabling the popup subscribes it to the timer and to the event's close signal, and
 * disabling or destroying it ends both subscriptions. Show fills the text and art before the base
 * class opens the popup, after which each timer signal rewrites the countdown. The event
 * controller is looked up anew at each use, because the context may hold a different one later.
 */
#include "game/ui/popups/UIPopupBannerEvent.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Prefabs.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/core/GameContext.h"
#include "game/levels/DataSystem.h"
#include "game/modes/EventGameController.h"
#include "game/ui/kit/PopupKit.h"
#include "game/ui/kit/UiShellStyle.h"
#include "game/ui/lobby/UILobbyController.h"
#include "game/util/HelperTool.h"
#include "game/util/TimerSystem.h"

using namespace engine;

namespace {
EventGameController* Season() {
    return GameContext::Current().event;
}
}  // namespace

void UIPopupBannerEvent::OnEnable() {
    UIBase::OnEnable();
    // Added on each enable and cleared in OnDisable, so reopening the popup doesn't stack a second
    // listener on the button.
    if (buttonGo) buttonGo->onClick.AddListener([this] { SelectModeCollect(); });
    Listen();
}

void UIPopupBannerEvent::OnDisable() {
    if (buttonGo) buttonGo->onClick.RemoveAllListeners();
    StopListening();
    UIBase::OnDisable();
}

void UIPopupBannerEvent::OnDestroy() {
    // Covers destruction without a disable before it. After a normal OnDisable initTime is already
    // false and this does nothing.
    StopListening();
}

void UIPopupBannerEvent::Listen() {
    // initTime means that the subscriptions are in place. Without this check a second call would
    // overwrite the handles, and the first subscriptions could no longer be removed.
    if (initTime) return;
    initTime = true;
    if (TimerSystem* ticker = TimerSystem::Instance)
        tickHandle_ = ticker->OnValueChange.Subscribe([this] { CountDownTime(); });
    // Assigns and tests in one step. The controller is remembered because the handle belongs to
    // its signal and not to that of a later controller.
    if ((listened_ = Season())) closeHandle_ = listened_->CloseEvent.Subscribe([this] { Hide(); });
}

void UIPopupBannerEvent::StopListening() {
    if (!initTime) return;
    initTime = false;
    // The timer instance is looked up again, and the step is skipped if it is gone by now.
    if (TimerSystem* ticker = TimerSystem::Instance) ticker->OnValueChange.Unsubscribe(tickHandle_);
    // The root may have replaced its controller meanwhile: only a live one is left.
    if (listened_ && listened_ == Season()) listened_->CloseEvent.Unsubscribe(closeHandle_);
    listened_ = nullptr;
}

void UIPopupBannerEvent::Show() {
    // Fills in the time at once; otherwise the text would stay empty or old until the next timer
    // signal.
    CountDownTime();
    LoadBanner();
    UIBase::Show();
}

void UIPopupBannerEvent::LoadBanner() {
    const EventGameController* season = Season();
    const DataSystem* data = DataSystem::Instance;
    // The current event's data is read only while an event is open. In the other cases the image
    // keeps the sprite it has.
    if (!Banner || !season || !season->EventOpen() || !data) return;
    // The sprite is replaced only when loading succeeds, so a missing picture doesn't blank the
    // banner.
    if (auto sprite = Resources::LoadSprite(data->GetEventCurrent().BannerEvent, 400))
        Banner->sprite = sprite;
}

void UIPopupBannerEvent::CountDownTime() {
    const EventGameController* season = Season();
    if (!timerCount || !season) return;
    // The remaining time is worked out from the end time and the UTC clock on each call, so missed
    // timer signals cause no drift.
    timerCount->text =
        HelperTool::TimeEventToString_HMS_TWO(season->timeEndEvent - TimerSystem::UTCNow(), true);
}

void UIPopupBannerEvent::SelectModeCollect() {
    if (UILobbyController* lobby = UILobbyController::Instance; lobby)
        lobby->GoToMainMode(EModeGamePlay::MODE_COLLECT);
    // Closes the popup even when there is no lobby to move to the mode's page.
    Hide();
}

void UIPopupBannerEvent::RegisterPrefab() {
    Prefabs::Register(kPath, [](Transform* parent) {
        popupkit::Frame f =
            popupkit::MakeFrame(kObjectName, parent, {900, 980}, engine::TextKey("title.season_event"));
        auto* popup = f.root->AddComponent<UIPopupBannerEvent>();
        popup->ButtonClose = f.close;
        Transform* p = &f.panel->transform();
        popup->Banner = uishell::MakeImage("Banner", p, {0, 130}, {780, 440}, Color::White());
        popup->Banner->preserveAspect = true;
        // The picture and texts are taken out of raycasts, as they are decoration and shouldn't
        // catch presses.
        popup->Banner->raycastTarget = false;
        uishell::MakeText("Message", p, {0, -150}, {780, 80},
                          engine::TextKey("popup_banner_event.special_maps_wait_in_the"), 44, uishell::kBrown)
            ->raycastTarget = false;
        popup->timerCount = uishell::MakeText("Timer", p, {0, -240}, {780, 70}, "", 48, uishell::kCoral);
        popup->timerCount->raycastTarget = false;
        popup->buttonGo = popupkit::MakeButton("Button Go", p, engine::TextKey("button.go"),
                                               "ui/play/button_green", {0, -370});
        popup->Anim = f.root->AddComponent<Animator>();
        UIBase::AddDefaultAnimations(*popup->Anim, f.panel->gameObject());
        return f.root;
    });
}
