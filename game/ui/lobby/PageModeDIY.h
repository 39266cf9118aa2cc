#pragma once
// The lobby's DIY page: a tile for every DIY background of the catalogue ("Level MODE_DIY <i>",
// see ButtonSelectDIY), two a row (as many as the width holds on a landscape page) in a view
// under the title that scrolls ("Backgrounds"), each with its picture, its name and, until it is
// bought, its price in gems. LoadData (each time the lobby becomes active) reads them again.

#include <vector>

#include "game/ui/lobby/LobbyPage.h"

namespace engine {
class ScrollView;
class Transform;
}  // namespace engine
class ButtonSelectDIY;

class PageModeDIY : public LobbyPage {
  public:
    std::vector<ButtonSelectDIY*> lstButton;

    void LoadData() override;
    // Places the tiles for the page's shape (normally done when it changes).
    void Arrange();
    int columns() const { return columns_; }

    // Builds the page's content into `page` (a panel that fills the page) and returns it.
    static PageModeDIY* Build(engine::Transform* page);

  protected:
    void LateUpdate() override;

  private:
    float arrangedFor_ = -1;  // the page's width and height the tiles were placed for
    float arrangedHeight_ = -1;
    int columns_ = 2;
    engine::ScrollView* view_ = nullptr;
};
