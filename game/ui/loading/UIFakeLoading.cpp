/*
 * Runs a waiting bar as a tween in `tweener` beside a coroutine that polls for an ad once a
 * second. Show starts both; WaitForAd ends in FillToEnd, which carries the bar to full, hides the
 * object and then runs the end action. A path that starts a tween kills the current one first, so
 * two never pull the bar at once. Disabling the object empties the bar and kills its tweens.
 */
#include "game/ui/loading/UIFakeLoading.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Prefabs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UiQuery.h"
#include "game/core/GameConfigManager.h"
#include "game/services/AdsManager.h"
#include "game/services/MediationController.h"
#include "game/services/SDKQXManager.h"
#include "game/ui/kit/UiShellStyle.h"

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
    // The tween holds its own copy of the reference and tests it at each access, so a destroyed
    // bar is skipped. The start is read from the bar, which lets a new tween carry on where a
    // killed one stopped.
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
    // Waking a hidden screen runs OnEnable, which empties the bar, so this comes before the new
    // tween.
    gameObject()->SetActive(true);
    if (actionStart) actionStart();
    tweener.Kill();
    tweener = FillTween(gameObject(), imgBar, kBarWait, static_cast<float>(timeLoading)).SetEase(easeLoading);
    StopAllRoutines();
    StartRoutine(WaitForAd());
}

Routine UIFakeLoading::WaitForAd() {
    // With 6 seconds and no ad, the bar reaches 0.9 at about 6 s, rests for half a second and is
    // full at about 7 s. An ad found ready at the third check stops a linear bar near 0.45, and
    // the last fill starts from there.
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
        // The copy keeps the running action alive if it calls Show, which replaces actionEnd. The
        // screen is already hidden by then, so such a Show can raise it again.
        Action end = actionEnd;
        gameObject()->SetActive(false);
        if (end) end();
    });
}

void UIFakeLoading::ShowNotHide() {
    tweener.Kill();
    StopAllRoutines();
    gameObject()->SetActive(true);
    SetFill(0);
}

void UIFakeLoading::Hide() {
    tweener.Kill();
    SetFill(0);
    tweener = FillTween(gameObject(), imgBar, 1, static_cast<float>(timeLoading)).OnComplete([this] {
        gameObject()->SetActive(false);
    });
}

namespace {
MediationController* AdLayer() {
    SDKQXManager* root = SDKQXManager::Instance();
    AdsManager* ads = root ? root->GetAdsManager() : nullptr;
    return ads ? dynamic_cast<MediationController*>(&ads->Ads()) : nullptr;
}
}  // namespace

void UIFakeLoading::RegisterPrefab() {
    if (Prefabs::Has(kTemplatePath)) return;
    Prefabs::Register(kTemplatePath, [](Transform* parent) {
        GameObject* root = CreateUiObject("UI Fake Loading", parent);
        root->AddComponent<Canvas>()->sortingOrder = uishell::kLoadingSortingOrder;
        Transform* t = &root->transform();
        uishell::MakeImage("Background", t, {}, {}, uishell::kCream)->rectTransform()->Stretch();
        uishell::MakeText("Text", t, {0, 80}, {800, 120}, engine::TextKey("fake_loading.loading"), 72,
                          uishell::kCoral)
            ->raycastTarget = false;
        UIImage* track = uishell::MakeImage("Track", t, {0, -60}, {760, 56}, uishell::kSand);
        track->raycastTarget = false;
        UIImage* bar = uishell::MakeImage("Bar", &track->transform(), {}, {}, uishell::kCoral);
        bar->rectTransform()->Stretch();
        bar->type = ImageType::Filled;
        bar->raycastTarget = false;
        auto* screen = root->AddComponent<UIFakeLoading>();
        screen->imgBar = bar;
        // The hooks look up the ad layer at each call, not here; an absent one, or one of another
        // kind, counts as no ad ready.
        screen->isAppOpenReady = [] {
            MediationController* ads = AdLayer();
            return ads && ads->IsReadyAppOpen();
        };
        screen->showAppOpen = [] {
            if (MediationController* ads = AdLayer()) ads->ShowAdIfReady();
        };
        root->SetActive(false);
        return root;
    });
}

UIFakeLoading* UIFakeLoading::FromServiceRoot() {
    SDKQXManager* root = SDKQXManager::Instance();
    GameObject* go = root ? root->GetUIFakeLoading() : nullptr;
    return go ? go->GetComponent<UIFakeLoading>() : nullptr;
}
