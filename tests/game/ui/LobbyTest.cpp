#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/sdk/Sdk.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "game/core/GameManager.h"
#include "game/core/LoadingScene.h"
#include "game/core/QXPlayerPrefs.h"
#include "game/levels/DataSystem.h"
#include "game/levels/TutorialManager.h"
#include "game/ui/LobbyScene.h"
#include "support/GameTest.h"
#include "support/TempDir.h"

using namespace engine;
using M = EModeGamePlay;

namespace {

class Lobby : public testutil::GameTest {
  protected:
    void SetUp() override {
        testutil::GameTest::SetUp();
        Camera::SetScreenSize(540, 960);
        GameObject* go = GameObject::Create("Data System");
        DontDestroyOnLoad(go);
        data = go->AddComponent<DataSystem>();
        data->LoadData();
    }

    void Levels(std::vector<DataLevelItem>& list, std::vector<InfoLevelShow>* names, int count) {
        list.clear();
        for (int i = 0; i < count; ++i) {
            list.push_back({i, 3});
            if (names) names->push_back({i, "Picture " + std::to_string(i), false, 0, "", "", false});
        }
    }
    void Load() {
        SceneManager::Register("Lobby", BuildLobbyScene);
        SceneManager::LoadSceneAsync("Lobby");
        testutil::Frame();
        Canvas::ForceUpdateCanvases();
    }
    // Level buttons by mode name, in creation order.
    static std::map<std::string, std::vector<GameObject*>> Buttons() {
        std::map<std::string, std::vector<GameObject*>> out;
        World::ForEachObject([&](GameObject* go) {
            if (!go->GetComponent<Button>() || go->name.rfind("Level ", 0) != 0) return;
            const std::string rest = go->name.substr(6);
            out[rest.substr(0, rest.rfind(' '))].push_back(go);
        });
        return out;
    }
    // Every level button lies inside a `w`x`h` window, readable (not shrunk to nothing) and
    // visible; returns how many were checked.
    static int ExpectAllButtonsInside(float w, float h) {
        int checked = 0;
        for (const auto& [mode, list] : Buttons())
            for (GameObject* go : list) {
                SCOPED_TRACE(go->name);
                auto rect = UiScreenRect(go);
                if (!rect) {
                    ADD_FAILURE() << "no screen rectangle";
                    continue;
                }
                EXPECT_GE(rect->x, 0);
                EXPECT_GE(rect->y, 0);
                EXPECT_LE(rect->xMax(), w);
                EXPECT_LE(rect->yMax(), h);
                EXPECT_GT(rect->w, 10);
                EXPECT_TRUE(UiIsVisible(go));
                ++checked;
            }
        return checked;
    }
    static std::string Label(GameObject* button) {
        Transform* text = button->transform().Find("Text");
        return text ? text->gameObject()->GetComponent<Text>()->text : "";
    }

