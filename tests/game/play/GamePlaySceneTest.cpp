#include <gtest/gtest.h>

#include <memory>

#include "PlayMapFixture.h"
#include "engine/backend/Backend.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiQuery.h"
#include "game/core/QXPlayerPrefs.h"
#include "game/play/AnimSticker.h"
#include "game/play/CameraController.h"
#include "game/play/GamePlayScene.h"
#include "game/play/ItemInMap.h"
#include "game/play/Map.h"
#include "game/play/PopupBonusItem.h"
#include "game/play/TouchSelectController.h"
#include "game/play/UIGamePlay.h"
#include "game/ui/ads/UIAdsBreak.h"
#include "game/ui/popups/UIGameplayController.h"

using engine::Input;

// The whole scene through the headless backend: a level with a bonus popup, played to the win.
class GamePlaySceneTest : public play_test::PlayMapFixture {
  protected:
    void SetUp() override {
        backend = engine::CreateBackend(engine::BackendConfig{true, 540, 960, "play test"});
        ASSERT_NE(backend, nullptr);
        PlayMapFixture::SetUp();
        engine::Resources::SetDevice(&backend->device());
        engine::Camera::SetScreenSize(backend->width(), backend->height());
        data->LoadDesignerData();
        engine::DontDestroyOnLoad(data->gameObject());  // the catalogue lives with the root, across scenes
    }
    void TearDown() override {
        PlayMapFixture::TearDown();  // cached textures go before the device
        engine::Resources::SetDevice(nullptr);
        backend.reset();
    }
    static void Frame() { play_test::Frame(); }
    static void Run(float seconds) { play_test::Frames(seconds); }
    int Render() {
        backend->device().SetRenderTarget(nullptr);
        engine::RenderSystem::Render(backend->device());
        return engine::RenderSystem::lastDrawCount();
    }
    void Tap(engine::Vec2 world) {
        const engine::Vec2 screen = engine::Camera::main()->WorldToScreenPoint(world);
        Input::QueuePointerDown(screen);
        Frame();
        Input::QueuePointerUp(screen);
        Frame();
    }
    std::unique_ptr<engine::Backend> backend;
};

