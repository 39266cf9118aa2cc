/*
 * Shows or hides the shop button's notification dots from the remaining free-key count. InitIcon
 * does the work, and a subscription held only between OnEnable and OnDisable repeats it when a
 * claim is announced.
 */
#include "game/ui/shop/IconShopController.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "game/core/RootNotifications.h"
#include "game/rewards/FreeKeyAllowance.h"
#include "game/ui/kit/UiShellStyle.h"
#include "game/ui/shop/ShopFlow.h"

using namespace engine;

void IconShopController::OnEnable() {
    if (!initCheck) {
        initCheck = true;
        handle_ = RootNotifications::EV_VIEW_ADS_KEY.Subscribe([this] { InitIcon(); });
    }
    InitIcon();
}

void IconShopController::OnDisable() {
    // The callback captures a bare `this`, so it must not stay subscribed once the component is
    // disabled.
    if (initCheck) RootNotifications::EV_VIEW_ADS_KEY.Unsubscribe(handle_);
    initCheck = false;
}

void IconShopController::InitIcon() {
    const FreeKeyAllowance* allowance = shopflow::Allowance();
    isNoti = allowance && allowance->countFreeAdsKey > 0;
    for (GameObject* dot : listNoti)
        if (dot) dot->SetActive(isNoti);
}

IconShopController* IconShopController::Attach(GameObject* button) {
    if (!button) return nullptr;
    auto* rt = button->GetComponent<RectTransform>();
    const Vec2 size = rt ? rt->sizeDelta : Vec2{150, 150};
    // On a 150 x 150 button the centre lands at (57, 57), so the 44-unit dot overhangs the edges
    // by 4.
    UIImage* dot = uishell::MakeImage("Noti", &button->transform(), {size.x / 2 - 18, size.y / 2 - 18},
                                      {44, 44}, Color::White());
    dot->sprite = Resources::LoadSprite("ui/play/badge", 64);
    dot->raycastTarget = false;
    auto* icon = button->AddComponent<IconShopController>();
    icon->listNoti.push_back(dot->gameObject());
    // The dot joins the list only after AddComponent, so this call gives it its first state.
    icon->InitIcon();
    return icon;
}
