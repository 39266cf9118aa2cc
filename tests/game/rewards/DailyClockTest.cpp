// Every daily feature against the same table of clock paths: a clock run ahead by months and put
// right, one set back a day, two starts a day, midnight while the game runs, a clock wrong from
// the first start. Each start is a fresh run loading from the store; what a player sees is whether
// that start brought a fresh day (a login day, a fresh quest ladder, the next challenge day, a
// refilled free-key allowance).

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "RewardsFixture.h"
#include "engine/prefs/Prefs.h"
#include "game/core/DayClock.h"
#include "game/core/QXPlayerPrefs.h"
#include "game/modes/ControllerChallenge.h"
#include "game/rewards/DailyLoginRewardController.h"
#include "game/rewards/FreeKeyAllowance.h"
#include "game/rewards/OnlineRewardFindItemController.h"

using namespace rewards_test;

namespace {

// One start of the game at the fixture's clock: true when it began a fresh day for the feature.
using StartFn = std::function<bool(const DataDailyLoginReward& ladder)>;

struct Feature {
    const char* name;
    StartFn start;
};

bool LoginStart(const DataDailyLoginReward&) {
    const bool firstStart = !QXPlayerPrefs::HasKey(DailyLoginRewardController::PREF_INFO_DAILY_LOGIN);
    DailyLoginRewardController c;
    c.LoadData();
    c.SaveData();
    return firstStart || c.StartedNewDay();
}

bool QuestStart(const DataDailyLoginReward& ladder) {
    OnlineRewardFindItemController c;
    c.LoadData(&ladder);
    const bool fresh = c.CountToday() == 0;
    for (int i = 0; i < 12; ++i) c.Find1Item();  // a rung reached, so a fresh day is visible
    c.ClaimRewardIndex(0);
    c.SaveData();
    return fresh;
}

bool ChallengeStart(const DataDailyLoginReward&) {
    const int before = ControllerChallenge::GetCurrentDayMapChallenge();
    ControllerChallenge run;
    run.LoadData();
    ControllerChallenge::StartCounter();  // the player opens the page (day 1 at the first visit)
    return ControllerChallenge::GetCurrentDayMapChallenge() > before;
}

bool AllowanceStart(FreeKeyAllowance::Kind kind) {
    FreeKeyAllowance a(kind);
    a.LoadData();
    const bool fresh = a.countFreeAdsKey == a.FreshCount();
    a.ViewAdsKey();  // one offer used every start, so a refill shows
    return fresh;
}

const Feature kFeatures[] = {
    {"Login", LoginStart},
    {"Quest", QuestStart},
    {"Challenge", ChallengeStart},
    {"ShopFreeKeys", [](const DataDailyLoginReward&) { return AllowanceStart(FreeKeyAllowance::kShop); }},
    {"ChestFreeKeys", [](const DataDailyLoginReward&) { return AllowanceStart(FreeKeyAllowance::kChest); }},
};

struct Start {
    int64_t at;
    bool fresh;  // this start brings a fresh day
};

struct ClockPath {
    const char* name;
    std::vector<Start> starts;
};

const ClockPath kPaths[] = {
    {"TwoStartsADay", {{At(0, 1), true}, {At(0, 23, 59), false}, {At(1, 0, 1), true}}},
    // Ahead by three months once (that start counts, as a day would), put right the same real day:
    // nothing; the next real day pays again, and the days after it as usual.
    {"ForwardByMonthsThenBack",
     {{At(0), true}, {At(92), true}, {At(0, 18), false}, {At(1), true}, {At(1, 22), false}, {At(2), true}}},
    // Put right a few real days later: still one day to wait, no more.
    {"ForwardThenBackDaysLater", {{At(0), true}, {At(92), true}, {At(4), false}, {At(5), true}}},
    // Back by a day and forward again: no day is paid twice.
    {"BackByADay", {{At(0), true}, {At(-1), false}, {At(0, 20), false}, {At(1), true}}},
    // Back by a day and left there: the slow clock reaches the counted day after one real day
    // (nothing), and the next day pays.
    {"LeftADayBehind", {{At(0), true}, {At(-1), false}, {At(0, 10), false}, {At(1, 10), true}}},
    // Moved back and forth while behind: going further back never counts.
    {"BackThenFurtherBack",
     {{At(0), true}, {At(30), true}, {At(2), false}, {At(-10), false}, {At(-10, 22), false}}},
    // A clock wrong from the very first start, put right: a day later the player is paid.
    {"WrongFromTheFirstStart", {{At(60), true}, {At(0), false}, {At(0, 23), false}, {At(1), true}}},
};

class DailyClockPaths : public RewardsFixture,
                        public testing::WithParamInterface<std::tuple<Feature, ClockPath>> {};

TEST_P(DailyClockPaths, AFreshDayOnlyWhenTheClockHasMovedOnADay) {
    const auto& [feature, path] = GetParam();
    std::vector<bool> seen, expected;
    for (const Start& s : path.starts) {
        nowSeconds = s.at;
        seen.push_back(feature.start(ladder));
        expected.push_back(s.fresh);
    }
    EXPECT_EQ(seen, expected);
}

INSTANTIATE_TEST_SUITE_P(Table, DailyClockPaths,
                         testing::Combine(testing::ValuesIn(kFeatures), testing::ValuesIn(kPaths)),
                         [](const testing::TestParamInfo<std::tuple<Feature, ClockPath>>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

// Midnight while the game runs: the run keeps its day (each feature looks at starts only); the
// next start counts one day, and a second start that day none.
TEST_F(RewardsFixture, MidnightWhileRunningCountsOneDayAtTheNextStart) {
    for (const Feature& feature : kFeatures) {
        SCOPED_TRACE(feature.name);
        engine::Prefs::DeleteAll();
        nowSeconds = At(0, 23, 50);
        EXPECT_TRUE(feature.start(ladder));
        nowSeconds = At(1, 0, 20);  // the same run, past midnight: nothing asks again
        nowSeconds = At(1, 0, 30);
        EXPECT_TRUE(feature.start(ladder));
        nowSeconds = At(1, 9);
        EXPECT_FALSE(feature.start(ladder));
    }
}

// Counters a modder set at the top of the int range stay there on the next count.
TEST_F(RewardsFixture, CraftedCountersAtIntMaxDoNotWrap) {
    QXPlayerPrefs::SetInt(DailyLoginRewardController::PREF_LOGIN_DAY, INT32_MAX);
    QXPlayerPrefs::SetString(DailyLoginRewardController::PREF_INFO_DAILY_LOGIN,
                             R"({"RealLoginDay":2147483647,"CurrentNextDay":1798070400})");
    QXPlayerPrefs::SetString(OnlineRewardFindItemController::PREF_INFO_ITEM_FIND_CURRENT_DAY,
                             R"({"CountItemFind":2147483647,"CurrentNextDay":1798156800})");
    QXPlayerPrefs::SetInt(OnlineRewardFindItemController::PREF_INFO_ITEM_FIND_COUNT, INT32_MAX);
    nowSeconds = At(0);
    DailyLoginRewardController login;
    login.LoadData();
    EXPECT_EQ(login.RealityLoginDay, INT32_MAX);
    EXPECT_EQ(login.RealLoginDay(), 1) << "a new cycle";
    OnlineRewardFindItemController quest;
    quest.LoadData(&ladder);
    quest.remoteConfigGift = {true, 7, 0, 100};
    quest.Find1Item();
    quest.FindItemCountToGift(0, 0, 0);
    EXPECT_EQ(quest.CountToday(), INT32_MAX);
    EXPECT_GE(quest.countItemFind, 0);
}

TEST(DayClockRule, TheRuleItself) {
    struct Case {
        int64_t today, last;
        std::optional<int64_t> since;
        bool fresh;
        std::optional<int64_t> sinceAfter;
    };
    const Case cases[] = {
        {5, 4, std::nullopt, true, std::nullopt},  // a later day
        {9, 4, 2, true, std::nullopt},             // a later day clears a stale mark
        {4, 4, 2, false, std::nullopt},            // the same day: no longer behind
        {2, 40, std::nullopt, false, 2},           // behind: the mark is set
        {2, 40, 2, false, 2},                      // still the same day behind
        {3, 40, 2, true, std::nullopt},            // a day on from where it came back
        {1, 40, 2, false, 1},                      // further back: the earliest day is kept
        {-3, 0, std::nullopt, false, -3},          // before 1970
    };
    for (const Case& c : cases) {
        std::optional<int64_t> since = c.since;
        EXPECT_EQ(dayclock::NewDay(c.today, c.last, since), c.fresh) << c.today << " vs " << c.last;
        EXPECT_EQ(since, c.sinceAfter) << c.today << " vs " << c.last;
    }
    EXPECT_EQ(dayclock::UtcDay(-1), -1);
    EXPECT_EQ(dayclock::UtcDayOfSeconds(86399), 0);
    EXPECT_EQ(dayclock::UtcDayOfSeconds(-86400), -1);
}

}  // namespace
