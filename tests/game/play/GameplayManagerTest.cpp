/*
 * Drives a GameplayManager through direct calls and reads back what it did. The fixture replaces
 * the ad and lose-popup hooks with recorders, so opening a break or losing a challenge only
 * changes counters the tests can check. The ad clock moves by calling Tick, while map loading goes
 * either through StartMap plus a run of frames, or straight through PlaceMap with a template built
 * in memory. Finds and wins are fed in at the store and observed at the map and through the static
 * EV_ events, whose subscriptions each test removes before its captured locals go away.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "PlayMapFixture.h"
#include "game/core/QXPlayerPrefs.h"
#include "game/play/ItemInMap.h"
#include "game/play/Map.h"
#include "game/ui/kit/UIBase.h"
#include "game/ui/popups/UIGameplayController.h"

using play_test::Frame;

class GameplayManagerTest : public play_test::PlayMapFixture {
  protected:
    // Mode and level are selected before the component exists, and the deferred-awake scope stays
    // alive until the return, so the hooks are assigned while it is still in force.
    GameplayManager* Make(EModeGamePlay mode, int index) {
        Play(mode, index);
        engine::World::DeferredAwake scope;
        auto* gm = engine::GameObject::Create("Gameplay Manager")->AddComponent<GameplayManager>();
        gm->isInterstitialReady = [] { return true; };
        // The close callback is stored, not run, so the break stays open until a test calls
        // closeBreak. Calling closeBreak before a break has opened would throw, since the function
        // is still empty.
        gm->openAdsBreakPopup = [this](std::function<void()> close) {
            ++breaks;
            closeBreak = std::move(close);
        };
        gm->openLoseChallengePopup = [this](EModeGamePlay, int, bool first) { loses.push_back(first); };
        return gm;
    }
    // Calls Tick directly and runs no frames, so the counts do not depend on elapsed time.
    void Ticks(GameplayManager* gm, int n) {
        for (int i = 0; i < n; ++i) gm->Tick();
    }
    // Runs frames until the map request has been answered.
    void RunLoad() {
        // A fixed number of frames, not a wait for an answer, so callers check their callback
        // counters afterwards.
        for (int i = 0; i < 30; ++i) Frame();
    }

    int breaks = 0;
    std::function<void()> closeBreak;
    std::vector<bool> loses;
};

TEST_F(GameplayManagerTest, FirstAdBreakIsTriedOnThe61stTickAndAgain61TicksAfterItCloses) {
    GameplayManager* gm = Make(EModeGamePlay::MAIN, 1);
    // Uses level 1, because level 0 never gets a break. Sixty ticks only bring the count to 60;
    // the next one opens the break.
    Ticks(gm, 60);
    EXPECT_EQ(breaks, 0);
    EXPECT_EQ(gm->timeCount, 60);
    gm->Tick();
    EXPECT_EQ(breaks, 1);
    EXPECT_TRUE(gm->showAdsInter);
    // 100 is well past the 61 ticks a break needs, so a clock still running would show up here as
    // a second break.
    Ticks(gm, 100);  // counting is suspended while the break is shown
    EXPECT_EQ(breaks, 1);
    closeBreak();
    EXPECT_FALSE(gm->showAdsInter);
    EXPECT_EQ(gm->timeCount, 0);
    Ticks(gm, 60);
    EXPECT_EQ(breaks, 1);
    gm->Tick();
    EXPECT_EQ(breaks, 2);
}

TEST_F(GameplayManagerTest, HoldingAStickerDelaysTheBreakToTheFirstTickAfterRelease) {
    GameplayManager* gm = Make(EModeGamePlay::MAIN, 1);
    Ticks(gm, 58);
    gm->SetHandleItemInTouch(true);
    // 58 + 10 = 68: the clock keeps counting past 61 while the sticker is held, and only the
    // opening is put off. The tick after release therefore opens the break at once.
    Ticks(gm, 10);
    EXPECT_EQ(breaks, 0);
    EXPECT_EQ(gm->timeCount, 68);
    gm->SetHandleItemInTouch(false);
    gm->Tick();
    EXPECT_EQ(breaks, 1);
}

TEST_F(GameplayManagerTest, ADueBreakWaitsForThePlayersPopupToClose) {
    GameplayManager* gm = Make(EModeGamePlay::MAIN, 1);
    UIGameplayController* registry = UIGameplayController::Create();
    UIBase* shop = engine::GameObject::Create("Mini Shop")->AddComponent<UIBase>();
    Frame();
    ASSERT_NE(registry->GetUI(shop), nullptr);
    // Nine ticks past the due one. An open popup postpones the break without restarting the count;
    // after a restart, the single tick below could not open it.
    Ticks(gm, 70);
    EXPECT_EQ(breaks, 0) << "not laid over the open popup";
    EXPECT_FALSE(gm->showAdsInter);
    shop->Hide();  // no animator: closes and leaves the registry at once
    Frame();
    ASSERT_TRUE(registry->lstUI.empty());
    gm->Tick();
    EXPECT_EQ(breaks, 1) << "the first tick after it closed";
}

TEST_F(GameplayManagerTest, NoBreakOnTheFirstLevelOrWithoutAnAdOrAfterAWin) {
    struct Case {
        const char* name;
        int level;
        bool ready;
        bool won;
    };
    // Each row breaks just one of the conditions for a break, so a break that appears names the
    // condition that was ignored.
    const Case cases[] = {{"level 0", 0, true, false}, {"no ad", 1, false, false}, {"won", 1, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        breaks = 0;
        GameplayManager* gm = Make(EModeGamePlay::MAIN, c.level);
        gm->isInterstitialReady = [&c] { return c.ready; };
        if (c.won) store.SetClearMap(EModeGamePlay::MAIN, c.level, true);
        Ticks(gm, 61);
        EXPECT_EQ(breaks, 0);
        EXPECT_EQ(gm->timeCount, 0);  // refused: the count starts again
        EXPECT_FALSE(gm->showAdsInter);
        // The store is shared by all rows, so the win is taken back before the next one.
        store.SetClearMap(EModeGamePlay::MAIN, c.level, false);
        engine::Destroy(gm->gameObject());
        Frame();
    }
}

TEST_F(GameplayManagerTest, ChallengeLosePopupOnTheThirdMissFirstTimeOnly) {
    GameplayManager* gm = Make(EModeGamePlay::MODE_CHALLENGE, 0);
    Frame();
    EXPECT_EQ(gm->CountTurnModeChallenge, 3);
    gm->PickErrorItem();
    gm->PickErrorItem();
    EXPECT_TRUE(loses.empty());
    gm->PickErrorItem();
    EXPECT_EQ(loses, std::vector<bool>{true});
    gm->PickErrorItem();  // still no life: the popup again, no longer the first loss
    EXPECT_EQ(loses, (std::vector<bool>{true, false}));
    // Refilling restores the three turns but not the first-loss flag, so the next loss, again on
    // the third miss, reports false.
    gm->ResetTurnMapChallenge();
    EXPECT_EQ(gm->CountTurnModeChallenge, 3);
    gm->PickErrorItem();
    gm->PickErrorItem();
    EXPECT_EQ(loses.size(), 2u);
    gm->PickErrorItem();
    EXPECT_EQ(loses, (std::vector<bool>{true, false, false}));
}

TEST_F(GameplayManagerTest, MissingTemplateCallsOnlyTheErrorCallbackOnce) {
    GameplayManager* gm = Make(EModeGamePlay::MAIN, 0);
    Frame();
    // Separate error counters show which call's callback ran.
    int ok = 0, errors = 0, firstErrors = 0;
    gm->StartMap(
        99, false, [&ok] { ++ok; }, [&firstErrors] { ++firstErrors; });
    // A second StartMap replaces both callbacks.
    gm->StartMap(
        98, false, [&ok] { ++ok; }, [&errors] { ++errors; });
    RunLoad();
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(firstErrors, 0);
    EXPECT_EQ(errors, 1);
    // The callback is emptied once used, so a later failure cannot report to this caller again.
    EXPECT_FALSE(gm->LoadMapError);
    EXPECT_EQ(gm->map, nullptr);
}

TEST_F(GameplayManagerTest, MalformedTemplateTakesTheErrorPath) {
    GameplayManager* gm = Make(EModeGamePlay::MAIN, 0);
    int errors = 0;
    testing::internal::CaptureStderr();
    gm->LoadMapError = [&errors] { ++errors; };
    // Here items is a number instead of a list. The path passed in must appear in the error
    // output, so the log tells which map was bad.
    EXPECT_EQ(gm->PlaceMap(MapTemplate{nlohmann::json{{"items", 3}}}, "MAP/MAIN/Map_5.json"), nullptr);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("MAP/MAIN/Map_5.json"), std::string::npos);
    EXPECT_EQ(gm->map, nullptr);
}

// A map file whose items list is empty (a bad update, an edited file) used to fit the stored
// record to no items, saving it empty and counting the level as cleared. It is rejected like any
// malformed map: the error path, one line, and the stored finds as they were.
TEST_F(GameplayManagerTest, AMapWithoutItemsIsRejectedAndTheStoredFindsStay) {
    namespace fs = std::filesystem;
    const fs::path assets = fs::path(dir) / "assets";
    fs::create_directories(assets / "MAP/MAIN");
    fs::create_directories(assets / "MAP/art");
    fs::copy_file(fs::path(PEELWORKS_SOURCE_DIR) / "assets/MAP/art/test_square.svg",
                  assets / "MAP/art/test_square.svg");
    // Only the items list is emptied; the rest stays as the template builds it, leaving one reason
    // to reject the map.
    nlohmann::json t = play_test::Template(2);
    t["items"] = nlohmann::json::array();
    // The temporary stream closes at the end of this statement, so the file is complete before
    // anything loads it.
    std::ofstream(assets / "MAP/MAIN/Map_0.json") << t.dump();
    engine::Resources::SetRoot(assets.string());

    InforLevel stored;
    stored.index = 0;
    // One found and one missing, so wiping the record or marking it complete would both change the
    // saved string.
    stored.lstItem = {{0, true}, {1, false}};
    const std::string key = ControllerItemModeNormal::KeyDataLevel(EModeGamePlay::MAIN, 0);
    QXPlayerPrefs::SaveRecord(key, stored);
    const std::string before = QXPlayerPrefs::GetString(key, "");

    GameplayManager* gm = Make(EModeGamePlay::MAIN, 0);
    Frame();
    int ok = 0, errors = 0;
    testing::internal::CaptureStderr();
    gm->StartMap(
        0, false, [&ok] { ++ok; }, [&errors] { ++errors; });
    RunLoad();
    const std::string err = testing::internal::GetCapturedStderr();
    // The asset root is shared state; left on the test directory, it would affect later loads.
    engine::Resources::SetRoot(PEELWORKS_SOURCE_DIR "/assets");
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(errors, 1);
    // Exact equality also rules out any further output on stderr.
    EXPECT_EQ(err, "map: MAP/MAIN/Map_0.json: no items\n");
    EXPECT_EQ(QXPlayerPrefs::GetString(key, ""), before);
    EXPECT_FALSE(store.IsClearMap(EModeGamePlay::MAIN, 0));
}

// The shipped first level loads end to end, and the store's find and win reach the map through
// the scene's notifications.
TEST_F(GameplayManagerTest, ShippedLevelLoadsAndAFindReachesTheMap) {
    data->LoadDesignerData();
    GameplayManager* gm = Make(EModeGamePlay::MAIN, 0);
    Frame();
    int ok = 0, errors = 0;
    gm->StartMap(
        0, false, [&ok] { ++ok; }, [&errors] { ++errors; });
    RunLoad();
    ASSERT_EQ(ok, 1);
    EXPECT_EQ(errors, 0);
    ASSERT_NE(gm->map, nullptr);
    const DataLevelItem* listed = data->FindItemLevelMode(EModeGamePlay::MAIN, 0);
    ASSERT_NE(listed, nullptr);
    const int count = listed->countLevel;
    ASSERT_EQ(static_cast<int>(gm->map->lstItem.size()), count);
    EXPECT_EQ(gm->GetItemInMapIndex(0), gm->map->lstItem[0]);

    std::vector<int> finds;
    int wins = 0;
    auto findSub = GameplayManager::EV_FIND_ITEM.Subscribe([&finds](int i) { finds.push_back(i); });
    auto winSub = GameplayManager::EV_WIN_ACTION.Subscribe([&wins](bool) { ++wins; });
    std::vector<int> all;
    for (int i = 0; i < count; ++i) {
        all.push_back(i);
        // Checked before every find, so a win that comes before the last sticker fails here.
        EXPECT_EQ(wins, 0);
        store.FindItem(i);
    }
    EXPECT_EQ(finds, all);
    EXPECT_EQ(wins, 1);
    EXPECT_FALSE(gm->CountAds);
    EXPECT_TRUE(gm->map->lstItem[count - 1]->checkFind);
    EXPECT_TRUE(gm->map->winRunning());
    GameplayManager::EV_FIND_ITEM.Unsubscribe(findSub);
    GameplayManager::EV_WIN_ACTION.Unsubscribe(winSub);
}

// A record saved before the level's content changed: finds of items that still exist are kept,
// the rest is fitted to the map.
TEST_F(GameplayManagerTest, StoredRecordFromOtherContentKeepsTheFindsThatStillExist) {
    InforLevel old;
    old.index = 0;
    // Against a map of items 0 to 3: 0 and 2 stay found, 7 is dropped, 1 and 3 come in as missing.
    // The second entry for 2 says not found, yet the find is kept.
    old.lstItem = {{0, true}, {2, true}, {7, true}, {2, false}};
    QXPlayerPrefs::SaveRecord(ControllerItemModeNormal::KeyDataLevel(EModeGamePlay::MAIN, 0), old);
    data->lstDataLevelNormal = {{0, 9}};  // the catalogue is out of date too
    GameplayManager* gm = Make(EModeGamePlay::MAIN, 0);
    nlohmann::json t = play_test::Template(4);
    ASSERT_NE(gm->PlaceMap(MapTemplate{t}, "test.json"), nullptr);
    // The map must be placed first, as the stored record is fitted to its items: the total becomes
    // 4, not the catalogue's 9.
    gm->InitMap(0, false);
    ASSERT_TRUE(store.levelCurrent);
    EXPECT_EQ(store.levelCurrent->GetAllItem(), 4);
    const bool expected[] = {true, false, true, false};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(store.IsFindItem(i), expected[i]) << i;
        EXPECT_EQ(gm->map->lstItem[i]->checkFind, expected[i]) << i;
    }
}

TEST_F(GameplayManagerTest, BonusPopupLessonFlagAndNotifications) {
    GameplayManager* gm = Make(EModeGamePlay::MAIN, 0);
    EXPECT_FALSE(gm->IsClickPopupBonusTut());
    gm->SetClickBonus(true);
    EXPECT_TRUE(gm->IsClickPopupBonusTut());
    std::vector<int> opened;
    int closed = 0;
    auto a = GameplayManager::EV_OPEN_POPUP_BONUS.Subscribe([&opened](int i) { opened.push_back(i); });
    auto b = GameplayManager::EV_CLOSE_POPUP_BONUS.Subscribe([&closed] { ++closed; });
    // No map has been placed, so the flag and both notifications have to work without one.
    gm->SelectPopupBonus(2);
    EXPECT_TRUE(gm->isExistPopup);
    gm->HidePopupBonus();
    EXPECT_FALSE(gm->isExistPopup);
    EXPECT_EQ(opened, std::vector<int>{2});
    EXPECT_EQ(closed, 1);
    GameplayManager::EV_OPEN_POPUP_BONUS.Unsubscribe(a);
    GameplayManager::EV_CLOSE_POPUP_BONUS.Unsubscribe(b);
}