    DataSystem* data = nullptr;
};

TEST_F(Lobby, BuildsOneButtonPerLevelOfTheCatalogueNamedByModeAndIndex) {
    DataConfigLevelInfo& info = data->DataConfigLevelInfo;
    Levels(data->lstDataLevelNormal, &info.lstLevelMain, 4);
    Levels(data->lstDataLevelCollect, &info.lstLevelKey, 3);
    Levels(data->lstDataLevelClone, nullptr, 2);  // no names: numbers instead
    Levels(data->lstDataLevelTest, &info.lstLevelTest, 1);
    Levels(data->lstDataLevelChallege, &info.lstLevelChallenge, 2);
    Levels(data->lstDataLevelEndless, &info.lstLevelEndless, 2);
    info.lstLevelMain[2].name.clear();
    Load();

    auto buttons = Buttons();
    const std::map<std::string, int> want{{"MAIN", 4},
                                          {"MODE_HARD", 4},
                                          {"MODE_COLLECT", 3},
                                          {"MODE_CLONE_LEVEL", 2},
                                          {"MODE_TEST", 1},
                                          {"MODE_CHALLENGE", 2},
                                          {"MODE_ENDLESS", 2},
                                          {"MODE_RANDOM_MAP", 1},
                                          {"MODE_DIY", LobbyLevelCount(M::MODE_DIY)}};
    for (const auto& [mode, count] : want) {
        SCOPED_TRACE(mode);
        ASSERT_EQ(static_cast<int>(buttons[mode].size()), count);
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(buttons[mode][i]->name, "Level " + mode + " " + std::to_string(i));
    }
    EXPECT_EQ(buttons.size(), want.size());
    EXPECT_EQ(Label(buttons["MAIN"][0]), "Picture 0");
    EXPECT_EQ(Label(buttons["MAIN"][2]), "3");               // a nameless level shows its number
    EXPECT_EQ(Label(buttons["MODE_HARD"][1]), "Picture 1");  // hard levels share the main names
    EXPECT_EQ(Label(buttons["MODE_CLONE_LEVEL"][1]), "2");
    EXPECT_EQ(Label(buttons["MODE_COLLECT"][2]), "Picture 2");
    EXPECT_EQ(Label(buttons["MODE_RANDOM_MAP"][0]), "Random");

    // The title, and a world camera that clears the screen.
    bool title = false;
    World::ForEachObject([&](GameObject* go) {
        if (auto* t = go->GetComponent<Text>(); t && go->name == "Title") title = t->text == "Lobby";
    });
    EXPECT_TRUE(title);
    bool camera = false;
    for (Camera* cam : Camera::all()) camera |= cam->gameObject()->tag == "MainCamera" && cam->clearColor;
    EXPECT_TRUE(camera);
}

TEST_F(Lobby, TheShippedCatalogueGetsAButtonForEveryLevel) {
    data->LoadDesignerData();
    Load();
    auto buttons = Buttons();
    for (M mode : {M::MAIN, M::MODE_HARD, M::MODE_COLLECT, M::MODE_CLONE_LEVEL, M::MODE_TEST,
                   M::MODE_CHALLENGE, M::MODE_ENDLESS}) {
        SCOPED_TRACE(ModeName(mode));
        EXPECT_GT(data->LevelModeCount(mode), 0);
        EXPECT_EQ(static_cast<int>(buttons[ModeName(mode)].size()), data->LevelModeCount(mode));
    }
    // The DIY backgrounds that ship, found by their templates.
    int diy = 0;
    while (!Resources::Locate(DataSystem::MapPathDIY(M::MODE_DIY, diy), {".json"}).empty()) ++diy;
    EXPECT_GT(diy, 0);
    EXPECT_EQ(static_cast<int>(buttons["MODE_DIY"].size()), diy);
}

// Counting the DIY backgrounds looks one past the last: that is the end of the list, not a
// missing asset, and says nothing on stderr.
TEST_F(Lobby, CountingTheDIYBackgroundsReportsNoMissingAsset) {
    data->LoadDesignerData();
    Resources::Clear();  // forget paths already reported by earlier tests
    testing::internal::CaptureStderr();
    Load();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_GT(LobbyLevelCount(M::MODE_DIY), 0);
    EXPECT_EQ(said.find("MODE_DIY"), std::string::npos) << said;
}

TEST_F(Lobby, ModesWithoutLevelsGetNoRowAndAManyLevelListStillFitsTheScreen) {
    Levels(data->lstDataLevelNormal, nullptr, 40);
    Levels(data->lstDataLevelEndless, nullptr, 25);
    Load();
    auto buttons = Buttons();
    EXPECT_EQ(buttons["MAIN"].size(), 40u);
    EXPECT_EQ(buttons["MODE_ENDLESS"].size(), 25u);
    EXPECT_EQ(buttons.count("MODE_COLLECT"), 0u);
    EXPECT_EQ(buttons.count("MODE_CHALLENGE"), 0u);
    EXPECT_GT(ExpectAllButtonsInside(540, 960), 40 + 40 + 25);  // main, hard and endless at least
}

// A desktop window can have any shape, and can change it while the lobby is open: the whole
// list stays on screen, whether the lobby is opened in that window or the window is resized to
// it afterwards.
TEST_F(Lobby, TheShippedListFitsWindowsOfOtherShapesAndFollowsAResize) {
    data->LoadDesignerData();
    struct Size {
        int w, h;
    };
    for (Size opened : {Size{540, 960}, Size{900, 600}}) {
        for (Size now : {Size{900, 600}, Size{1280, 480}, Size{360, 960}, Size{540, 960}}) {
            SCOPED_TRACE("opened at " + std::to_string(opened.w) + "x" + std::to_string(opened.h) + ", now " +
                         std::to_string(now.w) + "x" + std::to_string(now.h));
            Camera::SetScreenSize(opened.w, opened.h);
            Load();
            Camera::SetScreenSize(now.w, now.h);
            testutil::Frame();
            Canvas::ForceUpdateCanvases();
            EXPECT_GT(ExpectAllButtonsInside(static_cast<float>(now.w), static_cast<float>(now.h)), 50);
        }
    }
}

TEST_F(Lobby, WithoutACatalogueItSaysSoInsteadOfShowingButtons) {
    DataSystem::Instance = nullptr;
    Load();
    EXPECT_TRUE(Buttons().empty());
    bool note = false;
    World::ForEachObject([&](GameObject* go) { note |= go->name == "No Levels"; });
    EXPECT_TRUE(note);
}

}  // namespace

