#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/sdk/Sdk.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UiQuery.h"
#include "game/core/GameManager.h"
#include "game/core/LoadingScene.h"
#include "game/core/PrefKeys.h"
#include "game/core/QXPlayerPrefs.h"
#include "game/hints/KeyItemController.h"
#include "game/levels/ControllerItemModeNormal.h"
#include "game/levels/DataSystem.h"
#include "game/levels/TutorialManager.h"
#include "game/modes/EventGameController.h"
#include "game/services/AdsManager.h"
#include "game/services/SDKQXManager.h"
#include "game/ui/ads/AdScreens.h"
#include "game/ui/kit/InventoryCounters.h"
#include "game/ui/kit/PopupTemplates.h"
#include "game/ui/kit/UIBase.h"
#include "game/ui/lobby/ButtonSelectMap.h"
#include "game/ui/lobby/LobbyGrid.h"
#include "game/ui/lobby/LobbyScene.h"
#include "game/ui/lobby/PageGameMode.h"
#include "game/ui/lobby/UILobbyController.h"
#include "game/ui/popups/UIGameplayController.h"
#include "game/ui/popups/UINoInternet.h"
#include "game/ui/popups/UIPopupWin.h"
#include "support/GameTest.h"
#include "support/TempDir.h"

using namespace engine;
using M = EModeGamePlay;

namespace {

// The whole game from its start-up scene, for a returning player (the tutorial is done), so it
// opens on the lobby. Level records are stored before the start, as a player's save would be.
class LobbyInTheGame : public testutil::GameTest {
  protected:
    void SetUp() override {
        testutil::GameTest::SetUp();
        Camera::SetScreenSize(540, 960);
        dir = temp.path();
        Sdk::SetDataDirectory(dir.string());
        Prefs::Open((dir / "prefs.db").string());
        Prefs::DeleteAll();
        QXPlayerPrefs::SetString(TutorialManager::PREF_KEY_TUTORIAL,
                                 R"([{"state":0,"IsActive":false,"IsDone":true},)"
                                 R"({"state":1,"IsActive":false,"IsDone":true}])");
        MetTheFirstVisitPopups();
        SceneManager::Register(GameManager::SCENE_LOADING, BuildLoadingScene);
        SceneManager::Register(GameManager::SCENE_LOBBY, BuildLobbyScene);
        SceneManager::Register(GameManager::SCENE_GAME_PLAY, [this](Scene&) { ++playLoads; });
    }
    // Today's login calendar claimed (its next day far ahead) and the challenge introduction
    // seen, so a test about something else finds the lobby clear.
    static void MetTheFirstVisitPopups() {
        QXPlayerPrefs::SetString(PrefKeys::PREF_INFO_DAILY_LOGIN,
                                 R"({"RealLoginDay":1,"CurrentNextDay":4102444800})");
        std::string claims = R"([{"indexDay":0,"isLogin":true,"isClaim":true})";
        for (int d = 1; d < 7; ++d)
            claims += R"(,{"indexDay":)" + std::to_string(d) + R"(,"isLogin":false,"isClaim":false})";
        QXPlayerPrefs::SetString(PrefKeys::PREF_INFO_DAILY_REWARD, claims + "]");
        QXPlayerPrefs::SetInt(PrefKeys::FIRST_PLAY_CHALLENGE, 1);
    }
    void Start() {
        SceneManager::LoadSceneAsync(GameManager::SCENE_LOADING);
        RunSeconds(12);
        ASSERT_EQ(SceneManager::GetActiveScene()->name(), "Lobby");
        Canvas::ForceUpdateCanvases();
    }
    static void Record(M mode, int i, bool unlock, bool clear, int found = 0, int all = 0) {
        QXPlayerPrefs::SetString(
            ControllerItemModeNormal::KeyUnlockLevel(mode, i),
            "{\"index\":" + std::to_string(i) + ",\"isUnlock\":" + (unlock ? "true" : "false") +
                ",\"isClearLevel\":" + (clear ? "true" : "false") +
                ",\"CountCurrent\":" + std::to_string(found) + ",\"CountAll\":" + std::to_string(all) + "}");
    }
    static void RunSeconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / Engine::kHeadlessDelta); ++i)
            Engine::Step(Engine::kHeadlessDelta);
    }
    static GameObject* Object(const std::string& name) {
        GameObject* found = nullptr;
        World::ForEachObject([&](GameObject* go) {
            if (!found && go->name == name && !go->isDestroying()) found = go;
        });
        return found;
    }
    static ButtonSelectMap* Tile(const std::string& name) {
        GameObject* go = Object(name);
        return go ? go->GetComponent<ButtonSelectMap>() : nullptr;
    }
    static bool Shown(GameObject* go) { return go && go->activeSelf(); }
    static UILobbyController* Lobby() { return UILobbyController::Instance; }
    static PageView* Pages() { return Lobby() ? Lobby()->scrollSnapUI.Get() : nullptr; }
    static void Settle() {
        for (int i = 0; i < 90 && Pages() && Pages()->isMoving(); ++i) Engine::Step(Engine::kHeadlessDelta);
        Canvas::ForceUpdateCanvases();
    }
    // The names of the popups the lobby has open, in opening order.
    static std::vector<std::string> OpenPopups() {
        std::vector<std::string> out;
        if (Lobby())
            for (const Ref<UIBase>& ui : Lobby()->lstUI)
                if (ui) out.push_back(ui->gameObject()->name);
        return out;
    }
    KeyItemController& Keys() { return *GameManager::Instance->keyController; }

    testutil::TempDir temp{"pw-lobby"};
    std::filesystem::path dir;
    int playLoads = 0;
};

