#pragma once
// One entry of the DIY bar: an owned sticker with the copies left to place. A press starts the
// drag of the sticker (GameplayManager::EV_SELECT_ITEM_IN_BAR with the sticker's id), unless a
// sticker is already held; while it is dragged the entry's picture is lifted out and its grey
// shadow stays. An entry with no copy left is hidden.
//
// Object layout (made by SelectBarDIY): "DIY Slot <i>" (background, this component) with "Scale"
// (TransScale) holding "Icon Mono", "Icon Full" and the badge "Number Badge" with "Number".

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/EventSystem.h"
#include "game/modes/ControllerItemDIY.h"

namespace engine {
class Text;
class Transform;
class UIImage;
struct Sprite;
}  // namespace engine

class ItemSelectDIY : public engine::Component, public engine::IPointerDownHandler {
  public:
    ItemDIY itemCache;
    engine::UIImage* iconFull = nullptr;
    engine::UIImage* iconMono = nullptr;
    engine::Text* number = nullptr;
    std::shared_ptr<engine::Sprite> icon;  // the sticker's picture (also the dragged sticker's)
    engine::Vec2 SizeMini{0.8f, 0.8f};
    engine::Vec2 SizeBig{1, 1};
    // Art narrower than SizeCheck.x x 1000 and lower than SizeCheck.y x 1000 pixels (its own
    // size) counts as small.
    engine::Vec2 SizeCheck{0.12f, 0.12f};
    engine::Transform* TransScale = nullptr;

    void InitItemSelect(const ItemDIY& entry);
    // The sticker is lifted out (dragged) or back.
    void SelectItem(bool isSelect);

    void OnPointerDown(engine::PointerEventData& e) override;
};
