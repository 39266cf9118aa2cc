/*
 * Offers a player who has lost a challenge two paid ways on and one way out. LoadData picks the
 * texts and the home button's timing, then shows the popup. Revive and replay both go through
 * PaidAction, which asks for a rewarded video and runs the opener's callback from the reward. Home
 * goes through HomeRoutine, which may show an interstitial before loading the lobby. The leaving_
 * flag, set when home is chosen and cleared in OnDisable, keeps the buttons from starting anything
 * else in between.
 */
#include "game/ui/popups/UIPopupLoseChallege.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Prefabs.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/core/GameContext.h"
#include "game/core/GameVocabulary.h"
#include "game/services/AdsManager.h"
#include "game/services/SDKQXManager.h"
#include "game/ui/kit/OpenRegistry.h"
#include "game/ui/kit/PopupKit.h"
#include "game/ui/kit/UiShellStyle.h"
#include "game/ui/lobby/UILobbyController.h"
#include "game/ui/popups/UIGameplayController.h"

using namespace engine;

namespace {

AdsManager* Ads() {
    // Null when there is no SDK manager; callers then treat the request as NoVideo.
    return SDKQXManager::Instance() ? SDKQXManager::Instance()->GetAdsManager() : nullptr;
}

// The no-connection notice, in the lobby when there is one.
void NoConnection() {
    popups::InOpenRegistry([](auto& registry) { registry.OpenUINoInternet(true); });
}

// The "AD" mark on a button that plays a video first.
void VideoBadge(engine::Button* button) {
    UIImage* badge =
        uishell::MakeImage("Video Badge", &button->transform(), {160, 55}, {64, 64}, uishell::kCoral);
    badge->sprite = Resources::LoadSprite("ui/play/badge", 64);
    // Badge and text let taps through, so a press on the mark still reaches the button beneath it.
    badge->raycastTarget = false;
    uishell::MakeText("Text", &badge->transform(), {0, 2}, {56, 50},
                      engine::TextKey("popup_lose_challege.ad"), 30, Color::White())
        ->raycastTarget = false;
}

}  // namespace

void UIPopupLoseChallege::OnEnable() {
    UIBase::OnEnable();
    if (btnRevive) btnRevive->onClick.AddListener([this] { ReviveLevel(); });
    if (btnReplay) btnReplay->onClick.AddListener([this] { ClickReplayLevel(); });
    if (btnGoHome) btnGoHome->onClick.AddListener([this] { BackToHomeScreen(); });
}

void UIPopupLoseChallege::OnDisable() {
    for (Button* b : {btnRevive, btnReplay, btnGoHome})
        if (b) b->onClick.RemoveAllListeners();
    // Stops a pending ShowHomeLater, so a delay begun in one opening cannot reveal the home button
    // early in the next.
    StopAllRoutines();
    // The popup can be opened again, and a flag left set would make all three buttons dead.
    leaving_ = false;
    UIBase::OnDisable();
}

void UIPopupLoseChallege::LoadData(EModeGamePlay mode, int level, bool is1stLose) {
    cacheMode = mode;
    cacheLevel = level;
    // Exactly one of the two texts is visible, whichever way an earlier call left them.
    if (objLose1) objLose1->SetActive(is1stLose);
    if (objLose2) objLose2->SetActive(!is1stLose);
    if (btnGoHome) {
        // On a first loss the button starts hidden and ShowHomeLater brings it back after
        // kHomeDelay, 2 s; on later losses it is there from the start.
        btnGoHome->gameObject()->SetActive(!is1stLose);
        if (is1stLose) StartRoutine(ShowHomeLater());
    }
    Show();
}

Routine UIPopupLoseChallege::ShowHomeLater() {
    co_await WaitSeconds(kHomeDelay);
    if (btnGoHome) btnGoHome->gameObject()->SetActive(true);
}

void UIPopupLoseChallege::ReviveLevel() {
    PaidAction(ConstantString::rw_revive_challenge, onRevive);
}

void UIPopupLoseChallege::ClickReplayLevel() {
    PaidAction(ConstantString::rw_replay_challenge, onReplay);
}