// --- Through the real start-up ---------------------------------------------------------------

namespace {

class LobbyInTheGame : public testutil::GameTest {
  protected:
    void SetUp() override {
        testutil::GameTest::SetUp();
        Camera::SetScreenSize(540, 960);
        dir = temp.path();
        Sdk::SetDataDirectory(dir.string());
        Prefs::Open((dir / "prefs.db").string());
        Prefs::DeleteAll();
        // A returning player: the tutorial is done, so the game opens on the lobby.
        QXPlayerPrefs::SetString(TutorialManager::PREF_KEY_TUTORIAL,
                                 R"([{"state":0,"IsActive":false,"IsDone":true},)"
                                 R"({"state":1,"IsActive":false,"IsDone":true}])");
        SceneManager::Register(GameManager::SCENE_LOADING, BuildLoadingScene);
        SceneManager::Register(GameManager::SCENE_LOBBY, BuildLobbyScene);
        SceneManager::Register(GameManager::SCENE_GAME_PLAY, [this](Scene&) { ++playLoads; });
        SceneManager::LoadSceneAsync(GameManager::SCENE_LOADING);
    }
    static void RunSeconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / Engine::kHeadlessDelta); ++i)
            Engine::Step(Engine::kHeadlessDelta);
    }
    static Button* Find(const std::string& name) {
        Button* found = nullptr;
        World::ForEachObject([&](GameObject* go) {
            if (!found && go->name == name && go->activeInHierarchy()) found = go->GetComponent<Button>();
        });
        return found;
    }

    testutil::TempDir temp{"pw-lobby"};

    std::filesystem::path dir;
    int playLoads = 0;
};

TEST_F(LobbyInTheGame, ALevelButtonStartsItsLevelThroughTheRootController) {
    RunSeconds(12);
    ASSERT_EQ(SceneManager::GetActiveScene()->name(), "Lobby");
    Button* button = Find("Level MODE_HARD 1");
    ASSERT_NE(button, nullptr);
    button->Click();
    RunSeconds(0.5f);
    EXPECT_EQ(playLoads, 1);
    EXPECT_EQ(GameManager::Instance->CurrentMode(), M::MODE_HARD);
    EXPECT_EQ(GameManager::Instance->play.IndexCurrent, 1);
}

TEST_F(LobbyInTheGame, TheRandomMapButtonDrawsAMainLevel) {
    RunSeconds(12);
    Button* button = Find("Level MODE_RANDOM_MAP 0");
    ASSERT_NE(button, nullptr);
    button->Click();
    RunSeconds(0.5f);
    EXPECT_EQ(playLoads, 1);
    EXPECT_EQ(GameManager::Instance->CurrentMode(), M::MODE_RANDOM_MAP);
    const int index = GameManager::Instance->play.IndexCurrent;
    EXPECT_GE(index, 0);
    EXPECT_LT(index, DataSystem::Instance->LevelModeCount(M::MAIN));
}

}  // namespace
