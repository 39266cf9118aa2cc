#pragma once
// The lobby's shop page. Its content comes with the shop work; until then the page holds its title.

#include "game/ui/LobbyPage.h"

namespace engine {
class Transform;
}

class PageShop : public LobbyPage {
  public:
    // Builds the page's content into `page` (a panel that fills the page) and returns it.
    static PageShop* Build(engine::Transform* page);
};
