// The DIY collection: sticker counts, layouts per background kept exactly across a restart,
// bought flags, and stored records that are damaged or hostile.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/core/QXPlayerPrefs.h"
#include "game/levels/DataItemDIY.h"
#include "game/modes/ControllerItemDIY.h"
#include "support/GameTest.h"
#include "support/TempDir.h"

namespace {

// Each test gets its own temporary preference file, a catalogue of four stickers (IDs 0 to 3) and
// the text of each log line in lines, so it can check what was stored as well as how many warnings
// that took.
class DIYCollection : public testutil::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        Reopen();
        // The sink captures this, so TearDown must reset the log before the fixture goes away.
        // Level and tag are dropped; the tests match on the text alone.
        engine::Log::SetSink([this](engine::LogLevel, std::string_view, std::string_view text) {
            lines.push_back(std::string(text));
        });
        for (int id = 0; id < 4; ++id)
            catalogue.DictItem[id] = {id, "S" + std::to_string(id), "stickers/cat"};
    }
    void TearDown() override {
        engine::Log::Reset();
        engine::Prefs::Close();
        GameTest::TearDown();
    }
    // Closing and reopening the same path makes later reads depend on what reached the file. A
    // failed ASSERT_TRUE returns from this helper only; the calling test goes on.
    void Reopen() {
        engine::Prefs::Close();
        ASSERT_TRUE(engine::Prefs::Open(dir.File("prefs.db")));
    }
    // A controller as a new launch has it.
    ControllerItemDIY Relaunch() {
        Reopen();
        ControllerItemDIY diy;
        diy.LoadData();
        return diy;
    }

    testutil::TempDir dir;
    std::vector<std::string> lines;
    DataItemDIY catalogue;
};

TEST_F(DIYCollection, AFreshInstallOwnsNothingAndEveryBackgroundIsLocked) {
    ControllerItemDIY diy;
    diy.LoadData();
    EXPECT_TRUE(diy.GetListItemDIY().empty());
    EXPECT_EQ(diy.GetCountSticker(), 0);
    EXPECT_EQ(QXPlayerPrefs::GetString("PREF_SAVE_ITEM_DIY"), "[]");
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(diy.GetUnlockMapDIY(i));
    diy.LoadDataMap(2);
    EXPECT_EQ(diy.GetMapCurrent().ID, 2);
    EXPECT_TRUE(diy.GetMapCurrent().LstItem.empty());
}

TEST_F(DIYCollection, CountsFollowGrantsAndPlacementsAndEveryChangeIsAnnounced) {
    ControllerItemDIY diy;
    diy.LoadData();
    int raised = 0;
    ControllerItemDIY::EV_ADD_NEW_STICKER.Subscribe([&raised] { ++raised; });
    diy.GrantItem(3);
    diy.GrantItem(3);
    diy.GrantItem(1);
    ASSERT_EQ(diy.GetListItemDIY().size(), 2u);  // one entry a sticker, in order of first grant
    EXPECT_EQ(diy.GetListItemDIY()[0].ID, 3);
    EXPECT_EQ(diy.GetListItemDIY()[0].Quantity, 2);
    EXPECT_EQ(diy.GetCountSticker(), 3);

    diy.LoadDataMap(0);
    EXPECT_TRUE(diy.PlaceItem(3, 1.5f, -2.25f));
    EXPECT_TRUE(diy.PlaceItem(3, 0, 0));
    EXPECT_FALSE(diy.PlaceItem(3, 4, 4)) << "no copy of sticker 3 is left";
    EXPECT_FALSE(diy.PlaceItem(2, 4, 4)) << "sticker 2 was never owned";
    EXPECT_EQ(diy.QuantityOf(3), 0);
    ASSERT_EQ(diy.GetListItemDIY().size(), 2u) << "a used-up sticker keeps its entry";
    EXPECT_EQ(diy.GetCountSticker(), 1);
    // Three grants and two successful placements raise the event; the two refused placements do
    // not, which is why the sum is 5 and not 7.
    EXPECT_EQ(raised, 5);
    ASSERT_EQ(diy.GetMapCurrent().LstItem.size(), 2u);
    EXPECT_EQ(diy.GetMapCurrent().LstItem[1].index, 1);
}