// What a tile shows for each kind of stored record (the shipped catalogue: collection level 0
// costs 10 keys, level 1 two videos, level 3 one video).
TEST_F(LobbyInTheGame, TileStatesFollowTheStoredRecords) {
    Record(M::MAIN, 0, true, true, 10, 10);
    Record(M::MAIN, 1, true, false, 4, 10);
    Record(M::MAIN, 2, true, false, 0, 10);
    Record(M::MODE_COLLECT, 3, true, true, 6, 6);
    QXPlayerPrefs::SetInt(std::string(ControllerItemModeNormal::PREF_INFOR_UNLOCK_BY_ADS) + "1", 1);
    Start();

    struct Case {
        const char* tile;
        bool full, tick, lock, pressable;
        std::optional<std::string> progress;  // shown, with this text
        std::optional<std::string> price;     // shown, with this text
        bool adsPrice;
        bool current;
    };
    const Case cases[] = {
        {"Level MAIN 0", true, true, false, true, "10/10", {}, false, false},
        {"Level MAIN 1", false, false, false, true, "4/10", {}, false, true},
        {"Level MAIN 2", false, false, false, true, {}, {}, false, false},
        {"Level MAIN 3", false, false, true, false, {}, {}, false, false},
        {"Level MODE_COLLECT 0", false, false, true, true, {}, "10", false, false},
        {"Level MODE_COLLECT 1", false, false, true, true, {}, "1/2", true, false},
        {"Level MODE_COLLECT 3", true, true, false, true, "6/6", {}, false, false},
        {"Level MODE_CLONE_LEVEL 0", false, false, true, false, {}, {}, false, false},
        {"Level MODE_RANDOM_MAP 0", false, false, true, false, {}, {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tile);
        ButtonSelectMap* b = Tile(c.tile);
        ASSERT_NE(b, nullptr);
        if (b->GetMode() != M::MODE_RANDOM_MAP) {
            EXPECT_EQ(Shown(b->bgSelectFull->gameObject()), c.full);
            EXPECT_EQ(Shown(b->bgSelectMono->gameObject()), !c.full);
            EXPECT_NE((c.full ? b->bgSelectFull : b->bgSelectMono)->sprite, nullptr) << "the lobby picture";
        }
        EXPECT_EQ(Shown(b->objectComplete), c.tick);
        EXPECT_EQ(Shown(b->bgSelectLock), c.lock);
        EXPECT_EQ(b->gButton->interactable, c.pressable);
        EXPECT_EQ(Shown(b->objectProgress), c.progress.has_value());
        if (c.progress) {
            EXPECT_EQ(b->quantityProgress->text, *c.progress);
        }
        EXPECT_EQ(Shown(b->objectUnlockByKey), c.price.has_value());
        if (c.price) {
            EXPECT_EQ(b->quantityKeyRequire->text, *c.price);
            EXPECT_EQ(Shown(b->iconAds->gameObject()), c.adsPrice);
            EXPECT_EQ(Shown(b->iconKey->gameObject()), !c.adsPrice);
        }
        EXPECT_EQ(b->isCurrent(), c.current);
    }
    EXPECT_FLOAT_EQ(Tile("Level MAIN 1")->fillProgress->fillAmount, 0.4f);
    EXPECT_EQ(Tile("Level MAIN 0")->txtNameMap->text, "Morning Garden");
    EXPECT_EQ(Tile("Level MODE_HARD 0")->txtNameMap->text, "Morning Garden");  // hard shares the main art
}

// The current level is the first open one not yet cleared; past the main run it is in the clone
// levels, and the page brings it into view.
TEST_F(LobbyInTheGame, TheCurrentLevelGoesOnIntoTheCloneLevelsAndIsInView) {
    int mainRun = 0;  // the shipped main run
    while (std::filesystem::exists(std::filesystem::path(PEELWORKS_SOURCE_DIR) / "assets" / "MAP" / "MAIN" /
                                   ("Map_" + std::to_string(mainRun) + ".json")))
        ++mainRun;
    ASSERT_GE(mainRun, 13);
    for (int i = 0; i < mainRun; ++i) Record(M::MAIN, i, true, true, 5, 5);
    Record(M::MODE_CLONE_LEVEL, 0, true, true, 5, 5);
    Record(M::MODE_CLONE_LEVEL, 1, true, false);
    Start();
    auto* page = Lobby()->pageMode.Get();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->currentNormal(), Tile("Level MODE_CLONE_LEVEL 1"));
    for (int i = 0; i < mainRun; ++i) EXPECT_FALSE(Tile("Level MAIN " + std::to_string(i))->isCurrent());
    EXPECT_TRUE(UiIsVisible(Tile("Level MODE_CLONE_LEVEL 1")->gameObject()))
        << UiScreenRect(Tile("Level MODE_CLONE_LEVEL 1")->gameObject())->y << " view "
        << UiScreenRect(page->mainPageRoll()->gameObject())->y << " h "
        << UiScreenRect(page->mainPageRoll()->gameObject())->h << " scroll "
        << page->mainPageRoll()->view()->scrollPosition();
    EXPECT_GT(page->mainPageRoll()->view()->scrollPosition(), 0);
    EXPECT_EQ(page->currentHard(), Tile("Level MODE_HARD 0"));  // main level 1 is open: so is hard
}

