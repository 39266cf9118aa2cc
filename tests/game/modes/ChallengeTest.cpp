// The daily challenge's calendar and milestones over the real preference store: the day counter
// across starts on changing (and jumping) UTC days, what each day tile shows, and milestones that
// pay once whatever the clock does.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "game/core/QXPlayerPrefs.h"
#include "game/hints/HintItemController.h"
#include "game/hints/KeyItemController.h"
#include "game/modes/ChestPackTable.h"
#include "game/modes/ControllerChallenge.h"
#include "support/GameTest.h"
#include "support/TempDir.h"

namespace {

using S = StateItemMapChallenge;
using C = ControllerChallenge;

constexpr int64_t kDay = 86'400'000;
constexpr int64_t kChristmas = 1798156800000;  // 2026-12-25 00:00 UTC

class Challenge : public testutil::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        Reopen();
    }
    void TearDown() override {
        engine::Time::SetUtcClock({});
        GameTest::TearDown();
    }
    // As a restart does: the store closed and opened again.
    void Reopen() {
        engine::Prefs::Close();
        ASSERT_TRUE(engine::Prefs::Open(temp.str() + "/prefs.db"));
    }
    // A start of the game at `utcMs`: a new run, so a new controller.
    static void StartAt(int64_t utcMs) {
        engine::Time::SetUtcClock([utcMs] { return utcMs; });
        ControllerChallenge run;
        run.LoadData();
    }
    static std::vector<S> Tiles(int count) {
        std::vector<S> out;
        const int current = C::GetCurrentDayMapChallenge();
        for (int day = 1; day <= count; ++day) out.push_back(C::TileState(day, current));
        return out;
    }
    testutil::TempDir temp{"challenge_test"};
};

TEST_F(Challenge, FirstVisitStartsTheCounterWithDayOneOpen) {
    EXPECT_EQ(C::GetCurrentDayMapChallenge(), 0);
    EXPECT_EQ(C::StartCounter(), 1);
    EXPECT_EQ(QXPlayerPrefs::GetInt("day_map_challenge"), 1);
    EXPECT_EQ(Tiles(4), (std::vector<S>{S::ACTIVE, S::LOCK, S::LOCK, S::LOCK}));
    EXPECT_FLOAT_EQ(C::ProgressFraction(1), 1.0f / 9);
    EXPECT_FLOAT_EQ(C::ProgressFraction(12), 1.0f);

    // Started once, the day asks for a video from then on.
    C::SetPlayLevelFirst(1, true);
    EXPECT_EQ(QXPlayerPrefs::GetInt("1st_play_map_challenge_1"), 1);
    EXPECT_EQ(Tiles(2), (std::vector<S>{S::VIDEO, S::LOCK}));

    // A broken counter starts again at 1 rather than hiding every tile.
    C::SetCurrentDayMapChallenge(-4);
    EXPECT_EQ(C::StartCounter(), 1);
}

TEST_F(Challenge, TilesOnALaterDay) {
    C::SetCurrentDayMapChallenge(3);
    C::SetDoneMapChallenge(0, true);  // day 1 won
    EXPECT_EQ(QXPlayerPrefs::GetInt("map_challenge_0"), 1);
    EXPECT_EQ(Tiles(5), (std::vector<S>{S::COMPLETE, S::VIDEO, S::ACTIVE, S::LOCK, S::LOCK}));
    // A missed day won late is complete all the same; the current day won is too.
    C::SetDoneMapChallenge(1, true);
    C::SetDoneMapChallenge(2, true);
    EXPECT_EQ(Tiles(4), (std::vector<S>{S::COMPLETE, S::COMPLETE, S::COMPLETE, S::LOCK}));
}

// Each row is one start of the game: where the clock stands and the counter after it.
struct StartCase {
    const char* what;
    int64_t utcMs;
    int day;
};