TEST_F(GamePlaySceneTest, LevelWithABonusPopupPlaysToTheWinPopup) {
    engine::SceneManager::Register("GamePlay", BuildGamePlayScene);
    engine::SceneManager::LoadSceneAsync("GamePlay");
    Frame();
    GameplayManager* gm = GameplayManager::Instance;
    ASSERT_NE(gm, nullptr);
    ASSERT_NE(gm->cameraController, nullptr);
    ASSERT_NE(gm->touchController, nullptr);
    ASSERT_NE(gm->uiGamePlay, nullptr);
    ASSERT_NE(UIGameplayController::Instance, nullptr);
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->gameObject()->tag, "MainCamera");
    EXPECT_FALSE(camera->cullingMask & engine::Layers::Mask(engine::Layers::UI));

    // The first main level whose picture has a bonus popup.
    int level = -1;
    for (int i = 0; i < data->LevelModeCount(EModeGamePlay::MAIN) && level < 0; ++i) {
        auto asset = engine::Resources::Load<engine::JsonAsset>(DataSystem::MapPath(EModeGamePlay::MAIN, i));
        if (asset && asset->json.contains("popups") && !asset->json["popups"].empty()) level = i;
    }
    ASSERT_GE(level, 0) << "no main level with a bonus popup";
    Play(EModeGamePlay::MAIN, level);
    int ok = 0, errors = 0;
    gm->StartMap(
        level, false, [&ok] { ++ok; }, [&errors] { ++errors; });
    Run(0.3f);
    ASSERT_EQ(ok, 1);
    ASSERT_EQ(errors, 0);
    Map* map = gm->map;
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(gm->cameraController->downLPos, map->LeftDownPos->position());
    EXPECT_EQ(gm->cameraController->upRPos, map->UpRightPos->position());
    EXPECT_GT(Render(), 0);

    // Finding the container plays the sticking animation and then teaches the popup.
    ItemInMap* house = nullptr;
    for (ItemInMap* item : map->lstItem)
        if (item->containPopup && !house) house = item;
    ASSERT_NE(house, nullptr);
    store.FindItem(house->index);
    Frame();
    EXPECT_GT(Render(), 0);  // the curled mesh among the picture
    Run(2.0f);
    EXPECT_TRUE(house->IconFull->gameObject()->activeSelf());
    ASSERT_NE(gm->handSelectCustom, nullptr);
    EXPECT_TRUE(gm->handSelectCustom->activeSelf());
    EXPECT_TRUE(gm->cameraController->breakCamera);  // the lesson holds the view on the house
    // Its line says what to do, away from the house.
    EXPECT_EQ(gm->uiGamePlay->LessonKey(), UIGamePlay::kLessonRoomKey);
    auto line = engine::UiScreenRect(gm->uiGamePlay->lessonText->transform().GetChild(0)->gameObject());
    ASSERT_TRUE(line);
    EXPECT_FALSE(line->Contains(engine::Camera::main()->WorldToScreenPoint(house->transform().position())));

    // Tapping the house opens its room; the lesson is over.
    Tap(house->transform().position());
    EXPECT_TRUE(gm->isExistPopup);
    PopupBonusItem* popup = nullptr;
    for (PopupBonusItem* p : map->lstPopup)
        if (p->indexBonusPopup == house->indexPopup) popup = p;
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_FALSE(gm->handSelectCustom->activeSelf());
    EXPECT_FALSE(gm->cameraController->breakCamera);
    EXPECT_EQ(gm->uiGamePlay->LessonKey(), "");
    EXPECT_TRUE(gm->IsClickPopupBonusTut());
    // At most the zoom's popup scale, less when the close-up would not fit the window.
    EXPECT_LE(popup->transform().localScale.x, gm->cameraController->sizeCameraInPopup() + 1e-4f);
    EXPECT_GT(Render(), 0);

    // Its stickers, then the close button.
    ASSERT_FALSE(popup->itemInMapPopup.empty());
    for (ItemInMap* item : popup->itemInMapPopup) store.FindItem(item->index);
    Run(2.0f);
    EXPECT_TRUE(popup->findAllDone);
    EXPECT_TRUE(popup->BGPopup->IconFull->gameObject()->activeSelf());
    engine::Transform* close = popup->transform().Find("Content/Close");
    ASSERT_NE(close, nullptr);
    // A player can only press what the window shows.
    const engine::Vec2 onScreen = engine::Camera::main()->WorldToScreenPoint(close->position());
    EXPECT_TRUE(engine::Rect(0, 0, 540, 960).Contains(onScreen)) << onScreen.x << "," << onScreen.y;
    Tap(close->position());
    EXPECT_FALSE(gm->isExistPopup);
    EXPECT_FALSE(popup->gameObject()->activeSelf());

    // The rest of the picture wins the level: the camera zooms out and the win popup opens.
    for (ItemInMap* item : map->lstItem)
        if (!store.IsFindItem(item->index)) store.FindItem(item->index);
    EXPECT_FALSE(gm->CountAds);
    EXPECT_TRUE(map->winRunning());
    Run(4.5f);
    EXPECT_FALSE(map->winRunning());
    // The whole picture, fitted to what the HUD leaves clear: wider than the play zoom's widest
    // in portrait, and now the player's widest.
    EXPECT_GT(camera->orthographicSize, kPlayMaxZoomOut);
    EXPECT_NEAR(camera->orthographicSize, gm->cameraController->WholeViewSize(), 1e-3f);
    EXPECT_NEAR(gm->cameraController->maxZoomOut, camera->orthographicSize, 1e-3f);
    const engine::Rect clear = gm->cameraController->ClearViewRect();
    EXPECT_TRUE(clear.Contains(map->LeftDownPos->position()) && clear.Contains(map->UpRightPos->position()))
        << clear.x << "," << clear.y << " " << clear.w << "x" << clear.h;
    EXPECT_FALSE(gm->cameraController->breakCamera);
    EXPECT_TRUE(map->itemBGMap->IconFull->gameObject()->activeSelf());
    EXPECT_FALSE(UIGameplayController::Instance->lstUI.empty());
    EXPECT_GT(Render(), 0);
}

TEST_F(GamePlaySceneTest, TheBuilderWiresTheAdBreakAndItsInterstitialCheck) {
    engine::SceneManager::Register("GamePlay", BuildGamePlayScene);
    engine::SceneManager::LoadSceneAsync("GamePlay");
    Frame();
    GameplayManager* gm = GameplayManager::Instance;
    ASSERT_NE(gm, nullptr);
    ASSERT_TRUE(gm->isInterstitialReady);
    ASSERT_TRUE(gm->openAdsBreakPopup);
    EXPECT_FALSE(gm->isInterstitialReady()) << "no ad layer, no interstitial";

    int closed = 0;
    gm->openAdsBreakPopup([&closed] { ++closed; });
    Frame();
    auto* popup = dynamic_cast<UIAdsBreak*>(UIGameplayController::Instance->uiPopupAdsBreak);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->gameObject()->activeInHierarchy());
    EXPECT_EQ(popup->gameObject()->name, "UI Popup Ads Break");
    EXPECT_EQ(popup->hintRandom, 1) << "the first ad break offers the glass";
    popup->ClickNoThanks();
    popup->ClickNoThanks();  // a second press while declining does nothing more
    Run(0.3f);
    EXPECT_EQ(closed, 0) << "the decline waits half a second";
    Run(0.5f);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(popup->cachePack.QuantityGlass, 1);
    EXPECT_FALSE(popup->showingUI);

    // A video watched in the mini shop counts as an ad break: the clock starts over.
    ASSERT_TRUE(UIGameplayController::Instance->resetAdsCount);
    gm->timeCount = 42;
    UIGameplayController::Instance->resetAdsCount();
    EXPECT_EQ(gm->timeCount, 0);
}
