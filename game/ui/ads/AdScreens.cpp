/*
 * Draws full-screen ads, banner strips and the consent form, and makes layouts give up room for a
 * banner. Create builds the object tree with its panels hidden, and Awake registers the callbacks
 * through which work arrives. An ad enters by Present, waits in queued_, becomes playing_ in
 * StartNext, is counted down by Update and ends in Finish, which tells the network whether it was
 * watched. Scene loads and the first lobby press decide which banner the services run, while
 * Update copies the services' visibility onto the strips. BannerRoom then reads bannerShown to
 * resize its own rectangle.
 */
#include "game/ui/ads/AdScreens.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/sdk/Consent.h"
#include "engine/sdk/Sdk.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UiQuery.h"
#include "game/core/GameContext.h"
#include "game/core/SceneNames.h"
#include "game/services/AdsManager.h"
#include "game/services/CollapsibleBanner.h"
#include "game/services/MediationController.h"
#include "game/services/SDKQXManager.h"
#include "game/ui/kit/PopupKit.h"
#include "game/ui/kit/UiShellStyle.h"

using namespace engine;

namespace {

constexpr Color kAdBackdrop(0.05f, 0.05f, 0.08f, 0.92f);
constexpr Color kBannerColor = Color::FromHex(0x2F3B52);
constexpr Color kCollapsibleColor = Color::FromHex(0x4A3B6B);

// Picks the text key StartNext puts on the card. A value outside the three cases falls through to
// the last string.
const char* KindText(AdKind kind) {
    switch (kind) {
        case AdKind::Rewarded:
            return "ad_screens.kind_rewarded";
        case AdKind::Interstitial:
            return "ad_screens.kind_interstitial";
        case AdKind::AppOpen:
            return "ad_screens.kind_app_open";
    }
    return "Advertisement";
}

// The banner in use, if the ad layer is the mediation one.
const MediationController* Layer() {
    SDKQXManager* root = SDKQXManager::Instance();
    AdsManager* ads = root ? root->GetAdsManager() : nullptr;
    // The cast is on a pointer, so an ad layer of another type gives null instead of throwing.
    // Update treats null as "no standard banner".
    return ads ? dynamic_cast<const MediationController*>(&ads->Ads()) : nullptr;
}

}  // namespace

void AdScreens::Awake() {
    Instance = this;
    Ref<AdScreens> self(this);
    // The network holds this callback and may call it after the component has gone, so it captures
    // a Ref, which is checked on each call, and not a bare this.
    LocalAdNetwork::SetPresenter([self](AdPlayback playback) {
        if (AdScreens* screens = self.Get()) {
            screens->Present(std::move(playback));
        } else if (playback.close) {
            playback.close(true);  // nothing to draw on: the ad plays out unseen
        }
    });
    LocalConsentService::SetFormPresenter([self](std::function<void(bool)> answered) {
        if (AdScreens* screens = self.Get()) screens->AskConsent(std::move(answered));
    });
    // Banners: a level (DIY included) shows the standard one; the lobby the collapsible one until
    // the player's first press there; nowhere else either. Both layouts leave a banner's strip free.
    sceneHandle_ = SceneManager::sceneLoaded().Subscribe([self](Scene& scene) {
        if (AdScreens* screens = self.Get()) screens->OnSceneLoaded(scene.name());
    });
}

// Sets the banners for the new scene. The ad manager and the collapsible banner are tested
// separately, so one still gets its order when the other is absent.
void AdScreens::OnSceneLoaded(const std::string& scene) {
    SDKQXManager* root = SDKQXManager::Instance();
    AdsManager* ads = root ? root->GetAdsManager() : nullptr;
    CollapsibleBanner* collapsible = root ? root->GetCollapsibleBanner() : nullptr;
    inLobby_ = scene == scenes::kLobby;
    // Each load starts the press rule afresh: coming back to the lobby shows the collapsible
    // banner again until the next first press.
    firstPressDone_ = false;
    if (scene == scenes::kGamePlay || scene == scenes::kGamePlayDIY) {
        if (ads) ads->ActiveBanner(true);
        if (collapsible) collapsible->DestroyAd();
    } else if (inLobby_) {
        if (ads) ads->ActiveBanner(false);
        if (collapsible) collapsible->ShowAd();
    } else {
        if (ads) ads->ActiveBanner(false);
        if (collapsible) collapsible->DestroyAd();
    }
}

