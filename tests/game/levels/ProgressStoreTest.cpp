/*
 * Checks how level progress moves between the in-memory tables of ControllerItemModeNormal and the
 * preference store. A test seeds preferences if it needs to, builds a store with Load, then drives
 * it and compares flags, counts, events and the saved JSON. Unlock records and the item record of
 * a level live under separate keys, so a test may have to look at both. Where a test plays a
 * level, Play sets the mode first and LoadDataLevelCurrent brings in its items before any
 * FindItem. A restart is imitated by ReopenPrefs and a second Load.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LevelsFixture.h"
#include "game/levels/ControllerItemModeNormal.h"

using levels_test::LevelsFixture;
using M = EModeGamePlay;

namespace {

// Uses the store's own key builder, so seeding and checking follow it; the exact spelling is
// pinned separately in KeysAreSpelledWithTheModeMemberName.
std::string UnlockKey(M mode, int i) {
    return ControllerItemModeNormal::KeyUnlockLevel(mode, i);
}
// Key of the item-by-item record, which exists independently of the unlock record: a random map
// has one although its mode has no unlock table.
std::string LevelKey(M mode, int i) {
    return ControllerItemModeNormal::KeyDataLevel(mode, i);
}

// The key is taken from r.index, so record and key agree here; a test that needs them to disagree
// writes the text with SetString. The initialisers follow the order index, isUnlock, isClearLevel,
// CountCurrent, CountAll: {3, true, true, 6, 6} is level 3, open, cleared, 6 of 6 found.
void StoreUnlock(M mode, const InforUnlockLevel& r) {
    QXPlayerPrefs::SaveRecord(UnlockKey(mode, r.index), r);
}

}  // namespace

// Each test builds its store itself instead of sharing one from SetUp, because the tables are read
// only once: records seeded after that load would go unnoticed.
class ProgressStore : public LevelsFixture {
  protected:
    // A fresh store loaded from the preference file, as at start-up.
    std::unique_ptr<ControllerItemModeNormal> Load() {
        // Each call gives an independent object, so a second store shows what was really written
        // while the first still holds its own memory.
        auto store = std::make_unique<ControllerItemModeNormal>();
        store->LoadData();
        return store;
    }
};

// The enumerator name is appended whole after "MODE_", so MODE_HARD gives MODE_MODE_HARD while
// MAIN gives MODE_MAIN. The ads key carries no mode at all. Progress saved under one spelling is
// not found under another, hence the literals.
TEST_F(ProgressStore, KeysAreSpelledWithTheModeMemberName) {
    EXPECT_EQ(LevelKey(M::MAIN, 3), "PREF_DATA_LEVEL_MODE_MAIN_3");
    EXPECT_EQ(UnlockKey(M::MODE_HARD, 0), "PREF_INFOR_UNLOCK_LEVEL_MODE_MODE_HARD_0");
    EXPECT_EQ(ControllerItemModeNormal::KeyUnlockByAds(4), "PREF_INFOR_UNLOCK_BY_ADS_4");
}

// How the six loaders differ, on a first run and with level 0 stored as cleared but locked and
// level 1 stored as locked.
TEST_F(ProgressStore, LoadersDefaultsAndChainPerMode) {
    // One row per mode that has an unlock table; the fresh columns are expected with nothing
    // stored, the stored ones after the loop below has written levels 0 and 1.
    struct Case {
        M mode;
        size_t levels;
        bool freshLevel0, freshLevel1;
        bool storedLevel0;  // stored locked: forced open?
        bool storedLevel1;  // stored locked after a cleared level 0: chained open?
    };
    // Two rules vary: whether level 0 is forced open and whether a cleared level opens the next.
    // Clone levels only chain, so stored level 0 stays locked while level 1 opens. Endless does
    // the reverse once records exist: level 0 is forced open, but a stored lock on level 1 holds,
    // although level 1 is open on a first run. The collection does neither.
    const Case cases[] = {
        {M::MAIN, 4, true, false, true, true},      {M::MODE_COLLECT, 3, false, false, false, false},
        {M::MODE_HARD, 4, true, false, true, true}, {M::MODE_CLONE_LEVEL, 2, false, false, false, true},
        {M::MODE_TEST, 2, true, false, true, true}, {M::MODE_ENDLESS, 2, true, true, true, false},
    };
    // Must be loaded before the loop stores anything; the records written in the loop are meant
    // for the second store only.
    auto fresh = Load();
    for (const Case& c : cases) {
        SCOPED_TRACE(ModeName(c.mode));
        const InforUnlockTable* table = fresh->TableOf(c.mode);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->size(), c.levels);
        EXPECT_EQ(fresh->IsUnlockMap(c.mode, 0), c.freshLevel0);
        EXPECT_EQ(fresh->IsUnlockMap(c.mode, 1), c.freshLevel1);
        EXPECT_FALSE(fresh->IsClearMap(c.mode, 0));
        // Cleared yet locked is an unusual mix chosen on purpose: it shows that chaining looks at
        // the clear flag of the level before, and that an open level 0 was forced.
        StoreUnlock(c.mode, {0, false, true, 3, 3});
        StoreUnlock(c.mode, {1, false, false, 0, 0});
    }
    // These two modes have no unlock table, and TableOf answers null for them, so a caller has to
    // check before using the result.
    EXPECT_EQ(fresh->TableOf(M::MODE_CHALLENGE), nullptr);
    EXPECT_EQ(fresh->TableOf(M::MODE_RANDOM_MAP), nullptr);

    auto stored = Load();
    for (const Case& c : cases) {
        SCOPED_TRACE(ModeName(c.mode));
        EXPECT_EQ(stored->IsUnlockMap(c.mode, 0), c.storedLevel0);
        EXPECT_EQ(stored->IsUnlockMap(c.mode, 1), c.storedLevel1);
        // The clear flag survives loading in all six modes, even where the level itself stays
        // locked.
        EXPECT_TRUE(stored->IsClearMap(c.mode, 0));
    }
}

TEST_F(ProgressStore, LoadingNeverClearsAStoredUnlockAndLoadsOncePerRun) {
    // The collection neither forces nor chains levels open, so level 2 can be open only because
    // its record says so.
    StoreUnlock(M::MODE_COLLECT, {2, true, false, 0, 0});
    auto store = Load();
    EXPECT_TRUE(store->IsUnlockMap(M::MODE_COLLECT, 2));
    StoreUnlock(M::MODE_COLLECT, {1, true, false, 0, 0});
    store->LoadData();  // already loaded: nothing is read again
    EXPECT_FALSE(store->IsUnlockMap(M::MODE_COLLECT, 1));
}

TEST_F(ProgressStore, CloneLevel0OpensAtStartWhenTheLastMainLevelIsCleared) {
    // Main has four levels, so index 3 is the last one. Clone level 0 opens from it but is not
    // itself cleared, so the chain stops before clone level 1.
    StoreUnlock(M::MAIN, {3, true, true, 6, 6});
    auto store = Load();
    EXPECT_TRUE(store->IsUnlockMap(M::MODE_CLONE_LEVEL, 0));
    EXPECT_FALSE(store->IsUnlockMap(M::MODE_CLONE_LEVEL, 1));
}

TEST_F(ProgressStore, ACorruptRecordLoadsAsFreshAndOverwritesNothingElse) {
    StoreUnlock(M::MAIN, {0, true, true, 3, 3});
    // Cut off in the middle of a value, so it cannot be parsed.
    QXPlayerPrefs::SetString(UnlockKey(M::MAIN, 1), "{\"index\":1,\"isUnlock\":tr");
    // Parses, but names level 0: it must not replace level 0's record.
    QXPlayerPrefs::SetString(UnlockKey(M::MAIN, 2), "{\"index\":0,\"isClearLevel\":false}");
    QXPlayerPrefs::SetString(LevelKey(M::MAIN, 0), "[not json");
    // Kept to compare character for character, once after loading and once after the save.
    const std::string level0Text = QXPlayerPrefs::GetString(UnlockKey(M::MAIN, 0));

    auto store = Load();
    // The record stored under level 2's key says level 0 is not cleared; a true here shows that it
    // was rejected.
    EXPECT_TRUE(store->IsClearMap(M::MAIN, 0));
    EXPECT_TRUE(store->IsUnlockMap(M::MAIN, 1));  // chained from the cleared level 0
    EXPECT_FALSE(store->IsClearMap(M::MAIN, 1));
    // Level 1 was opened by the chain but is not cleared, so the chain ends there and level 2 gets
    // the locked default.
    EXPECT_FALSE(store->IsUnlockMap(M::MAIN, 2));
    EXPECT_EQ(store->TableOf(M::MAIN)->size(), 4u);

    store->LoadDataLevelCurrent(M::MAIN, 0);
    ASSERT_TRUE(store->levelCurrent);
    // The unreadable item record is replaced in memory by a fresh level: three items, none found.
    EXPECT_EQ(store->levelCurrent->GetAllItem(), 3);
    EXPECT_EQ(store->levelCurrent->GetFoundItem(), 0);
    // Loading wrote nothing.
    EXPECT_EQ(QXPlayerPrefs::GetString(UnlockKey(M::MAIN, 0)), level0Text);
    EXPECT_EQ(QXPlayerPrefs::GetString(LevelKey(M::MAIN, 0)), "[not json");
    // Saving the table (in the lobby, no level on screen) replaces the damaged records with the
    // fresh ones, and only them.
    store->levelCurrent.reset();
    // An index of -1 saves the mode's whole table. Such a save also takes in a loaded level, as
    // ALevelWithoutItemsClearsAtTheNextUnlockSaveWithoutAWin shows, so level 0 with 0 of 3 found
    // is dropped first to keep its cleared record as it was.
    store->SaveDataUnlock(M::MAIN, -1);
    EXPECT_EQ(QXPlayerPrefs::GetString(UnlockKey(M::MAIN, 0)), level0Text);
    EXPECT_EQ(QXPlayerPrefs::GetString(UnlockKey(M::MAIN, 2)),
              "{\"index\":2,\"isUnlock\":false,\"isClearLevel\":false,\"CountCurrent\":0,\"CountAll\":0}");
}

TEST_F(ProgressStore, AHalfDoneLevelResumesAfterARestart) {
    Play(M::MAIN, 1);
    {
        // The inner scope ends this store before the restart, so what the second one knows can
        // come only from the preferences.
        auto store = Load();
        store->LoadDataLevelCurrent(M::MAIN, 1);
        store->FindItem(0);
        store->FindItem(2);
        store->SaveData();
        store->SaveDataUnlock(M::MAIN, -1);
    }
    EXPECT_EQ(QXPlayerPrefs::GetString(LevelKey(M::MAIN, 1)),
              "{\"index\":1,\"lstItem\":[{\"index\":0,\"isFound\":true},{\"index\":1,\"isFound\":false},"
              "{\"index\":2,\"isFound\":true},{\"index\":3,\"isFound\":false}]}");
    // isUnlock is still false: loading a level and finding its items works on a locked level and
    // does not open it.
    EXPECT_EQ(QXPlayerPrefs::GetString(UnlockKey(M::MAIN, 1)),
              "{\"index\":1,\"isUnlock\":false,\"isClearLevel\":false,\"CountCurrent\":2,\"CountAll\":4}");

    ReopenPrefs();
    auto store = Load();
    store->LoadDataLevelCurrent(M::MAIN, 1);
    EXPECT_TRUE(store->IsFindItem(0));
    EXPECT_FALSE(store->IsFindItem(1));
    EXPECT_TRUE(store->IsFindItem(2));
    EXPECT_FALSE(store->IsFindItem(3));
    EXPECT_EQ(store->GetCountFoundItem(M::MAIN, 1), 2);
    EXPECT_EQ(store->GetCountAllItem(M::MAIN, 1), 4);
    // The other modes' counts come from their own tables.
    EXPECT_EQ(store->GetCountFoundItem(M::MODE_HARD, 1), 0);
}

// A placed sticker is saved as it is placed, with the lobby's count: nothing else has to save
// before the game is killed (a phone's background, a browser tab closed).
TEST_F(ProgressStore, AFoundItemIsSavedAsItIsFound) {
    Play(M::MAIN, 1);
    {
        auto store = Load();
        store->LoadDataLevelCurrent(M::MAIN, 1);
        store->FindItem(2);
        // Read back with no SaveData call in between, so the find itself must have written the
        // record.
        EXPECT_EQ(QXPlayerPrefs::GetString(LevelKey(M::MAIN, 1)),
                  "{\"index\":1,\"lstItem\":[{\"index\":0,\"isFound\":false},{\"index\":1,\"isFound\":false},"
                  "{\"index\":2,\"isFound\":true},{\"index\":3,\"isFound\":false}]}");
        // A second find after the first write shows that later finds are saved as well; the count
        // of 2 below depends on both.
        store->FindItem(0);
    }
    ReopenPrefs();
    auto store = Load();
    store->LoadDataLevelCurrent(M::MAIN, 1);
    EXPECT_TRUE(store->IsFindItem(0));
    EXPECT_FALSE(store->IsFindItem(1));
    EXPECT_TRUE(store->IsFindItem(2));
    EXPECT_EQ(store->GetCountFoundItem(M::MAIN, 1), 2);
    EXPECT_EQ(store->GetCountAllItem(M::MAIN, 1), 4);
    // Only the level played is written: no other level's unlock record appears.
    EXPECT_FALSE(QXPlayerPrefs::HasKey(UnlockKey(M::MAIN, 2)));
}

TEST_F(ProgressStore, ChallengeLevelsAreNeverSaved) {
    Play(M::MODE_CHALLENGE, 0);
    auto store = Load();
    store->LoadDataLevelCurrent(M::MODE_CHALLENGE, 0);
    store->FindItem(1);
    store->SaveData();
    // Neither the find nor the explicit SaveData may leave a record for a challenge level.
    EXPECT_FALSE(QXPlayerPrefs::HasKey(LevelKey(M::MODE_CHALLENGE, 0)));
}

TEST_F(ProgressStore, SaveDataWritesUnderTheRootsCurrentMode) {
    // SaveData takes no mode argument, so the mode set here decides the key. Saving under a fixed
    // mode would put this map's items into main level 2.
    Play(M::MODE_RANDOM_MAP, 2);
    auto store = Load();
    store->LoadDataLevelCurrent(M::MODE_RANDOM_MAP, 2);
    EXPECT_EQ(store->GetAllItemCurrent(), 5);
    store->SaveData();
    EXPECT_TRUE(QXPlayerPrefs::HasKey(LevelKey(M::MODE_RANDOM_MAP, 2)));
    EXPECT_FALSE(QXPlayerPrefs::HasKey(LevelKey(M::MAIN, 2)));
}

TEST_F(ProgressStore, SaveDataUnlockFormsWriteWhatTheyName) {
    // Counts by prefix: rfind with position 0 matches only at the start of the key. The ads keys
    // begin with PREF_INFOR_UNLOCK_BY_ADS_ and so are left out.
    auto countUnlockKeys = [] {
        size_t n = 0;
        for (const auto& e : engine::Prefs::All())
            if (e.key.rfind("PREF_INFOR_UNLOCK_LEVEL_MODE_", 0) == 0) ++n;
        return n;
    };
    auto store = Load();
    store->SaveDataUnlock(M::MODE_HARD, 2);
    EXPECT_EQ(countUnlockKeys(), 1u);
    EXPECT_TRUE(QXPlayerPrefs::HasKey(UnlockKey(M::MODE_HARD, 2)));
    store->SaveDataUnlock(M::MODE_HARD, -1);
    // Level 2 is rewritten under the same key, so the whole table gives 4 records, not 5.
    EXPECT_EQ(countUnlockKeys(), 4u);
    store->SaveDataUnlock(M::MODE_RANDOM_MAP, -1);  // no table: nothing
    EXPECT_EQ(countUnlockKeys(), 4u);
    // Pausing in the lobby before any level was played writes all six tables.
    store->SaveDataUnlock(M::NONE, -1);
    // Main 4, collection 3, hard 4, clone 2, test 2 and endless 2 make 17.
    EXPECT_EQ(countUnlockKeys(), 4u + 3u + 4u + 2u + 2u + 2u);
}

TEST_F(ProgressStore, FindingTheLastItemWinsAfterTheFindNotification) {
    Play(M::MAIN, 0);
    auto store = Load();
    store->LoadDataLevelCurrent(M::MAIN, 0);
    std::vector<std::string> log;
    // Sampled inside the win handler, because a check after FindItem returns could not tell
    // whether the level was cleared and the next one opened before or after the win was announced.
    bool clearedAtWin = false, nextOpenAtWin = false;
    store->onFindItem.Subscribe([&](int i) { log.push_back("find " + std::to_string(i)); });
    store->onFind1Item.Subscribe([&] { log.push_back("quest"); });
    store->onStopCountAds.Subscribe([&] { log.push_back("stop ads"); });
    store->onWinAction.Subscribe([&](bool won) {
        log.push_back(won ? "win" : "win false");
        clearedAtWin = store->IsClearMap(M::MAIN, 0);
        nextOpenAtWin = store->IsUnlockMap(M::MAIN, 1);
    });
    store->FindItem(2);
    store->FindItem(7);  // no such item: still announced and counted
    store->FindItem(0);
    // Three finds have been announced (2, 7, 0) for a level of three items, but only two of them
    // are real entries, so the win must depend on the entries and not on the number of calls.
    EXPECT_FALSE(store->IsClearMap(M::MAIN, 0));
    store->FindItem(1);
    EXPECT_EQ(log, (std::vector<std::string>{"find 2", "quest", "find 7", "quest", "find 0", "quest",
                                             "find 1", "quest", "stop ads", "win"}));
    EXPECT_TRUE(clearedAtWin);
    EXPECT_TRUE(nextOpenAtWin);
    EXPECT_TRUE(store->IsFindItem(7));  // a number without an entry reads as found
}

TEST_F(ProgressStore, AWonLevelStaysWonAndOpensTheNextAfterQuittingFromTheWinPopup) {
    Play(M::MAIN, 0);
    {
        auto store = Load();
        store->LoadDataLevelCurrent(M::MAIN, 0);
        for (int i = 0; i < 3; ++i) store->FindItem(i);
        // Quitting: the root's full save.
        engine::Prefs::Batch batch;
        // Saving again after the win must not undo it. The batch covers both saves and ends with
        // this block, before the preferences are reopened.
        store->SaveData();
        store->SaveDataUnlock(M::MAIN, -1);
    }
    ReopenPrefs();
    auto store = Load();
    EXPECT_TRUE(store->IsClearMap(M::MAIN, 0));
    EXPECT_TRUE(store->IsUnlockMap(M::MAIN, 1));
    // Opening goes one level at a time: level 1 is open but not cleared, so level 2 stays shut.
    EXPECT_FALSE(store->IsUnlockMap(M::MAIN, 2));
    EXPECT_EQ(store->GetCountFoundItem(M::MAIN, 0), 3);
}

TEST_F(ProgressStore, WinningTheLastMainLevelOpensCloneLevel0ButTheLastHardLevelDoesNot) {
    auto store = Load();
    // Called after Load on purpose: one store serves several modes, and the later Play to main
    // works on the same object.
    Play(M::MODE_HARD, 3);
    store->LoadDataLevelCurrent(M::MODE_HARD, 3);
    store->HackWin();
    store->CheckWinMapCurrent();
    EXPECT_TRUE(store->IsClearMap(M::MODE_HARD, 3));
    EXPECT_FALSE(store->IsUnlockMap(M::MODE_CLONE_LEVEL, 0));
    // A record one past the hard list is made and written at once.
    EXPECT_TRUE(store->IsUnlockMap(M::MODE_HARD, 4));
    EXPECT_TRUE(QXPlayerPrefs::HasKey(UnlockKey(M::MODE_HARD, 4)));

    Play(M::MAIN, 3);
    store->LoadDataLevelCurrent(M::MAIN, 3);
    for (int i = 0; i < 6; ++i) store->FindItem(i);
    // The same step in main leads elsewhere: after its last level, index 3, clone level 0 opens
    // and no main level 4 is made.
    EXPECT_TRUE(store->IsUnlockMap(M::MODE_CLONE_LEVEL, 0));
    EXPECT_FALSE(store->IsUnlockMap(M::MAIN, 4));
}

TEST_F(ProgressStore, CountsClearALevelAndOpenTheNextExceptInTheCollection) {
    auto store = Load();
    // The last two arguments are found and total. 2 of 2 clears the level, while 1 of 2 in the
    // test mode below only records the count.
    store->SetCountItem(M::MODE_COLLECT, 0, 2, 2);
    EXPECT_TRUE(store->IsClearMap(M::MODE_COLLECT, 0));
    EXPECT_FALSE(store->IsUnlockMap(M::MODE_COLLECT, 1));
    store->SetCountItem(M::MODE_CLONE_LEVEL, 0, 3, 3);
    EXPECT_TRUE(store->IsUnlockMap(M::MODE_CLONE_LEVEL, 1));
    store->SetCountItem(M::MODE_TEST, 0, 1, 2);
    EXPECT_FALSE(store->IsClearMap(M::MODE_TEST, 0));
    EXPECT_EQ(store->GetCountFoundItem(M::MODE_TEST, 0), 1);
    store->SetCountItem(M::MODE_ENDLESS, 0, 1, 2);
    EXPECT_EQ(store->GetCountFoundItem(M::MODE_ENDLESS, 0), 1);
    EXPECT_EQ(store->GetCountAllItem(M::MODE_ENDLESS, 0), 0);  // never reported for endless
    store->SetCountItem(M::MODE_RANDOM_MAP, 0, 1, 1);          // no table: nothing
    EXPECT_FALSE(store->IsClearMap(M::MODE_RANDOM_MAP, 0));
}

TEST_F(ProgressStore, ALevelWithoutItemsClearsAtTheNextUnlockSaveWithoutAWin) {
    Play(M::MODE_TEST, 1);
    auto store = Load();
    int wins = 0;
    // Counts win events, so that clearing a level and announcing a win can be told apart.
    store->onWinAction.Subscribe([&](bool) { ++wins; });
    store->LoadDataLevelCurrent(M::MODE_TEST, 1);
    EXPECT_EQ(store->GetAllItemCurrent(), 0);
    EXPECT_FALSE(store->IsClearMap(M::MODE_TEST, 1));
    // With no items there is no find to trigger the win. The save compares 0 found with 0 in all,
    // marks the level cleared and raises no event.
    store->SaveDataUnlock(M::MODE_TEST, -1);
    EXPECT_TRUE(store->IsClearMap(M::MODE_TEST, 1));
    EXPECT_EQ(wins, 0);
}

TEST_F(ProgressStore, ReplayingAWonLevelEmptiesItUntilWonAgain) {
    Play(M::MAIN, 0);
    auto store = Load();
    store->LoadDataLevelCurrent(M::MAIN, 0);
    for (int i = 0; i < 3; ++i) store->FindItem(i);
    ASSERT_TRUE(store->IsClearMap(M::MAIN, 0));
    // Resets the items and the clear flag of the loaded level and writes the emptied record at
    // once, as the stored text below shows without any SaveData.
    store->ResetMapWin();
    EXPECT_FALSE(store->IsClearMap(M::MAIN, 0));
    EXPECT_TRUE(store->IsUnlockMap(M::MAIN, 1));  // not taken back
    EXPECT_EQ(store->GetCountFoundCurrent(), 0);
    EXPECT_EQ(QXPlayerPrefs::GetString(LevelKey(M::MAIN, 0)),
              "{\"index\":0,\"lstItem\":[{\"index\":0,\"isFound\":false},{\"index\":1,\"isFound\":false},"
              "{\"index\":2,\"isFound\":false}]}");
    // The replay goes through the ordinary finds, so a reset level can be won again in the same
    // run.
    for (int i = 0; i < 3; ++i) store->FindItem(i);
    EXPECT_TRUE(store->IsClearMap(M::MAIN, 0));
}

TEST_F(ProgressStore, ChallengeClearedStateGoesToTheChallenge) {
    auto store = Load();
    EXPECT_FALSE(store->IsClearMap(M::MODE_CHALLENGE, 0));  // nothing plugged in
    std::vector<std::pair<int, bool>> done;
    // The challenge keeps its own cleared state, and the store reaches it through these two
    // callbacks. With neither set, as above, a challenge level reads as not cleared.
    store->SetDoneMapChallenge = [&](int i, bool d) { done.push_back({i, d}); };
    store->IsDoneMapChallenge = [&](int i) { return i == 5; };
    store->SetClearMap(M::MODE_CHALLENGE, 5, false);
    // The callback receives true although false was passed, so this call cannot take back a
    // cleared challenge.
    EXPECT_EQ(done, (std::vector<std::pair<int, bool>>{{5, true}}));
    EXPECT_TRUE(store->IsClearMap(M::MODE_CHALLENGE, 5));
}

TEST_F(ProgressStore, BarOffersTheFirstThreeUnfoundPlacedItems) {
    // Has to be raised before the level is loaded, since its items are made then. With the usual
    // three there would be nothing left to offer after the first finds.
    data->lstDataLevelNormal[0].countLevel = 10;
    Play(M::MAIN, 0);
    auto store = Load();
    store->LoadDataLevelCurrent(M::MAIN, 0);
    auto all = [](int) { return true; };
    for (int i = 0; i < 3; ++i) store->FindItem(i);
    EXPECT_EQ(store->Get3ItemIndex(all), (std::vector<int>{3, 4, 5}));
    // A rejected item does not use up a place: with 4 refused, the search goes on to 6 and still
    // returns three.
    EXPECT_EQ(store->Get3ItemIndex([](int i) { return i != 4; }), (std::vector<int>{3, 5, 6}));
    for (int i = 3; i < 9; ++i) store->FindItem(i);
    // Items 0 to 8 are found, so only 9 is left; the list gets shorter and is not padded.
    EXPECT_EQ(store->Get3ItemIndex(all), (std::vector<int>{9}));
}

// --- Unlocking ---------------------------------------------------------------------------

TEST_F(ProgressStore, ACollectionLevelOpensOnItsThirdAd) {
    auto store = Load();
    // The last argument is the number of ads needed. Each call adds one watched ad, so two calls
    // leave the count at 2 and the level locked.
    store->SeenAdsUnlockMapCollection(M::MODE_COLLECT, 1, 3);
    store->SeenAdsUnlockMapCollection(M::MODE_COLLECT, 1, 3);
    EXPECT_FALSE(store->IsUnlockMap(M::MODE_COLLECT, 1));
    EXPECT_EQ(store->GetQuantityAdsUnlock(M::MODE_COLLECT, 1), 2);
    store->SeenAdsUnlockMapCollection(M::MODE_COLLECT, 1, 3);
    EXPECT_TRUE(store->IsUnlockMap(M::MODE_COLLECT, 1));
    EXPECT_EQ(QXPlayerPrefs::GetInt("PREF_INFOR_UNLOCK_BY_ADS_1"), 3);
}

// A crafted watched count: at the top of the int range it stays there and the level opens (a
// wrapped count went negative and kept it locked); below zero it counts as none.
TEST_F(ProgressStore, ACraftedWatchedCountNeitherWrapsNorKeepsTheLevelShut) {
    struct Case {
        int stored;
        int after;
        bool open;
    };
    // One ad is added to each stored value: INT32_MAX - 1 becomes INT32_MAX, which is at least 3
    // and opens the level, while -5 is taken as 0 and becomes 1, which does not.
    for (const Case& c : {Case{INT32_MAX, INT32_MAX, true}, Case{INT32_MAX - 1, INT32_MAX, true},
                          Case{INT32_MIN, 1, false}, Case{-5, 1, false}}) {
        SCOPED_TRACE(c.stored);
        QXPlayerPrefs::DeleteKey("PREF_INFOR_UNLOCK_LEVEL_MODE_MODE_COLLECT_1");  // shut again
        QXPlayerPrefs::SetInt("PREF_INFOR_UNLOCK_BY_ADS_1", c.stored);
        // A new store for each row, since one that has loaded would not see the record deleted
        // above.
        auto store = Load();
        store->SeenAdsUnlockMapCollection(M::MODE_COLLECT, 1, 3);
        EXPECT_EQ(store->IsUnlockMap(M::MODE_COLLECT, 1), c.open);
        EXPECT_EQ(QXPlayerPrefs::GetInt("PREF_INFOR_UNLOCK_BY_ADS_1"), c.after);
    }
}

TEST_F(ProgressStore, UnlockingAskingAndLevelMinusOne) {
    auto store = Load();
    // -1 is no level, and asking about it gives a plain false.
    EXPECT_FALSE(store->IsUnlockMap(M::MAIN, -1));
    // The mode has no unlock table, so there is nowhere to keep the opening and the call has no
    // effect.
    store->SetUnlockMap(M::MODE_RANDOM_MAP, 0);
    EXPECT_FALSE(store->IsUnlockMap(M::MODE_RANDOM_MAP, 0));
    // An existing record opens in memory only; it is written at the mode's next unlock save.
    store->SetUnlockMap(M::MODE_COLLECT, 2);
    EXPECT_TRUE(store->IsUnlockMap(M::MODE_COLLECT, 2));
    EXPECT_FALSE(QXPlayerPrefs::HasKey(UnlockKey(M::MODE_COLLECT, 2)));
    // A level the table lacks gets a new record, written at once.
    store->SetUnlockMap(M::MODE_COLLECT, 7);
    EXPECT_EQ(QXPlayerPrefs::GetString(UnlockKey(M::MODE_COLLECT, 7)),
              "{\"index\":7,\"isUnlock\":true,\"isClearLevel\":false,\"CountCurrent\":0,\"CountAll\":0}");
}

TEST_F(ProgressStore, LatestLevelContinuesIntoTheCloneLevels) {
    auto store = Load();
    EXPECT_EQ(store->GetIndexLastestLevelMain(M::MAIN), 0);
    for (int i = 0; i < 4; ++i) {
        store->SetUnlockMap(M::MAIN, i);
        // Opens all four main levels but clears only 0 to 2, leaving level 3 as the one to play.
        store->SetClearMap(M::MAIN, i, i < 3);
    }
    EXPECT_EQ(store->GetIndexLastestLevelMain(M::MAIN), 3);  // last main level not cleared
    store->SetClearMap(M::MAIN, 3, true);
    EXPECT_EQ(store->GetIndexLastestLevelMain(M::MAIN), 3);  // no clone level open yet
    store->SetUnlockMap(M::MODE_CLONE_LEVEL, 0);
    store->SetUnlockMap(M::MODE_CLONE_LEVEL, 1);
    // Clone levels are numbered on from the main ones: last open clone index 1, plus last main
    // index 3, plus 1 gives 5, just as clone level 0 would be 4.
    EXPECT_EQ(store->GetIndexLastestLevelMain(M::MAIN), 1 + 3 + 1);
    // Hard is not followed in this way and gives 0.
    EXPECT_EQ(store->GetIndexLastestLevelMain(M::MODE_HARD), 0);
}

TEST_F(ProgressStore, HackAllMapOpensAllButTheLastCloneLevel) {
    auto store = Load();
    store->HackAllMap();
    EXPECT_TRUE(store->IsUnlockMap(M::MAIN, 3));
    EXPECT_TRUE(store->IsUnlockMap(M::MODE_CLONE_LEVEL, 0));
    // The fixture has two clone levels, so index 1 is the last and stays shut.
    EXPECT_FALSE(store->IsUnlockMap(M::MODE_CLONE_LEVEL, 1));
}
