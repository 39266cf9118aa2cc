#pragma once
// The lobby's DIY page: a tile for every DIY background of the catalogue ("Level MODE_DIY <i>",
// see ButtonSelectDIY), two a row in a view under the title that scrolls ("Backgrounds"), each with
// its picture, its name and, until it is bought, its price in gems. LoadData (each time the lobby becomes
// active) reads them again.

#include <vector>

#include "game/ui/lobby/LobbyPage.h"

namespace engine {
class Transform;
}
class ButtonSelectDIY;

class PageModeDIY : public LobbyPage {
  public:
    std::vector<ButtonSelectDIY*> lstButton;

    void LoadData() override;

    // Builds the page's content into `page` (a panel that fills the page) and returns it.
    static PageModeDIY* Build(engine::Transform* page);
};
