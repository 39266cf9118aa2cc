#pragma once
// One page of the lobby's page view. The lobby builds every page once, into a panel that fills
// the page (below the top bar), and calls `LoadData` each time the lobby becomes active so a page
// never shows stale counts after play.

#include "engine/core/Component.h"

class LobbyPage : public engine::Component {
  public:
    virtual void LoadData() {}
};