// Takes the collapsible banner down before asking for the standard one, as both strips sit in the
// same place at the bottom of the window.
void AdScreens::SwitchToStandardBanner() {
    SDKQXManager* root = SDKQXManager::Instance();
    if (!root) return;
    if (CollapsibleBanner* collapsible = root->GetCollapsibleBanner()) collapsible->DestroyAd();
    if (AdsManager* ads = root->GetAdsManager()) ads->ActiveBanner(true);
}

void AdScreens::OnDestroy() {
    // Only the current instance may undo the registrations. If another has since taken Instance,
    // the presenters now belong to it and clearing them would leave it without ads.
    if (Instance != this) return;
    Instance = nullptr;
    SceneManager::sceneLoaded().Unsubscribe(sceneHandle_);
    LocalAdNetwork::SetPresenter(nullptr);
    LocalConsentService::SetFormPresenter(nullptr);
    // An ad cut off with the screens still tells its network it closed, so no request waits.
    if (playing_ && playing_->close) playing_->close(false);
    for (AdPlayback& p : queued_)
        if (p.close) p.close(false);
}

// Starts the ad at once when none is playing; otherwise it waits its turn, and Finish calls
// StartNext for it.
void AdScreens::Present(AdPlayback playback) {
    queued_.push_back(std::move(playback));
    if (!playing_) StartNext();
}

// Moves the oldest waiting ad into playing_ and prepares the card. The overlay is switched on
// last, so the previous ad's texts and close button are not seen on the new one.
void AdScreens::StartNext() {
    if (queued_.empty()) return;
    playing_ = std::move(queued_.front());
    queued_.pop_front();
    // Set before RefreshCountdown, which chooses its text from this value.
    remaining_ = playing_->seconds;
    if (adKind) adKind->SetKey(KindText(playing_->kind));
    if (buttonCloseAd) buttonCloseAd->gameObject()->SetActive(false);
    RefreshCountdown();
    if (overlay) overlay->SetActive(true);
}

void AdScreens::RefreshCountdown() {
    if (!countdown || !playing_) return;
    if (remaining_ > 0) {
        // Rounded up so that the display never reads 0 while time is left: 4.2 seconds shows 5,
        // and 0.3 shows 1.
        const int seconds = static_cast<int>(std::ceil(remaining_));
        countdown->SetKey(
            playing_->kind == AdKind::Rewarded ? "ad_screens.reward_in" : "ad_screens.closes_in",
            {std::to_string(seconds)});
    } else {
        countdown->SetKey(playing_->kind == AdKind::Rewarded ? "ad_screens.reward_earned"
                                                             : "ad_screens.thanks");
    }
}

void AdScreens::Update() {
    // The test on remaining_ makes the end of the countdown happen once: after it reaches 0 this
    // block is skipped, and the card waits for a press or CloseEarly.
    if (playing_ && remaining_ > 0) {
        // Real time: an ad runs its course even while the game is paused behind it.
        remaining_ -= Time::unscaledDeltaTime();
        if (remaining_ <= 0) {
            // A long frame can overshoot, for example from 0.01 to -0.02. Setting 0 keeps
            // remaining() from returning a negative time.
            remaining_ = 0;
            if (buttonCloseAd) buttonCloseAd->gameObject()->SetActive(true);
        }
        RefreshCountdown();
    }
    // The player's first press in the lobby, once it has loaded, trades the collapsible banner
    // for the standard one. The press goes on to whatever it was on.
    if (inLobby_ && !firstPressDone_ && Input::pointerDown()) {
        const IGameRoot* root = GameContext::Current().root;
        // A press made while the lobby is still loading does not use up the first press, as the
        // flag is set only inside this test.
        if (root && root->LobbyLoaded()) {
            firstPressDone_ = true;
            SwitchToStandardBanner();
        }
    }
    if (banner) {
        const MediationController* layer = Layer();
        // The strip follows what the ad service reports and not what OnSceneLoaded asked for, so a
        // banner that was requested but is not visible takes no room.
        const bool shown = layer && engine::Sdk::ads().banner().IsVisible(layer->BannerAdUnitId);
        // SetActive is called only on a change, as this runs every frame.
        if (banner->activeSelf() != shown) banner->SetActive(shown);
    }
    if (collapsibleBanner) {
        SDKQXManager* root = SDKQXManager::Instance();
        const CollapsibleBanner* collapsible = root ? root->GetCollapsibleBanner() : nullptr;
        const bool shown = collapsible && collapsible->IsVisible();
        if (collapsibleBanner->activeSelf() != shown) collapsibleBanner->SetActive(shown);
    }
}

