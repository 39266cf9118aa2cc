#pragma once
// The lobby's DIY page. Its content comes with the DIY work; until then the page holds its title.

#include "game/ui/LobbyPage.h"

namespace engine {
class Transform;
}

class PageModeDIY : public LobbyPage {
  public:
    // Builds the page's content into `page` (a panel that fills the page) and returns it.
    static PageModeDIY* Build(engine::Transform* page);
};
