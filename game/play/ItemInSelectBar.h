#pragma once
// One slot of the items bar: the sticker of a map item still to be found, its number badge, and a
// coloured pulse when the item carries a gift. A press on the slot starts the drag of its sticker
// (GameplayManager::EV_SELECT_ITEM_IN_BAR), unless a sticker is already held.
//
// Object layout (made by SelectBar::Create): "Slot <i>" (background, this component) with
// "Gift Glow" (fxContainGift), "Scale" (TransScale) holding "Icon Mono", "Icon Full" and the
// badge "Number Badge" with its label "Number".

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"

namespace engine {
class Animator;
class GameObject;
class Text;
class Transform;
class UIImage;
}  // namespace engine
class ItemInMap;

class ItemInSelectBar : public engine::Component, public engine::IPointerDownHandler {
  public:
    engine::Ref<ItemInMap> itemCache;
    int indexBar = 0;
    engine::UIImage* iconFull = nullptr;
    engine::UIImage* iconMono = nullptr;
    engine::Text* number = nullptr;
    engine::GameObject* handleNumber = nullptr;
    engine::Vec2 SizeMini{0.78f, 0.78f};
    engine::Vec2 SizeBig{1, 1};
    // Compared with the item's scaleOffset x and z: below both, the sticker counts as small.
    engine::Vec2 SizeCheck{0.12f, 0.12f};
    engine::Transform* TransScale = nullptr;
    engine::Animator* fxContainGift = nullptr;
    int r = 0;  // the pulse variant, drawn each time the slot becomes active

    void InitItemSelect(ItemInMap* item, int indexBar);
    // Lifted (its sticker is being dragged) or lowered.
    void SelectItem(bool isSelect);

    void OnPointerDown(engine::PointerEventData& e) override;

    // The trigger fired on fxContainGift for `item`: HintColor1..3 by `r` for a gift shown in the
    // icon, else "None".
    const char* GiftTrigger(const ItemInMap* item) const;

    // Adds the pulse states (None, HintColor1..3) to the slot's glow animator.
    static void BuildGiftStates(engine::Animator& animator);

  protected:
    void OnEnable() override;

  private:
    void FireGiftPulse();
};