// Keys: too few open the more-keys popup and change nothing; enough buy the level (all of them
// spent, the keys and the unlock on disk), and the next tap plays it.
TEST_F(LobbyInTheGame, KeysBuyACollectionLevelOnlyWhenThereAreEnough) {
    Start();
    ButtonSelectMap* tile = Tile("Level MODE_COLLECT 0");
    ASSERT_NE(tile, nullptr);
    ASSERT_EQ(tile->cacheLevel.requireUnlock, 10);
    const std::string unlockKey = ControllerItemModeNormal::KeyUnlockLevel(M::MODE_COLLECT, 0);
    Keys().AddKey(9);
    RunSeconds(0.1f);

    tile->gButton->Click();
    RunSeconds(0.5f);
    EXPECT_FALSE(tile->isUnlocked());
    EXPECT_TRUE(Shown(tile->bgSelectLock));
    EXPECT_EQ(Keys().QuantityKey(), 9);
    EXPECT_EQ(QXPlayerPrefs::GetString(unlockKey).find(R"("isUnlock":true)"), std::string::npos);
    EXPECT_EQ(OpenPopups(), std::vector<std::string>{"UI Popup More key"});
    Lobby()->lstUI[0]->Hide();
    RunSeconds(0.5f);

    Keys().AddKey(1);
    tile->gButton->Click();
    RunSeconds(0.5f);
    EXPECT_TRUE(tile->isUnlocked());
    EXPECT_FALSE(Shown(tile->bgSelectLock));
    EXPECT_EQ(Keys().QuantityKey(), 0);
    EXPECT_EQ(QXPlayerPrefs::GetString(KeyItemController::PREF_SAVE_INFO_KEY_ITEM), R"({"QuantityKey":0})");
    EXPECT_NE(QXPlayerPrefs::GetString(unlockKey).find(R"("isUnlock":true)"), std::string::npos);
    EXPECT_EQ(OpenPopups(), std::vector<std::string>{});
    EXPECT_EQ(Object("Key Counter")->GetComponent<UIKeyItemController>()->shownCount(), 0);
    EXPECT_EQ(playLoads, 0);  // buying does not start the level

    tile->gButton->Click();
    RunSeconds(0.5f);
    EXPECT_EQ(playLoads, 1);
    EXPECT_EQ(GameManager::Instance->CurrentMode(), M::MODE_COLLECT);
}

// An ad layer that answers as the test says.
class ScriptedAds : public IAds {
  public:
    enum class Answer { Pay, CloseEarly, NoFill, Offline };
    Answer answer = Answer::Pay;
    std::vector<std::string> placements;

    void InitInfo() override {}
    AdStatus ShowRewardedAdsStatus(std::function<void()> reward, const std::string& placement,
                                   bool) override {
        placements.push_back(placement);
        switch (answer) {
            case Answer::Pay:
                reward();
                return AdStatus::ShowVideoReward;
            case Answer::CloseEarly:
                return AdStatus::ShowVideoReward;  // it played, but was closed before it paid
            case Answer::NoFill:
                return AdStatus::NoVideo;
            case Answer::Offline:
                return AdStatus::NoInternet;
        }
        return AdStatus::NoVideo;
    }
    AdStatus ShowInterAdsStatus(std::function<void()>, const std::string&, bool) override {
        return AdStatus::NoInterstitialReward;
    }
    void ActiveBanner(bool) override {}
    bool IsReadyVideoRewards() override { return answer == Answer::Pay; }
    bool IsReadyInterstitial() override { return false; }
};

