// A level's content can change with an update (stickers added or removed) while players keep
// their saved record of it. The stored record is loaded as stored and fitted once to the placed
// map: found items that still exist stay found, new ones start unfound, and finds of items the
// map no longer has leave the playable list but are never dropped from the saved record.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelsFixture.h"
#include "game/levels/ControllerItemModeNormal.h"

using levels_test::LevelsFixture;

namespace {

std::vector<ItemInfoFind> Items(std::initializer_list<std::pair<int, bool>> items) {
    std::vector<ItemInfoFind> out;
    for (auto [i, found] : items) out.push_back({i, found});
    return out;
}

std::string Describe(const std::vector<ItemInfoFind>& items) {
    std::string s;
    for (const auto& i : items) s += std::to_string(i.index) + (i.isFound ? "+ " : "- ");
    return s;
}

}  // namespace

TEST(FitToCount, KeepsWhatStillExists) {
    struct Case {
        const char* what;
        std::vector<ItemInfoFind> stored;
        int count;
        std::string expected;
        std::string heldAside;
        int savedFinds;  // finds in the record as written
        bool changed;
    };
    const Case cases[] = {
        {"unchanged", Items({{0, true}, {1, false}, {2, true}}), 3, "0+ 1- 2+ ", "", 2, false},
        {"level grew", Items({{0, true}, {1, false}, {2, true}}), 5, "0+ 1- 2+ 3- 4- ", "", 2, true},
        {"level shrank", Items({{0, true}, {1, false}, {3, true}, {2, true}}), 2, "0+ 1- ", "2+ 3+ ", 3,
         true},
        {"gap filled", Items({{0, true}, {2, true}}), 3, "0+ 1- 2+ ", "", 2, true},
        {"out of order", Items({{2, true}, {0, false}, {1, true}}), 3, "0- 1+ 2+ ", "", 2, true},
        {"duplicate, either found", Items({{1, false}, {1, true}, {0, false}}), 2, "0- 1+ ", "", 1, true},
        {"negative number", Items({{-1, true}, {0, true}}), 1, "0+ ", "", 1, true},
        {"now empty", Items({{0, true}}), 0, "", "0+ ", 1, true},
        {"negative count", Items({{0, true}}), -3, "", "0+ ", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InforLevel level{4, c.stored};
        EXPECT_EQ(level.FitToCount(c.count), c.changed);
        EXPECT_EQ(Describe(level.lstItem), c.expected);
        EXPECT_EQ(Describe(level.lstItemBeyond), c.heldAside);
        EXPECT_EQ(level.index, 4);
        EXPECT_EQ(level.Saved().GetFoundItem(), c.savedFinds);
    }
}

TEST(FitToCount, AFindHeldAsideComesBackWhenTheItemReturns) {
    InforLevel level{0, Items({{0, true}, {1, false}, {2, true}})};
    level.FitToCount(1);  // a damaged map with one item
    EXPECT_EQ(Describe(level.lstItem), "0+ ");
    EXPECT_TRUE(level.IsWin());
    level.FitToCount(3);  // the map is whole again
    EXPECT_EQ(Describe(level.lstItem), "0+ 1- 2+ ");
    EXPECT_TRUE(level.lstItemBeyond.empty());
}

class StoredRecordMismatch : public LevelsFixture {};

TEST_F(StoredRecordMismatch, FittedToTheMapAWinIsPossibleAndNoStoredFindIsLost) {
    // Main level 1 had 6 items when this was saved; its map now holds 4.
    InforLevel old{1, Items({{0, true}, {1, false}, {2, true}, {3, false}, {4, true}, {5, true}})};
    const std::string key = ControllerItemModeNormal::KeyDataLevel(EModeGamePlay::MAIN, 1);
    QXPlayerPrefs::SaveRecord(key, old);
    Play(EModeGamePlay::MAIN, 1);

    ControllerItemModeNormal store;
    store.LoadData();
    store.LoadDataLevelCurrent(EModeGamePlay::MAIN, 1);
    ASSERT_TRUE(store.levelCurrent);
    EXPECT_EQ(Describe(store.levelCurrent->lstItem), Describe(old.lstItem));  // as stored
    store.FitLevelCurrent(4);
    EXPECT_EQ(Describe(store.levelCurrent->lstItem), "0+ 1- 2+ 3- ");
    // Not written until the next save.
    EXPECT_EQ(QXPlayerPrefs::GetString(key), HelperTool::ObjectToJson(old));

    store.FindItem(1);
    store.FindItem(3);  // the last item still in the map: a win, not a stuck level
    EXPECT_TRUE(store.IsClearMap(EModeGamePlay::MAIN, 1));
    store.SaveData();
    ReopenPrefs();
    ControllerItemModeNormal again;
    again.LoadDataLevelCurrent(EModeGamePlay::MAIN, 1);
    EXPECT_EQ(Describe(again.levelCurrent->lstItem), "0+ 1+ 2+ 3+ 4+ 5+ ");
}

TEST_F(StoredRecordMismatch, ReplayingTheLevelIsThePlayersChoiceToEmptyIt) {
    const std::string key = ControllerItemModeNormal::KeyDataLevel(EModeGamePlay::MAIN, 1);
    QXPlayerPrefs::SaveRecord(key, InforLevel{1, Items({{0, true}, {1, true}, {2, true}})});
    Play(EModeGamePlay::MAIN, 1);
    ControllerItemModeNormal store;
    store.LoadData();
    store.LoadDataLevelCurrent(EModeGamePlay::MAIN, 1);
    store.FitLevelCurrent(2);
    store.ResetMapWin();
    ReopenPrefs();
    ControllerItemModeNormal again;
    again.LoadDataLevelCurrent(EModeGamePlay::MAIN, 1);
    EXPECT_EQ(Describe(again.levelCurrent->lstItem), "0- 1- ");
}

TEST_F(StoredRecordMismatch, TheCatalogueCountDoesNotTrimAStoredRecord) {
    // The catalogue says 2 items for collection level 0; only the placed map may decide.
    Play(EModeGamePlay::MODE_COLLECT, 0);
    InforLevel stored{0, Items({{0, true}, {1, false}, {2, true}})};
    QXPlayerPrefs::SaveRecord(ControllerItemModeNormal::KeyDataLevel(EModeGamePlay::MODE_COLLECT, 0), stored);
    ControllerItemModeNormal store;
    store.LoadDataLevelCurrent(EModeGamePlay::MODE_COLLECT, 0);
    EXPECT_EQ(Describe(store.levelCurrent->lstItem), Describe(stored.lstItem));
    store.FitLevelCurrent(3);
    EXPECT_FALSE(store.levelCurrent->IsWin());
    EXPECT_EQ(Describe(store.levelCurrent->lstItem), "0+ 1- 2+ ");
}

TEST_F(StoredRecordMismatch, TheKeyDecidesWhichLevelARecordIs) {
    QXPlayerPrefs::SaveRecord(ControllerItemModeNormal::KeyDataLevel(EModeGamePlay::MAIN, 2),
                              InforLevel{0, Items({{0, true}})});
    Play(EModeGamePlay::MAIN, 2);
    ControllerItemModeNormal store;
    store.LoadDataLevelCurrent(EModeGamePlay::MAIN, 2);
    EXPECT_EQ(store.levelCurrent->index, 2);
    store.SaveData();
    EXPECT_FALSE(QXPlayerPrefs::HasKey(ControllerItemModeNormal::KeyDataLevel(EModeGamePlay::MAIN, 0)));
}
