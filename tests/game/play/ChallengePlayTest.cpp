// A challenge day in the real play scene, built by its scene builder, headless: wrong drops cost
// the hearts, the third opens the lose popup, a paid revive gives them back on the same map, a
// paid replay starts the day afresh, and the home button asks before leaving.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PlayMapFixture.h"
#include "engine/backend/Backend.h"
#include "engine/core/Scene.h"
#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "game/core/LanguageSettings.h"
#include "game/modes/ControllerChallenge.h"
#include "game/play/CameraController.h"
#include "game/play/ControllerTurnHeartUI.h"
#include "game/play/GamePlayScene.h"
#include "game/play/ItemInMap.h"
#include "game/play/ItemInSelectBar.h"
#include "game/play/Map.h"
#include "game/play/SelectBar.h"
#include "game/play/UIGamePlay.h"
#include "game/services/AdsManager.h"
#include "game/ui/popups/UIGameplayController.h"
#include "game/ui/popups/UINoInternet.h"
#include "game/ui/popups/UIPopupLoseChallege.h"
#include "game/ui/popups/UIPopupWarning.h"

using engine::Input;
using engine::Vec2;

namespace {

// Runs the built play scene on a backend of its own and plays it through queued pointer events, so
// a drop or a tap passes through the same input path as a player's. StartDay sets the mode, loads
// the scene and starts the map; the drop helpers then aim from the bar to a point on the map. Hud,
// LosePopup and Found look the scene up afresh on each call, because a replay replaces the manager
// and closing a popup destroys it. Results are read from the manager's turn count, the heart icons
// and the store's found count.
class ChallengePlay : public play_test::PlayMapFixture {
  protected:
    // The backend comes first, because the resource device and the camera's screen size are taken
    // from it. The data object is kept across loads, since StartDay loads a scene after this setup
    // and still needs it.
    void SetUp() override {
        backend = engine::CreateBackend(engine::BackendConfig{true, 540, 960, "challenge test"});
        ASSERT_NE(backend, nullptr);
        PlayMapFixture::SetUp();
        engine::Resources::SetDevice(&backend->device());
        engine::Camera::SetScreenSize(backend->width(), backend->height());
        data->LoadDesignerData();
        engine::DontDestroyOnLoad(data->gameObject());
        engine::SceneManager::Register("GamePlay", BuildGamePlayScene);
    }
    // The base fixture is torn down while the device still exists. The resource pointer is cleared
    // before the backend is freed, so it never points at a destroyed device.
    void TearDown() override {
        PlayMapFixture::TearDown();
        engine::Resources::SetDevice(nullptr);
        backend.reset();
    }
    // Loads the scene and starts challenge day `index + 1` in it, as the root controller does.
    GameplayManager* StartDay(int index) {
        Play(EModeGamePlay::MODE_CHALLENGE, index);
        engine::SceneManager::LoadSceneAsync("GamePlay");
        // The load is asynchronous, so a frame has to pass before Instance is read.
        play_test::Frame();
        GameplayManager* gm = GameplayManager::Instance;
        EXPECT_NE(gm, nullptr);
        // An ASSERT cannot be used in a function that returns a value, so a missing manager is
        // reported above and null is returned for the caller to check.
        if (!gm) return nullptr;
        int ok = 0;
        // The callback holds a reference to the local counter, so the frames that let it fire are
        // run before this function returns. Exactly one call is expected.
        gm->StartMap(
            index, false, [&ok] { ++ok; }, [] {});
        play_test::Frames(0.3f);
        EXPECT_EQ(ok, 1);
        return gm;
    }
    static UIGamePlay* Hud() { return GameplayManager::Instance->uiGamePlay; }
    // Adds up each icon's own active flag, not its parent's, so a hidden heart panel has to be
    // checked separately through controllerHear.
    static int HeartsShown() {
        int n = 0;
        for (engine::GameObject* heart : Hud()->heartUI->lstIconHeart) n += heart->activeSelf();
        return n;
    }
    static engine::Vec2 Centre(engine::GameObject* go) { return engine::UiScreenRect(go)->center(); }
    // Sends one pointer event a frame, so each step is seen by its own update. With `from` equal
    // to `to` it is a tap, which is how the tests press buttons.
    static void Drag(Vec2 from, Vec2 to) {
        Input::QueuePointerDown(from);
        play_test::Frame();
        // Four equal steps: from x = 100 to x = 300 the moves land on 150, 200, 250 and 300, and
        // the release repeats the last point.
        for (int i = 1; i <= 4; ++i) {
            Input::QueuePointerMove(Vec2::Lerp(from, to, i / 4.0f));
            play_test::Frame();
        }
        Input::QueuePointerUp(to);
        play_test::Frame();
    }
    // Brings `item` to the middle of the view (clear of the interface) and says where it is.
    static Vec2 InView(ItemInMap* item) {
        // The camera moves first and a frame passes before the point is converted, so the screen
        // position belongs to the new view. As an argument to Drag this all happens before the
        // pointer goes down.
        GameplayManager::Instance->cameraController->transformmer->SetPosition(item->transform().position());
        play_test::Frame();
        return engine::Camera::main()->WorldToScreenPoint(item->transform().position());
    }
    // Drops the sticker of the bar's first slot on the silhouette of another item: a miss.
    void WrongDrop() {
        ItemInMap* held = Hud()->selectBar->GetItemIndex(0);
        ItemInMap* other = Hud()->selectBar->GetItemIndex(1);
        // Two slots must be filled for a miss to be possible. A failure here leaves only this
        // helper; the calling test carries on.
        ASSERT_TRUE(held && other);
        Drag(Centre(Hud()->GetItemInSelect(0)->gameObject()), InView(other));
    }
    // Aims the first slot's sticker at its own silhouette, the matching case to WrongDrop.
    void RightDrop() {
        ItemInMap* held = Hud()->selectBar->GetItemIndex(0);
        ASSERT_TRUE(held);
        Drag(Centre(Hud()->GetItemInSelect(0)->gameObject()), InView(held));
    }
    // Returns the first lose popup in the list, or null when none is open. An entry whose object
    // is gone gives a null pointer, which dynamic_cast passes on as null.
    static UIPopupLoseChallege* LosePopup() {
        for (const engine::Ref<UIBase>& ui : UIGameplayController::Instance->lstUI)
            if (auto* lose = dynamic_cast<UIPopupLoseChallege*>(ui.Get())) return lose;
        return nullptr;
    }
    static engine::GameObject* Found(const char* name) {
        engine::GameObject* hit = nullptr;
        engine::World::ForEachObject([&](engine::GameObject* go) {
            // Hidden objects are passed over, so null means that nothing of this name is showing.
            // The walk goes on after a hit, but the first one is kept.
            if (!hit && go->name == name && go->activeInHierarchy()) hit = go;
        });
        return hit;
    }
    // The video of every paid button plays to its end at once.
    static void VideosPay(UIPopupLoseChallege* popup, std::vector<std::string>* placements) {
        // The reward runs before the status is returned. The list is held by pointer and must
        // outlive the popup's use of it; each new popup needs this set again.
        popup->showRewarded = [placements](const std::string& placement, std::function<void()> reward) {
            placements->push_back(placement);
            reward();
            return AdStatus::ShowVideoReward;
        };
    }
    std::unique_ptr<engine::Backend> backend;
};

TEST_F(ChallengePlay, ThreeMissesLoseTheDayAReviveGoesOnAReplayStartsOver) {
    GameplayManager* gm = StartDay(0);
    ASSERT_NE(gm, nullptr);
    ASSERT_TRUE(Hud()->controllerHear->activeInHierarchy());
    EXPECT_EQ(HeartsShown(), 3);

    // One sticker is found before the misses, so that a revive, which keeps the count at 1, can be
    // told from a replay, which puts it back to 0.
    RightDrop();
    ASSERT_EQ(store.GetCountFoundCurrent(), 1);
    WrongDrop();
    WrongDrop();
    EXPECT_EQ(HeartsShown(), 1);
    EXPECT_EQ(LosePopup(), nullptr);
    WrongDrop();
    EXPECT_EQ(gm->CountTurnModeChallenge, 0);
    EXPECT_EQ(HeartsShown(), 0);
    UIPopupLoseChallege* lose = LosePopup();
    ASSERT_NE(lose, nullptr);
    EXPECT_EQ(lose->gameObject()->name, "UI Popup Lose Challenge");
    play_test::Frames(0.5f);
    EXPECT_TRUE(engine::UiIsVisible(lose->objLose1));
    EXPECT_FALSE(lose->objLose2->activeSelf());
    EXPECT_FALSE(lose->btnGoHome->gameObject()->activeSelf()) << "no leaving by accident at first";
    // About 2.2 seconds after the popup was found, the home button has appeared; at 0.5 it was
    // still hidden.
    play_test::Frames(1.7f);
    EXPECT_TRUE(lose->btnGoHome->gameObject()->activeSelf());

    // Revive: after the video, three hearts on the same map with what was found.
    std::vector<std::string> videos;
    VideosPay(lose, &videos);
    // A weak handle, because the raw pointer is of no use once the popup is destroyed; it turns
    // false when that happens.
    engine::Ref<UIPopupLoseChallege> first(lose);
    Drag(Centre(lose->btnRevive->gameObject()), Centre(lose->btnRevive->gameObject()));
    play_test::Frames(0.3f);
    EXPECT_EQ(videos, std::vector<std::string>{"rw_revive_challenge"});
    EXPECT_FALSE(first) << "the popup closed";
    EXPECT_EQ(gm->CountTurnModeChallenge, 3);
    EXPECT_EQ(HeartsShown(), 3);
    EXPECT_EQ(store.GetCountFoundCurrent(), 1);
    EXPECT_EQ(GameplayManager::Instance, gm);

    // Lost again: the later form, home at once.
    for (int i = 0; i < 3; ++i) WrongDrop();
    // The first popup is gone, so the pointer has to be fetched again.
    lose = LosePopup();
    ASSERT_NE(lose, nullptr);
    EXPECT_FALSE(lose->objLose1->activeSelf());
    EXPECT_TRUE(lose->objLose2->activeSelf());
    EXPECT_TRUE(lose->btnGoHome->gameObject()->activeSelf());

    // Replay: the day starts again from nothing, in a fresh scene.
    int replays = 0;
    // Stands in for the root controller. StartDay runs frames of its own inside this callback and
    // loads the scene again, after which `gm` must not be used.
    gm->replayLevel = [&](EModeGamePlay mode, int level) {
        ++replays;
        EXPECT_EQ(mode, EModeGamePlay::MODE_CHALLENGE);
        StartDay(level);
    };
    // This is a new popup, so it needs its own video hook. The list still holds the revive entry,
    // which is why only its last element is checked below.
    VideosPay(lose, &videos);
    // The old scene's manager is gone (a new one may reuse its address, so hold a weak handle).
    engine::Ref<GameplayManager> before(gm);
    Drag(Centre(lose->btnReplay->gameObject()), Centre(lose->btnReplay->gameObject()));
    play_test::Frames(0.3f);
    EXPECT_EQ(replays, 1);
    EXPECT_EQ(videos.back(), "rw_replay_challenge");
    ASSERT_NE(GameplayManager::Instance, nullptr);
    EXPECT_FALSE(before) << "the replay starts in a fresh scene";
    EXPECT_EQ(GameplayManager::Instance->CountTurnModeChallenge, 3);
    EXPECT_FALSE(GameplayManager::Instance->isFirstLose);
    EXPECT_EQ(store.GetCountFoundCurrent(), 0) << "a challenge day never resumes";
    EXPECT_EQ(HeartsShown(), 3);
    EXPECT_EQ(LosePopup(), nullptr);
}

TEST_F(ChallengePlay, AVideoThatCannotPlayGrantsNothing) {
    StartDay(0);
    for (int i = 0; i < 3; ++i) WrongDrop();
    UIPopupLoseChallege* lose = LosePopup();
    ASSERT_NE(lose, nullptr);
    int paid = 0;
    // Both rewards are replaced by one counter, so anything granted by either button shows up as a
    // number above 0.
    lose->onRevive = [&] { ++paid; };
    lose->onReplay = [&] { ++paid; };
    for (AdStatus status : {AdStatus::NoVideo, AdStatus::NoInternet}) {
        lose->showRewarded = [status](const std::string&, std::function<void()>) { return status; };
        // The handlers are called directly, so the outcome does not depend on what lies over the
        // buttons. Two statuses and two handlers make four refused attempts.
        lose->ReviveLevel();
        lose->ClickReplayLevel();
        play_test::Frames(0.3f);
    }
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(LosePopup(), lose) << "the popup stays as it was";
    EXPECT_EQ(GameplayManager::Instance->CountTurnModeChallenge, 0);
    engine::GameObject* notice = Found(UINoInternet::kObjectName);
    ASSERT_NE(notice, nullptr) << "no connection says so";
    // Both statuses have been tried by now, so the text is compared as well, to show that the
    // notice is the one about the connection.
    EXPECT_EQ(notice->GetComponent<UINoInternet>()->txtNoti->text, UINoInternet::kNoInternet);
}

TEST_F(ChallengePlay, HomeAsksFirstAndNoKeepsPlaying) {
    GameplayManager* gm = StartDay(0);
    RightDrop();
    engine::GameObject* home = Hud()->buttonHome->gameObject();
    Drag(Centre(home), Centre(home));
    play_test::Frames(0.3f);
    engine::GameObject* warning = Found(UIPopupWarning::kObjectName);
    ASSERT_NE(warning, nullptr);
    auto* popup = warning->GetComponent<UIPopupWarning>();
    EXPECT_EQ(popup->_title->text, "WARNING");
    EXPECT_EQ(popup->_messenge->text, "If you exit, your progress will not be saved.");
    // The question follows a change of language while it is open, at its next draw, and back.
    auto draw = [this] {
        // The new text is expected at the next draw, not from Choose itself, so a frame and a
        // render follow each change.
        play_test::Frame();
        backend->device().SetRenderTarget(nullptr);
        engine::RenderSystem::Render(backend->device());
    };
    ASSERT_TRUE(LanguageSettings::Choose("de"));
    draw();
    EXPECT_EQ(popup->_title->text, engine::Strings::Get(UIGamePlay::kWarningTitleKey));
    // Guards the check above: if the lookup fell back to English, both sides would be equal and
    // the change would go unnoticed.
    EXPECT_NE(popup->_title->text, "WARNING");
    EXPECT_EQ(popup->_messenge->text, engine::Strings::Get(UIGamePlay::kWarningLeaveChallengeKey));
    EXPECT_NE(popup->_messenge->text, "If you exit, your progress will not be saved.");
    ASSERT_TRUE(LanguageSettings::Choose("en"));
    draw();
    EXPECT_EQ(popup->_title->text, "WARNING");
    EXPECT_EQ(popup->_messenge->text, "If you exit, your progress will not be saved.");
    Drag(Centre(popup->buttonNo->gameObject()), Centre(popup->buttonNo->gameObject()));
    play_test::Frames(0.3f);
    EXPECT_EQ(Found(UIPopupWarning::kObjectName), nullptr);
    EXPECT_EQ(GameplayManager::Instance, gm);
    EXPECT_EQ(store.GetCountFoundCurrent(), 1);

    // Outside the challenge, home does not ask.
    Play(EModeGamePlay::MAIN, 0);
    // Only the mode has changed; the scene and its home button are the same ones that asked
    // before.
    Drag(Centre(home), Centre(home));
    play_test::Frames(0.3f);
    EXPECT_EQ(Found(UIPopupWarning::kObjectName), nullptr);
}

// A day already won, opened again to look at: every sticker in place and no hearts.
TEST_F(ChallengePlay, AWonDayOpensFinishedWithoutHearts) {
    // The store's hooks are joined to the challenge controller before the win is recorded, and the
    // win is recorded before the day starts, so the scene opens on a finished day. Index 0 is day
    // 1.
    store.IsDoneMapChallenge = [](int i) { return ControllerChallenge::IsDoneMapChallenge(i); };
    store.SetDoneMapChallenge = [](int i, bool done) { ControllerChallenge::SetDoneMapChallenge(i, done); };
    store.SetClearMap(EModeGamePlay::MODE_CHALLENGE, 0, true);
    GameplayManager* gm = StartDay(0);
    ASSERT_NE(gm, nullptr);
    EXPECT_FALSE(Hud()->controllerHear->activeInHierarchy());
    // An empty list would let the loop below pass without checking a single sticker.
    ASSERT_FALSE(gm->map->lstItem.empty());
    for (ItemInMap* item : gm->map->lstItem)
        EXPECT_TRUE(item->IconFull->gameObject()->activeSelf()) << item->index;
}

}  // namespace