// Videos: each paid-out video counts one view towards the level, which opens on the last one
// needed; a video closed early or not to be had counts nothing, and the last two say why.
TEST_F(LobbyInTheGame, VideosCountTowardsACollectionLevel) {
    Start();
    auto owned = std::make_unique<ScriptedAds>();
    ScriptedAds* ads = owned.get();
    SDKQXManager::Instance()->GetAdsManager()->SetAds(std::move(owned));
    ButtonSelectMap* tile = Tile("Level MODE_COLLECT 1");  // two videos
    ASSERT_NE(tile, nullptr);
    const std::string counter = std::string(ControllerItemModeNormal::PREF_INFOR_UNLOCK_BY_ADS) + "1";

    struct Case {
        ScriptedAds::Answer answer;
        int seen;
        bool open;
        const char* notice;  // the no-connection notice's text, or null for none
    };
    const Case cases[] = {
        {ScriptedAds::Answer::CloseEarly, 0, false, nullptr},
        {ScriptedAds::Answer::NoFill, 0, false, UINoInternet::kNoVideo},
        {ScriptedAds::Answer::Offline, 0, false, UINoInternet::kNoInternet},
        {ScriptedAds::Answer::Pay, 1, false, nullptr},
        {ScriptedAds::Answer::Pay, 2, true, nullptr},
    };
    int step = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(step++);
        ads->answer = c.answer;
        tile->gButton->Click();
        RunSeconds(0.3f);
        EXPECT_EQ(QXPlayerPrefs::GetInt(counter, 0), c.seen);
        EXPECT_EQ(tile->isUnlocked(), c.open);
        EXPECT_EQ(tile->quantityKeyRequire->text, std::to_string(c.seen) + "/2");
        GameObject* notice = Object(UINoInternet::kObjectName);
        const bool shown = notice && notice->activeInHierarchy();
        EXPECT_EQ(shown, c.notice != nullptr);
        if (c.notice && shown) {
            EXPECT_EQ(notice->GetComponent<UINoInternet>()->txtNoti->text, c.notice);
            notice->GetComponent<UINoInternet>()->Hide();
            RunSeconds(0.5f);
        }
    }
    EXPECT_EQ(ads->placements, std::vector<std::string>(5, "rw_ads_unlock_map"));
    EXPECT_NE(QXPlayerPrefs::GetString(ControllerItemModeNormal::KeyUnlockLevel(M::MODE_COLLECT, 1))
                  .find(R"("isUnlock":true)"),
              std::string::npos)
        << "the unlock is on disk";
    EXPECT_EQ(playLoads, 0);
}

// GoToMainMode: the page of each mode, with the Hard tab for hard levels and the random map at
// the end of its page; a mode without a page leaves the lobby where it is.
TEST_F(LobbyInTheGame, GoToMainModeShowsThePageOfEachMode) {
    Start();
    struct Case {
        M mode;
        int page;
        bool hard;
    };
    const Case cases[] = {
        {M::MODE_COLLECT, 3, false},    {M::MODE_HARD, 2, true},
        {M::MODE_DIY, 1, true},         {M::MAIN, 2, false},
        {M::MODE_CHALLENGE, 4, false},  {M::MODE_FIND, 1, false},
        {M::MODE_RANDOM_MAP, 2, false}, {M::NONE, 2, false},
        {M::MODE_ENDLESS, 2, false},
    };
    PageGameMode* page = Lobby()->pageMode.Get();
    for (const Case& c : cases) {
        SCOPED_TRACE(ModeName(c.mode));
        Lobby()->GoToMainMode(c.mode);
        Settle();
        EXPECT_EQ(Pages()->currentPage(), c.page);
        EXPECT_FLOAT_EQ(Pages()->position(), static_cast<float>(c.page));
        EXPECT_EQ(page->hardSelected(), c.hard);
        EXPECT_EQ(Shown(page->hardPanel), c.hard);
        EXPECT_EQ(Shown(page->normalPanel), !c.hard);
        EXPECT_EQ(Shown(page->btnOnHard), c.hard);
        EXPECT_EQ(Shown(page->btnOnNormal), !c.hard);
        if (c.mode == M::MODE_RANDOM_MAP) {
            ScrollView* view = page->mainPageRoll()->view();
            EXPECT_GT(view->maxScroll(), 0);
            EXPECT_FLOAT_EQ(view->scrollPosition(), view->maxScroll());
            EXPECT_TRUE(UiIsVisible(Tile("Level MODE_RANDOM_MAP 0")->gameObject()));
        }
    }
    // The key counter leads to the shop page.
    Object("Key Counter")->GetComponent<Button>()->Click();
    Settle();
    EXPECT_EQ(Pages()->currentPage(), 0);
}

// Back from a level, the lobby opens on the page of the mode just played.
TEST_F(LobbyInTheGame, ReturningFromALevelOpensItsPage) {
    Start();
    for (auto [mode, page] : std::vector<std::pair<M, int>>{
             {M::MODE_COLLECT, 3}, {M::MODE_CHALLENGE, 4}, {M::MODE_DIY, 1}, {M::MODE_HARD, 2}}) {
        SCOPED_TRACE(ModeName(mode));
        GameManager::Instance->SelectModePlay(mode);
        GameManager::Instance->LoadSceneLobby();
        Step(3);
        ASSERT_NE(Pages(), nullptr);
        EXPECT_EQ(Pages()->currentPage(), page);
        EXPECT_FLOAT_EQ(Pages()->position(), static_cast<float>(page));  // no slide behind the screen
        EXPECT_EQ(Lobby()->pageMode->hardSelected(), mode == M::MODE_HARD);
    }
}