TEST_F(DIYCollection, APlacementAndAGrantSurviveAKillWithoutASave) {
    {
        ControllerItemDIY diy;
        diy.LoadData();
        diy.GrantItem(0);
        diy.GrantItem(2);
        diy.LoadDataMap(1);
        ASSERT_TRUE(diy.PlaceItem(2, -3.3f, 4.7f));
    }  // no SaveData: the app is gone
    ControllerItemDIY diy = Relaunch();
    // The grant and the placement must both have been stored as they happened. Had only the layout
    // been written, sticker 2 would come back with a spare copy; had only the count been written,
    // the placed copy would be lost.
    EXPECT_EQ(diy.QuantityOf(0), 1);
    EXPECT_EQ(diy.QuantityOf(2), 0);
    EXPECT_EQ(diy.GetCountSticker(), 1);
    diy.LoadDataMap(1);
    ASSERT_EQ(diy.GetMapCurrent().LstItem.size(), 1u);
    // -3.3f has no exact binary form, so this exact comparison holds only if the stored number
    // reads back as the very same float.
    EXPECT_EQ(diy.GetMapCurrent().LstItem[0].posX, -3.3f);
    EXPECT_EQ(diy.GetMapCurrent().LstItem[0].posY, 4.7f);
}

TEST_F(DIYCollection, EachBackgroundKeepsItsOwnLayoutExactly) {
    // These values expose rounding in the stored text: 7.123457f cut to six significant digits
    // would be 7.12346, a different float, and the exact checks below would fail.
    const std::vector<std::pair<float, float>> spots = {{0.1f, -9.9f}, {-13.33f, 10}, {1e-3f, 7.123457f}};
    {
        ControllerItemDIY diy;
        diy.LoadData();
        for (int i = 0; i < 4; ++i) diy.GrantItem(i);
        diy.LoadDataMap(0);
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(diy.PlaceItem(i, spots[i].first, spots[i].second));
        diy.SaveDataMap();
        diy.LoadDataMap(3);
        ASSERT_TRUE(diy.PlaceItem(3, 5, 5));
        diy.SaveData();
    }
    ControllerItemDIY diy = Relaunch();
    diy.LoadDataMap(0);
    // The checks on zero all come before the next LoadDataMap, because the reference may follow
    // the controller's current map to another background.
    const MapDIYSaveKey& zero = diy.GetMapCurrent();
    ASSERT_EQ(zero.LstItem.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(zero.LstItem[i].index, i);
        EXPECT_EQ(zero.LstItem[i].ID, i);
        EXPECT_EQ(zero.LstItem[i].posX, spots[i].first);
        EXPECT_EQ(zero.LstItem[i].posY, spots[i].second);
    }
    diy.LoadDataMap(3);
    ASSERT_EQ(diy.GetMapCurrent().LstItem.size(), 1u);
    EXPECT_EQ(diy.GetMapCurrent().LstItem[0].ID, 3);
    // Background 1 was never decorated. Opening it right after background 3 must give an empty
    // layout, not the items still held from the previous one.
    diy.LoadDataMap(1);
    EXPECT_TRUE(diy.GetMapCurrent().LstItem.empty());
}

TEST_F(DIYCollection, ALayoutThatDoesNotParseOpensEmptyForItsBackground) {
    QXPlayerPrefs::SetString("PREF_SAVE_LEVEL_DIY_2", "{\"ID\": 2, \"LstItem\": [");
    ControllerItemDIY diy;
    diy.LoadDataMap(2);
    EXPECT_EQ(diy.GetMapCurrent().ID, 2);
    EXPECT_TRUE(diy.GetMapCurrent().LstItem.empty());
    EXPECT_EQ(lines.size(), 1u);
}

TEST_F(DIYCollection, ALayoutNamingAnotherBackgroundIsReadAsItsOwn) {
    // The key says background 1 but the record says 3, and the key wins: the ID becomes 1 and the
    // item stays. If the record's ID were believed, SaveDataMap would write to background 3's key.
    QXPlayerPrefs::SetString("PREF_SAVE_LEVEL_DIY_1",
                             R"({"ID":3,"LstItem":[{"index":0,"ID":1,"posX":1,"posY":1}]})");
    ControllerItemDIY diy;
    diy.LoadDataMap(1);
    diy.SaveDataMap();
    EXPECT_EQ(diy.GetMapCurrent().ID, 1);
    EXPECT_EQ(diy.GetMapCurrent().LstItem.size(), 1u);
    EXPECT_FALSE(QXPlayerPrefs::HasKey("PREF_SAVE_LEVEL_DIY_3")) << "background 3's layout was written over";
    EXPECT_EQ(lines.size(), 1u);
}

