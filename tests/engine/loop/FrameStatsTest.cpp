// The run's figures: percentiles over known samples, the start-up marks, the JSON the program
// writes, and the loop feeding them. Frame times are given, never measured.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/loop/Engine.h"
#include "engine/loop/FrameStats.h"

using engine::FrameStats;
using namespace std::chrono_literals;

namespace {

// Builds frame times relative to the process start, the zero point of the first-frame marks.
// AfterStart(300ms) must therefore come out as 300 in the figures, whatever the machine's speed.
FrameStats::Clock::time_point AfterStart(std::chrono::milliseconds ms) {
    return FrameStats::processStart() + ms;
}

// Both ends are included: Range(1, 20) holds 20 values, which the rank examples below depend on.
std::vector<float> Range(int from, int to) {
    std::vector<float> v;
    for (int i = from; i <= to; ++i) v.push_back(static_cast<float>(i));
    return v;
}

}  // namespace

TEST(FrameStatsTest, SummaryOfKnownSamples) {
    // The expected figures for one list of samples; the name labels a failing row through
    // SCOPED_TRACE.
    struct Case {
        const char* what;
        std::vector<float> samples;
        double median, p95, max;
    };
    // The samples come in any order, so Summarize has to rank them itself. Small counts round up
    // to the last rank: for 3 samples ceil(2.85) = 3, so p95 equals the maximum. With 99 samples
    // of 2 and one of 40, rank 95 is still 2. No samples gives zeros, not a division by zero.
    const Case cases[] = {
        {"no samples", {}, 0, 0, 0},
        {"one sample", {4.5f}, 4.5, 4.5, 4.5},
        {"odd count, unsorted", {9, 1, 5}, 5, 9, 9},
        {"even count: the middle two averaged", {4, 1, 3, 2}, 2.5, 4, 4},
        // Nearest rank: ceil(0.95 n). 20 samples -> the 19th; 21 -> the 20th; 100 -> the 95th.
        {"1..20", Range(1, 20), 10.5, 19, 20},
        {"1..21", Range(1, 21), 11, 20, 21},
        {"1..100 reversed",
         [] {
             auto v = Range(1, 100);
             std::reverse(v.begin(), v.end());
             return v;
         }(),
         50.5, 95, 100},
        // One stall among steady frames shows in the maximum only.
        {"steady with one stall",
         [] {
             std::vector<float> v(99, 2.0f);
             v.push_back(40);
             return v;
         }(),
         2, 2, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrameStats::Summary s = FrameStats::Summarize(c.samples);
        EXPECT_DOUBLE_EQ(s.median, c.median);
        EXPECT_DOUBLE_EQ(s.p95, c.p95);
        EXPECT_DOUBLE_EQ(s.max, c.max);
    }
}

TEST(FrameStatsTest, FramesSumTheirPartsAndStampTheStartOnce) {
    FrameStats stats;
    // Without Enable the per-frame samples are dropped and the summaries at the end would all be
    // zero.
    stats.Enable();
    stats.AddFrame(1, 2, 0.5f, AfterStart(300ms));
    stats.AddFrame(3, 1, 0.5f, AfterStart(310ms));
    // The loading screen's frames do not count as the first that takes input.
    EXPECT_FALSE(stats.firstInputFrameMs());
    // The mark itself takes no time stamp; the next frame added does, so the figure becomes 900
    // and not 310.
    stats.MarkInputReady();
    stats.AddFrame(2, 2, 2, AfterStart(900ms));
    stats.MarkInputReady();  // a later scene changes nothing
    stats.AddFrame(2, 2, 2, AfterStart(1500ms));

    // All four frames count, those before the input mark included.
    EXPECT_EQ(stats.frames(), 4);
    // The first stamp is kept: later frames at 310, 900 and 1500 do not move it.
    EXPECT_NEAR(*stats.firstFrameMs(), 300, 1e-6);
    EXPECT_NEAR(*stats.firstInputFrameMs(), 900, 1e-6);
    // Totals 3.5, 4.5, 6, 6.
    EXPECT_DOUBLE_EQ(stats.total().median, 5.25);
    // Each part is summarised on its own: logic is 1, 3, 2, 2 with maximum 3, and present is 0.5,
    // 0.5, 2, 2 with median (0.5 + 2) / 2 = 1.25.
    EXPECT_DOUBLE_EQ(stats.total().max, 6);
    EXPECT_DOUBLE_EQ(stats.logic().max, 3);
    EXPECT_DOUBLE_EQ(stats.present().median, 1.25);
}

TEST(FrameStatsTest, EachSceneVisitSummarisesItsOwnFrames) {
    FrameStats stats;
    stats.Enable();
    stats.EnterScene("Loading");
    // Both frames belong to the first visit; their totals of 20 and 30 give the median 25 checked
    // below.
    for (float ms : {20.0f, 30.0f}) stats.AddFrame(ms, 0, 0, AfterStart(10ms));
    stats.EnterScene("Level");
    stats.AddFrame(1, 1, 0, AfterStart(20ms));
    // Entering the scene that is already current must not split the visit, or there would be four
    // visits and the second would hold one frame.
    stats.EnterScene("Level");  // still the same visit
    stats.AddFrame(2, 2, 0, AfterStart(30ms));
    stats.EnterScene("Loading");  // back again: a visit of its own
    stats.AddFrame(50, 0, 0, AfterStart(40ms));

    const auto& visits = stats.sceneVisits();
    // The accesses by index below need all three visits, so a wrong count ends the test here.
    ASSERT_EQ(visits.size(), 3u);
    EXPECT_EQ(visits[1].name, "Level");
    EXPECT_DOUBLE_EQ(stats.total(visits[0]).median, 25);
    // The second visit has totals 1 + 1 = 2 and 2 + 2 = 4. The 50 of the later Loading visit must
    // not leak into it.
    EXPECT_DOUBLE_EQ(stats.total(visits[1]).max, 4);
    EXPECT_DOUBLE_EQ(stats.total(visits[2]).max, 50);

    const nlohmann::json j = nlohmann::json::parse(stats.ToJson());
    ASSERT_EQ(j["scenes"].size(), 3u);
    EXPECT_EQ(j["scenes"][1]["name"], "Level");
    EXPECT_EQ(j["scenes"][1]["frames"], 2);
    // Draw times of 1 and 2 in that visit average to 1.5.
    EXPECT_DOUBLE_EQ(j["scenes"][1]["frame_work_ms"]["draw"]["median"].get<double>(), 1.5);
}

// A level's play apart from the loading screen over its start: the section holds the frames from
// its start to the next scene, and the scene's own visit only those before it.
TEST(FrameStatsTest, ASectionSplitsAVisitUntilTheSceneChanges) {
    FrameStats stats;
    stats.Enable();
    stats.EnterScene("Level");
    stats.AddFrame(30, 0, 0, AfterStart(10ms));  // under the loading screen
    stats.BeginSection("Play");
    for (float ms : {1.0f, 3.0f}) {
        stats.EnterScene("Level");  // the loop names the scene every frame: still the section
        stats.AddFrame(ms, 0, 0, AfterStart(20ms));
    }
    stats.EnterScene("Lobby");
    stats.AddFrame(7, 0, 0, AfterStart(30ms));

    const auto& visits = stats.sceneVisits();
    ASSERT_EQ(visits.size(), 3u);
    EXPECT_EQ(visits[0].name, "Level");
    EXPECT_EQ(visits[1].name, "Play");
    EXPECT_EQ(visits[2].name, "Lobby");
    EXPECT_DOUBLE_EQ(stats.total(visits[0]).max, 30);
    EXPECT_DOUBLE_EQ(stats.total(visits[1]).median, 2);
    EXPECT_DOUBLE_EQ(stats.total(visits[1]).max, 3);
    EXPECT_DOUBLE_EQ(stats.total(visits[2]).max, 7);
}

TEST(FrameStatsTest, DisabledItCountsFramesButKeepsNoSamples) {
    FrameStats stats;
    // Stats are off until Enable is called. The frame count and the first-frame stamp are kept all
    // the same; only the samples behind the summaries are left out.
    for (int i = 0; i < 5; ++i) stats.AddFrame(10, 10, 10, AfterStart(100ms));
    EXPECT_EQ(stats.frames(), 5);
    EXPECT_TRUE(stats.firstFrameMs());
    EXPECT_DOUBLE_EQ(stats.total().max, 0);
}

TEST(FrameStatsTest, JsonHoldsEveryFigure) {
    FrameStats stats;
    stats.Enable();
    stats.AddFrame(1, 2, 3, AfterStart(250ms));
    // Loads are listed in the order they were added, which the checks by index rely on.
    stats.AddLevelLoad("MODE_ENDLESS", 0, 61.5);
    stats.AddLevelLoad("MAIN", 5, 20);

    const nlohmann::json j = nlohmann::json::parse(stats.ToJson());
    EXPECT_EQ(j["frames"], 1);
    EXPECT_NEAR(j["first_frame_ms"].get<double>(), 250, 1e-6);
    EXPECT_TRUE(j["first_input_frame_ms"].is_null());  // no scene took input
    for (const char* part : {"logic", "draw", "present", "total"})
        for (const char* figure : {"median", "p95", "max"})
            EXPECT_TRUE(j["frame_work_ms"][part][figure].is_number()) << part << "." << figure;
    // The total is the sum of the parts, 1 + 2 + 3 = 6.
    EXPECT_DOUBLE_EQ(j["frame_work_ms"]["total"]["max"].get<double>(), 6);
    ASSERT_EQ(j["level_loads"].size(), 2u);
    EXPECT_EQ(j["level_loads"][0]["mode"], "MODE_ENDLESS");
    EXPECT_EQ(j["level_loads"][0]["index"], 0);
    EXPECT_DOUBLE_EQ(j["level_loads"][0]["ms"].get<double>(), 61.5);
    EXPECT_EQ(j["level_loads"][1]["index"], 5);
    // This process holds at least some memory, and far less than a terabyte.
    ASSERT_TRUE(j["peak_rss_mb"].is_number());
    EXPECT_GT(j["peak_rss_mb"].get<double>(), 1);
    EXPECT_LT(j["peak_rss_mb"].get<double>(), 1e6);
}

TEST(FrameStatsTest, WriteFailsCleanlyWhereNoFileCanBe) {
    FrameStats stats;
    const auto dir = std::filesystem::temp_directory_path();
    // The parent folder does not exist, and WriteJson is expected to report failure instead of
    // creating it.
    EXPECT_FALSE(stats.WriteJson((dir / "no-such-folder-for-stats" / "stats.json").string()));
    EXPECT_FALSE(stats.WriteJson(dir.string()));  // a folder, not a file
}

TEST(FrameStatsTest, ResetForgetsTheRunButStaysEnabled) {
    FrameStats stats;
    stats.Enable();
    stats.AddFrame(1, 1, 1, AfterStart(10ms));
    stats.AddLevelLoad("MAIN", 0, 5);
    stats.Reset();
    // Reset clears what was recorded but not the setting, so a caller need not enable the stats
    // again.
    EXPECT_TRUE(stats.enabled());
    EXPECT_EQ(stats.frames(), 0);
    EXPECT_FALSE(stats.firstFrameMs());
    EXPECT_TRUE(stats.levelLoads().empty());
    stats.AddFrame(4, 0, 0, AfterStart(20ms));
    // Shows that sampling really continues after the reset, and that the old total of 3 is gone:
    // only the new frame's 4 remains.
    EXPECT_DOUBLE_EQ(stats.total().max, 4);
}

// The loop itself: every Step is a frame, and the command line's frame rate outlasts the game's
// own request.
TEST(EngineStatsTest, StepsAreRecordedAndTheFrameRateOverrideHolds) {
    // These are the engine's own shared stats, not a local object. Frames from earlier tests may
    // be in them, so they are cleared before counting.
    FrameStats& stats = engine::Engine::stats();
    stats.Reset();
    stats.Enable();
    for (int i = 0; i < 3; ++i) engine::Engine::Step(engine::Engine::kHeadlessDelta);
    EXPECT_EQ(stats.frames(), 3);
    EXPECT_TRUE(stats.firstFrameMs());
    // The real times vary from run to run, so only the relation is checked: a frame's total
    // includes its logic part.
    EXPECT_GE(stats.total().max, stats.logic().max);

    // While an override is set, the request for 90 has no effect and the rate reads 0.
    engine::Engine::OverrideFrameRate(0);
    engine::Engine::SetTargetFrameRate(90);
    EXPECT_EQ(engine::Engine::targetFrameRate(), 0);
    // An empty optional lifts the override. The rate is then requested again, so the test does not
    // depend on whether the refused request was remembered.
    engine::Engine::OverrideFrameRate(std::nullopt);
    engine::Engine::SetTargetFrameRate(90);
    EXPECT_EQ(engine::Engine::targetFrameRate(), 90);
    stats.Reset();
}