// The action runs only from the video's reward, and once: the popup closes with it.
void UIPopupLoseChallege::PaidAction(const char* placement, std::function<void()>& action) {
    // Once the popup is closing or the player is on the way home, no new video may start.
    if (isClosing() || leaving_) return;
    Ref<UIPopupLoseChallege> self(this);
    // The reward holds its own copy of the callback, so it still runs the action chosen at the
    // press if onRevive or onReplay is reassigned while the video plays.
    std::function<void()> chosen = action;
    auto reward = [self, chosen] {
        UIPopupLoseChallege* popup = self.Get();
        // The video can outlast the popup. If it is gone or already closing when the reward
        // arrives, the action is not run.
        if (!popup || popup->isClosing()) return;
        popup->Hide();
        if (chosen) chosen();
    };
    // Stays NoVideo when there is neither a showRewarded hook nor an ads manager, so the press
    // then has no effect. A hook that is set replaces the ads manager entirely, even when it
    // reports a failure. The two take their arguments in opposite order.
    AdStatus status = AdStatus::NoVideo;
    if (showRewarded)
        status = showRewarded(placement, reward);
    else if (AdsManager* ads = Ads())
        status = ads->ShowRewardedAdsStatus(reward, placement);
    if (status == AdStatus::NoInternet) NoConnection();
}

void UIPopupLoseChallege::BackToHomeScreen() {
    if (leaving_ || isClosing()) return;
    // Set at the press, not in the routine, since HomeRoutine waits at least a frame and a second
    // tap could arrive in that time.
    leaving_ = true;
    StartRoutine(HomeRoutine());
}

void UIPopupLoseChallege::OnBackKey() {
    // The button's own visibility is the test, so during the first loss's 2 s delay the back key
    // does nothing.
    if (btnGoHome && btnGoHome->gameObject()->activeSelf()) BackToHomeScreen();
}

Routine UIPopupLoseChallege::HomeRoutine() {
    co_await NextFrame();
    // ShowVid set to true skips both the ad and the wait after it.
    if (!ShowVid) {
        AdsManager* ads = Ads();
        // The callback is empty because going home does not depend on the ad: whatever the status,
        // the lobby is loaded about half a second later.
        const AdStatus status =
            ads ? ads->ShowInterAdsStatus([] {}, ConstantString::inter_win_game) : AdStatus::NoVideo;
        if (status == AdStatus::NoInternet) NoConnection();
        co_await WaitSeconds(0.5f);
    }
    // Without a game root no scene is loaded, but the popup still closes.
    if (IGameRoot* root = GameContext::Current().root) root->LoadSceneLobby();
    Hide();
}

void UIPopupLoseChallege::RegisterPrefab() {
    Prefabs::Register(kPath, [](Transform* parent) {
        popupkit::Frame f =
            popupkit::MakeFrame(kObjectName, parent, {900, 900}, engine::TextKey("title.out_of_hearts"));
        // The members filled in below are what OnEnable and LoadData work on; both skip a button
        // or text that is null.
        auto* popup = f.root->AddComponent<UIPopupLoseChallege>();
        f.close->gameObject()->SetActive(false);  // a lost day is left by a choice, not dismissed
        Transform* p = &f.panel->transform();
        popupkit::MakeIcon("Heart", p, "icon_heart", {0, 230}, 130);
        popup->objLose1 = uishell::MakeText("Lose 1", p, {0, 60}, {800, 170},
                                            engine::TextKey("popup_lose_challege.all_hearts_are_gone_watch"),
                                            48, uishell::kBrown)
                              ->gameObject();
        popup->objLose2 = uishell::MakeText("Lose 2", p, {0, 60}, {800, 170},
                                            engine::TextKey("popup_lose_challege.out_of_hearts_again_keep"),
                                            48, uishell::kBrown)
                              ->gameObject();
        popup->btnRevive = popupkit::MakeButton("Button Revive", p, engine::TextKey("button.revive"),
                                                "ui/play/button_green", {-200, -140});
        popup->btnReplay = popupkit::MakeButton("Button Replay", p, engine::TextKey("button.replay"),
                                                "ui/play/button_blue", {200, -140});
        VideoBadge(popup->btnRevive);
        VideoBadge(popup->btnReplay);
        popup->btnGoHome = popupkit::MakeButton("Button Home", p, engine::TextKey("button.home"),
                                                "ui/play/button_blue", {0, -320}, {300, 140});
        popup->Anim = f.root->AddComponent<Animator>();
        UIBase::AddDefaultAnimations(*popup->Anim, f.panel->gameObject());
        return f.root;
    });
}
