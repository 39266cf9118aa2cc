/*
 * Checks what the analytics and attribution layer sends by driving the services and reading back
 * the logged events and stored preferences. The base fixture pins the process to UTC, because
 * revenue batching counts days from local midnight and stores its time as local text. One derived
 * fixture starts the services and follows a level's play record from loading through saving to the
 * win report. Another feeds in ad impressions and watches a running total that is sent by amount
 * or by elapsed days. State passes between steps through the preference store, so the order of
 * saves, fetches and impressions matters.
 */
#include <cstdlib>
#include <ctime>

#include <limits>

#include "ServicesFixture.h"
#include "game/core/PrefKeys.h"
#include "game/core/QXPlayerPrefs.h"
#include "game/services/Analytics.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/ControllerInfoLevelToLog.h"

namespace services_test {
namespace {

class AnalyticsReports : public ServicesFixture {
  protected:
    void SetUp() override {
        // The base fixture is set up first and torn down last, so the time zone change sits
        // entirely inside its lifetime.
        ServicesFixture::SetUp();
        // Local time is UTC here, so "midnight" below is predictable.
        const char* tz = std::getenv("TZ");
        // The text is copied because the pointer from getenv may stop being valid once setenv
        // changes the same variable.
        savedTz = tz ? tz : "";
        // Kept apart from the text so that an unset TZ can be told from one set to an empty value;
        // the two are restored differently.
        hadTz = tz != nullptr;
        setenv("TZ", "UTC", 1);
        // The C library keeps its own zone data, and tzset makes it read the new TZ value.
        tzset();
    }
    void TearDown() override {
        if (hadTz)
            setenv("TZ", savedTz.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
        ServicesFixture::TearDown();
    }
    // Builds an interstitial impression in which nothing but the revenue varies, so a test's
    // outcome depends on amounts and times alone.
    static ImpressionData Inter(double revenue) {
        return ImpressionData{"US", "netA", "unit-inter", "inter_win_game", revenue, "interstitial"};
    }
    std::string savedTz;
    bool hadTz = false;
};

TEST_F(AnalyticsReports, LevelStartCarriesLevelModeAndCount) {
    StartServices();
    AnalyticsManager::LogLevelStart(EModeGamePlay::MODE_HARD, 4, 2);
    auto events = Events("level_start");
    ASSERT_EQ(events.size(), 1u);
    // Comparing the dumped text checks key order as well as values.
    EXPECT_EQ(events[0]["params"].dump(), R"({"level":4,"mode_play":"MODE_HARD","count_play":2})");
}

TEST_F(AnalyticsReports, UserPropertiesComeFromTheStore) {
    StartServices();
    // Written after the services have started, so the expected 3 shows that InitProperty reads the
    // store when it is called.
    QXPlayerPrefs::SetInt(PrefKeys::PREF_LOGIN_DAY, 3);
    AnalyticsManager::InitProperty();
    std::vector<std::string> props;
    for (auto& line : LogLines("user_property"))
        props.push_back(line["name"].get<std::string>() + "=" + line["value"].get<std::string>());
    EXPECT_EQ(props, (std::vector<std::string>{"days_playing=3", "install_version=1.8.24", "level_reach=1"}));
}

TEST_F(AnalyticsReports, FirstWinIsSentOncePerInstallation) {
    AnalyticsManager::LogFirstWinMap(3);  // attribution does not wait for analytics
    // The repeat for level 3 adds nothing: three calls made before the start leave two events, in
    // call order, once the client runs.
    AnalyticsManager::LogFirstWinMap(3);
    AnalyticsManager::LogFirstWinMap(4);
    auto lines = LogLines("attribution_event");
    ASSERT_EQ(lines.size(), 0u) << "the attribution client has not started: held back";
    StartServices();
    lines = LogLines("attribution_event");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["name"], "pgr_firstwin_3");
    EXPECT_EQ(lines[0]["values"].dump(), R"({"af_quantity":"1"})");
    EXPECT_EQ(lines[1]["name"], "pgr_firstwin_4");
    // The mark in the preferences is what makes a win count once per installation rather than once
    // per run.
    EXPECT_EQ(engine::Prefs::GetInt("af_pgr_firstwin_3"), 1);
}

class LevelLog : public AnalyticsReports {
  protected:
    void SetUp() override {
        AnalyticsReports::SetUp();
        StartServices();
    }
    // Makes n separate one-second calls instead of a single AddTime(n), so the adding up itself is
    // exercised.
    static void Seconds(ControllerInfoLevelToLog& log, int n) {
        for (int i = 0; i < n; ++i) log.AddTime(1);
    }
};

TEST_F(LevelLog, PlayTimeAddsUpOverVisitsUntilTheWin) {
    {
        // The inner scope ends this controller's life, so the 40 seconds can reach the next one
        // only through the saved record.
        ControllerInfoLevelToLog log;
        log.LoadDataLevel(EModeGamePlay::MAIN, 3);
        Seconds(log, 40);
        log.SaveData();
    }
    EXPECT_EQ(QXPlayerPrefs::GetString("PREF_LEVEL_PLAY_MAIN_3"),
              R"({"index":3,"timeplay":40,"item":[0,0]})");
    ControllerInfoLevelToLog log;  // the next run
    log.LoadDataLevel(EModeGamePlay::MAIN, 3);
    // 40 stored seconds plus 35 new ones give the 75 in the win event.
    Seconds(log, 35);
    // Direction is slot 1 of the item list. The other slot stays at 0 and produces no items_used
    // event, so a single event is expected.
    log.AddHint(EItemHint::Direction);
    log.LogLevelWin();

    auto wins = Events("level_win");
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_EQ(wins[0]["params"].dump(), R"({"level":3,"mode_play":"MAIN","time_play":75})");
    auto hints = Events("items_used");
    ASSERT_EQ(hints.size(), 1u);
    EXPECT_EQ(hints[0]["params"].dump(),
              R"({"level":3,"mode_play":"MAIN","type_hint":"Direction","quantity":1})");

    // The reported win starts the record over.
    EXPECT_EQ(log.GetDataLevelLog().timeplay, 0);
    EXPECT_EQ(log.GetDataLevelLog().item, (std::vector<int>{0, 0}));
    log.SaveData();
    EXPECT_EQ(QXPlayerPrefs::GetString("PREF_LEVEL_PLAY_MAIN_3"), R"({"index":3,"timeplay":0,"item":[0,0]})");
}

TEST_F(LevelLog, SwitchedOffRemotelyNothingIsSentAndNothingReset) {
    ServeRemote(R"({"PRG_CONFIG_LOG_INFOMAP":"false"})");
    for (int i = 0; i < 10; ++i) testutil::Frame(0.1f);  // the fetch of this run completes
    // Created after the frames above, so the switch has already arrived: IsLog is false before a
    // level is loaded.
    ControllerInfoLevelToLog log;
    EXPECT_FALSE(log.IsLog);
    log.LoadDataLevel(EModeGamePlay::MODE_COLLECT, 1);
    Seconds(log, 12);
    log.LogLevelWin();
    EXPECT_TRUE(Events("level_win").empty());
    // The 12 seconds remain because the reset belongs to a reported win, and none was reported
    // here.
    EXPECT_EQ(log.GetDataLevelLog().timeplay, 12);
}

TEST_F(LevelLog, NoRecordMeansNoWinAndStoredRecordKeepsTheLoadedIndex) {
    ControllerInfoLevelToLog log;
    // An index of -1 marks a controller with no level loaded; winning in that state must send
    // nothing.
    EXPECT_EQ(log.GetDataLevelLog().index, -1);
    log.LogLevelWin();
    log.SaveData();
    EXPECT_TRUE(Events("level_win").empty());

    // A record saved under one key but holding another index, and a short hint list.
    QXPlayerPrefs::SetString("PREF_LEVEL_PLAY_MODE_TEST_2", R"({"index":9,"timeplay":5,"item":[4]})");
    log.LoadDataLevel(EModeGamePlay::MODE_TEST, 2);
    // The requested index 2 replaces the stored 9, the 5 seconds are kept, and the short list [4]
    // is padded with a zero to [4,0].
    EXPECT_EQ(log.GetDataLevelLog().index, 2);
    EXPECT_EQ(log.GetDataLevelLog().timeplay, 5);
    EXPECT_EQ(log.GetDataLevelLog().item, (std::vector<int>{4, 0}));
}

// A record stored near the top of int (an edited save, a device left running for decades) keeps
// counting at the top instead of wrapping to a negative play time or hint count.
TEST_F(LevelLog, PlayTimeAndHintCountsStopAtTheTopOfInt) {
    constexpr int kTop = std::numeric_limits<int>::max();
    QXPlayerPrefs::SetString("PREF_LEVEL_PLAY_MAIN_4",
                             R"({"index":4,"timeplay":2147483646,"item":[0,2147483647]})");
    ControllerInfoLevelToLog log;
    log.LoadDataLevel(EModeGamePlay::MAIN, 4);
    // The stored time is one below the top: the first second reaches it and the other two leave it
    // there. The hint count starts at the top already.
    Seconds(log, 3);
    log.AddHint(EItemHint::Direction);
    EXPECT_EQ(log.GetDataLevelLog().timeplay, kTop);
    EXPECT_EQ(log.GetDataLevelLog().item[static_cast<int>(EItemHint::Direction)], kTop);
    log.LogLevelWin();
    auto wins = Events("level_win");
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_EQ(wins[0]["params"]["time_play"], kTop);

    struct Sum {
        int a, b, expected;
    };
    // The cases cover clamping at the top, a sum just below it (top - 5 + 3 = top - 2), clamping
    // at the bottom, and mixed signs (-3 + 5 = 2).
    for (const Sum& c :
         {Sum{kTop, 1, kTop}, Sum{kTop - 5, 3, kTop - 2},
          Sum{std::numeric_limits<int>::min(), -1, std::numeric_limits<int>::min()}, Sum{-3, 5, 2}})
        EXPECT_EQ(InfoLevelPlay::SaturatedSum(c.a, c.b), c.expected) << c.a << " + " << c.b;
}

class RevenueThreshold : public AnalyticsReports {
  protected:
    void SetUp() override {
        AnalyticsReports::SetUp();
        StartServices();
    }
    std::vector<nlohmann::ordered_json> Thresholds() { return Events("Interstitial_threshold"); }
};

TEST_F(RevenueThreshold, ThreeImpressionsOfFortyCentsReportOnTheThird) {
    Analytics::SendEvent(Inter(0.4), AdFormat::interstitial, "", "", "");
    // Two impressions make 0.8, still under the amount that triggers a report; the third makes 1.2
    // and sends the whole total.
    Analytics::SendEvent(Inter(0.4), AdFormat::interstitial, "", "", "");
    EXPECT_TRUE(Thresholds().empty());
    // The total is kept as a float, so it is compared with a tolerance.
    EXPECT_NEAR(engine::Prefs::GetFloat("revenueAdinterstitial"), 0.8f, 1e-6);
    EXPECT_FALSE(engine::Prefs::HasKey("time_login_check_revinterstitial"))
        << "no time before the first batch";

    Analytics::SendEvent(Inter(0.4), AdFormat::interstitial, "", "", "");
    auto sent = Thresholds();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NEAR(sent[0]["params"]["value"].get<double>(), 1.2, 1e-6);
    EXPECT_EQ(sent[0]["params"]["ad_platform"], Analytics::kThresholdPlatform);
    // The default of -1 tells a total stored as zero from a missing key.
    EXPECT_EQ(engine::Prefs::GetFloat("revenueAdinterstitial", -1), 0.0f);
    EXPECT_EQ(engine::Prefs::GetString("time_login_check_revinterstitial"), "2023-11-14 22:13:20");

    auto attribution = LogLines("attribution_event");
    ASSERT_FALSE(attribution.empty());
    // The last line is checked because other attribution events may come before the threshold one.
    EXPECT_EQ(attribution.back()["name"], "Interstitial_threshold");
    EXPECT_EQ(attribution.back()["values"].dump(), R"({"af_quantity":"1","a_rocket":"1"})");
}

TEST_F(RevenueThreshold, EveryPaidImpressionIsReportedThreeTimesInOrder) {
    Analytics::SendEvent(ImpressionData{"VN", "netB", "unit-rw", "rw_hint_glass", 0.02, "video_reward"},
                         AdFormat::video_rewarded, "", "", "");
    std::vector<std::string> names;
    for (auto& e : LogLines("event")) names.push_back(e["name"]);
    // The whole list is compared, so a missing, extra or reordered event fails.
    EXPECT_EQ(names,
              (std::vector<std::string>{"ad_impression_rocket", "ad_impression", "ad_impression_d14"}));
    EXPECT_EQ(
        Events("ad_impression")[0]["params"].dump(),
        R"({"ad_platform":"peel_mediation","ad_source":"netB","ad_unit_name":"unit-rw","currency":"USD",)"
        R"("value":0.02,"placement":"rw_hint_glass","country_code":"VN","ad_format":"video_reward"})");
    auto revenue = LogLines("ad_revenue");
    ASSERT_EQ(revenue.size(), 1u);
    EXPECT_EQ(revenue[0]["network"], "netB");
    EXPECT_EQ(revenue[0]["currency"], "USD");
    EXPECT_TRUE(Thresholds().empty()) << "only interstitials add up";
    EXPECT_FALSE(engine::Prefs::HasKey("revenueAdinterstitial"));
}

TEST_F(RevenueThreshold, AFullDayFromMidnightReportsAtTheNextImpression) {
    // 1.0 is enough to report by amount straight away, which clears the total and stores the batch
    // time.
    Analytics::SendEvent(Inter(1.0), AdFormat::interstitial, "", "", "");  // first batch at 22:13
    ASSERT_EQ(Thresholds().size(), 1u);
    struct Step {
        int64_t at;  // ms after the first batch
        bool reports;
    };
    // Midnight of the batch's day is 22:13:20 earlier; one day from it is 01:46:40 later.
    const int64_t toFullDay = (24LL * 3600 - (22 * 3600 + 13 * 60 + 20)) * 1000;
    for (const Step& s : {Step{toFullDay - 1000, false}, Step{toFullDay, true}}) {
        nowMs = 1700000000000 + s.at;
        // Counted before the call so that each step checks growth; the batch sent above is still
        // in the log.
        size_t before = Thresholds().size();
        Analytics::SendEvent(Inter(0.01), AdFormat::interstitial, "", "", "");
        EXPECT_EQ(Thresholds().size(), before + (s.reports ? 1 : 0)) << s.at;
    }
    // The impression one second too early was not sent but stayed in the total, so the due one
    // reports 0.01 + 0.01.
    EXPECT_NEAR(Thresholds().back()["params"]["value"].get<double>(), 0.02, 1e-6) << "both small impressions";
}

TEST_F(RevenueThreshold, UnreadableTimeReportsAtOnce) {
    engine::Prefs::SetString("time_login_check_revinterstitial", "last tuesday");
    // 0.01 is far below the amount threshold, so the report can come only from the stored text
    // that does not parse.
    Analytics::SendEvent(Inter(0.01), AdFormat::interstitial, "", "", "");
    EXPECT_EQ(Thresholds().size(), 1u);
}

TEST_F(RevenueThreshold, RemoteMinimumMovesTheAmountThreshold) {
    ServeRemote(R"({"min_value_revenue":"0.5"})");
    // Ten frames of 0.1 seconds let the fetch finish before the first impression is judged.
    for (int i = 0; i < 10; ++i) testutil::Frame(0.1f);
    Analytics::SendEvent(Inter(0.3), AdFormat::interstitial, "", "", "");
    EXPECT_TRUE(Thresholds().empty());
    Analytics::SendEvent(Inter(0.3), AdFormat::interstitial, "", "", "");
    EXPECT_EQ(Thresholds().size(), 1u) << "0.6 reaches the remote minimum";
}

TEST_F(RevenueThreshold, ZeroDaysMakesEveryImpressionDue) {
    ServeRemote(R"({"config_max_day_send_revenue":"0"})");
    for (int i = 0; i < 10; ++i) testutil::Frame(0.1f);
    // Even the first impression reports, although no batch time has been stored yet.
    Analytics::SendEvent(Inter(0.01), AdFormat::interstitial, "", "", "");
    Analytics::SendEvent(Inter(0.01), AdFormat::interstitial, "", "", "");
    EXPECT_EQ(Thresholds().size(), 2u);
}

TEST(LocalTimeText, RoundTripsAndRejectsJunk) {
    int64_t ms = 0;
    // Runs without the UTC fixture: formatting and parsing use the same zone, so the round trip
    // does not depend on which one. The sample is a whole second, so text without milliseconds
    // loses nothing.
    EXPECT_TRUE(Analytics::ParseLocalTime(Analytics::FormatLocalTime(1700000000000), ms));
    EXPECT_EQ(ms, 1700000000000);
    // Besides empty text and junk, these are a date without a time, month 13, and a valid time
    // followed by an extra character.
    for (const char* bad : {"", "2023-11-14", "2023-13-01 00:00:00", "2023-11-14 22:13:20x", "junk"})
        EXPECT_FALSE(Analytics::ParseLocalTime(bad, ms)) << bad;
}

}  // namespace
}  // namespace services_test
