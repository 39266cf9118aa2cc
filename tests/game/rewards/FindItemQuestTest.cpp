// The daily find-item quest: counting, rungs, claims, the day reset and the in-map gift drop.

#include <algorithm>
#include <vector>

#include "RewardsFixture.h"
#include "engine/core/Random.h"
#include "game/core/GameContext.h"
#include "game/core/GameManager.h"
#include "game/core/QXPlayerPrefs.h"
#include "game/rewards/OnlineRewardFindItemController.h"

using namespace rewards_test;

namespace {

// Drives the quest controller directly, with no scene or popup, on a ladder and a clock held by
// the base fixture. A test launches a controller, which loads its state from the preferences, then
// adds finds one by one and claims rungs by index. Letting one controller go and launching another
// plays the part of killing and restarting the app, so the second shows what was really stored.
// The gift tests feed a separate counter and listen on onDropGift, and the last tests damage the
// stored records before a launch.
class FindItemQuest : public RewardsFixture {
  protected:
    // LoadData gets a pointer to the fixture's ladder, so a test that wants another ladder changes
    // it before calling this.
    OnlineRewardFindItemController Launch() {
        OnlineRewardFindItemController quest;
        quest.LoadData(&ladder);
        return quest;
    }
};

TEST_F(FindItemQuest, CountsFindsAndPaysEachReachedRungOnceInOrder) {
    OnlineRewardFindItemController quest = Launch();
    int updates = 0;
    // The handler captures a local by reference while the event outlives the test, so it has to be
    // unsubscribed before the function ends.
    auto handle = GameManager::EV_FIND_ITEM_UPDATE_UI.Subscribe([&] { ++updates; });
    for (int i = 0; i < 35; ++i) quest.Find1Item();
    GameManager::EV_FIND_ITEM_UPDATE_UI.Unsubscribe(handle);
    EXPECT_EQ(updates, 35);
    EXPECT_EQ(quest.CountToday(), 35);
    EXPECT_TRUE(quest.CanClaimIndex(0));
    EXPECT_TRUE(quest.CanClaimIndex(1));
    // 35 finds pass the first two rungs but not the third, which needs 60.
    EXPECT_FALSE(quest.CanClaimIndex(2));
    EXPECT_FALSE(quest.IsDoneAll());
    EXPECT_EQ(quest.GetItemAll(), 60);
    EXPECT_TRUE(quest.NotiButtonDaily());

    EXPECT_EQ(quest.FirstClaimableIndex(), 0);
    EXPECT_TRUE(quest.ClaimRewardIndex(0));
    EXPECT_FALSE(quest.ClaimRewardIndex(0)) << "a rung pays once";
    EXPECT_FALSE(quest.ClaimRewardIndex(2)) << "not reached";
    EXPECT_EQ(quest.FirstClaimableIndex(), 1);
    EXPECT_TRUE(quest.ClaimRewardIndex(1));
    EXPECT_FALSE(quest.NotiButtonDaily());
    EXPECT_TRUE(quest.IsDone(1)) << "a claimed rung stays done";

    // 35 + 25 = 60 lands exactly on the last rung, so reaching a threshold counts as done.
    for (int i = 0; i < 25; ++i) quest.Find1Item();
    EXPECT_TRUE(quest.IsDoneAll());
    EXPECT_EQ(quest.FirstClaimableIndex(), 2);
}

TEST_F(FindItemQuest, ClaimsSurviveAKillAndCountsSurviveAPause) {
    {
        OnlineRewardFindItemController quest = Launch();
        for (int i = 0; i < 12; ++i) quest.Find1Item();
        quest.SaveData();  // pause
        // Claimed after the last SaveData, so the relaunch finds the claim only if claiming does
        // not rely on a later save.
        quest.ClaimRewardIndex(0);
    }  // killed
    OnlineRewardFindItemController relaunch = Launch();
    EXPECT_EQ(relaunch.CountToday(), 12);
    EXPECT_FALSE(relaunch.CanClaimIndex(0));
    EXPECT_TRUE(relaunch.GetItemFindInfo(0)->Claimed);
}

TEST_F(FindItemQuest, ANewUtcDayStartsAFreshLadderEvenWithRungsUnclaimed) {
    {
        OnlineRewardFindItemController quest = Launch();
        for (int i = 0; i < 40; ++i) quest.Find1Item();
        quest.ClaimRewardIndex(0);
        quest.SaveData();
    }
    nowSeconds = At(0, 23, 59);
    EXPECT_EQ(Launch().CountToday(), 40) << "the same day keeps counting";
    nowSeconds = At(1, 0, 1);
    OnlineRewardFindItemController next = Launch();
    EXPECT_EQ(next.CountToday(), 0);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(next.GetItemFindInfo(i)->Claimed);
    EXPECT_FALSE(next.NotiButtonDaily());

    nowSeconds = At(-2);  // the clock moved back: today's fresh ladder stays
    // Under the earlier clock the relaunch must read 1: neither a second reset to 0 nor the
    // previous day's 40.
    next.Find1Item();
    next.SaveData();
    EXPECT_EQ(Launch().CountToday(), 1);
}

// One row of the gift table: the remote settings, the level played, how many finds are fed in,
// then the expected drops and the counter left over.
struct GiftCase {
    const char* name;
    bool on;
    int every;
    int level;
    int finds;
    int drops;
    int counterAfter;
};

class GiftDrop : public FindItemQuest, public testing::WithParamInterface<GiftCase> {};

TEST_P(GiftDrop, DropsAtEveryMultipleWithinTheLevelRange) {
    const GiftCase& c = GetParam();
    GameContext playing;
    playing.level.index = c.level;
    // The context is a local installed by pointer, so it is uninstalled at the end of the test,
    // before it goes out of scope.
    GameContext::Install(&playing);
    OnlineRewardFindItemController quest = Launch();
    // In order: switched on, finds per drop, first and last level index that may drop. Both ends
    // are included, as level 3 in the table still drops.
    quest.remoteConfigGift = {c.on, c.every, 1, 3};
    std::vector<engine::Vec2> at;
    quest.onDropGift = [&](engine::Vec2 p, bool) { at.push_back(p); };
    for (int i = 0; i < c.finds; ++i) quest.FindItemCountToGift(1.5f, -2, 0);
    EXPECT_EQ(static_cast<int>(at.size()), c.drops);
    if (!at.empty()) {
        EXPECT_EQ(at.front(), (engine::Vec2{1.5f, -2}));
    }
    EXPECT_EQ(quest.countItemFind, c.counterAfter);
    GameContext::Install(nullptr);
}

// At an interval of 5, ten finds drop twice and leave 0. Out of range, the 102nd find drops
// nothing but still restarts the counter. Switched off, finds are not counted; with an interval of
// 0 they are counted, up to 50 here, without a drop.
INSTANTIATE_TEST_SUITE_P(Table, GiftDrop,
                         testing::Values(GiftCase{"InRange", true, 102, 2, 102, 1, 0},
                                         GiftCase{"OneShort", true, 102, 2, 101, 0, 101},
                                         GiftCase{"OutOfRangeStillRestarts", true, 102, 7, 102, 0, 0},
                                         GiftCase{"EdgesOfTheRange", true, 5, 3, 10, 2, 0},
                                         GiftCase{"Off", false, 102, 2, 300, 0, 0},
                                         GiftCase{"ZeroNeverDrops", true, 0, 2, 50, 0, 50}),
                         [](const testing::TestParamInfo<GiftCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(FindItemQuest, GiftsFlyTwiceInThreeDrops) {
    engine::Random::Seed(7);
    OnlineRewardFindItemController quest = Launch();
    GameContext playing;
    playing.level.index = 1;
    GameContext::Install(&playing);
    // An interval of 1 makes each find a drop, giving 3000 samples: about 2000 should fly, give or
    // take 120.
    quest.remoteConfigGift = {true, 1, 1, 3};
    int flying = 0, standing = 0;
    quest.onDropGift = [&](engine::Vec2, bool fly) { ++(fly ? flying : standing); };
    for (int i = 0; i < 3000; ++i) quest.FindItemCountToGift(0, 0, 0);
    EXPECT_NEAR(flying / 3000.0, 2.0 / 3, 0.04);
    EXPECT_EQ(flying + standing, 3000);
    GameContext::Install(nullptr);
}

struct BadQuestCase {
    const char* name;
    const char* key;
    const char* stored;
    int count;
    bool rung0Claimed;
};

class BadQuestRecords : public FindItemQuest, public testing::WithParamInterface<BadQuestCase> {};

TEST_P(BadQuestRecords, GiveTheDefaultWithOneLine) {
    const BadQuestCase& c = GetParam();
    {
        OnlineRewardFindItemController quest = Launch();
        for (int i = 0; i < 15; ++i) quest.Find1Item();
        quest.ClaimRewardIndex(0);
        quest.SaveData();
    }
    // Just one of the stored records is overwritten, so the rest of the 15 finds and the claimed
    // first rung must come through from the other one.
    QXPlayerPrefs::SetString(c.key, c.stored);
    testing::internal::CaptureStderr();
    OnlineRewardFindItemController quest = Launch();
    std::string err = testing::internal::GetCapturedStderr();
    // Counting newlines counts log lines: one bad record, one line.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(quest.CountToday(), c.count);
    ASSERT_EQ(quest.lstReward.size(), 3u);
    // The threshold comes from the designers' ladder, not from storage: the row that stores 1 for
    // rung 0 still gives 10, though its Claimed flag is kept.
    EXPECT_EQ(quest.lstReward[0].QuantityItem, 10);
    EXPECT_EQ(quest.lstReward[0].Claimed, c.rung0Claimed);
}

// 1798156800 is 20812 whole days of 86400 seconds, so in the first row only the count is wrong. 77
// is no day boundary, yet the count of 15 stays. An unreadable ladder loses the claim but not the
// count, which has its own key.
INSTANTIATE_TEST_SUITE_P(
    Table, BadQuestRecords,
    testing::Values(
        BadQuestCase{"NegativeCount", OnlineRewardFindItemController::PREF_INFO_ITEM_FIND_CURRENT_DAY,
                     R"({"CountItemFind":-9,"CurrentNextDay":1798156800})", 0, true},
        BadQuestCase{"NextDayNotAMidnight", OnlineRewardFindItemController::PREF_INFO_ITEM_FIND_CURRENT_DAY,
                     R"({"CountItemFind":15,"CurrentNextDay":77})", 15, true},
        BadQuestCase{"LadderNotTheDesigners", OnlineRewardFindItemController::PREF_INFO_ITEM_FIND,
                     R"([{"index":0,"QuantityItem":1,"Claimed":true},{"index":5,"QuantityItem":-1}])", 15,
                     true},
        BadQuestCase{"LadderNotJson", OnlineRewardFindItemController::PREF_INFO_ITEM_FIND, "[", 15, false}),
    [](const testing::TestParamInfo<BadQuestCase>& info) { return std::string(info.param.name); });

TEST_F(FindItemQuest, ABadGiftCounterIsZero) {
    QXPlayerPrefs::SetInt(OnlineRewardFindItemController::PREF_INFO_ITEM_FIND_COUNT, -4);
    testing::internal::CaptureStderr();
    OnlineRewardFindItemController quest = Launch();
    EXPECT_NE(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(quest.countItemFind, 0);
}

TEST_F(FindItemQuest, NoLadderMeansNothingToClaim) {
    // Emptied before the launch, since loading reads the ladder. GetItemAll then gives 1, not 0.
    ladder.questFindItem.clear();
    OnlineRewardFindItemController quest = Launch();
    quest.Find1Item();
    EXPECT_FALSE(quest.NotiButtonDaily());
    EXPECT_EQ(quest.GetItemAll(), 1);
}

}  // namespace
