/*
 * Drives the popup that offers a cleared level again. LoadData selects the level on the root,
 * fills in the picture and name and shows the popup; the buttons then work on the cached mode and
 * level. View and Replay both leave the popup and share the leaving_ latch, so the first press
 * wins, and OnDisable releases it. Download keeps the popup open but sets ShowVid, which
 * ReplayRoutine reads later to skip the interstitial.
 */
#include "game/ui/popups/UIPopupPlayAgain.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Prefabs.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/core/GameContext.h"
#include "game/levels/DataSystem.h"
#include "game/services/AdsManager.h"
#include "game/services/SDKQXManager.h"
#include "game/ui/kit/PopupKit.h"
#include "game/ui/kit/UiShellStyle.h"
#include "game/ui/popups/UINoInternet.h"

using namespace engine;

void UIPopupPlayAgain::OnEnable() {
    UIBase::OnEnable();
    if (buttonView) buttonView->onClick.AddListener([this] { ClickPreview(); });
    if (buttonReplay) buttonReplay->onClick.AddListener([this] { ClickPlayAgain(); });
    if (buttonDownload) buttonDownload->onClick.AddListener([this] { ClickDownloadMap(); });
}

void UIPopupPlayAgain::OnDisable() {
    if (buttonView) buttonView->onClick.RemoveAllListeners();
    if (buttonReplay) buttonReplay->onClick.RemoveAllListeners();
    if (buttonDownload) buttonDownload->onClick.RemoveAllListeners();
    // Neither leaving path clears the latch itself; without this a popup shown again would ignore
    // all three buttons.
    leaving_ = false;
    UIBase::OnDisable();
}

void UIPopupPlayAgain::LoadData(EModeGamePlay mode, int level) {
    // A download made for an earlier level must not spare this one its interstitial.
    ShowVid = false;
    cacheMode = mode;
    cacheLevel = level;
    // DownloadImage is given no level, so the selection made here decides which picture it saves.
    if (IGameRoot* root = GameContext::Current().root) {
        root->SelectModePlay(mode);
        root->SelectCurrentIndex(level);
    }
    const DataSystem* catalogue = DataSystem::Instance;
    const InfoLevelShow* info = catalogue ? catalogue->DataConfigLevelInfo.GetLevel(mode, level) : nullptr;
    // With no catalogue or no entry a default record stands in, so the lines below need no null
    // check and the popup still opens.
    cacheLevelInfo = info ? *info : InfoLevelShow{};
    uishell::ShowDataName(nameMap, "level_name.", cacheLevelInfo.name);
    if (iconMap && !cacheLevelInfo.imageMapFull.empty()) {
        iconMap->sprite = Resources::LoadSprite(cacheLevelInfo.imageMapFull, 512);
        // The image is laid out with a sand tint as a placeholder; white shows the sprite in its
        // own colours. If the load fails the tint is left alone.
        if (iconMap->sprite) iconMap->color = Color::White();
    }
    Show();
}

void UIPopupPlayAgain::ClickPreview() {
    if (leaving_) return;
    leaving_ = true;
    if (IGameRoot* root = GameContext::Current().root) root->PlayLevelPreview(cacheMode, cacheLevel);
    Hide();
}

void UIPopupPlayAgain::ClickPlayAgain() {
    if (leaving_) return;
    // Set before the routine starts: the routine waits, and a second press meanwhile would
    // otherwise start a second replay.
    leaving_ = true;
    StartRoutine(ReplayRoutine());
}

// The same path as the win popup's Download: the root plays the rewarded video and saves the
// picture of the level this popup set as current; a replay after it shows no interstitial.
void UIPopupPlayAgain::ClickDownloadMap() {
    if (leaving_) return;
    if (IGameRoot* root = GameContext::Current().root) root->DownloadImage(ConstantString::ui_home);
    ShowVid = true;
}

Routine UIPopupPlayAgain::ReplayRoutine() {
    co_await NextFrame();
    if (!ShowVid) {
        // A missing manager only means no ad is tried; the wait and the replay still follow.
        AdsManager* ads = SDKQXManager::Instance() ? SDKQXManager::Instance()->GetAdsManager() : nullptr;
        // Being offline opens the notice but does not stop the replay, which starts after the same
        // half second.
        if (ads && ads->ShowInterAdsStatus([] {}, kPlacementInter, true) == AdStatus::NoInternet)
            UINoInternet::OpenInScene(true);
        co_await WaitSeconds(0.5f);
    }
    if (IGameRoot* root = GameContext::Current().root) root->PlayLevelReset(cacheMode, cacheLevel);
    Hide();
}

void UIPopupPlayAgain::RegisterPrefab() {
    Prefabs::Register(kPath, [](Transform* parent) {
        popupkit::Frame f =
            popupkit::MakeFrame(kObjectName, parent, {900, 1180}, engine::TextKey("title.play_again"));
        auto* popup = f.root->AddComponent<UIPopupPlayAgain>();
        popup->ButtonClose = f.close;
        Transform* p = &f.panel->transform();
        popup->iconMap = uishell::MakeImage("Icon Map", p, {0, 110}, {760, 570}, uishell::kSand);
        popup->iconMap->preserveAspect = true;
        popup->iconMap->raycastTarget = false;
        popup->nameMap = uishell::MakeText("Name Map", p, {0, -250}, {560, 90}, "", 56, uishell::kBrown);
        popup->buttonView = popupkit::MakeButton("Button View", p, engine::TextKey("button.view"),
                                                 "ui/play/button_blue", {-200, -440});
        popup->buttonReplay = popupkit::MakeButton("Button Replay", p, engine::TextKey("button.replay"),
                                                   "ui/play/button_green", {200, -440});
        popup->buttonDownload = popupkit::MakeRoundButton("Button Download", p, "icon_download", {360, -250});
        popup->Anim = f.root->AddComponent<Animator>();
        UIBase::AddDefaultAnimations(*popup->Anim, f.panel->gameObject());
        return f.root;
    });
}
