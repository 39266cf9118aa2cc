/*
 * Builds the strip along the top of the lobby, with the counters tied to its left edge and the
 * round buttons to its right. The press handlers look up the lobby controller when they run, so
 * the bar can be built before one exists. LoadData refreshes the counters and the daily login
 * button; the challenge and endless event buttons are placed once in Build and not touched again
 * here.
 */
#include "game/ui/lobby/TopUIController.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "game/ui/kit/InventoryCounters.h"
#include "game/ui/kit/PopupKit.h"
#include "game/ui/kit/SoundButton.h"
#include "game/ui/kit/UiShellStyle.h"
#include "game/ui/lobby/ButtonDailyLogin.h"
#include "game/ui/lobby/ButtonEventEndless.h"
#include "game/ui/lobby/PageModeChallenge.h"
#include "game/ui/lobby/UILobbyController.h"

using namespace engine;

TopUIController* TopUIController::Build(Transform* canvas) {
    UIImage* bar = uishell::MakeImage("Top Bar", canvas, {}, {}, uishell::kSand);
    bar->raycastTarget = false;
    auto* rt = bar->rectTransform();
    // The anchors span the full width of the top edge, so a sizeDelta width of 0 means as wide as
    // the canvas, and kHeight alone sets the height.
    rt->anchorMin = {0, 1};
    rt->anchorMax = {1, 1};
    rt->pivot = {0.5f, 1};
    rt->sizeDelta = {0, kHeight};
    Transform* t = &bar->transform();
    auto* top = bar->gameObject()->AddComponent<TopUIController>();

    top->uiKeyItem = counters::MakeKeyCounter(t, {0, 0.5f}, {130, 0});
    top->uiKeyItem->onPressed = [] {
        if (UILobbyController::Instance) UILobbyController::Instance->GoToShopKey();
    };
    // Found by name, so renaming the counter's "Icon" child has to be matched here.
    top->iconKey = top->uiKeyItem->transform().Find("Icon")->gameObject()->GetComponent<UIImage>();
    top->uiGemItem = counters::MakeGemCounter(t, {0, 0.5f}, {320, 0});

    // Right to left, one button's width and a little apart.
    constexpr float kStep = 158;
    // Centred 100 from the right edge. The other buttons follow at multiples of kStep, which is
    // this 150 width plus a gap of 8.
    UIImage* settings = uishell::MakeImage("Button Settings", t, {-100, 0}, {150, 150}, Color::White());
    settings->sprite = Resources::LoadSprite("ui/play/round_button", 150);
    settings->rectTransform()->anchorMin = settings->rectTransform()->anchorMax = {1, 0.5f};
    popupkit::MakeIcon("Icon", &settings->transform(), "icon_settings", {0, 6}, 86);
    settings->gameObject()->AddComponent<SoundButton>();
    settings->gameObject()->AddComponent<Button>()->onClick.AddListener([top] { top->OpenPopupSetting(); });

    // Ties a finished button to the middle of the right edge, so x counts inwards from there. The
    // three calls below give -258, -416 and -574.
    auto pinRight = [](GameObject* go, float x) {
        auto* r = go->GetComponent<RectTransform>();
        r->anchorMin = r->anchorMax = {1, 0.5f};
        r->anchoredPosition = {x, 0};
    };
    GameObject* login = MakeDailyLoginButton(t);
    pinRight(login, -100 - kStep);
    top->Login7Day = login->GetComponent<ButtonDailyLogin>();
    // The empty position is only a filler, as pinRight sets the real one.
    Button* challenge = PageModeChallenge::MakeButtonModeChallenge(t, {}, [] {
        if (UILobbyController::Instance)
            UILobbyController::Instance->GoToMainMode(EModeGamePlay::MODE_CHALLENGE);
    });
    pinRight(challenge->gameObject(), -100 - 2 * kStep);
    pinRight(ButtonEverntEndless::Create(t)->gameObject(), -100 - 3 * kStep);
    return top;
}

void TopUIController::LoadData() {
    if (uiKeyItem) uiKeyItem->LoadDataKeyItem();
    if (uiGemItem) uiGemItem->LoadDataGemItem();
    LoadLogin7Day();
}

// Kept apart from LoadData so that the login button can be refreshed without reloading the
// counters.
void TopUIController::LoadLogin7Day() {
    if (Login7Day) Login7Day->LoadData();
}

void TopUIController::OpenPopupSetting() {
    // The settings box is the lobby's pause popup; without a lobby the press does nothing.
    if (UILobbyController::Instance) UILobbyController::Instance->OpenUIPause();
}