// The Hard list stays under its cover, which takes the presses, until main level index 1 opens.
TEST_F(LobbyInTheGame, TheHardListIsCoveredUntilMainLevel1Opens) {
    Start();
    PageGameMode* page = Lobby()->pageMode.Get();
    Object("Button Hard")->GetComponent<Button>()->Click();
    RunSeconds(0.1f);
    Canvas::ForceUpdateCanvases();
    ASSERT_TRUE(Shown(page->hardPanel));
    EXPECT_TRUE(Shown(page->LockModeHard));
    EXPECT_EQ(page->TextLockModeHard->text, "Complete Level 1 to Unlock HARD MODE");
    GameObject* hard0 = Tile("Level MODE_HARD 0")->gameObject();
    Graphic* hit = EventSystem::Raycast(UiScreenRect(hard0)->center());
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->gameObject()->GetComponentInParent<ButtonSelectMap>(), nullptr)
        << hit->gameObject()->Path();

    GameManager::Instance->controllerItemModeGame->SetUnlockMap(M::MAIN, 1);
    Lobby()->LoadLobby();
    EXPECT_FALSE(Shown(page->LockModeHard));
    Tile("Level MODE_HARD 0")->gButton->Click();
    RunSeconds(0.5f);
    EXPECT_EQ(playLoads, 1);
    EXPECT_EQ(GameManager::Instance->CurrentMode(), M::MODE_HARD);
}

TEST_F(LobbyInTheGame, AnOpenLevelStartsAndALockedOneDoesNot) {
    Start();
    for (const char* name :
         {"Level MAIN 1", "Level MODE_CLONE_LEVEL 0", "Level MODE_RANDOM_MAP 0", "Level MODE_TEST 1"}) {
        SCOPED_TRACE(name);
        ButtonSelectMap* b = Tile(name);
        ASSERT_NE(b, nullptr);
        EXPECT_FALSE(b->isUnlocked());
        b->SelectMap();  // even pressed past its disabled button
        RunSeconds(0.5f);
        EXPECT_EQ(playLoads, 0);
    }
    Tile("Level MODE_TEST 0")->gButton->Click();
    RunSeconds(0.5f);
    EXPECT_EQ(playLoads, 1);
    EXPECT_EQ(GameManager::Instance->CurrentMode(), M::MODE_TEST);
    EXPECT_EQ(GameManager::Instance->play.IndexCurrent, 0);
}

TEST_F(LobbyInTheGame, TheRandomMapButtonDrawsAMainLevel) {
    Record(M::MODE_CLONE_LEVEL, 3, true, false);  // the last of the four shipped clone levels
    Start();
    ButtonSelectMap* random = Tile("Level MODE_RANDOM_MAP 0");
    ASSERT_NE(random, nullptr);
    EXPECT_FALSE(Shown(random->bgSelectLock));
    random->gButton->Click();
    RunSeconds(0.5f);
    EXPECT_EQ(playLoads, 1);
    EXPECT_EQ(GameManager::Instance->CurrentMode(), M::MODE_RANDOM_MAP);
    const int index = GameManager::Instance->play.IndexCurrent;
    EXPECT_GE(index, 0);
    EXPECT_LT(index, DataSystem::Instance->LevelModeCount(M::MAIN));
}

// A catalogue entry without pictures (or with pictures that are not there) makes a plain tile;
// a tile for a level the catalogue does not have shows nothing of a level and starts nothing.
TEST_F(LobbyInTheGame, EntriesWithoutPicturesGetPlainTiles) {
    Start();
    InfoLevelShow& entry = DataSystem::Instance->DataConfigLevelInfo.lstLevelMain[0];
    entry.imageMapMono.clear();
    entry.imageMapFull = "LOBBY/MAIN/not_there";
    ButtonSelectMap* b = Tile("Level MAIN 0");
    b->Init();
    EXPECT_EQ(b->bgSelectMono->sprite, nullptr);
    EXPECT_EQ(b->bgSelectFull->sprite, nullptr);
    EXPECT_TRUE(Shown(b->bgSelectMono->gameObject()));
    EXPECT_EQ(b->txtNameMap->text, "Morning Garden");

    ButtonSelectMap* stray = ButtonSelectMap::Make(b->transform().parent(), M::MAIN, 99);
    stray->Init();
    EXPECT_EQ(stray->txtNameMap->text, "");
    stray->SelectMap();
    RunSeconds(0.5f);
    EXPECT_EQ(playLoads, 0);
}