TEST_F(DIYCollection, AStoredLayoutKeepsWhatIsValidAndSaysOnceWhatItDropped) {
    std::string list;
    // Each item is written with index 0, so the loop at the end, which expects index i at position
    // i, passes only if the kept items were renumbered.
    auto add = [&list](int id, float x, float y) {
        if (!list.empty()) list += ",";
        list += "{\"index\":0,\"ID\":" + std::to_string(id) + ",\"posX\":" + std::to_string(x) +
                ",\"posY\":" + std::to_string(y) + "}";
    };
    add(1, -4, 3);   // kept
    add(99, 0, 0);   // not in the catalogue
    add(2, 50, 0);   // right of the background
    add(2, 0, -10);  // on its lower edge: kept
    add(0, 0, -11);  // below it
    for (int i = 0; i < ControllerItemDIY::kMaxItemsPerMap + 20; ++i) add(i % 4, 1, 1);
    QXPlayerPrefs::SetString("PREF_SAVE_LEVEL_DIY_0", "{\"ID\":0,\"LstItem\":[" + list + "]}");

    ControllerItemDIY diy;
    diy.LoadDataMap(0);
    // Cleared after loading, so the single line expected below can only come from FitMapCurrent.
    lines.clear();
    // Three of the first five items are invalid: ID 99, x = 50 and y = -11. The other two plus
    // kMaxItemsPerMap + 20 fillers make kMaxItemsPerMap + 22 valid ones, so 22 go past the limit
    // and 25 are dropped in all. The bounds are inclusive, which keeps y = -10.
    EXPECT_EQ(diy.FitMapCurrent(catalogue, {-13.33f, -10}, {13.33f, 10}), 3 + 22);
    const MapDIYSaveKey& map = diy.GetMapCurrent();
    ASSERT_EQ(map.LstItem.size(), static_cast<size_t>(ControllerItemDIY::kMaxItemsPerMap));
    EXPECT_EQ(map.LstItem[0].ID, 1);
    EXPECT_EQ(map.LstItem[1].posY, -10);
    for (size_t i = 0; i < map.LstItem.size(); ++i) EXPECT_EQ(map.LstItem[i].index, static_cast<int>(i));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("1 not in the catalogue, 2 outside the background, 22 past"), std::string::npos)
        << lines[0];
    EXPECT_FALSE(diy.PlaceItem(1, 0, 0)) << "a full background takes no more";
}

TEST_F(DIYCollection, ADamagedInventoryIsTidiedNotTrusted) {
    // The two entries for ID 4 merge into 2 + 1 = 3, the -5 of ID 7 becomes 0 and "x" adds an
    // entry for ID 0, which gives three entries and a total of 3. All these repairs share one log
    // line.
    QXPlayerPrefs::SetString("PREF_SAVE_ITEM_DIY",
                             R"([{"ID":4,"Quantity":2},{"ID":7,"Quantity":-5},{"ID":4,"Quantity":1},"x"])");
    ControllerItemDIY diy;
    diy.LoadData();
    ASSERT_EQ(diy.GetListItemDIY().size(), 3u);  // "x" reads as a default entry (ID 0, none left)
    EXPECT_EQ(diy.QuantityOf(4), 3);
    EXPECT_EQ(diy.QuantityOf(7), 0);
    EXPECT_EQ(diy.GetCountSticker(), 3);
    EXPECT_EQ(lines.size(), 1u);

    // The same controller loads again, so the entries from the first load must be cleared, not
    // kept, when the new text cannot be parsed.
    QXPlayerPrefs::SetString("PREF_SAVE_ITEM_DIY", "not json");
    lines.clear();
    diy.LoadData();
    EXPECT_TRUE(diy.GetListItemDIY().empty());
    EXPECT_EQ(lines.size(), 1u);
}

TEST_F(DIYCollection, BoughtFlagsAreStoredAndAnnouncedAndAFreeBackgroundIsOpen) {
    // The last value decides whether a background needs buying: with 0 it is open without a stored
    // flag, with 25 it opens only once its flag is set.
    catalogue.DictBG[0] = {0, "Free", "", 0};
    catalogue.DictBG[1] = {1, "Paid", "", 25};
    ControllerItemDIY diy;
    int raised = 0;
    ControllerItemDIY::EV_UNLOCK_LEVEL.Subscribe([&raised] { ++raised; });
    EXPECT_TRUE(ControllerItemDIY::IsMapOpen(0, &catalogue));
    EXPECT_FALSE(ControllerItemDIY::IsMapOpen(1, &catalogue));
    EXPECT_FALSE(ControllerItemDIY::IsMapOpen(5, &catalogue)) << "no catalogue entry";
    diy.SetUnlockMapDIY(1, true);
    EXPECT_EQ(raised, 1);
    // No SaveData comes before the reopen, so the flag must have been written by SetUnlockMapDIY
    // itself.
    Reopen();
    EXPECT_TRUE(diy.GetUnlockMapDIY(1));
    EXPECT_TRUE(ControllerItemDIY::IsMapOpen(1, &catalogue));
    EXPECT_EQ(QXPlayerPrefs::GetInt("KEY_UNLOCK_DIY_1"), 1);
}

}  // namespace
