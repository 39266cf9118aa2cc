#pragma once
// The drag of a sticker from the items bar to the picture. A press on a bar slot raises
// GameplayManager::EV_SELECT_ITEM_IN_BAR; this shows the floating sticker (`itemSelect`) under
// the finger, locks the camera, and moves the sticker every frame. On release it tests what lies
// under the sticker's pivot: the silhouette of the same item is a find (the progress store's
// FindItem), anything else a miss (a fading cross, the miss sound and vibration, and in the
// challenge a lost life). A release over the interface (back on the bar, on a button) is neither.
// It also starts the sticking animation of a found item (SelectItemFill).
//
// In the DIY mode the same drag carries a sticker of the DIY bar (the event carries its id) onto
// a DIY background, where it is placed wherever it lands (MapDIY::SpawnItem).
//
// There is no tap selection on the picture: a press on the picture belongs to the camera.
//
// Scene fields: itemSelect (CreateFloatingSticker makes one), layerObjectCheck, fillIcon and
// objectNone (template paths), offsetTouch.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Layers.h"

class ItemSelect;
class ItemSelectDIY;
class ItemInMap;
class CameraController;

class TouchSelectController : public engine::Component {
  public:
    // An orthographic camera's ray: the drop point, looking into the picture.
    struct Ray {
        engine::Vec2 origin;
        engine::Vec2 direction;
    };

    bool SelectingItem = false;
    ItemSelect* itemSelect = nullptr;
    unsigned layerObjectCheck =
        engine::Layers::Mask(engine::Layers::Map) | engine::Layers::Mask(engine::Layers::Popup);
    Ray ray;
    std::vector<engine::RaycastHit2D> hit;       // the last drop's hits; valid during the drop test only
    std::string fillIcon = "FX/Anim Sticker";    // template of the sticking animation (AnimSticker)
    std::string objectNone = "Play/Miss Cross";  // template of the wrong-drop cross (XNoneButton)
    bool initEvent = false;
    // Offset of the sticker from the finger, in hundredths of an interface unit at the widest zoom
    // (it grows as the sticker does when zoomed in).
    engine::Vec2 offsetTouch{0, 0};

    // EV_SELECT_ITEM_IN_BAR: the drag of the sticker in bar slot `slot` starts.
    void SelectItem(int slot);
    // The DIY drag of sticker `id` (the camera stays free and no bar sound plays).
    void SelectItemDiy(int id);
    // The drop test (finding modes).
    void OnMouseUpSelect();
    // The DIY drop: on a DIY background the sticker is placed there; elsewhere on the picture it
    // is a miss; over the interface nothing happens.
    void OnMouseUpModeDIY();
    // Spawns the sticking animation over a found item; `done` runs when it ends (at once when it
    // cannot be shown).
    void SelectItemFill(ItemInMap* item, std::function<void()> done);
    // The same for a DIY sticker placed at (x, y), `worldHeight` units high.
    void SelectItemDIY(ItemSelectDIY* item, float x, float y, float worldHeight, std::function<void()> done);

    // Where the floating sticker belongs for a pointer at `screen` (interface world units).
    engine::Vec2 StickerPositionFor(engine::Vec2 screen) const;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

  private:
    void Unsubscribe();
    void Release();
    // The ray under the floating sticker's pivot into the picture (`ray`, `hit`).
    void CastDropRay();
    // The wrong-drop cross, sound and vibration at the ray's point.
    void ShowMiss();

    engine::SignalHandle selectHandle_;
};