// Every tile of the pages lies within the window's width, in portrait, landscape and after a live
// resize; the pages and the tab bar stay clear of the banner's strip.
TEST_F(LobbyInTheGame, PagesFitEachWindowAndLeaveTheBannerStripFree) {
    Start();
    ASSERT_TRUE(AdScreens::Instance && AdScreens::Instance->bannerShown());
    struct Size {
        int w, h;
        int columns;
    };
    for (Size s : {Size{540, 960, 2}, Size{1280, 720, 3}, Size{540, 960, 2}, Size{900, 600, 3}}) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        Camera::SetScreenSize(s.w, s.h);
        for (int page : {2, 3}) {
            Pages()->ScrollToPage(page, false);
            RunSeconds(0.1f);
            Canvas::ForceUpdateCanvases();
            int checked = 0;
            World::ForEachObject([&](GameObject* go) {
                auto* b = go->GetComponent<ButtonSelectMap>();
                if (!b || !go->activeInHierarchy() || !UiIsVisible(go)) return;
                const Rect r = *UiScreenRect(go);
                EXPECT_GE(r.x, -0.5f) << go->name;
                EXPECT_LE(r.xMax(), s.w + 0.5f) << go->name;
                EXPECT_GT(r.w, 120) << go->name << ": a tile large enough to read";
                ++checked;
            });
            EXPECT_GE(checked, 3);  // a landscape page over the banner shows a line of three
        }
        EXPECT_EQ(Lobby()->pageMode->mainPageRoll()->columns(), s.columns);
        // The lobby shows the collapsible banner until the first press, then the standard one.
        GameObject* strip = nullptr;
        World::ForEachObject([&](GameObject* go) {
            if (!strip && (go->name == "Banner" || go->name == "Collapsible Banner") &&
                go->activeInHierarchy())
                strip = go;
        });
        ASSERT_NE(strip, nullptr);
        const Rect banner = *UiScreenRect(strip);
        const Rect tabs = *UiScreenRect(Object("Tab Bar"));
        const Rect view = *UiScreenRect(Object("Page View"));
        EXPECT_LE(tabs.yMax(), banner.y + 0.5f);
        EXPECT_LE(view.yMax(), tabs.y + 0.5f);
        EXPECT_GE(view.y, UiScreenRect(Object("Top Bar"))->yMax() - 0.5f);
    }
}

// The local network's advertisement the lobby may show on arrival, watched to its end and closed,
// so a press reaches the lobby.
void WatchTheArrivalAd() {
    GameObject* ad = nullptr;
    World::ForEachObject([&](GameObject* go) {
        if (go->name == "Ad Overlay" && go->activeInHierarchy()) ad = go;
    });
    if (!ad) return;
    for (int i = 0; i < 8 * 60; ++i) Engine::Step(Engine::kHeadlessDelta);
    World::ForEachObject([&](GameObject* go) {
        if (go->name == "Button Close Ad" && go->activeInHierarchy()) go->GetComponent<Button>()->Click();
    });
    for (int i = 0; i < 60; ++i) Engine::Step(Engine::kHeadlessDelta);
}

// A finger's press at a point of the window, as the event system gets it.
void TapAt(Vec2 at) {
    Input::QueuePointerDown(at);
    Engine::Step(Engine::kHeadlessDelta);
    Input::QueuePointerUp(at);
    Engine::Step(Engine::kHeadlessDelta);
}

// On a landscape screen the levels take three columns, and the tile in the third, pressed where
// the player sees it, starts its level.
TEST_F(LobbyInTheGame, InLandscapeATileInTheThirdColumnStartsItsLevel) {
    for (int i = 0; i < 2; ++i) Record(M::MAIN, i, true, true, 1, 1);
    Record(M::MAIN, 2, true, false);
    Start();
    WatchTheArrivalAd();
    Camera::SetScreenSize(1280, 720);
    Pages()->ScrollToPage(UILobbyController::kPageMode, false);
    RunSeconds(0.2f);
    LobbyGrid* grid = Lobby()->pageMode->mainPageRoll();
    ASSERT_GE(grid->columns(), 3);
    ButtonSelectMap* third = Tile("Level MAIN 2");
    ASSERT_NE(third, nullptr);
    grid->ScrollToTile(third);
    RunSeconds(0.1f);
    Canvas::ForceUpdateCanvases();
    const Rect first = *UiScreenRect(Tile("Level MAIN 0")->gameObject());
    const Rect at = *UiScreenRect(third->gameObject());
    EXPECT_NEAR(at.y, first.y, 0.5f) << "one line";
    EXPECT_GT(at.x, UiScreenRect(Tile("Level MAIN 1")->gameObject())->xMax()) << "the third column";
    ASSERT_TRUE(UiIsVisible(third->gameObject()));
    ASSERT_EQ(EventSystem::Raycast(at.center())->gameObject(), third->gButton->gameObject());
    TapAt(at.center());
    RunSeconds(0.5f);
    RunSeconds(0.5f);
    EXPECT_EQ(playLoads, 1);
    EXPECT_EQ(GameManager::Instance->CurrentMode(), M::MAIN);
    EXPECT_EQ(GameManager::Instance->play.IndexCurrent, 2);
}

