/*
 * Builds the lobby's top bar and passes its presses on to the lobby controller. Build creates and
 * wires the parts once; LoadData is the refresh and has both counters reload their own amounts, as
 * the bar keeps no counts itself.
 */
#include "game/ui/TopUIController.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "game/ui/InventoryCounters.h"
#include "game/ui/PopupKit.h"
#include "game/ui/SoundButton.h"
#include "game/ui/UILobbyController.h"
#include "game/ui/UiShellStyle.h"

using namespace engine;

TopUIController* TopUIController::Build(Transform* canvas) {
    UIImage* bar = uishell::MakeImage("Top Bar", canvas, {}, {}, uishell::kSand);
    // The background takes no presses itself; only the controls on it should.
    bar->raycastTarget = false;
    auto* rt = bar->rectTransform();
    // The anchors span the canvas's top edge and the pivot lies on it, so a width delta of 0 means
    // full width and the bar hangs down by kHeight.
    rt->anchorMin = {0, 1};
    rt->anchorMax = {1, 1};
    rt->pivot = {0.5f, 1};
    rt->sizeDelta = {0, kHeight};
    Transform* t = &bar->transform();
    auto* top = bar->gameObject()->AddComponent<TopUIController>();

    top->uiKeyItem = counters::MakeKeyCounter(t, {0, 0.5f}, {130, 0});
    top->uiKeyItem->onPressed = [] {
        // The controller is looked up at the press, so the bar can be built before it exists.
        if (UILobbyController::Instance) UILobbyController::Instance->GoToShopKey();
    };
    top->iconKey = top->uiKeyItem->transform().Find("Icon")->gameObject()->GetComponent<UIImage>();
    top->uiGemItem = counters::MakeGemCounter(t, {0, 0.5f}, {330, 0});

    UIImage* settings = uishell::MakeImage("Button Settings", t, {-100, 0}, {150, 150}, Color::White());
    settings->sprite = Resources::LoadSprite("ui/play/round_button", 150);
    // Anchored to the middle of the right edge, so the button keeps its distance from that edge at
    // any canvas width.
    settings->rectTransform()->anchorMin = settings->rectTransform()->anchorMax = {1, 0.5f};
    popupkit::MakeIcon("Icon", &settings->transform(), "icon_settings", {0, 6}, 86);
    settings->gameObject()->AddComponent<SoundButton>();
    settings->gameObject()->AddComponent<Button>()->onClick.AddListener([top] { top->OpenPopupSetting(); });
    return top;
}

void TopUIController::LoadData() {
    if (uiKeyItem) uiKeyItem->LoadDataKeyItem();
    if (uiGemItem) uiGemItem->LoadDataGemItem();
}

void TopUIController::OpenPopupSetting() {
    if (UILobbyController::Instance) UILobbyController::Instance->OpenUIPause();
}
