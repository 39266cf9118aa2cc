#pragma once
// The "GamePlay" scene: the map camera with its controller, the play-scene controller, the drag
// of stickers, the play HUD with its items bar, and the popup registry, wired together. The root
// controller then calls GameplayManager::StartMap to place a level's map.

namespace engine {
class Scene;
}

// Zoom range of the play scene's map camera (orthographic sizes): a portrait screen shows the
// whole 20-unit-high picture at the widest zoom; the closest shows 8 units.
constexpr float kPlayMaxZoomIn = 4;
constexpr float kPlayMaxZoomOut = 10;

void BuildGamePlayScene(engine::Scene& scene);
