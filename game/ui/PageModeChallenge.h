#pragma once
// The lobby's challenge page. Its content comes with the challenge work; until then the page holds its title.

#include "game/ui/LobbyPage.h"

namespace engine {
class Transform;
}

class PageModeChallenge : public LobbyPage {
  public:
    // Builds the page's content into `page` (a panel that fills the page) and returns it.
    static PageModeChallenge* Build(engine::Transform* page);
};
