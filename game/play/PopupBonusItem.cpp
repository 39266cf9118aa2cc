#include "game/play/PopupBonusItem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/play/GameplayManager.h"
#include "game/play/ItemInMap.h"

void PopupBonusItem::LayOut() {
    if (transform().childCount() == 0) return;
    engine::Transform* first = transform().GetChild(0);
    first->localPosition = {0, 1.8f};
    first->localScale = {0.9f, 0.9f};
}

void PopupBonusItem::Show() {
    findAllDone = false;
    if (const engine::Camera* camera = engine::Camera::main()) PosShow = camera->transform().position();
    transform().SetPosition(PosShow);
    const float size = GameplayManager::SizeCameraInPopup();
    transform().localScale = {size, size};
    if (objPopupBonusItem) objPopupBonusItem->SetActive(true);
    InitItem(true);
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
