#include "game/play/PopupBonusItem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/play/CameraController.h"
#include "game/play/GameplayManager.h"
#include "game/play/ItemInMap.h"
#include "game/play/XButtonHidePopupBonus.h"

void PopupBonusItem::LayOut() {
    if (transform().childCount() == 0) return;
    engine::Transform* first = transform().GetChild(0);
    first->localPosition = {0, 1.8f};
    first->localScale = {0.9f, 0.9f};
}

void PopupBonusItem::Show() {
    findAllDone = false;
    const engine::Camera* camera = engine::Camera::main();
    // The view cannot move while a popup is open, so a popup larger than the view (a large
    // close-up, a narrow window) would hide stickers and its close button out of reach: such a
    // popup is shrunk until it fits. It opens in the part of the view the HUD leaves clear,
    // where its stickers can be dropped on.
    engine::Rect view = camera ? camera->ViewRect() : engine::Rect{};
    if (camera) PosShow = camera->transform().position();
    const GameplayManager* play = GameplayManager::Instance;
    if (camera && play && play->cameraController) {
        const engine::Rect clear = play->cameraController->ClearViewRect();
        if (clear.w > 0 && clear.h > 0) {
            view = clear;
            PosShow = clear.center();
        }
    }
    transform().SetPosition(PosShow);
    const float size = GameplayManager::SizeCameraInPopup();
    transform().localScale = {size, size};
    if (camera) {
        const float fit = FitFactor(view);
        if (fit < 1) transform().localScale = {size * fit, size * fit};
    }
    if (objPopupBonusItem) objPopupBonusItem->SetActive(true);
    InitItem(true);
}

float PopupBonusItem::FitFactor(const engine::Rect& view) const {
    // The popup's extent: its picture and its close button (the dimming backdrop is meant to
    // reach past the view).
    engine::Rect box;
    bool any = false;
    auto add = [&](const engine::Renderer* renderer) {
        engine::Rect b;
        if (!renderer || !renderer->WorldBounds(b)) return;
        if (any) {
            const float x0 = std::min(box.x, b.x), y0 = std::min(box.y, b.y);
            box = {x0, y0, std::max(box.xMax(), b.xMax()) - x0, std::max(box.yMax(), b.yMax()) - y0};
        } else {
            box = b;
            any = true;
        }
    };
    if (BGPopup) add(BGPopup->IconFull ? BGPopup->IconFull : BGPopup->IconMono);
    for (const XButtonHidePopupBonus* close :
         gameObject()->GetComponentsInChildren<XButtonHidePopupBonus>(true))
        add(close->gameObject()->GetComponent<engine::SpriteRenderer>());
    if (!any) return 1;
    // Scaling keeps the popup's own position (the view's centre) in place, so each side's
    // distance from it shrinks in proportion.
    const engine::Vec2 c = transform().position();
    const float needX = std::max(c.x - box.x, box.xMax() - c.x);
    const float needY = std::max(c.y - box.y, box.yMax() - c.y);
    const float roomX = std::min(c.x - view.x, view.xMax() - c.x) * kFitMargin;
    const float roomY = std::min(c.y - view.y, view.yMax() - c.y) * kFitMargin;
    float fit = 1;
    if (needX > 0) fit = std::min(fit, roomX / needX);
    if (needY > 0) fit = std::min(fit, roomY / needY);
    return std::max(fit, 0.01f);
}

void PopupBonusItem::Hide() {
    if (objPopupBonusItem) objPopupBonusItem->SetActive(false);
}

void PopupBonusItem::InitItem(bool init) {
    findAllDone = std::all_of(itemInMapPopup.begin(), itemInMapPopup.end(),
                              [](const ItemInMap* item) { return !item || item->checkFind; });
    if (BGPopup) BGPopup->SetIconFull(findAllDone, init);
}

void PopupBonusItem::OnEnable() {
    engine::Ref<PopupBonusItem> self(this);
    for (ItemInMap* item : itemInMapPopup) {
        if (!item) continue;
        const int id = item->AddHideCallBack([self] {
            if (self) self->InitItem();
        });
        subscriptions_.emplace_back(item, id);
    }
}

void PopupBonusItem::OnDisable() {
    for (auto& [item, id] : subscriptions_)
        if (item) item->RemoveHideCallBack(id);
    subscriptions_.clear();
}
