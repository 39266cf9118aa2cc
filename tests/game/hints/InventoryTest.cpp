// Keys, gems and hint items: counts that never go below zero, notifications on every change,
// saved records that survive a restart, damaged stored counts read as 0, bundles granted part by
// part.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/core/GameManager.h"
#include "game/core/QXPlayerPrefs.h"
#include "game/hints/HintItemController.h"
#include "game/hints/KeyItemController.h"
#include "game/hints/PackageReward.h"

namespace {

// Runs the hint and key controllers against a real preference store in a temporary directory made
// for each test. The tests call LoadData on new controllers first, then change counts and read
// them back through the getters or as the stored text. The fixture can close and reopen the store
// to stand for a restart, and it gathers log text in `lines`, which shows whether a stored count
// was refused aloud. Changes made in memory reach a later controller only after SaveData.
class Inventory : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp overwrites the X's in place, so this has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/inventory_test_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        Reopen();
        engine::Log::SetSink([this](engine::LogLevel, std::string_view, std::string_view text) {
            lines += std::string(text) + "\n";
        });
    }
    void TearDown() override {
        // The sink captured this fixture, so it is removed while the fixture still exists, and the
        // store is closed before its directory is deleted.
        engine::Log::Reset();
        engine::Prefs::Close();
        std::filesystem::remove_all(dir);
    }
    void Reopen() {
        engine::Prefs::Close();
        // A failed ASSERT leaves Reopen alone; the calling function carries on.
        ASSERT_TRUE(engine::Prefs::Open(dir + "/prefs.db"));
    }
    std::string dir;
    std::string lines;
};

TEST_F(Inventory, AFirstStartHoldsNothingAndWritesItsRecords) {
    HintItemController hints;
    KeyItemController keys;
    hints.LoadData();
    keys.LoadData();
    EXPECT_EQ(hints.GetQuantityHint(EItemHint::Glass), 0);
    EXPECT_EQ(hints.GetQuantityHint(EItemHint::Direction), 0);
    EXPECT_EQ(keys.QuantityKey(), 0);
    EXPECT_EQ(keys.QuantityGem(), 0);
    // Nothing here calls SaveData, so these records were written by LoadData itself, with an entry
    // for both kinds although both are 0.
    EXPECT_EQ(QXPlayerPrefs::GetString("PREF_SAVE_ITEM_HINT"),
              R"([{"EHint":0,"quantityHint":0},{"EHint":1,"quantityHint":0}])");
    EXPECT_EQ(QXPlayerPrefs::GetString("PREF_SAVE_INFO_KEY_ITEM"), R"({"QuantityKey":0})");
    EXPECT_TRUE(QXPlayerPrefs::HasKey("PREF_SAVE_INFO_GEM_ITEM"));
}