// Uses the same test as the close button: with 2.5 seconds left the ad counts as not watched,
// while at 0 it counts as watched even when closed this way.
void AdScreens::CloseEarly() {
    if (playing_) Finish(remaining_ <= 0);
}

void AdScreens::Finish(bool watchedToEnd) {
    if (!playing_) return;
    // The ad is moved to a local and playing_ is reset before the callback runs. Moving from an
    // optional leaves it engaged, so without the reset adOnScreen() would stay true and a second
    // Finish would run for the same ad.
    AdPlayback done = std::move(*playing_);
    playing_.reset();
    if (overlay) overlay->SetActive(false);
    if (done.close) done.close(watchedToEnd);
    StartNext();
}

bool AdScreens::consentOnScreen() const {
    return consentForm && consentForm->activeSelf();
}

void AdScreens::AskConsent(std::function<void(bool)> answered) {
    consentAnswer_ = std::move(answered);
    if (consentForm) consentForm->SetActive(true);
}

// Hides the form and clears the stored callback before calling it. The callback may therefore ask
// for consent again: the new form stays open and the new callback is not wiped afterwards.
void AdScreens::Answer(bool given) {
    if (consentForm) consentForm->SetActive(false);
    auto answer = std::move(consentAnswer_);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    consentAnswer_ = nullptr;
    if (answer) answer(given);
}

