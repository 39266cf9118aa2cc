#pragma once
// The start-up scene: the two roots that live for the whole run (the root controller with its
// scene components, and the service root) and the two loading screens.

namespace engine {
class Scene;
}

void BuildLoadingScene(engine::Scene& scene);