// Turning the phone on a lobby page keeps that page in view, with the tile the player was looking
// at still in view, and turning it back returns to the same place.
TEST_F(LobbyInTheGame, TurningThePhoneKeepsThePageAndItsScroll) {
    Start();
    Pages()->ScrollToPage(UILobbyController::kPageMode, false);
    RunSeconds(0.2f);
    ScrollView* view = Lobby()->pageMode->mainPageRoll()->view();
    ASSERT_GT(view->maxScroll(), 900);
    view->SetScrollPosition(900);
    RunSeconds(0.2f);
    Canvas::ForceUpdateCanvases();
    // The tile at the top of the view.
    ButtonSelectMap* looked = nullptr;
    float top = 1e9f;
    World::ForEachObject([&](GameObject* go) {
        auto* b = go->GetComponent<ButtonSelectMap>();
        if (!b || !go->activeInHierarchy() || !UiIsVisible(go)) return;
        const Rect r = *UiScreenRect(go);
        if (r.y < top) top = r.y, looked = b;
    });
    ASSERT_NE(looked, nullptr);
    SCOPED_TRACE(looked->gameObject()->name);
    const float before = view->scrollPosition();
    for (Vec2 size : {Vec2{1280, 720}, Vec2{540, 960}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(size.x)) + "x" +
                     std::to_string(static_cast<int>(size.y)));
        Camera::SetScreenSize(static_cast<int>(size.x), static_cast<int>(size.y));
        RunSeconds(0.3f);
        Canvas::ForceUpdateCanvases();
        EXPECT_EQ(Pages()->currentPage(), UILobbyController::kPageMode);
        EXPECT_NEAR(UiScreenRect(Object("Page Mode"))->x, 0, 0.5f);
        EXPECT_TRUE(UiIsVisible(looked->gameObject()));
    }
    EXPECT_NEAR(view->scrollPosition(), before, 0.5f);
}

// The tabs jump to their pages, and the one in view is marked.
TEST_F(LobbyInTheGame, TheTabsLeadToTheirPages) {
    Start();
    const char* tabs[] = {"Tab Shop", "Tab DIY", "Tab Levels", "Tab Keys", "Tab Challenge"};
    const char* pages[] = {"Page Shop", "Page DIY", "Page Mode", "Page Key", "Page Challenge"};
    for (int i : {4, 0, 3, 1, 2}) {
        SCOPED_TRACE(tabs[i]);
        Object(tabs[i])->GetComponent<Button>()->Click();
        Settle();
        RunSeconds(0.05f);
        EXPECT_EQ(Pages()->currentPage(), i);
        const Rect page = *UiScreenRect(Object(pages[i]));
        EXPECT_NEAR(page.x, 0, 0.5f);
        EXPECT_EQ(Object(tabs[i])->transform().Find("Text")->gameObject()->GetComponent<Text>()->color,
                  Color::FromHex(0xFF8A5B));
    }
}

