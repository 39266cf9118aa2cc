#pragma once
// The "GamePlay DIY" scene: the play scene's pieces (the camera, which never pans or zooms in
// DIY, the drag of stickers, the HUD with the DIY bar in place of the items bar, the popup
// registry) with no level map; the root controller then calls GameplayManager::StartMapDIY to
// place a DIY background.

namespace engine {
class Scene;
}

void BuildGamePlayDIYScene(engine::Scene& scene);
