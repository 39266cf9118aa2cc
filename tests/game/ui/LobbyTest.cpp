#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cmath>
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
#include "game/hints/KeyItemController.h"
#include "game/levels/ControllerItemModeNormal.h"
#include "game/levels/DataSystem.h"
#include "game/levels/TutorialManager.h"
#include "game/ui/AdScreens.h"
#include "game/ui/LobbyScene.h"
#include "game/ui/PopupTemplates.h"
#include "game/ui/UIBase.h"
#include "game/ui/UIGameplayController.h"
#include "game/ui/UIPopupWin.h"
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
    // The label's first line: the level's name (a locked level adds a second line).
    static std::string Name(GameObject* button) { return Label(button).substr(0, Label(button).find('\n')); }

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
    EXPECT_EQ(Name(buttons["MAIN"][0]), "Picture 0");
    EXPECT_EQ(Name(buttons["MAIN"][2]), "3");               // a nameless level shows its number
    EXPECT_EQ(Name(buttons["MODE_HARD"][1]), "Picture 1");  // hard levels share the main names
    EXPECT_EQ(Name(buttons["MODE_CLONE_LEVEL"][1]), "2");
    EXPECT_EQ(Name(buttons["MODE_COLLECT"][2]), "Picture 2");
    EXPECT_EQ(Name(buttons["MODE_RANDOM_MAP"][0]), "Random");

    // The title, and a world camera that clears the screen.
    bool title = false;
    World::ForEachObject([&](GameObject* go) {
        if (auto* t = go->GetComponent<Text>(); t && go->name == "Title") title |= t->text == "Lobby";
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

// A list too long for a short landscape window takes longer lines instead of shrinking, and a
// resize back lands exactly where a fresh start in that window would.
TEST_F(Lobby, ALongListTakesLongerLinesInAWideWindowAndAResizeFlowsItAgain) {
    Levels(data->lstDataLevelNormal, nullptr, 40);  // main and hard: 40 each
    auto rects = [] {
        std::map<std::string, Rect> out;
        for (const auto& [mode, list] : Buttons())
            for (GameObject* go : list) out[go->name] = *UiScreenRect(go);
        return out;
    };
    auto lines = [](const std::vector<GameObject*>& row) {
        std::vector<float> ys;
        for (GameObject* go : row) {
            const float y = UiScreenRect(go)->y;
            if (std::none_of(ys.begin(), ys.end(), [&](float v) { return std::abs(v - y) < 0.5f; }))
                ys.push_back(y);
        }
        return ys.size();
    };
    auto relayout = [](int w, int h) {
        Camera::SetScreenSize(w, h);
        Engine::Step(Engine::kHeadlessDelta);
        Canvas::ForceUpdateCanvases();
    };
    Load();
    const auto portrait = rects();
    const size_t portraitLines = lines(Buttons().at("MAIN"));

    relayout(1280, 720);
    const auto buttons = Buttons();
    EXPECT_LT(lines(buttons.at("MAIN")), portraitLines);
    for (GameObject* go : buttons.at("MAIN")) {
        SCOPED_TRACE(go->name);
        // Room enough at the size the buttons were drawn at: nothing is scaled down.
        EXPECT_NEAR(UiScreenRect(go)->h, 100 * RootCanvasOf(go)->scaleFactor(), 0.5f);
    }
    EXPECT_GT(ExpectAllButtonsInside(1280, 720), 80);

    relayout(540, 960);
    const auto back = rects();
    ASSERT_EQ(back.size(), portrait.size());
    for (const auto& [name, r] : portrait) {
        SCOPED_TRACE(name);
        EXPECT_NEAR(back.at(name).x, r.x, 0.01f);
        EXPECT_NEAR(back.at(name).y, r.y, 0.01f);
        EXPECT_NEAR(back.at(name).w, r.w, 0.01f);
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

    static std::string Label(Button* button) {
        Transform* text = button->transform().Find("Text");
        return text ? text->gameObject()->GetComponent<Text>()->text : "";
    }
    testutil::TempDir temp{"pw-lobby"};

    std::filesystem::path dir;
    int playLoads = 0;
};

TEST_F(LobbyInTheGame, AnOpenLevelButtonStartsItsLevelThroughTheRootController) {
    RunSeconds(12);
    ASSERT_EQ(SceneManager::GetActiveScene()->name(), "Lobby");
    Button* button = Find("Level MODE_TEST 0");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(Label(button).find("Locked"), std::string::npos);
    button->Click();
    RunSeconds(0.5f);
    EXPECT_EQ(playLoads, 1);
    EXPECT_EQ(GameManager::Instance->CurrentMode(), M::MODE_TEST);
    EXPECT_EQ(GameManager::Instance->play.IndexCurrent, 0);
}

// Nothing cleared yet: main level 1 waits for level 0, the hard page for main level 1, collection
// levels for keys or videos, the random map for the last clone level.
TEST_F(LobbyInTheGame, ALockedLevelSaysSoAndDoesNotStart) {
    RunSeconds(12);
    for (const char* name : {"Level MAIN 1", "Level MODE_HARD 0", "Level MODE_COLLECT 0",
                             "Level MODE_CLONE_LEVEL 0", "Level MODE_RANDOM_MAP 0"}) {
        SCOPED_TRACE(name);
        Button* button = Find(name);
        ASSERT_NE(button, nullptr);
        EXPECT_NE(Label(button).find("Locked"), std::string::npos);
        button->Click();
        RunSeconds(0.5f);
        EXPECT_EQ(playLoads, 0);
    }
    // Asked directly, the root refuses a locked level too.
    EXPECT_FALSE(GameManager::Instance->PlayLevelNormal(M::MODE_COLLECT, 0));
    RunSeconds(0.5f);
    EXPECT_EQ(playLoads, 0);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Lobby");
}

TEST_F(LobbyInTheGame, TheRandomMapButtonDrawsAMainLevel) {
    const int lastClone = 3;  // the shipped clone list has four levels
    QXPlayerPrefs::SetString(
        ControllerItemModeNormal::KeyUnlockLevel(M::MODE_CLONE_LEVEL, lastClone),
        R"({"index":3,"isUnlock":true,"isClearLevel":false,"CountCurrent":0,"CountAll":0})");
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

namespace {

// Keys buy a collection level in one store transaction: both the spent keys and the unlock are
// on disk when the purchase returns; too few keys change nothing.
TEST_F(LobbyInTheGame, ACollectionLevelBoughtWithKeysIsPaidAndOpenOnDisk) {
    RunSeconds(12);
    GameManager* root = GameManager::Instance;
    ASSERT_NE(root, nullptr);
    ASSERT_NE(root->keyController, nullptr);
    root->keyController->AddKey(5);
    const std::string unlockKey = ControllerItemModeNormal::KeyUnlockLevel(M::MODE_COLLECT, 0);

    EXPECT_FALSE(root->UnlockLevelForKeys(M::MODE_COLLECT, 0, 8));
    EXPECT_EQ(root->keyController->QuantityKey(), 5);
    EXPECT_FALSE(root->IsLevelOpen(M::MODE_COLLECT, 0));

    EXPECT_TRUE(root->UnlockLevelForKeys(M::MODE_COLLECT, 0, 3));
    EXPECT_EQ(root->keyController->QuantityKey(), 2);
    EXPECT_TRUE(root->IsLevelOpen(M::MODE_COLLECT, 0));
    EXPECT_EQ(QXPlayerPrefs::GetString(KeyItemController::PREF_SAVE_INFO_KEY_ITEM), R"({"QuantityKey":2})");
    EXPECT_NE(QXPlayerPrefs::GetString(unlockKey).find(R"("isUnlock":true)"), std::string::npos);
    // An open level is not bought twice.
    EXPECT_TRUE(root->UnlockLevelForKeys(M::MODE_COLLECT, 0, 3));
    EXPECT_EQ(root->keyController->QuantityKey(), 2);
}

}  // namespace

namespace {

// While the seasonal event is on, the win popup gains the event's invitation above it, once until
// the root clears its flag; its buttons come 2 seconds in. A challenge win ends with a free chest.
TEST_F(LobbyInTheGame, TheWinPopupInvitesToTheEventAndAChallengeWinGivesAChest) {
    RunSeconds(12);
    GameManager* root = GameManager::Instance;
    ASSERT_NE(root, nullptr);
    RegisterPopupTemplates();
    UIGameplayController* registry = UIGameplayController::Create();
    DataSystem::Instance->EventOpen = [] { return true; };
    RunSeconds(0.1f);

    ASSERT_NE(registry->OpenUIPopupWin(M::MAIN, 2), nullptr);
    ASSERT_EQ(registry->lstUI.size(), 2u);
    UIBase* event = registry->lstUI[1].Get();
    EXPECT_EQ(event->gameObject()->name, UIPopupWin::kObjectNameEvent);
    Transform* buttons = event->transform().Find("Panel/Buttons");
    ASSERT_NE(buttons, nullptr);
    EXPECT_FALSE(buttons->gameObject()->activeSelf());
    RunSeconds(2.2f);
    EXPECT_TRUE(buttons->gameObject()->activeSelf());
    EXPECT_TRUE(root->isShowPopupEventNoel);
    for (const Ref<UIBase>& ui : registry->lstUI) ui->Hide();
    RunSeconds(0.5f);

    ASSERT_NE(registry->OpenUIPopupWin(M::MAIN, 3), nullptr);
    EXPECT_EQ(registry->lstUI.size(), 1u);  // invited once
    registry->lstUI[0]->Hide();
    RunSeconds(0.5f);

    root->modeGame() = M::MODE_CHALLENGE;
    ASSERT_NE(registry->OpenUIPopupWin(M::MODE_CHALLENGE, 0), nullptr);
    ASSERT_EQ(registry->lstUI.size(), 2u);
    EXPECT_EQ(registry->lstUI[1]->gameObject()->name, "UI Popup Open Chest");
}

}  // namespace

namespace {

// The ad banner's strip at the bottom covers no level button: the list makes room while it shows.
TEST_F(LobbyInTheGame, NoLevelButtonLiesUnderTheBanner) {
    RunSeconds(12);
    ASSERT_EQ(SceneManager::GetActiveScene()->name(), "Lobby");
    ASSERT_NE(AdScreens::Instance, nullptr);
    ASSERT_TRUE(AdScreens::Instance->bannerShown());
    GameObject* banner = nullptr;
    World::ForEachObject([&](GameObject* go) {
        // The lobby shows the collapsible banner until the first press, then the standard one.
        if (!banner && (go->name == "Banner" || go->name == "Collapsible Banner") && go->activeInHierarchy())
            banner = go;
    });
    ASSERT_NE(banner, nullptr);
    const Rect strip = *UiScreenRect(banner);
    int checked = 0;
    World::ForEachObject([&](GameObject* go) {
        if (go->name.rfind("Level ", 0) != 0 || !go->activeInHierarchy()) return;
        const std::optional<Rect> r = UiScreenRect(go);
        ASSERT_TRUE(r);
        EXPECT_LE(r->yMax(), strip.y + 0.5f) << go->name;
        ++checked;
    });
    EXPECT_GT(checked, 0);
}

}  // namespace
