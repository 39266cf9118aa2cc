// A level's content can change with an update (stickers added or removed) while players keep
// their saved record of it. The stored list is fitted to the level's new item count: found items
// that still exist stay found, new ones start unfound, removed ones are dropped.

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
        bool changed;
    };
    const Case cases[] = {
        {"unchanged", Items({{0, true}, {1, false}, {2, true}}), 3, "0+ 1- 2+ ", false},
        {"level grew", Items({{0, true}, {1, false}, {2, true}}), 5, "0+ 1- 2+ 3- 4- ", true},
        {"level shrank", Items({{0, true}, {1, false}, {2, true}, {3, true}}), 2, "0+ 1- ", true},
        {"gap filled", Items({{0, true}, {2, true}}), 3, "0+ 1- 2+ ", true},
        {"out of order", Items({{2, true}, {0, false}, {1, true}}), 3, "0- 1+ 2+ ", true},
        {"duplicate, either found", Items({{1, false}, {1, true}, {0, false}}), 2, "0- 1+ ", true},
        {"negative number", Items({{-1, true}, {0, true}}), 1, "0+ ", true},
        {"now empty", Items({{0, true}}), 0, "", true},
        {"negative count", Items({{0, true}}), -3, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InforLevel level{4, c.stored};
        EXPECT_EQ(level.FitToCount(c.count), c.changed);
        EXPECT_EQ(Describe(level.lstItem), c.expected);
        EXPECT_EQ(level.index, 4);
    }
}

class StoredRecordMismatch : public LevelsFixture {};

TEST_F(StoredRecordMismatch, LoadingFitsTheRecordToTheCatalogueAndSavesTheFittedList) {
    // Main level 1 had 6 items when this was saved; it now holds 4.
    InforLevel old{1, Items({{0, true}, {1, false}, {2, true}, {3, false}, {4, true}, {5, true}})};
    const std::string key = ControllerItemModeNormal::KeyDataLevel(EModeGamePlay::MAIN, 1);
    QXPlayerPrefs::SaveRecord(key, old);
    Play(EModeGamePlay::MAIN, 1);

    ControllerItemModeNormal store;
    store.LoadData();
    store.LoadDataLevelCurrent(EModeGamePlay::MAIN, 1);
    ASSERT_TRUE(store.levelCurrent);
    EXPECT_EQ(Describe(store.levelCurrent->lstItem), "0+ 1- 2+ 3- ");
    // Not written until the next save.
    EXPECT_EQ(QXPlayerPrefs::GetString(key), HelperTool::ObjectToJson(old));

    store.FindItem(1);
    store.FindItem(3);  // the last item still in the level: a win, not a stuck level
    EXPECT_TRUE(store.IsClearMap(EModeGamePlay::MAIN, 1));
    store.SaveData();
    ReopenPrefs();
    ControllerItemModeNormal again;
    again.LoadDataLevelCurrent(EModeGamePlay::MAIN, 1);
    EXPECT_EQ(Describe(again.levelCurrent->lstItem), "0+ 1+ 2+ 3+ ");
}

TEST_F(StoredRecordMismatch, GrownLevelKeepsItsFoundItemsAndIsNoLongerWon) {
    Play(EModeGamePlay::MODE_COLLECT, 0);  // 2 items in the catalogue
    QXPlayerPrefs::SaveRecord(ControllerItemModeNormal::KeyDataLevel(EModeGamePlay::MODE_COLLECT, 0),
                              InforLevel{0, Items({{0, true}})});
    ControllerItemModeNormal store;
    store.LoadDataLevelCurrent(EModeGamePlay::MODE_COLLECT, 0);
    EXPECT_EQ(Describe(store.levelCurrent->lstItem), "0+ 1- ");
    EXPECT_FALSE(store.levelCurrent->IsWin());
}

TEST_F(StoredRecordMismatch, ALevelTheCatalogueNoLongerListsIsUsedAsStored) {
    // Main level 9 is not in the catalogue: its count would be the fallback entry's, which says
    // nothing about this level, so nothing is dropped.
    InforLevel stored{9, Items({{0, true}, {1, false}, {2, true}, {3, true}, {4, false}})};
    QXPlayerPrefs::SaveRecord(ControllerItemModeNormal::KeyDataLevel(EModeGamePlay::MAIN, 9), stored);
    ControllerItemModeNormal store;
    store.LoadDataLevelCurrent(EModeGamePlay::MAIN, 9);
    EXPECT_EQ(Describe(store.levelCurrent->lstItem), Describe(stored.lstItem));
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
