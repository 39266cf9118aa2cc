#include "game/play/GamePlayDIYScene.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/play/GamePlayScene.h"

void BuildGamePlayDIYScene(engine::Scene& scene) {
    BuildGamePlayScene(scene);
    // A sticker room rather than a level: a softer backdrop round the background's edges.
    if (engine::Camera* camera = engine::Camera::main())
        camera->backgroundColor = engine::Color::FromHex(0xEFE6F2);
}