AdScreens* AdScreens::Create() {
    GameObject* root = GameObject::Create("Ad Screens");
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = kSortingOrder;
    auto* screens = root->AddComponent<AdScreens>();
    Transform* t = &root->transform();

    // The banner: a strip as wide as the window, as tall as the layouts leave free.
    UIImage* strip = uishell::MakeImage("Banner", t, {}, {}, kBannerColor);
    auto* srt = strip->rectTransform();
    // Anchored to both bottom corners with a width delta of 0, the strip is as wide as its parent.
    // The pivot at y 0 makes it grow upwards from the bottom edge.
    srt->SetAnchors({0, 0}, {1, 0});
    srt->pivot = {0.5f, 0};
    srt->sizeDelta = {0, AdsManager::kBannerHeight};
    srt->anchoredPosition = {0, 0};
    uishell::MakeText("Label", &strip->transform(), {0, 0}, {900, 90},
                      engine::TextKey("ad_screens.ad_sticker_albums_for_every"), 44, Color::White())
        ->raycastTarget = false;
    // Starts hidden; Update shows it once the service reports the banner visible.
    strip->gameObject()->SetActive(false);
    screens->banner = strip->gameObject();

    // The collapsible banner of the second network: the same strip, in its own colours.
    UIImage* cstrip = uishell::MakeImage("Collapsible Banner", t, {}, {}, kCollapsibleColor);
    auto* crt = cstrip->rectTransform();
    crt->SetAnchors({0, 0}, {1, 0});
    crt->pivot = {0.5f, 0};
    crt->sizeDelta = {0, AdsManager::kBannerHeight};
    crt->anchoredPosition = {0, 0};
    uishell::MakeText("Label", &cstrip->transform(), {0, 0}, {900, 90},
                      engine::TextKey("ad_screens.ad_new_sticker_packs_every"), 44, Color::White())
        ->raycastTarget = false;
    cstrip->gameObject()->SetActive(false);
    screens->collapsibleBanner = cstrip->gameObject();

    // The full-screen ad: a backdrop that takes every press, and the card.
    GameObject* overlay = CreateUiObject("Ad Overlay", t);
    overlay->GetComponent<RectTransform>()->Stretch();
    uishell::MakeImage("Backdrop", &overlay->transform(), {}, {}, kAdBackdrop)->rectTransform()->Stretch();
    UIImage* card = uishell::MakeImage("Card", &overlay->transform(), {0, 0}, {900, 1100}, uishell::kCream);
    Transform* c = &card->transform();
    uishell::MakeText("Title", c, {0, 420}, {800, 110}, engine::TextKey("ad_screens.advertisement"), 76,
                      uishell::kCoral)
        ->raycastTarget = false;
    UIImage* picture = uishell::MakeImage("Picture", c, {0, 80}, {700, 440}, uishell::kSky);
    picture->raycastTarget = false;
    uishell::MakeText("Product", &picture->transform(), {0, 0}, {640, 200},
                      engine::TextKey("ad_screens.sticker_albums_for_every_season"), 64, Color::White())
        ->raycastTarget = false;
    // The kind and countdown texts start empty and are filled by StartNext and RefreshCountdown
    // for each ad.
    screens->adKind = uishell::MakeText("Kind", c, {0, -240}, {820, 90}, "", 44, uishell::kBrown);
    screens->adKind->raycastTarget = false;
    screens->countdown = uishell::MakeText("Countdown", c, {0, -360}, {700, 110}, "", 70, uishell::kBrown);
    screens->countdown->raycastTarget = false;
    UIImage* close = popupkit::MakeIcon("Button Close Ad", c, "icon_close", {420, 520}, 140);
    // The button gets its presses through this image, so it has to take raycasts, unlike the texts
    // around it.
    close->raycastTarget = true;
    screens->buttonCloseAd = close->gameObject()->AddComponent<Button>();
    // The button hangs under the same root as the component, so capturing the plain pointer is
    // enough here, unlike in Awake.
    screens->buttonCloseAd->onClick.AddListener([screens] { screens->Finish(screens->remaining() <= 0); });
    close->gameObject()->SetActive(false);
    overlay->SetActive(false);
    screens->overlay = overlay;

    // The consent form.
    popupkit::Frame f =
        popupkit::MakeFrame("UI Consent", t, {920, 900}, engine::TextKey("title.your_privacy"));
    f.close->gameObject()->SetActive(false);  // an answer is needed: accept or decline
    uishell::MakeText("Message", &f.panel->transform(), {0, 110}, {800, 360},
                      "We and our ad partners use data from this device to show ads that suit you. "
                      "You can play either way.",
                      46, uishell::kBrown)
        ->raycastTarget = false;
    screens->buttonAccept =
        popupkit::MakeButton("Button Accept", &f.panel->transform(), engine::TextKey("button.accept"),
                             "ui/play/button_green", {-200, -270});
    screens->buttonDecline =
        popupkit::MakeButton("Button Decline", &f.panel->transform(), engine::TextKey("button.decline"),
                             "ui/play/button_blue", {200, -270});
    // Both buttons end in Answer, which hides the form, so one showing gives one answer.
    screens->buttonAccept->onClick.AddListener([screens] { screens->Answer(true); });
    screens->buttonDecline->onClick.AddListener([screens] { screens->Answer(false); });
    f.root->SetActive(false);
    screens->consentForm = f.root;
    return screens;
}

// Reads the strips' active state, which Update sets, so layouts follow what is drawn and not the
// service directly.
bool AdScreens::bannerShown() const {
    return (banner && banner->activeSelf()) || (collapsibleBanner && collapsibleBanner->activeSelf());
}

void BannerRoom::LateUpdate() {
    const int room = AdScreens::Instance && AdScreens::Instance->bannerShown() ? 1 : 0;
    // applied_ starts at -1, which matches neither 0 nor 1, so the first call always lays the
    // rectangle out. Later calls do work only when a banner comes or goes.
    if (room == applied_) return;
    applied_ = room;
    auto* rt = gameObject()->GetComponent<RectTransform>();
    if (!rt) return;
    const float h = room ? AdsManager::kBannerHeight : 0;
    rt->SetAnchors({0, 0}, {1, 1});
    // With a centred pivot, shrinking by h and moving up by h / 2 raises the bottom edge by h and
    // leaves the top in place. For h = 100 the rectangle is 100 shorter and its centre 50 higher.
    rt->sizeDelta = {0, -h};
    rt->anchoredPosition = {0, h / 2};
}
