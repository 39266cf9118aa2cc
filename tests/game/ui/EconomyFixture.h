#pragma once
// A returning player's game started for real (the start-up scene, then the lobby) with a fixed
// clock, its own data folder and the local ad network, where the test plays the ad viewer: each
// ad that shows waits in `playing` until the test ends it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/Sdk.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "game/core/GameManager.h"
#include "game/core/LoadingScene.h"
#include "game/core/QXPlayerPrefs.h"
#include "game/hints/KeyItemController.h"
#include "game/levels/TutorialManager.h"
#include "game/rewards/FreeKeyAllowance.h"
#include "game/ui/lobby/LobbyScene.h"
#include "game/ui/lobby/UILobbyController.h"
#include "game/ui/popups/UINoInternet.h"
#include "game/ui/shop/PageShop.h"
#include "support/GameTest.h"
#include "support/TempDir.h"

namespace economy_test {

using namespace engine;

// 2026-12-24 23:30 UTC: half an hour before a new day.
constexpr int64_t kChristmasEve = 1798155000000;

class LobbyGame : public testutil::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        dir = temp.path();
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            std::filesystem::remove_all(entry.path());
        Sdk::SetDataDirectory(dir.string());
        Time::SetUtcClock([this] { return now; });
        ASSERT_TRUE(Prefs::Open((dir / "prefs.db").string()));
        Prefs::DeleteAll();
        Camera::SetScreenSize(540, 960);
        // A returning player: the start goes to the lobby.
        QXPlayerPrefs::SetString(
            TutorialManager::PREF_KEY_TUTORIAL,
            R"([{"state":0,"IsActive":false,"IsDone":true},{"state":1,"IsActive":false,"IsDone":true}])");
    }
    // `appOpen`: whether the network has app-open ads (a person playing rather than a script).
    void StartInLobby(AdNetworkMode mode = AdNetworkMode::Fill, bool appOpen = false) {
        LocalAdNetwork::SetMode(mode);
        LocalAdNetwork::SetAppOpenFill(appOpen);
        SceneManager::Register(GameManager::SCENE_LOADING, BuildLoadingScene);
        SceneManager::Register(GameManager::SCENE_LOBBY, BuildLobbyScene);
        SceneManager::LoadSceneAsync(GameManager::SCENE_LOADING);
        for (int i = 0;
             i < 90 * 15 && !(UILobbyController::Instance && GameManager::Instance->LoadGameLobbySucceed);
             ++i)
            Step();
        ASSERT_TRUE(UILobbyController::Instance);
        RunSeconds(1);  // the first ads load
        // The test plays the viewer: it holds each ad and closes it when it likes.
        LocalAdNetwork::SetPresenter([this](AdPlayback p) { playing.push_back(std::move(p)); });
        registry = UILobbyController::Instance;
    }
    static void RunSeconds(float seconds) { Step(static_cast<int>(seconds / Engine::kHeadlessDelta + 0.5f)); }

    // The shop page, built as the lobby's page view builds it, into a panel of a canvas: as tall
    // as `height` units (the lobby's bars take the rest of the screen).
    PageShop* BuildShopPage(float height = 1200) {
        GameObject* canvas = CreateUiObject("Canvas Shop", nullptr);
        canvas->AddComponent<Canvas>();
        GameObject* panel = CreateUiObject("Page Shop", &canvas->transform());
        panel->GetComponent<RectTransform>()->sizeDelta = {1080, height};
        PageShop* page = PageShop::Build(&panel->transform());
        Step();
        Canvas::ForceUpdateCanvases();
        return page;
    }

    // The first active object called `name`, or null.
    static GameObject* Active(const std::string& name) {
        GameObject* found = nullptr;
        World::ForEachObject([&](GameObject* go) {
            if (!found && go->name == name && go->activeInHierarchy() && !go->isDestroying()) found = go;
        });
        return found;
    }
    static std::string NoticeText() {
        GameObject* notice = Active(UINoInternet::kObjectName);
        return notice ? notice->GetComponent<UINoInternet>()->txtNoti->text : "";
    }
    int Keys() const { return GameManager::Instance->keyController->QuantityKey(); }
    FreeKeyAllowance& Day() const { return *GameManager::Instance->freeKeyAllowance; }

    // Ends the ad on screen as the case says ("watched", "closed early") and lets the answers in.
    void EndAd(bool watched) {
        ASSERT_EQ(playing.size(), 1u);
        playing[0].close(watched);
        playing.clear();
        RunSeconds(0.3f);
    }

    testutil::TempDir temp{"pw-economy"};
    std::filesystem::path dir;
    int64_t now = kChristmasEve;
    std::vector<AdPlayback> playing;
    UILobbyController* registry = nullptr;
};

}  // namespace economy_test
