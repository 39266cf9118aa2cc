#pragma once
// The items bar at the bottom of the play HUD: three slots with the next stickers to find (the
// lowest-numbered missing ones) and the progress caption. It refills itself from the progress
// store after every find (GameplayManager::EV_FIND_ITEM) and plays "START" when a level starts
// and "END <n>" (n stickers left, 1 to 3) after a find.
//
// Object layout (made by Create): "Items Bar", a holder pinned to the bottom edge that sizes the
// bar for the screen's orientation (smaller in landscape, where the screen is short), and in it
// "Select Bar" with this component, its Animator and its CanvasGroup, the caption "Progress Text"
// and the slots "Slot 0".."Slot 2". The bar's RectTransform covers exactly what it draws.
//
// At a win the bar leaves (HideOnWin): it drops out below the screen's edge and fades, then
// deactivates; it is back in its place the next time it becomes active.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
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
    // The bar's size in landscape relative to portrait: a landscape screen is short, so the bar
    // takes a smaller share of its height.
    static constexpr float kLandscapeScale = 0.75f;
    static constexpr float kHideSeconds = 0.45f;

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
    // Slides the bar out of the screen and deactivates it (the level is won: nothing is left to
    // drag, and the finished picture shows whole). Nothing while it is already inactive.
    void HideOnWin();
    bool IsHiding() const { return hiding_; }

    // The caption for `found` of `all` stickers.
    static std::string Caption(int found, int all);

    // Builds the bar (its slots, caption and animations) under `parent`, anchored to the bottom.
    static SelectBar* Create(engine::Transform* parent);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::SignalHandle findHandle_;
    engine::Vec2 restPosition_;  // anchoredPosition before a hide
    bool hiding_ = false;
};
