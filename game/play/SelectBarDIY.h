#pragma once
// The DIY bar at the bottom of the DIY scene's HUD: one entry a sticker of the DIY collection, in
// the collection's order ("DIY Slot <i>" for inventory entry i), each with its count; entries
// with no copy left are hidden. The counter above reads "Sticker: <copies left>". It follows the
// collection (ControllerItemDIY::EV_ADD_NEW_STICKER) while it is active.
//
// The entries that show are laid out in pages of kColumns x kRows; "Button Prev Page" and
// "Button Next Page" turn them and show only when there is a page that way.
//
// Object layout (made by Create): "DIY Bar" (a holder pinned to the bottom edge, smaller in
// landscape) with "Select Bar DIY" (this component) holding "Progress Text", "Entries" and the
// two page buttons.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"

namespace engine {
class Button;
class Text;
class Transform;
}  // namespace engine
class ItemSelectDIY;

class SelectBarDIY : public engine::Component {
  public:
    static constexpr const char* kCaptionFormat = "<color=#FFBF00> Sticker: </color>{0}";
    static constexpr int kColumns = 6;
    static constexpr int kRows = 2;
    // Unlike the items bar, the DIY bar keeps its portrait size in landscape: its entries are
    // small already and would be hard to pick up any smaller.
    static constexpr float kLandscapeScale = 1.0f;

    engine::Transform* parentSpawn = nullptr;
    engine::Text* quantityProgress = nullptr;
    std::vector<ItemSelectDIY*> lstItemSelect;  // parallel to the collection's list
    engine::Button* buttonPrev = nullptr;
    engine::Button* buttonNext = nullptr;
    int page = 0;
    bool initEv = false;

    // A fresh entry for every sticker of the collection, and the counter.
    void LoadData();
    // The entries brought in line with the collection (a grant, a placement).
    void ReloadData();
    // Lifts out (or puts back) the picture of the entries of sticker `id`.
    void SelectIndexDIY(int id, bool check);
    ItemSelectDIY* GetItemInMapDIY(int id) const;
    // The drag ended: every entry shows its picture again.
    void MouseUpDIY();
    void TurnPage(int delta);
    int PageCount() const;

    static std::string Caption(int count);
    static SelectBarDIY* Create(engine::Transform* parent);

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    ItemSelectDIY* SpawnEntry(int i);
    void Layout();
    void RefreshCaption();
    void Unsubscribe();
    engine::SignalHandle addHandle_;
};
