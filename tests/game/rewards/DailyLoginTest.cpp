// The login calendar across launches: day changes, clock jumps, claims, and bad stored records.

#include <algorithm>
#include <vector>

#include "RewardsFixture.h"
#include "game/core/QXPlayerPrefs.h"
#include "game/levels/TutorialManager.h"
#include "game/rewards/DailyLoginRewardController.h"

using namespace rewards_test;

namespace {

// Gathers the days that are reached (isLogin) but not yet paid (isClaim), as indexes from 0. The
// list order is kept, and the tests compare whole vectors, so days listed out of order would fail
// too.
std::vector<int> Claimable(const DailyLoginRewardController& c) {
    std::vector<int> days;
    for (const RewardClaim& claim : c.lstRewardClaim)
        if (claim.isLogin && !claim.isClaim) days.push_back(claim.indexDay);
    return days;
}

// One start of the game. A launch with no claims can be written as just {At(1)}.
struct Launch {
    int64_t at;
    int claims = 0;  // presses of the claim button after this launch
};

// A row of the table: the launches to play, then the state expected after the last one. cycleDay
// counts from 1 and starts again after seven days, claimable holds indexes from 0, and totalDays
// keeps growing: eight daily launches give cycle day 1 but a total of 8.
struct LoginCase {
    const char* name;
    std::vector<Launch> launches;
    int cycleDay;
    std::vector<int> claimable;
    int totalDays;
};

class LoginAcrossDays : public RewardsFixture, public testing::WithParamInterface<LoginCase> {};

// Plays the launches in order on one store. What one launch leaves to the next passes only through
// that store, because each gets its own controller.
TEST_P(LoginAcrossDays, EachLaunchCountsAtMostOneNewDay) {
    const LoginCase& c = GetParam();
    DailyLoginRewardController last;
    for (const Launch& launch : c.launches) {
        // The clock has to be set before LoadData, which is where a new day is counted.
        nowSeconds = launch.at;
        DailyLoginRewardController controller;
        controller.LoadData();
        // The first claimable day is asked for again at each press, so several presses would pay
        // the oldest days in turn. A row that asks for more claims than there are open days stops
        // the test here.
        for (int i = 0; i < launch.claims; ++i)
            ASSERT_TRUE(controller.ClaimRewardDay(controller.FirstClaimableDay()));
        controller.SaveData();  // the app goes to the background
        // The controller ends with the loop body, so its state is copied out for the checks below.
        last = controller;
    }
    EXPECT_EQ(last.RealLoginDay(), c.cycleDay);
    EXPECT_EQ(Claimable(last), c.claimable);
    EXPECT_EQ(last.RealityLoginDay, c.totalDays);
    // The list holds seven entries in every row, also after a new cycle has begun.
    EXPECT_EQ(last.lstRewardClaim.size(), 7u);
}

// In ClaimedDaysStayClaimed the launch on day 0 claims index 0, day 1 claims nothing, and day 2
// claims the oldest open index, 1, which leaves {2}. In EighthDayStartsANewCycle the unclaimed
// indexes 1 to 6 of the old cycle are dropped, and index 0 can be claimed again although it was
// paid in the first cycle.
INSTANTIATE_TEST_SUITE_P(
    Table, LoginAcrossDays,
    testing::Values(
        LoginCase{"FirstStart", {{At(0)}}, 1, {0}, 1},
        LoginCase{"TwiceTheSameDay", {{At(0, 0, 1)}, {At(0, 23, 59)}}, 1, {0}, 1},
        LoginCase{"JustAfterMidnight", {{At(0, 23, 59)}, {At(1, 0, 1)}}, 2, {0, 1}, 2},
        LoginCase{"AtMidnightExactly", {{At(0)}, {At(1, 0, 0)}}, 2, {0, 1}, 2},
        LoginCase{"ThreeDaysUnclaimed", {{At(0)}, {At(1)}, {At(2)}, {At(3)}}, 4, {0, 1, 2, 3}, 4},
        LoginCase{"ClaimedDaysStayClaimed", {{At(0), 1}, {At(1)}, {At(2), 1}}, 3, {2}, 3},
        LoginCase{"AWeekAwayIsOneDay", {{At(0)}, {At(7)}}, 2, {0, 1}, 2},
        LoginCase{"EighthDayStartsANewCycle",
                  {{At(0), 1}, {At(1)}, {At(2)}, {At(3)}, {At(4)}, {At(5)}, {At(6)}, {At(7)}},
                  1,
                  {0},
                  8},
        LoginCase{"ClockMovedBackPaysNothing", {{At(0)}, {At(1)}, {At(-3)}, {At(1, 20)}}, 2, {0, 1}, 2},
        // Forward to day 5 counts one day; back to the real day 0 counts none (day 5 is already
        // counted); once the clock has moved on a day from there (day 1), a day counts again.
        LoginCase{"ClockForwardThenBack", {{At(0)}, {At(5)}, {At(0, 12)}, {At(1)}}, 3, {0, 1, 2}, 3},
        LoginCase{"ClockForwardThenBackThenOn", {{At(0)}, {At(5)}, {At(1)}, {At(6)}}, 3, {0, 1, 2}, 3},
        LoginCase{"ClaimEveryDay", {{At(0), 1}, {At(1), 1}, {At(2), 1}}, 3, {}, 3}),
    [](const testing::TestParamInfo<LoginCase>& info) { return std::string(info.param.name); });

class DailyLogin : public RewardsFixture {};

// Three launches on days 0, 1 and 2 reach indexes 0 to 2. The controller under test then loads on
// day 2 again, which adds no day, so index 3 is still out of reach.
TEST_F(DailyLogin, ClaimsOneDayPerPressOldestFirstAndOnlyReachedDays) {
    for (int day = 0; day < 3; ++day) {
        nowSeconds = At(day);
        DailyLoginRewardController c;
        c.LoadData();
        c.SaveData();
    }
    DailyLoginRewardController c;
    c.LoadData();
    EXPECT_FALSE(c.ClaimRewardDay(3)) << "day 4 is not reached";
    // -1 and 7 lie just outside the valid indexes 0 to 6; they must be refused without touching
    // the list.
    EXPECT_FALSE(c.ClaimRewardDay(-1));
    EXPECT_FALSE(c.ClaimRewardDay(7));
    EXPECT_EQ(c.FirstClaimableDay(), 0);
    EXPECT_TRUE(c.ClaimRewardDay(0));
    EXPECT_FALSE(c.ClaimRewardDay(0)) << "a day pays once";
    EXPECT_EQ(c.FirstClaimableDay(), 1);

    // The claim was written at once: a launch after a kill (no pause save) still has it.
    DailyLoginRewardController relaunch;
    relaunch.LoadData();
    EXPECT_EQ(Claimable(relaunch), (std::vector<int>{1, 2}));
}

// The dot needs only an open day, while the popup also needs the tutorial to be done. Claiming the
// single reached day turns both off.
TEST_F(DailyLogin, PopupWaitsForTheTutorialButTheDotDoesNot) {
    TutorialManager tutorial;
    DailyLoginRewardController c;
    c.tutorial = &tutorial;
    c.LoadData();
    EXPECT_TRUE(c.NotiButtonDaily());
    EXPECT_FALSE(c.CanShowPopupDaily());
    // Changed after LoadData on purpose: the controller must look at the tutorial when it is
    // asked, not keep an answer from loading.
    tutorial.IsDoneAllTut = true;
    EXPECT_TRUE(c.CanShowPopupDaily());
    c.ClaimRewardDay(0);
    EXPECT_FALSE(c.NotiButtonDaily());
    EXPECT_FALSE(c.CanShowPopupDaily());
}

// The second and third controllers load at the same time on day 1, with no SaveData between them.
// If the total were stored without the record of its day, the third load would count that day
// again and give 3.
TEST_F(DailyLogin, TheNewDayIsWrittenAtOnce) {
    DailyLoginRewardController first;
    first.LoadData();
    first.SaveData();
    nowSeconds = At(1);
    DailyLoginRewardController killed;  // killed before any pause: nothing saved by hand
    killed.LoadData();
    DailyLoginRewardController again;
    again.LoadData();
    EXPECT_EQ(again.RealLoginDay(), 2);
    EXPECT_EQ(again.RealityLoginDay, 2) << "the same day is not counted twice";
}

// One stored value to spoil: the text put under key, and the cycle day and open days expected from
// the next load.
struct BadRecordCase {
    const char* name;
    const char* key;
    const char* stored;
    int cycleDay;
    std::vector<int> claimable;
};

class BadLoginRecords : public RewardsFixture, public testing::WithParamInterface<BadRecordCase> {};

// Only one key is overwritten after the good history, so the other records stay valid. The clock
// stays on day 1, where an unspoiled store would give cycle day 2 with index 1 open.
TEST_P(BadLoginRecords, GiveTheDefaultWithOneLine) {
    const BadRecordCase& c = GetParam();
    // A good history first: day 2 of a cycle, day 1 claimed.
    {
        DailyLoginRewardController a;
        a.LoadData();
        a.ClaimRewardDay(0);
        nowSeconds = At(1);
        DailyLoginRewardController b;
        b.LoadData();
        b.SaveData();
    }
    QXPlayerPrefs::SetString(c.key, c.stored);
    // Capturing starts after the history is built, so the count below covers this one load:
    // exactly one line, neither silence nor a line per bad entry.
    testing::internal::CaptureStderr();
    DailyLoginRewardController loaded;
    loaded.LoadData();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(loaded.RealLoginDay(), c.cycleDay);
    EXPECT_EQ(Claimable(loaded), c.claimable);
    // Must stop the test on a wrong size, since the loop below indexes seven entries. Each entry
    // has to sit at the position of its own day.
    ASSERT_EQ(loaded.lstRewardClaim.size(), 7u);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(loaded.lstRewardClaim[static_cast<size_t>(i)].indexDay, i);
}

// A cycle day outside 1 to 7 starts the cycle over, so index 0 is open again despite the earlier
// claim. With text that is not JSON the cycle day also falls to 1, but the claims under the other
// key still count, hence {1}. In ClaimsWithStrangeDays the repeated 0 does not reopen the paid
// day, 9 and -1 are dropped, and index 1, absent from the text, comes back as reached and
// unclaimed.
INSTANTIATE_TEST_SUITE_P(
    Table, BadLoginRecords,
    testing::Values(BadRecordCase{"CycleDayBelowOne",
                                  DailyLoginRewardController::PREF_INFO_DAILY_LOGIN,
                                  R"({"RealLoginDay":-3,"CurrentNextDay":1798243200})",
                                  1,
                                  {0}},
                    BadRecordCase{"CycleDayPastSeven",
                                  DailyLoginRewardController::PREF_INFO_DAILY_LOGIN,
                                  R"({"RealLoginDay":40,"CurrentNextDay":1798243200})",
                                  1,
                                  {0}},
                    BadRecordCase{"NextDayNotAMidnight",
                                  DailyLoginRewardController::PREF_INFO_DAILY_LOGIN,
                                  R"({"RealLoginDay":2,"CurrentNextDay":1798243201})",
                                  2,
                                  {1}},
                    BadRecordCase{"NotJson", DailyLoginRewardController::PREF_INFO_DAILY_LOGIN, "{{", 1, {1}},
                    BadRecordCase{"ClaimsTooFew",
                                  DailyLoginRewardController::PREF_INFO_DAILY_REWARD,
                                  R"([{"indexDay":0,"isLogin":true,"isClaim":true}])",
                                  2,
                                  {1}},
                    BadRecordCase{
                        "ClaimsWithStrangeDays",
                        DailyLoginRewardController::PREF_INFO_DAILY_REWARD,
                        R"([{"indexDay":0,"isLogin":true,"isClaim":true},{"indexDay":0,"isClaim":false},
                          {"indexDay":9},{"indexDay":-1},{"indexDay":2},{"indexDay":3},{"indexDay":4},
                          {"indexDay":5},{"indexDay":6}])",
                        2,
                        {1}}),
    [](const testing::TestParamInfo<BadRecordCase>& info) { return std::string(info.param.name); });

// The total ends at 0, not at the 1 of a normal first start, so this launch is not added to the
// replaced count. The message is checked only for the words "day count", which leaves the rest of
// its wording free.
TEST_F(DailyLogin, ABadDayCountIsZero) {
    QXPlayerPrefs::SetInt(DailyLoginRewardController::PREF_LOGIN_DAY, -5);
    testing::internal::CaptureStderr();
    DailyLoginRewardController c;
    c.LoadData();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("day count"), std::string::npos) << err;
    EXPECT_EQ(c.RealityLoginDay, 0);
}

}  // namespace