TEST_F(Inventory, StoredCountsLoadCompletedAndDamagedOnesReadAsZero) {
    struct Case {
        const char* what;
        const char* hints;
        const char* keys;
        int gems;
        int glass, compass, key, gem;
        // Whether loading is expected to log "is not a count".
        bool complains;
    };
    // Each count is judged by itself: with -4 glasses and 2 compasses the glass reads 0 and the
    // compass stays 2. A list holding just the glass is completed with a compass of 0. Texts that
    // do not parse give zeros without the count message, while negative and huge numbers give
    // zeros with it.
    const Case cases[] = {
        {"as saved", R"([{"EHint":0,"quantityHint":4},{"EHint":1,"quantityHint":2}])", R"({"QuantityKey":7})",
         30, 4, 2, 7, 30, false},
        {"only the glass saved", R"([{"EHint":0,"quantityHint":3}])", R"({"QuantityKey":1})", 0, 3, 0, 1, 0,
         false},
        {"unreadable texts", "[{", "{oops", 0, 0, 0, 0, 0, false},
        {"negative counts", R"([{"EHint":0,"quantityHint":-4},{"EHint":1,"quantityHint":2}])",
         R"({"QuantityKey":-1})", -20, 0, 2, 0, 0, true},
        {"absurd counts", R"([{"EHint":0,"quantityHint":2147483647},{"EHint":1,"quantityHint":1}])",
         R"({"QuantityKey":2000000000})", 1500000000, 0, 1, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Log and store outlive one pass of the loop, so both are emptied; otherwise a complaint
        // or record of the previous case would count for this one.
        lines.clear();
        engine::Prefs::DeleteAll();
        QXPlayerPrefs::SetString("PREF_SAVE_ITEM_HINT", c.hints);
        QXPlayerPrefs::SetString("PREF_SAVE_INFO_KEY_ITEM", c.keys);
        QXPlayerPrefs::SetInt("PREF_SAVE_INFO_GEM_ITEM", c.gems);
        HintItemController hints;
        KeyItemController keys;
        hints.LoadData();
        keys.LoadData();
        EXPECT_EQ(hints.GetQuantityHint(EItemHint::Glass), c.glass);
        EXPECT_EQ(hints.GetQuantityHint(EItemHint::Direction), c.compass);
        EXPECT_EQ(keys.QuantityKey(), c.key);
        EXPECT_EQ(keys.QuantityGem(), c.gem);
        // Two entries in every case, also after a partial list or a broken text.
        EXPECT_EQ(hints.lstItemHint.size(), 2u);
        // Compares two truth values, so a needless complaint fails just as a missing one does.
        EXPECT_EQ(lines.find("is not a count") != std::string::npos, c.complains) << lines;
    }
}

TEST_F(Inventory, AddsNeverGoBelowZeroAndEachRaisesItsNotification) {
    HintItemController hints;
    KeyItemController keys;
    hints.LoadData();
    keys.LoadData();
    int keyEvents = 0, gemEvents = 0;
    std::vector<EItemHint> hintEvents;
    // These two events are static and would outlive the local counters the lambdas refer to, so
    // the handles are kept for unsubscribing at the end. The hint event belongs to the local
    // controller and goes with it.
    auto k = GameManager::EV_ADD_KEY_ITEM.Subscribe([&] { ++keyEvents; });
    auto g = GameManager::EV_ADD_GEM_ITEM.Subscribe([&] { ++gemEvents; });
    hints.EV_ADD_ITEM_HINT.Subscribe([&](EItemHint kind) { hintEvents.push_back(kind); });

    keys.AddKey(3);
    keys.AddKey(-5);  // spending more than held leaves 0 and still tells the counters
    keys.AddGem(2147483000);
    keys.AddGem(2147483000);  // no overflow into a negative count
    hints.AddItem(EItemHint::Direction, 2);
    hints.AddItem(EItemHint::Direction, -3);
    EXPECT_EQ(keys.QuantityKey(), 0);
    // The plain sum would be 4294966000, beyond the int maximum of 2147483647. Just the sign is
    // checked here, not the value at which the count stops.
    EXPECT_GT(keys.QuantityGem(), 0);
    EXPECT_EQ(hints.GetQuantityHint(EItemHint::Direction), 0);
    EXPECT_FALSE(hints.CanUseItem(EItemHint::Direction));
    // Counted before the AddKey(4) below, so 2 stands for the +3 and the -5: the call that was cut
    // off at 0 is announced too.
    EXPECT_EQ(keyEvents, 2);
    EXPECT_EQ(gemEvents, 2);
    EXPECT_EQ(hintEvents, (std::vector<EItemHint>{EItemHint::Direction, EItemHint::Direction}));

    // Spending a price is all or nothing.
    keys.AddKey(4);
    // Asking 5 of 4 fails and takes nothing, where AddKey(-5) would have emptied the count. Asking
    // exactly 4 succeeds and leaves 0.
    EXPECT_FALSE(keys.TrySpendKeys(5));
    EXPECT_EQ(keys.QuantityKey(), 4);
    EXPECT_TRUE(keys.TrySpendKeys(4));
    EXPECT_EQ(keys.QuantityKey(), 0);
    GameManager::EV_ADD_KEY_ITEM.Unsubscribe(k);
    GameManager::EV_ADD_GEM_ITEM.Unsubscribe(g);
}

TEST_F(Inventory, CountsSurviveARestartOnceSaved) {
    {
        HintItemController hints;
        KeyItemController keys;
        hints.LoadData();
        keys.LoadData();
        hints.AddItem(EItemHint::Glass, 2);
        keys.AddKey(6);
        keys.AddGem(40);
        hints.SaveData();
        keys.SaveData();
        keys.AddKey(100);  // gained after the last save: not on disk
    }
    // The first controllers are gone and the store is opened anew, so the counts below can come
    // only from the file: 6 keys, not 106.
    Reopen();
    HintItemController hints;
    KeyItemController keys;
    hints.LoadData();
    keys.LoadData();
    EXPECT_EQ(hints.GetQuantityHint(EItemHint::Glass), 2);
    EXPECT_EQ(keys.QuantityKey(), 6);
    EXPECT_EQ(keys.QuantityGem(), 40);
}

TEST_F(Inventory, ABundleGrantsItsKnownPositivePartsAndGemsOnlyWhereTheSourceDoes) {
    HintItemController hints;
    KeyItemController keys;
    hints.LoadData();
    keys.LoadData();
    // The parts are glass, direction, keys and gems in that order, and the last argument decides
    // whether gems are granted.
    GrantPackage(PackageReward(1, 2, 3, 4), hints, keys, false);
    GrantPackage(PackageReward(-5, 0, 1, 4), hints, keys, true);  // a broken negative part is skipped
    EXPECT_EQ(hints.GetQuantityHint(EItemHint::Glass), 1);
    EXPECT_EQ(hints.GetQuantityHint(EItemHint::Direction), 2);
    // 3 keys from the first bundle and 1 from the second, which shows that the negative glass part
    // did not stop the rest of its bundle.
    EXPECT_EQ(keys.QuantityKey(), 4);
    // The 4 gems come from the second bundle alone; with the flag ignored there would be 8.
    EXPECT_EQ(keys.QuantityGem(), 4);
    // A bundle with unknown fields still reads its known ones.
    auto pack = HelperTool::JsonToObject<PackageReward>(R"({"QuantityKey":2,"QuantityStars":9})");
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->QuantityKey, 2);
}

}  // namespace
