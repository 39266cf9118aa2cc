/*
 * Plays a loading bar while an app-open ad gets ready. Show starts a slow fill towards kBarWait
 * and a routine that polls once a second; when the ad is ready or the time is up, FillToEnd
 * completes the bar, hides the object and runs the end action. One tweener drives the bar, so each
 * new fill first kills the last.
 */
#include "game/ui/UIFakeLoading.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIImage.h"
#include "game/core/GameConfigManager.h"

using namespace engine;

void UIFakeLoading::SetFill(float fill) {
    if (auto* bar = imgBar.Get()) bar->fillAmount = fill;
}

float UIFakeLoading::Fill() const {
    const UIImage* bar = imgBar.Get();
    return bar ? bar->fillAmount : 0.0f;
}

void UIFakeLoading::OnEnable() {
    SetFill(0);
}

void UIFakeLoading::OnDisable() {
    SetFill(0);
    tweener.Kill();
    Tweens::Kill(gameObject());
}

namespace {

// The bar's fill from where it is to `to`.
Tween FillTween(GameObject* owner, const Ref<UIImage>& bar, float to, float seconds) {
    // Getter and setter hold their own Ref, so a bar destroyed during the fill reads as 0 and is
    // not written.
    return Tween::To<float>(
        owner, [bar] { return bar ? bar->fillAmount : 0.0f; },
        [bar](float v) {
            if (bar) bar->fillAmount = v;
        },
        to, seconds);
}

}  // namespace

void UIFakeLoading::Show(Action actionStart, Action end) {
    actionEnd = std::move(end);
    // Activated before the fill starts, because OnEnable sets the bar to 0.
    gameObject()->SetActive(true);
    if (actionStart) actionStart();
    tweener.Kill();
    tweener = FillTween(gameObject(), imgBar, kBarWait, static_cast<float>(timeLoading)).SetEase(easeLoading);
    StopAllRoutines();
    StartRoutine(WaitForAd());
}

Routine UIFakeLoading::WaitForAd() {
    // If the ad is ready at the third check, the loop ends after 3 seconds; the half-second pause
    // and half-second fill bring the end action at about 4.
    for (int second = 0; second < timeLoading; ++second) {
        co_await WaitSeconds(1);
        if (GameConfigManager::PRG_CONFIG_SHOW_AOA_RU() || (isAppOpenReady && isAppOpenReady())) {
            tweener.Kill();
            if (showAppOpen) showAppOpen();
            break;
        }
    }
    co_await WaitSeconds(0.5f);
    FillToEnd();
}

void UIFakeLoading::FillToEnd() {
    tweener.Kill();
    tweener = FillTween(gameObject(), imgBar, 1, 0.5f).SetEase(easeLoading).OnComplete([this] {
        SetFill(1);
        // Copied first because the end action may call Show, which replaces actionEnd while the
        // old one is still running.
        Action end = actionEnd;
        gameObject()->SetActive(false);
        if (end) end();
    });
}

void UIFakeLoading::ShowNotHide() {
    tweener.Kill();
    // A routine left running would reach FillToEnd and hide the object again.
    StopAllRoutines();
    gameObject()->SetActive(true);
    SetFill(0);
}

// Fills over the whole of timeLoading and then hides, without running actionEnd.
void UIFakeLoading::Hide() {
    tweener.Kill();
    SetFill(0);
    tweener = FillTween(gameObject(), imgBar, 1, static_cast<float>(timeLoading)).OnComplete([this] {
        gameObject()->SetActive(false);
    });
}
