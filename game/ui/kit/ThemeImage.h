#pragma once
// An image that wears the current art theme: each time it becomes active (a lobby page loads, a
// popup opens) it takes the picture named by one field of `DataSystem::GetEventCurrent()`, the
// season's while the seasonal event is open and the ordinary one otherwise. With `onlyInEvent`
// it shows only while the event is open (the event markers of the lobby).
//
// For the lobby's themed pictures: the level-button frames (`IconKhungNormal`, ...), the key
// mode icons (`IconKeyMode`), the mode background (`BGLoading`), the key page's chest
// (`ChestEvent`) and the event markers (`iconEventPasteButton`, with `onlyInEvent`).

#include <string>

#include "engine/core/Component.h"
#include "game/levels/DataEventUI.h"

class ThemeImage : public engine::Component {
  public:
    std::string DataEventUI::*field = &DataEventUI::BGLoading;
    bool onlyInEvent = false;
    int pixelHeight = 256;  // the raster height the picture is loaded at
    std::string shownPath;  // the picture now shown (empty: none)

    // Takes the theme's picture now; also done on every activation.
    void Refresh();

  protected:
    void OnEnable() override { Refresh(); }
};
