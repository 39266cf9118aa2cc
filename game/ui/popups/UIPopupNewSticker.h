#pragma once
// The popup that hands the player a DIY sticker, registered as "Popup/UI Popup NEW STICKER": the
// sticker's picture and name and "Button Claim". Opening it with a sticker (ShowNewSticker) or
// for a random one (ShowRandomNewSticker) adds one copy to the DIY collection, written at once;
// ShowGranted shows a sticker the caller has already added.
//
// Object layout (RegisterPrefab): "UI Popup NEW STICKER" (backdrop, "Panel" with "Title",
// "Icon Sticker", "Name Sticker", "Message", "Button Claim" and "Button Close").

#include "game/levels/DataItemDIY.h"
#include "game/ui/kit/UIBase.h"

namespace engine {
class Button;
class Text;
class UIImage;
}  // namespace engine

class UIPopupNewSticker : public UIBase {
  public:
    static constexpr const char* kPath = "Popup/UI Popup NEW STICKER";
    static constexpr const char* kObjectName = "UI Popup NEW STICKER";

    engine::UIImage* iconSticker = nullptr;
    engine::Text* nameSticker = nullptr;
    engine::Button* buttonClaim = nullptr;
    ItemDIYData shown;

    // Adds one copy of sticker `id` (sticker 0 when the catalogue has no `id`) and shows it.
    void ShowNewSticker(int id);
    // Adds one copy of a sticker drawn at random and shows it.
    void ShowRandomNewSticker();
    // Shows sticker `id` without adding it.
    void ShowGranted(int id);

    static void RegisterPrefab();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Grant(const ItemDIYData& item);
    void Display(const ItemDIYData& item);
};
