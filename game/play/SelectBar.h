#pragma once
// The items bar at the bottom of the play HUD: three slots with the next stickers to find (the
// lowest-numbered missing ones) and the progress caption. It refills itself from the progress
// store after every find (GameplayManager::EV_FIND_ITEM) and plays "START" when a level starts
// and "END <n>" (n stickers left, 1 to 3) after a find.
//
// Object layout (made by Create): "Select Bar" with this component and its Animator, the caption
// "Progress Text" and the slots "Slot 0".."Slot 2".

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"

namespace engine {
class Animator;
class Text;
class Transform;
class UIImage;
}  // namespace engine
class ItemInMap;
class ItemInSelectBar;

class SelectBar : public engine::Component {
  public:
    static constexpr const char* kCaptionFormat = "<color=#FFBF00> Sticker: </color>{0}/{1}";
    static constexpr int kSlotCount = 3;

    std::vector<ItemInSelectBar*> SlotSelectBar;  // exactly three, in bar order
    engine::UIImage* fillProgress = nullptr;      // carried
    engine::Text* quantityProgress = nullptr;
    engine::Animator* anim = nullptr;

    // Refills the slots: `findItem` false at level start ("START"), true after a find ("END <n>").
    void InitSlotSelect(bool findItem);
    // EV_FIND_ITEM.
    void SelectItem(int index);
    // true lifts slot `index`; false lowers every slot. An index outside the bar is ignored.
    void SelectIndex(int index, bool isSelect);
    ItemInMap* GetItemIndex(int index) const;
    ItemInSelectBar* GetItemInBar(int index) const;

    // The caption for `found` of `all` stickers.
    static std::string Caption(int found, int all);

    // Builds the bar (its slots, caption and animations) under `parent`, anchored to the bottom.
    static SelectBar* Create(engine::Transform* parent);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::SignalHandle findHandle_;
};