TEST_F(Challenge, CounterAcrossStartsAndClockJumps) {
    const StartCase starts[] = {
        {"first start ever, before the page was seen", kChristmas + 10 * 3600'000, 0},
        {"the next day, page still never seen", kChristmas + kDay, 0},
    };
    for (const StartCase& c : starts) {
        SCOPED_TRACE(c.what);
        StartAt(c.utcMs);
        EXPECT_EQ(C::GetCurrentDayMapChallenge(), c.day);
    }
    C::StartCounter();  // the page opens: day 1
    const StartCase later[] = {
        {"same UTC day, an hour later", kChristmas + kDay + 3600'000, 1},
        {"a minute past midnight", kChristmas + 2 * kDay + 60'000, 2},
        {"again that day", kChristmas + 2 * kDay + 20 * 3600'000, 2},
        {"five days without play", kChristmas + 7 * kDay, 3},
        {"clock put back ten days", kChristmas - 3 * kDay, 3},
        {"clock right again", kChristmas + 7 * kDay + 3600'000, 3},
        {"clock forward three days", kChristmas + 10 * kDay, 4},
        {"clock right again, the furthest day not yet reached", kChristmas + 8 * kDay, 4},
        {"the true date passes the furthest day", kChristmas + 11 * kDay, 5},
        {"before 1970: ignored, nothing breaks", -5 * kDay, 5},
    };
    for (const StartCase& c : later) {
        SCOPED_TRACE(c.what);
        Reopen();
        StartAt(c.utcMs);
        EXPECT_EQ(C::GetCurrentDayMapChallenge(), c.day);
    }
}

TEST_F(Challenge, OneRunCountsOneNewDayAtMost) {
    C::StartCounter();
    engine::Time::SetUtcClock([] { return kChristmas; });
    ControllerChallenge run;
    run.LoadData();
    engine::Time::SetUtcClock([] { return kChristmas + 3 * kDay; });
    run.LoadData();  // the same run going on past midnight: counted at the next start
    EXPECT_EQ(C::GetCurrentDayMapChallenge(), 1);
    StartAt(kChristmas + 3 * kDay);
    EXPECT_EQ(C::GetCurrentDayMapChallenge(), 2);
}

TEST_F(Challenge, MilestonesFollowTheDayCountAndPayOnce) {
    const std::vector<PackageReward> packs = {{1, 2, 3, 4}};
    HintItemController hints;
    hints.LoadData();
    KeyItemController keys;
    keys.LoadData();
    const int glass = hints.GetQuantityHint(EItemHint::Glass),
              compass = hints.GetQuantityHint(EItemHint::Direction), key = keys.QuantityKey(),
              gem = keys.QuantityGem();
    const QuestChallenge fifth{7, 5};

    C::SetCurrentDayMapChallenge(4);
    EXPECT_FALSE(C::CanClaim(fifth));
    EXPECT_FALSE(C::ClaimQuest(fifth, true, packs, &hints, &keys));
    C::SetCurrentDayMapChallenge(5);  // no map won at all: days count, not wins
    ASSERT_TRUE(C::CanClaim(fifth));
    auto paid = C::ClaimQuest(fifth, true, packs, &hints, &keys);
    ASSERT_TRUE(paid);
    EXPECT_EQ(paid->QuantityKey, 3);
    EXPECT_EQ(hints.GetQuantityHint(EItemHint::Glass), glass + 1);
    EXPECT_EQ(hints.GetQuantityHint(EItemHint::Direction), compass + 2);
    EXPECT_EQ(keys.QuantityKey(), key + 3);
    EXPECT_EQ(keys.QuantityGem(), gem) << "gems are shown, not added";
    EXPECT_EQ(QXPlayerPrefs::GetInt("claimed_challenge_quest_7"), 1);
    {
        // The items were written with the mark: a kill now (no pause to save) keeps both.
        HintItemController hintsOnDisk;
        hintsOnDisk.LoadData();
        KeyItemController keysOnDisk;
        keysOnDisk.LoadData();
        EXPECT_EQ(hintsOnDisk.GetQuantityHint(EItemHint::Direction), compass + 2);
        EXPECT_EQ(keysOnDisk.QuantityKey(), key + 3);
    }

    // A second claim, after a restart, or a counter that went on: nothing more.
    Reopen();
    C::SetCurrentDayMapChallenge(30);
    EXPECT_FALSE(C::CanClaim(fifth));
    EXPECT_FALSE(C::ClaimQuest(fifth, true, packs, &hints, &keys));
    EXPECT_EQ(keys.QuantityKey(), key + 3);

    // Claimed with no lobby to show it in: marked, not paid.
    const QuestChallenge ninth{8, 9};
    EXPECT_FALSE(C::ClaimQuest(ninth, false, packs, &hints, &keys));
    EXPECT_TRUE(C::IsClaimedQuestIndex(8));
    EXPECT_EQ(keys.QuantityKey(), key + 3);
}

TEST_F(Challenge, TheLayoutsMilestonesLieOnTheBar) {
    int last = 0;
    for (const QuestChallenge& q : C::Quests()) {
        EXPECT_GT(q.quantityDay, last);
        EXPECT_LE(q.quantityDay, C::kDaysFullBar);
        last = q.quantityDay;
    }
    EXPECT_FALSE(ChestPackTable::Load().PackOpenChestLowRate.empty()) << "the shipped table they draw from";
}

}  // namespace