// While the seasonal event is on, the event's invitation comes before the win popup, once until
// the root clears its flag; its buttons come 2 seconds in. A challenge win ends with a free chest.
TEST_F(LobbyInTheGame, TheWinPopupInvitesToTheEventAndAChallengeWinGivesAChest) {
    Start();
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
    // The invitation is shown alone; the win popup comes when it closes.
    UIBase* win = registry->lstUI[0].Get();
    EXPECT_EQ(win->gameObject()->name, UIPopupWin::kObjectName);
    EXPECT_FALSE(win->gameObject()->activeInHierarchy()) << "not under the invitation";
    EXPECT_EQ(registry->TopUI(), event);
    event->Hide();
    RunSeconds(0.5f);
    ASSERT_EQ(registry->lstUI.size(), 1u);
    EXPECT_TRUE(UiIsVisible(win->gameObject()));
    EXPECT_EQ(registry->TopUI(), win);
    win->Hide();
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

// What the lobby opens by itself on becoming active, so far: the seasonal-event banner, once a
// run, while the event is open; after the top bar and the pages have their counts.
TEST_F(LobbyInTheGame, TheEventBannerOpensOnceARunWhileTheEventIsOpen) {
    Start();
    GameManager* root = GameManager::Instance;
    EXPECT_EQ(OpenPopups(), std::vector<std::string>{});  // no event: nothing opens
    ASSERT_FALSE(root->isShowPopupBannerEventNoel);
    root->eventController->eventState = EStateEvent::OPEN;
    Keys().AddKey(4);
    Lobby()->LoadLobby();
    EXPECT_EQ(OpenPopups(), std::vector<std::string>{"UI Popup Event Banner"});
    EXPECT_TRUE(root->isShowPopupBannerEventNoel);
    EXPECT_EQ(Object("Key Counter")->GetComponent<UIKeyItemController>()->shownCount(), 4);
    Lobby()->lstUI[0]->Hide();
    RunSeconds(0.5f);

    // Back in the lobby later in the same run: not again.
    GameManager::Instance->LoadSceneLobby();
    Step(3);
    EXPECT_EQ(OpenPopups(), std::vector<std::string>{});
}

// A new day on a fresh installation: the lobby opens the login calendar first; closing it brings
// the challenge introduction, once; the banner of an open season comes on top of the first.
TEST_F(LobbyInTheGame, TheFirstVisitPopupsOpenInTheirOrder) {
    for (const char* key :
         {PrefKeys::PREF_INFO_DAILY_LOGIN, PrefKeys::PREF_INFO_DAILY_REWARD, PrefKeys::FIRST_PLAY_CHALLENGE})
        QXPlayerPrefs::DeleteKey(key);
    Start();
    EXPECT_EQ(OpenPopups(), std::vector<std::string>{"UI Popup Daily Login"});
    Lobby()->TopUI()->Hide();
    RunSeconds(0.5f);
    EXPECT_EQ(OpenPopups(), std::vector<std::string>{"UI Introduce Feature"});
    Lobby()->TopUI()->Hide();
    RunSeconds(2);
    EXPECT_EQ(OpenPopups(), std::vector<std::string>{});

    // Back in the lobby: the unclaimed day asks again (the introduction does not), and an open
    // season brings its banner on top.
    GameManager::Instance->eventController->eventState = EStateEvent::OPEN;
    GameManager::Instance->LoadSceneLobby();
    RunSeconds(3);
    EXPECT_EQ(OpenPopups(), (std::vector<std::string>{"UI Popup Daily Login", "UI Popup Event Banner"}));
}

// A popup that opens by itself waits for the one the player opened: the season opening while the
// mini shop is up brings its banner only when the shop closes. Scripts see the lobby clear only
// with nothing open and nothing left to open.
TEST_F(LobbyInTheGame, AFirstVisitPopupWaitsForThePlayersPopup) {
    Start();
    std::string why;
    EXPECT_TRUE(UILobbyController::IsLobbyClear(&why)) << why;
    ASSERT_NE(Lobby()->OpenUIMiniShop(), nullptr);
    EXPECT_FALSE(UILobbyController::IsLobbyClear(&why));
    GameManager::Instance->eventController->eventState = EStateEvent::OPEN;
    Lobby()->PumpFirstVisit();  // as the remote settings arriving do
    EXPECT_EQ(OpenPopups(), std::vector<std::string>{"UI Popup Mini Shop"});
    Lobby()->TopUI()->Hide();
    RunSeconds(1);
    EXPECT_EQ(OpenPopups(), std::vector<std::string>{"UI Popup Event Banner"});
    EXPECT_FALSE(UILobbyController::IsLobbyClear(&why));
    EXPECT_NE(why.find("UI Popup Event Banner"), std::string::npos) << why;
    Lobby()->TopUI()->Hide();
    RunSeconds(1);
    EXPECT_TRUE(UILobbyController::IsLobbyClear(&why)) << why;
}

// On a new player's first visit the lobby is not clear until the calendar and the introduction
// after it have both been closed.
TEST_F(LobbyInTheGame, TheLobbyIsClearOnlyOnceTheFirstVisitIsOver) {
    for (const char* key :
         {PrefKeys::PREF_INFO_DAILY_LOGIN, PrefKeys::PREF_INFO_DAILY_REWARD, PrefKeys::FIRST_PLAY_CHALLENGE})
        QXPlayerPrefs::DeleteKey(key);
    Start();
    std::string why;
    EXPECT_FALSE(UILobbyController::IsLobbyClear(&why));
    Lobby()->TopUI()->Hide();
    EXPECT_FALSE(UILobbyController::IsLobbyClear(&why)) << "the calendar is closing, the introduction next";
    RunSeconds(0.5f);
    EXPECT_EQ(OpenPopups(), std::vector<std::string>{"UI Introduce Feature"});
    Lobby()->TopUI()->Hide();
    RunSeconds(2);
    EXPECT_TRUE(UILobbyController::IsLobbyClear(&why)) << why;
}

// Built with no catalogue at all, the lobby still has its bar, pages and tabs, and no tiles.
TEST_F(LobbyInTheGame, WithoutACatalogueTheLobbyHasNoTilesAndStillWorks) {
    SceneManager::Register("Bare Lobby", BuildLobbyScene);
    SceneManager::LoadSceneAsync("Bare Lobby");
    Step(3);
    ASSERT_NE(Lobby(), nullptr);
    int tiles = 0;
    World::ForEachObject([&](GameObject* go) { tiles += go->GetComponent<ButtonSelectMap>() != nullptr; });
    EXPECT_EQ(tiles, 0);
    EXPECT_EQ(Pages()->pageCount(), 5);
    EXPECT_EQ(Pages()->currentPage(), 2);
    Object("Tab Keys")->GetComponent<Button>()->Click();
    Settle();
    EXPECT_EQ(Pages()->currentPage(), 3);
}

}  // namespace
