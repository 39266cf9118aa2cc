#pragma once
// A bonus popup of a map: a close-up picture with stickers of its own, opened by tapping a found
// container item. It opens centred on the part of the view the HUD leaves clear, in front of the
// picture, at a scale that follows the zoom so that it has the same size on screen at every
// zoom, shrunk when it would not fit that part. Its background turns to colour once every
// sticker inside it is found.
//
// Object layout made by MapLoader ("Popup <index>", layer Popup): the first child "Content"
// (offset (0, 1.8), scale 0.9) holds a dimming backdrop, the background item, the items of the
// popup and the close button.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class ItemInMap;
namespace engine {
class GameObject;
}

class PopupBonusItem : public engine::Component {
  public:
    int indexBonusPopup = 0;
    engine::GameObject* objPopupBonusItem = nullptr;  // the visible object (this popup's own)
    std::vector<ItemInMap*> itemInMapPopup;
    ItemInMap* BGPopup = nullptr;
    engine::Vec2 PosShow;
    bool findAllDone = false;

    void Show();
    void Hide();
    // Refreshes findAllDone and the background (`init`: at once, else with its animation).
    void InitItem(bool init);
    void InitItem() { InitItem(false); }

    // Places the first child at (0, 1.8) scaled 0.9, as the popup's layout wants it.
    void LayOut();

    // How much the popup, as placed now, must shrink for its picture and close button to lie
    // inside `view` (world units) with a small margin; 1 when it already fits.
    float FitFactor(const engine::Rect& view) const;
    static constexpr float kFitMargin = 0.96f;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    std::vector<std::pair<engine::Ref<ItemInMap>, int>> subscriptions_;
};
