#pragma once
// The floating sticker: the copy of a bar sticker that follows the finger while it is dragged to
// the picture. It lives on the interface layer (drawn by the interface camera) as a plain sprite,
// not an interface element, so it never catches presses itself; its pivot is the point that
// decides the drop.
//
// Object layout (made by CreateFloatingSticker): "Floating Sticker" with this component, its
// children "Icon" (the sticker's sprite) and "Number" (the item number label).

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class TextRenderer;
class Transform;
}  // namespace engine
class ItemInMap;
class ItemSelectDIY;
class CameraController;

class ItemSelect : public engine::Component {
  public:
    static constexpr const char* kObjectName = "Floating Sticker";
    // Draw order among the interface camera's renderers: above the HUD's canvas.
    static constexpr int kSortingOrder = 50;
    // The number label rides on its sticker, at a fixed size in the window (pixels of text
    // height) at every zoom: at a close zoom it no longer grows with the sticker over the HUD.
    static constexpr int kNumberSortingOrder = kSortingOrder + 1;
    static constexpr int kNumberPixels = 30;

    engine::SpriteRenderer* icon = nullptr;
    engine::TextRenderer* Number = nullptr;
    engine::GameObject* ChildCache = nullptr;  // carried
    int indexCache = -1;                       // the dragged item's index (DIY: the sticker id)

    // Sprite and number of the map item; the number is left out in the hard mode.
    void InitItem(ItemInMap* item);
    // Scale (and turn) so the sticker is as large on screen as its silhouette in the zoomed picture.
    void InitItem2Cache(ItemInMap* item, const CameraController* camera);
    // A DIY sticker: its picture, no number, as large on screen as it will be placed
    // (`worldHeight` units of the picture); `indexCache` takes the sticker's id.
    void InitItemDIY(ItemSelectDIY* item, float worldHeight, const CameraController* camera);
    // The number's size in the window stays kNumberPixels, whatever the sticker's scale.
    void KeepNumberOnScreenSize();

    // A hidden floating sticker under `parent` (or a root), ready to be wired as `itemSelect`.
    static ItemSelect* CreateFloatingSticker(engine::Transform* parent = nullptr);
};
