#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "PlayMapFixture.h"
#include "engine/backend/Backend.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "game/play/CameraController.h"
#include "game/play/GamePlayScene.h"
#include "game/play/ItemInMap.h"
#include "game/play/Map.h"
#include "game/play/MapBackdrop.h"
#include "game/play/UIGamePlay.h"

using engine::Rect;
using engine::Vec2;

namespace {

struct WindowSize {
    int w, h;
};

// The real play scene, headless at one window size, on the first main level: what the view shows
// past the picture's edges.
class PictureSurroundingsTest : public play_test::PlayMapFixture,
                                public ::testing::WithParamInterface<WindowSize> {
  protected:
    void SetUp() override {
        const WindowSize size = GetParam();
        backend = engine::CreateBackend(engine::BackendConfig{true, size.w, size.h, "surroundings test"});
        ASSERT_NE(backend, nullptr);
        PlayMapFixture::SetUp();
        engine::Resources::SetDevice(&backend->device());
        engine::Camera::SetScreenSize(backend->width(), backend->height());
        data->LoadDesignerData();
        engine::DontDestroyOnLoad(data->gameObject());
        engine::SceneManager::Register("GamePlay", BuildGamePlayScene);
        engine::SceneManager::LoadSceneAsync("GamePlay");
        play_test::Frame();
        gm = GameplayManager::Instance;
        ASSERT_NE(gm, nullptr);
        Play(EModeGamePlay::MAIN, 0);
        int ok = 0;
        gm->StartMap(0, false, [&ok] { ++ok; }, {});
        play_test::Frames(1.0f);  // the bar's opening pop is over
        ASSERT_EQ(ok, 1);
        ASSERT_NE(gm->map, nullptr);
        camera = gm->cameraController;
        ASSERT_NE(camera, nullptr);
    }
    void TearDown() override {
        PlayMapFixture::TearDown();
        engine::Resources::SetDevice(nullptr);
        backend.reset();
    }

    // The frame the map camera draws, without the HUD over it (drawing runs no update, so
    // the view and its insets stay as they are).
    engine::Image PictureFrame() {
        engine::GameObject* hud = gm->uiGamePlay->gameObject();
        hud->SetActive(false);
        backend->device().SetRenderTarget(nullptr);
        engine::RenderSystem::Render(backend->device());
        engine::Image frame = engine::Screenshot::Capture(backend->device());
        hud->SetActive(true);
        return frame;
    }
    // The window rectangle (origin top-left) the map's corners span.
    Rect MapOnScreen() const {
        const Vec2 a = camera->CameraMain->WorldToScreenPoint(gm->map->LeftDownPos->position());
        const Vec2 b = camera->CameraMain->WorldToScreenPoint(gm->map->UpRightPos->position());
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }
    // Pixels of the frame past the map's corners (under the HUD too) that show the scene's clear
    // colour: an empty band. `seen` counts the pixels looked at.
    int EmptyPixelsPastTheMap(const engine::Image& frame, int& seen) const {
        const Rect map = MapOnScreen();
        const engine::Color clear = camera->CameraMain->backgroundColor;
        int empty = 0;
        seen = 0;
        for (int y = 0; y < frame.height; y += 2)
            for (int x = 0; x < frame.width; x += 2) {
                if (map.Contains({x + 0.5f, y + 0.5f})) continue;
                ++seen;
                const engine::Color c = frame.GetPixel(x, y);
                if (std::abs(c.r - clear.r) < 0.02f && std::abs(c.g - clear.g) < 0.02f &&
                    std::abs(c.b - clear.b) < 0.02f)
                    ++empty;
            }
        return empty;
    }
    void GlideTo(Vec2 spot) {
        camera->MoveCamToPosHint(spot);
        play_test::Frames(camera->waitTime + 0.2f);
    }

    std::unique_ptr<engine::Backend> backend;
    GameplayManager* gm = nullptr;
    CameraController* camera = nullptr;
};

TEST_P(PictureSurroundingsTest,
       TheGlassStopsPastTheEdgeOnlyAsFarAsTheHudNeedsAndShowsThePicturesSurroundings) {
    const Vec2 ld = gm->map->LeftDownPos->position(), ru = gm->map->UpRightPos->position();
    // Close in, to spots a unit and a half inside each corner of the picture.
    camera->CameraMain->orthographicSize = camera->maxZoomIn;
    const float in = 1.5f;
    const Vec2 corners[4] = {
        {ru.x - in, ru.y - in}, {ld.x + in, ld.y + in}, {ru.x - in, ld.y + in}, {ld.x + in, ru.y - in}};
    for (const Vec2 spot : corners) {
        SCOPED_TRACE(std::to_string(spot.x) + "," + std::to_string(spot.y));
        GlideTo(spot);
        const Rect clear = camera->ClearViewRect();
        ASSERT_GT(clear.w, 0);
        // The spot is clear of the HUD ...
        EXPECT_TRUE(clear.Contains(spot))
            << "clear part " << clear.x << "," << clear.y << " " << clear.w << "x" << clear.h;
        // ... and the view shows no more past the picture than brings it a quarter of the clear
        // part in from the HUD's edge: not the whole width the HUD covers there.
        const float size = camera->CameraMain->orthographicSize, halfW = size * camera->CameraMain->aspect();
        const Vec2 at = camera->Rig()->position();
        const float past[4] = {(at.x + halfW) - ru.x, ld.x - (at.x - halfW), (at.y + size) - ru.y,
                               ld.y - (at.y - size)};
        const float k = 2 * size / GetParam().h;  // world units per window pixel
        const float need[4] = {
            std::max(0.0f, spot.x + clear.w * 0.25f + camera->viewInsets.right * k - ru.x),
            std::max(0.0f, ld.x - (spot.x - clear.w * 0.25f - camera->viewInsets.left * k)),
            std::max(0.0f, spot.y + clear.h * 0.25f + camera->viewInsets.top * k - ru.y),
            std::max(0.0f, ld.y - (spot.y - clear.h * 0.25f - camera->viewInsets.bottom * k))};
        const char* side[4] = {"right", "left", "top", "bottom"};
        for (int i = 0; i < 4; ++i) EXPECT_LE(past[i], need[i] + 0.05f) << "past the " << side[i] << " edge";
        // Whatever shows past the picture is the picture's own surroundings, never an empty band.
        int seen = 0;
        const int empty = EmptyPixelsPastTheMap(PictureFrame(), seen);
        EXPECT_EQ(empty, 0) << "of " << seen << " pixels past the picture";
    }
}

TEST_P(PictureSurroundingsTest, TheWholePictureHasItsSurroundingsRoundItAndTheyTakeItsColourOnceCleared) {
    // The widest view the player gets to: the whole picture fitted to the clear part (in a
    // landscape window, with bands beside it).
    camera->ShowWholePicture();
    play_test::Frames(0.1f);
    int seen = 0;
    EXPECT_EQ(EmptyPixelsPastTheMap(PictureFrame(), seen), 0) << "of " << seen << " pixels past the picture";
    if (GetParam().w > GetParam().h) {
        EXPECT_GT(seen, 1000) << "a landscape window shows bands beside the picture";
    }

    auto* backdrop = gm->map->gameObject()->GetComponentInChildren<MapBackdrop>();
    ASSERT_NE(backdrop, nullptr);
    EXPECT_FALSE(backdrop->showsColour());
    gm->map->MakeBackgroundColour();
    gm->map->itemBGMap->SetIconFull(true, true);
    play_test::Frame();
    EXPECT_TRUE(backdrop->showsColour());
}

INSTANTIATE_TEST_SUITE_P(Windows, PictureSurroundingsTest,
                         ::testing::Values(WindowSize{540, 960}, WindowSize{1280, 720}),
                         [](const ::testing::TestParamInfo<WindowSize>& info) {
                             return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

}  // namespace
