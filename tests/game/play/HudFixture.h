#pragma once
// The interaction side of the play scene under test: the map fixture's world, store and catalogue,
// plus a 540x960 screen, the camera rig, the touch controller with its floating sticker, the HUD
// with its items bar, and a play-scene controller wired to them. Frames run the whole loop
// headless (input, pointer routing, updates, routines, tweens, animators, LateUpdate).

#include <gtest/gtest.h>

#include "PlayMapFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Layers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiQuery.h"
#include "game/play/AnimSticker.h"
#include "game/play/CameraController.h"
#include "game/play/ItemInMap.h"
#include "game/play/ItemSelect.h"
#include "game/play/Map.h"
#include "game/play/MapLoader.h"
#include "game/play/SelectBar.h"
#include "game/play/TouchSelectController.h"
#include "game/play/UIGamePlay.h"
#include "game/play/XNoneButton.h"

namespace hud_test {

using namespace engine;

class HudFixture : public play_test::PlayMapFixture {
  protected:
    void SetUp() override {
        PlayMapFixture::SetUp();
        Camera::SetScreenSize(540, 960);
        XNoneButton::RegisterPrefab();
        AnimSticker::RegisterPrefab();
    }
    static void Press(Vec2 p) {
        Input::QueuePointerDown(p);
        Step();
    }
    static void MoveTo(Vec2 p) {
        Input::QueuePointerMove(p);
        Step();
    }
    static void Release(Vec2 p) {
        Input::QueuePointerUp(p);
        Step();
    }
    // Press at `from`, move to `to` in a few steps, release there.
    static void Drag(Vec2 from, Vec2 to, int steps = 4) {
        Press(from);
        for (int i = 1; i <= steps; ++i) MoveTo(Vec2::Lerp(from, to, static_cast<float>(i) / steps));
        Release(to);
    }

    // The camera rig alone: no map, no HUD.
    CameraController* MakeCamera(float size = 10) {
        GameObject* rig = GameObject::Create("Camera Rig");
        camera = rig->AddComponent<CameraController>();
        GameObject* cam = GameObject::Create("Main Camera", &rig->transform());
        cam->tag = "MainCamera";
        camera->CameraMain = cam->AddComponent<Camera>();
        camera->CameraMain->orthographicSize = size;
        camera->CameraMain->cullingMask = Layers::Everything & ~Layers::Mask(Layers::UI);
        camera->transformmer = &rig->transform();
        return camera;
    }

    // The whole interaction side over a map of `items` items (main level 2, ten items in the
    // catalogue), with the items in `found` already found.
    void BuildScene(int items = 10, std::vector<int> found = {}) {
        BuildSceneFrom(play_test::Template(items), std::move(found));
    }
    void BuildSceneFrom(const nlohmann::json& mapTemplate, std::vector<int> found = {}) {
        Play(EModeGamePlay::MAIN, 2);
        store.LoadDataLevelCurrent(EModeGamePlay::MAIN, 2);
        for (int i : found) store.levelCurrent->FoundItem(i);
        {
            World::DeferredAwake scope;
            MakeCamera(5);
            GameObject* playObject = GameObject::Create("Gameplay Manager");
            play = playObject->AddComponent<GameplayManager>();
            touch = playObject->AddComponent<TouchSelectController>();
            touch->itemSelect = ItemSelect::CreateFloatingSticker();
            hud = UIGamePlay::Create();
            map = MapLoader::Build(mapTemplate, "test map");
            play->touchController = touch;
            play->uiGamePlay = hud;
            play->cameraController = camera;
            play->map = map;
        }
        ASSERT_NE(map, nullptr);
        camera->SetLimitPos(map->LeftDownPos->position(), map->UpRightPos->position());
        map->InitMap();
        hud->InitUIGame();
        Step();
    }

    GameObject* Slot(int i) const {
        Transform* t = hud->selectBar->transform().Find("Slot " + std::to_string(i));
        return t ? t->gameObject() : nullptr;
    }
    Vec2 SlotCentre(int i) const { return UiScreenRect(Slot(i))->center(); }
    // Where item `i` of the map is on screen.
    Vec2 ItemOnScreen(int i) const {
        return camera->CameraMain->WorldToScreenPoint(map->GetItemIndex(i)->transform().position());
    }
    // Crosses on screen (their pool's holder carries the same name, so count the crosses).
    static int CrossesShown() {
        int n = 0;
        World::ForEachObject([&](GameObject* go) {
            n += go->name == XNoneButton::kObjectName && go->activeInHierarchy() &&
                 go->GetComponent<XNoneButton>();
        });
        return n;
    }

    CameraController* camera = nullptr;
    GameplayManager* play = nullptr;
    TouchSelectController* touch = nullptr;
    UIGamePlay* hud = nullptr;
    Map* map = nullptr;
};

}  // namespace hud_test
