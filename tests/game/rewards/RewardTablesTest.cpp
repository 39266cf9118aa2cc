// The designers' reward tables: the chest draws and how bad entries are read.

#include <algorithm>
#include <string>
#include <vector>

#include "RewardsFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/levels/DataRewardTables.h"
#include "game/levels/DataSystem.h"

namespace {

// Tests the reward tables along three routes: structs filled by hand, JSON text parsed by the
// ReadData functions, and the shipped assets loaded through DataSystem. The readers do not reject
// a damaged table; they repair it or drop parts of it and report on stderr. The parsing tests
// therefore capture stderr around the read and check both the resulting values and the number of
// reported lines.
class RewardTables : public rewards_test::RewardsFixture {};

TEST_F(RewardTables, ChestDrawsAreUniformOverTheTable) {
    DataConfigShop shop;
    // The index equals the position, so a drawn entry's index can serve directly as its slot in
    // the tally below.
    for (int i = 0; i < 7; ++i) shop.PackOpenChest.push_back({i, 1, 1, i, 0});
    for (int i = 0; i < 4; ++i) shop.PackOpenChestLowRate.push_back({i, 0, 1, i, 0});
    // A fixed seed makes the tallies repeat from run to run, so the tolerance below cannot fail by
    // chance now and then.
    engine::Random::Seed(2026);
    // 14000 divides evenly by both table sizes: 2000 draws are expected per chest with a margin of
    // 200, and 3500 per low-rate chest with a margin of 350.
    constexpr int kDraws = 14000;
    std::vector<int> chest(7), low(4);
    for (int i = 0; i < kDraws; ++i) {
        ++chest[static_cast<size_t>(shop.GetRandomPackChest()->index)];
        ++low[static_cast<size_t>(shop.GetRandomPackChestLowRate()->index)];
    }
    for (int n : chest) EXPECT_NEAR(n, kDraws / 7.0, kDraws / 7.0 * 0.1);
    for (int n : low) EXPECT_NEAR(n, kDraws / 4.0, kDraws / 4.0 * 0.1);
    EXPECT_EQ(shop.GetPackHintChest()->index, 0);
}

TEST_F(RewardTables, AnEmptyTableDrawsNothing) {
    DataConfigShop shop;
    // The result has to be tested before it is dereferenced, because an empty table yields nothing
    // to point at.
    EXPECT_FALSE(shop.GetRandomPackChest());
    EXPECT_FALSE(shop.GetRandomPackChestLowRate());
    EXPECT_FALSE(shop.GetPackHintChest());
}

TEST_F(RewardTables, BadChestEntriesKeepTheirPlaceWithZeros) {
    testing::internal::CaptureStderr();
    DataConfigShop shop = ReadDataConfigShop(R"({
        "PackOpenChest": [{"index": 0, "HintGlass": 2, "HintDirection": -3, "QuantityKey": 5},
                          "junk", {"HintGlass": 1.5, "QuantityKey": 4}],
        "PackOpenChestLowRate": [],
        "IconKey": 12})",
                                             "DataConfigShop");
    std::string err = testing::internal::GetCapturedStderr();
    ASSERT_EQ(shop.PackOpenChest.size(), 3u);
    EXPECT_EQ(shop.PackOpenChest[0].HintGlass, 2);
    EXPECT_EQ(shop.PackOpenChest[0].HintDirection, 0) << "a negative count is 0";
    EXPECT_EQ(shop.PackOpenChest[0].QuantityKey, 5);
    // The unreadable entry stays in the list and takes its position as index, so the entries after
    // it do not shift.
    EXPECT_EQ(shop.PackOpenChest[1].index, 1);
    EXPECT_EQ(shop.PackOpenChest[1].QuantityKey, 0);
    EXPECT_EQ(shop.PackOpenChest[2].HintGlass, 0);
    EXPECT_EQ(shop.PackOpenChest[2].QuantityKey, 4);
    EXPECT_TRUE(shop.PackOpenChestLowRate.empty());
    // The third entry has no index and a fractional HintGlass, yet it accounts for a single line.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 5) << err;  // three entries, the empty list, the icon
    for (const char* what : {"PackOpenChest[0]", "PackOpenChest[1]", "PackOpenChest[2]",
                             "PackOpenChestLowRate is empty", "IconKey"})
        EXPECT_NE(err.find(what), std::string::npos) << what << "\n" << err;
}

TEST_F(RewardTables, LoginDaysAndLadderRungs) {
    testing::internal::CaptureStderr();
    DataDailyLoginReward data = ReadDataDailyLoginReward(R"({
        "lstReward": [{"indexDay": 0, "packReward": {"QuantityGlass": 1, "QuantityKey": -2}},
                      {"indexDay": 1}],
        "questFindItem": [{"quantityItem": 10}, {"quantityItem": 0}, {"quantityItem": 30},
                          {"quantityItem": 20}, {"quantityItem": "x"}, {"quantityItem": 60}]})",
                                                         "DataDailyLoginReward");
    std::string err = testing::internal::GetCapturedStderr();
    ASSERT_EQ(data.lstReward.size(), 2u);
    EXPECT_EQ(data.lstReward[0].packReward.QuantityGlass, 1);
    EXPECT_EQ(data.lstReward[0].packReward.QuantityKey, 0);
    EXPECT_EQ(data.GetRewardDay(1)->indexDay, 1);
    // Two days were read, so 0 and 1 are the valid arguments; this one is just past the end and
    // the next just before the start.
    EXPECT_FALSE(data.GetRewardDay(2));
    EXPECT_FALSE(data.GetRewardDay(-1));
    std::vector<int> rungs;
    for (const QuestFindItem& q : data.questFindItem) rungs.push_back(q.quantityItem);
    // Compared with the last rung kept: 0 is not above 10, 20 is not above 30, and "x" is no
    // number, so 10, 30 and 60 remain.
    EXPECT_EQ(rungs, (std::vector<int>{10, 30, 60})) << "a rung that does not climb is dropped";
    // two bad days, the short calendar, three dropped rungs
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 6) << err;
}

TEST_F(RewardTables, TheShippedTablesReadCleanly) {
    DataSystem* data = engine::GameObject::Create("Data")->AddComponent<DataSystem>();
    // The root must point at the source tree's assets before LoadDesignerData runs, since that
    // call reads from it.
    engine::Resources::SetRoot(PEELWORKS_SOURCE_DIR "/assets");
    testing::internal::CaptureStderr();
    data->LoadDesignerData();
    // Silence means that no entry needed a repair; a bad value added to the shipped tables would
    // show up here.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(data->DataConfigShop.PackOpenChest.empty());
    EXPECT_FALSE(data->DataConfigShop.PackOpenChestLowRate.empty());
    EXPECT_EQ(data->DataConfigRewardLogin.lstReward.size(), 7u);
    EXPECT_FALSE(data->DataConfigRewardLogin.questFindItem.empty());
    EXPECT_EQ(data->QuantityGemWinLevel, 5) << "the gem count still comes from the same file";
}

}  // namespace
