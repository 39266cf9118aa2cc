#pragma once
// The lobby scene ("Lobby"): the top bar (keys, gems, settings), the five pages of the snapping
// page view ("Page Shop", "Page DIY", "Page Mode", "Page Key", "Page Challenge"; drag, flick or
// turn the wheel to move between them) and the tab bar under them, which shows where the player
// is and jumps to a page ("Tab Shop", "Tab DIY", "Tab Levels", "Tab Keys", "Tab Challenge").
// While the ad banner shows, everything sits above its strip. `UILobbyController` owns the pages.

namespace engine {
class Scene;
}

void BuildLobbyScene(engine::Scene& scene);
