#pragma once
// The lobby's key page: the collection levels (`MODE_COLLECT`), each opened on its own for keys
// or rewarded videos, under a chest banner that says how many keys open a chest and opens the
// open-chest popup. The chest's picture follows the current event skin.
//
// Object layout (Build): "Chest Banner" ("Icon Chest", "Text", "Button Chest" with "Icon Key" and
// "Text"), "Scroll" with the section "Collection Levels".

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "game/ui/lobby/LobbyPage.h"

namespace engine {
class Text;
class Transform;
class UIImage;
}  // namespace engine
class ButtonSelectMap;
class UIBase;

class PageModeKey : public LobbyPage {
  public:
    std::vector<engine::Ref<ButtonSelectMap>> lstButtonMode;
    engine::Text* quantityOpenChest = nullptr;
    engine::UIImage* iconChest = nullptr;
    bool checkEvent = false;
    engine::Transform* collectionHeading = nullptr;  // the heading over the levels (the home art's badge)

    static PageModeKey* Build(engine::Transform* page);

    void LoadData() override;
    void InitUIEvent();
    UIBase* OpenPopupChest();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::SignalHandle eventHandle_;
};
