/*
 * Shows one owned sticker with its remaining quantity and starts its drag on a press.
 * InitItemSelect can be called again as the quantity changes. The press raises the same event as
 * the slots of the normal bar, but with the sticker's ID.
 */
#include "game/play/ItemSelectDIY.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/levels/DataSystem.h"
#include "game/play/GameplayManager.h"
#include "game/play/PlayServices.h"

using namespace engine;

namespace {

constexpr int kIconPixels = 160;

}  // namespace

void ItemSelectDIY::InitItemSelect(const ItemDIY& entry) {
    // Must be worked out before itemCache is overwritten. A null icon never counts as the same, so
    // a failed load is tried again on the next call.
    const bool same = icon && itemCache.ID == entry.ID;
    itemCache = entry;
    if (!same) {
        const DataSystem* catalogue = PlayServices::Catalogue();
        const std::string path = catalogue ? catalogue->DataDIY.GetInfo(entry.ID).Icon : std::string();
        icon = path.empty() ? nullptr : Resources::LoadSprite(path, kIconPixels);
    }
    if (iconFull) iconFull->sprite = icon;
    if (iconMono) iconMono->sprite = icon;
    if (number) number->text = std::to_string(entry.Quantity);
    if (TransScale && icon) {
        const Vec2 own = icon->size() * 100;  // the art's own size in pixels (loaded at 100 a unit)
        // The limit is 0.12 x 1000 = 120 pixels: 100 by 110 is small, 100 by 130 is not.
        const bool small = own.x < SizeCheck.x * 1000 && own.y < SizeCheck.y * 1000;
        TransScale->localScale = small ? SizeMini : SizeBig;
    }
    gameObject()->SetActive(entry.Quantity > 0);
}

void ItemSelectDIY::SelectItem(bool isSelect) {
    if (iconFull) iconFull->gameObject()->SetActive(!isSelect);
}

void ItemSelectDIY::OnPointerDown(PointerEventData&) {
    GameplayManager* play = GameplayManager::Instance;
    if (play && play->handleItemInTouch) return;  // one sticker at a time
    if (itemCache.Quantity <= 0) return;
    GameplayManager::EV_SELECT_ITEM_IN_BAR.Raise(itemCache.ID);
    if (play) play->handleItemInTouch = true;
}
