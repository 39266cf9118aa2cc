// Unix time, the countdown texts and the weighted random choice.

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "game/core/GameVocabulary.h"
#include "game/util/HelperTool.h"
#include "game/util/WeightedRandomBag.h"

namespace {

using namespace std::chrono;

// The parts are simply added up, so the result is exact to the millisecond and a negative span is
// made by negating the whole, as the last case of the countdown table does.
TimeSpan Span(int d, int h, int m, int s, int ms = 0) {
    return duration_cast<TimeSpan>(days(d) + hours(h) + minutes(m) + seconds(s) + milliseconds(ms));
}

TEST(HelperToolTime, UnixTimestampsRoundTripAndTruncateTowardZero) {
    // 2023-12-05 at midnight is 1701734400 and six hours add 21600; the 999 ms are dropped, not
    // rounded up.
    UtcDateTime moment = UtcDateTime(sys_days{2023y / 12 / 5}) + hours(6) + milliseconds(999);
    EXPECT_EQ(HelperTool::ToUnixTimestamp(moment), 1701734400 + 6 * 3600);
    // -1.5 s becomes -1. Rounding down would give -2, so this case tells the two apart.
    EXPECT_EQ(HelperTool::ToUnixTimestamp(UtcDateTime(milliseconds(-1500))), -1);
    EXPECT_EQ(HelperTool::ParseUnixTimestamp(1706659200), UtcDateTime(sys_days{2024y / 1 / 31}));
    EXPECT_EQ(HelperTool::ToUnixTimestamp(HelperTool::ParseUnixTimestamp(1709251200)), 1709251200);
}

// Seconds this large would overflow once converted to finer clock ticks, so parsing limits them
// first. Converting back shows the limits, which are not symmetrical about zero.
TEST(HelperToolTime, AbsurdTimestampsAreClampedNotOverflowed) {
    EXPECT_EQ(HelperTool::ToUnixTimestamp(HelperTool::ParseUnixTimestamp(INT64_MAX)), 253402300799);
    EXPECT_EQ(HelperTool::ToUnixTimestamp(HelperTool::ParseUnixTimestamp(INT64_MIN)), -62135596800);
}

// The two-part texts start at the largest unit in use: days and hours, then hours and minutes,
// then minutes and seconds. Smaller units are cut off, never rounded, so 12 days 23:59:59 reads
// 12d:23h. The three-part text never starts below hours and writes an absent hour as 00, while its
// other numbers are not padded. Zero is still a valid countdown, but one tick below it gives 00:00
// in every format.
TEST(HelperToolCountdown, Formats) {
    struct Case {
        TimeSpan span;
        const char* two;         // HMS_TWO check true
        const char* twoShort;    // HMS_TWO check false (and HMS_TWO_NEW check false)
        const char* twoNew;      // HMS_TWO_NEW check true
        const char* three;       // HMS_THREE_NEW check true
        const char* threeShort;  // HMS_THREE_NEW check false
    } cases[] = {
        {Span(1, 2, 3, 4), "Remaining: 1d:2h", "1:2", "1d:2h", "1d:2h:3m", "1:2:3"},
        {Span(12, 23, 59, 59), "Remaining: 12d:23h", "12:23", "12d:23h", "12d:23h:59m", "12:23:59"},
        {Span(1, 0, 0, 0), "Remaining: 1d:0h", "1:0", "1d:0h", "1d:0h:0m", "1:0:0"},
        {Span(0, 23, 59, 59, 999), "Remaining: 23h:59m", "23:59", "23h:59m", "23h:59m:59s", "23:59:59"},
        {Span(0, 1, 0, 5), "Remaining: 1h:0m", "1:0", "1h:0m", "1h:0m:5s", "1:0:5"},
        {Span(0, 0, 59, 59), "Remaining: 59m:59s", "59:59", "59m:59s", "00h:59m:59s", "00:59:59"},
        {Span(0, 0, 0, 59), "Remaining: 0m:59s", "0:59", "0m:59s", "00h:0m:59s", "00:0:59"},
        {Span(0, 0, 0, 0, 500), "Remaining: 0m:0s", "0:0", "0m:0s", "00h:0m:0s", "00:0:0"},
        {TimeSpan(0), "Remaining: 0m:0s", "0:0", "0m:0s", "00h:0m:0s", "00:0:0"},
        {TimeSpan(-1), "00:00", "00:00", "00:00", "00:00", "00:00"},
        {-Span(3, 0, 0, 0), "00:00", "00:00", "00:00", "00:00", "00:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.two);
        EXPECT_EQ(HelperTool::TimeEventToString_HMS_TWO(c.span, true), c.two);
        EXPECT_EQ(HelperTool::TimeEventToString_HMS_TWO(c.span, false), c.twoShort);
        EXPECT_EQ(HelperTool::TimeEventToString_HMS_TWO_NEW(c.span, true), c.twoNew);
        // Without the check, HMS_TWO_NEW gives the same text as HMS_TWO, so both share a column.
        EXPECT_EQ(HelperTool::TimeEventToString_HMS_TWO_NEW(c.span, false), c.twoShort);
        EXPECT_EQ(HelperTool::TimeEventToString_HMS_THREE_NEW(c.span, true), c.three);
        EXPECT_EQ(HelperTool::TimeEventToString_HMS_THREE_NEW(c.span, false), c.threeShort);
    }
}

// How often each reward comes out of `draws` draws with a fixed seed.
std::map<std::string, int> Draw(const std::vector<std::pair<std::string, float>>& weights, int draws) {
    // Seeding in each call makes the counts repeatable and independent of which tests ran earlier.
    engine::Random::Seed(1234);
    std::map<std::string, int> counts;
    for (int i = 0; i < draws; ++i) ++counts[HelperTool::GetRandomByPercent(weights)];
    return counts;
}

TEST(WeightedChoice, DrawsInProportionToTheWeights) {
    // The standard deviation of a share of one half over 20000 draws is about 0.0035, so a
    // tolerance of 0.02 leaves wide room for chance while still catching a wrong proportion.
    auto counts = Draw({{"key", 50}, {"glass", 25}, {"compass", 25}}, 20000);
    EXPECT_NEAR(counts["key"] / 20000.0, 0.50, 0.02);
    EXPECT_NEAR(counts["glass"] / 20000.0, 0.25, 0.02);
    EXPECT_NEAR(counts["compass"] / 20000.0, 0.25, 0.02);
    EXPECT_EQ(counts.count(""), 0u);
}

TEST(WeightedChoice, AZeroWeightIsNeverDrawn) {
    auto counts = Draw({{"key", 0}, {"glass", 25}, {"compass", 25}}, 5000);
    // `count` is used because indexing with [] would itself insert the key. The remaining weights
    // are 25 of 50, so glass now takes half the draws.
    EXPECT_EQ(counts.count("key"), 0u);
    EXPECT_NEAR(counts["glass"] / 5000.0, 0.5, 0.04);
}

TEST(WeightedChoice, WorksOverEnumerationsToo) {
    // The weightless entry comes first on purpose: a draw at the very bottom of the range must not
    // fall to it.
    std::vector<std::pair<EItemHint, float>> weights = {{EItemHint::Glass, 0}, {EItemHint::Direction, 1}};
    engine::Random::Seed(7);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(HelperTool::GetRandomByPercent(weights), EItemHint::Direction);
}

TEST(WeightedChoice, ASeededRunRepeats) {
    std::vector<std::pair<int, float>> weights = {{1, 1}, {2, 2}, {3, 3}};
    engine::Random::Seed(99);
    std::vector<int> first, second;
    for (int i = 0; i < 50; ++i) first.push_back(HelperTool::GetRandomByPercent(weights));
    // Seeding again restarts the sequence, so equal lists mean that a draw depends on nothing but
    // the generator and the weights.
    engine::Random::Seed(99);
    for (int i = 0; i < 50; ++i) second.push_back(HelperTool::GetRandomByPercent(weights));
    EXPECT_EQ(first, second);
}

TEST(WeightedRandomBag, KeepsEntriesInOrderWithTheirOwnWeights) {
    WeightedRandomBag<std::string> bag;
    bag.AddEntry("a", 2);
    bag.AddEntry("b", 3);
    ASSERT_EQ(bag.entries.size(), 2u);
    EXPECT_EQ(bag.entries[1].item, "b");
    // Despite its name, an entry's `accumulatedWeight` holds only its own weight, 3 here and not
    // the running sum 5. The sum is kept by the bag's member of the same name.
    EXPECT_EQ(bag.entries[1].accumulatedWeight, 3);
    EXPECT_EQ(bag.accumulatedWeight, 5);
}

// With a total weight of zero there is nothing to choose between, so the result is a
// value-initialised item. The entries are 5 and 6 so that a result of 0 cannot be mistaken for one
// of them.
TEST(WeightedRandomBag, AnEmptyOrWeightlessBagGivesTheDefault) {
    WeightedRandomBag<std::string> empty;
    EXPECT_EQ(empty.GetRandom(), "");
    WeightedRandomBag<int> zeros;
    zeros.AddEntry(5, 0);
    zeros.AddEntry(6, 0);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(zeros.GetRandom(), 0);
}

}  // namespace
