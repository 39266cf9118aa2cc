// The designer's schedule: window rules worked out against the clock, the file served through
// the local remote-settings stand-in, and the events of a real start-up opening from it.

#include <ctime>

#include "ServicesFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/loop/Engine.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameManager.h"
#include "game/core/LoadingScene.h"
#include "game/core/QXPlayerPrefs.h"
#include "game/levels/TutorialManager.h"
#include "game/modes/EventEndlessController.h"
#include "game/services/RemoteSchedule.h"
#include "game/ui/lobby/LobbyScene.h"

namespace services_test {
namespace {

// "2026-12-26T10:00:00" as Unix seconds, UTC.
int64_t At(const char* iso) {
    // The tm starts zeroed because strptime writes only the fields its format names; leftover
    // stack values in the others could otherwise reach timegm.
    std::tm tm{};
    EXPECT_NE(strptime(iso, "%Y-%m-%dT%H:%M:%S", &tm), nullptr) << iso;
    // timegm reads the fields as UTC, so the results don't depend on the machine's time zone, as
    // they would with mktime.
    return timegm(&tm);
}

// The inverse of At, in the same format, so a window's ends can be compared with the table as
// readable dates and a failure prints a date rather than a count of seconds.
std::string Iso(int64_t seconds) {
    std::time_t t = seconds;
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &tm);
    return buf;
}

// Two whole days, Saturday and Sunday: the end is the first moment of Monday, 172800 seconds after
// the start.
constexpr const char* kWeekend = R"({"every":"week","from":"Sat 00:00","to":"Mon 00:00"})";
// The end comes earlier in the year than the start, so the window runs over New Year. On
// 2027-01-03 the one that holds began on 2026-12-01, in the year before the clock's. With no time
// given, 01-06 means midnight at the start of that day.
constexpr const char* kWinter = R"({"every":"year","from":"12-01","to":"01-06"})";
constexpr const char* kLeapDay = R"({"every":"year","from":"02-29","to":"03-01"})";
// Outside leap years 02-29 falls back to the 28th, so both ends meet at 02-28 00:00 and nothing is
// left of the window. The gap can be long: 2100 is not a leap year, so from March 2097 the next
// occurrence is in 2104, and a search only four years ahead would find none.
constexpr const char* kUpToLeapDay = R"({"every":"year","from":"02-28","to":"02-29"})";

TEST(RemoteScheduleRule, ExpandsToTheOccurrenceHoldingNowElseTheNext) {
    struct Case {
        const char* rule;
        const char* now;
        const char* start;
        const char* end;
    };
    // Each row gives a rule, the clock, and the start and end expected. When no occurrence holds
    // at the clock, the next one is expected, never the one just over: one second past Monday
    // 2026-12-28 00:00 already gives the weekend of 2 January 2027.
    const Case cases[] = {
        // The weekend: inside, at both ends (the end is still open), just outside, and a clock
        // moved back or forward by days or weeks.
        {kWeekend, "2026-12-26T10:00:00", "2026-12-26T00:00:00", "2026-12-28T00:00:00"},
        {kWeekend, "2026-12-26T00:00:00", "2026-12-26T00:00:00", "2026-12-28T00:00:00"},
        {kWeekend, "2026-12-27T23:59:59", "2026-12-26T00:00:00", "2026-12-28T00:00:00"},
        {kWeekend, "2026-12-28T00:00:00", "2026-12-26T00:00:00", "2026-12-28T00:00:00"},
        {kWeekend, "2026-12-28T00:00:01", "2027-01-02T00:00:00", "2027-01-04T00:00:00"},
        {kWeekend, "2026-12-25T23:59:59", "2026-12-26T00:00:00", "2026-12-28T00:00:00"},
        {kWeekend, "2026-12-16T12:00:00", "2026-12-19T00:00:00", "2026-12-21T00:00:00"},
        {kWeekend, "2027-03-06T08:00:00", "2027-03-06T00:00:00", "2027-03-08T00:00:00"},
        // Before the clock's first Monday (1970-01-05): the weekend of 3 January 1970.
        {kWeekend, "1970-01-03T12:00:00", "1970-01-03T00:00:00", "1970-01-05T00:00:00"},
        // Across the week's turn, Sunday night to Monday morning.
        {R"({"every":"week","from":"Sun 22:00","to":"Mon 02:00"})", "2026-12-28T01:00:00",
         "2026-12-27T22:00:00", "2026-12-28T02:00:00"},
        // A day's window, and one across midnight.
        {R"({"every":"day","from":"18:00","to":"20:00"})", "2026-12-23T19:00:00", "2026-12-23T18:00:00",
         "2026-12-23T20:00:00"},
        {R"({"every":"day","from":"18:00","to":"20:00"})", "2026-12-23T21:00:00", "2026-12-24T18:00:00",
         "2026-12-24T20:00:00"},
        {R"({"every":"day","from":"22:00","to":"02:00"})", "2026-12-24T01:00:00", "2026-12-23T22:00:00",
         "2026-12-24T02:00:00"},
        // The year crossing: December to 6 January, from either side of New Year.
        {kWinter, "2026-12-25T09:30:00", "2026-12-01T00:00:00", "2027-01-06T00:00:00"},
        {kWinter, "2027-01-03T09:30:00", "2026-12-01T00:00:00", "2027-01-06T00:00:00"},
        {kWinter, "2027-01-06T00:00:01", "2027-12-01T00:00:00", "2028-01-06T00:00:00"},
        {kWinter, "2026-11-30T23:59:59", "2026-12-01T00:00:00", "2027-01-06T00:00:00"},
        {kWinter, "2025-12-24T00:00:00", "2025-12-01T00:00:00", "2026-01-06T00:00:00"},
        {R"({"every":"year","from":"12-24 18:00","to":"12-26 06:30"})", "2026-12-26T06:30:00",
         "2026-12-24T18:00:00", "2026-12-26T06:30:00"},
        // 29 February: itself in a leap year, the 28th in other years (2100 is not a leap year).
        {kLeapDay, "2028-02-29T12:00:00", "2028-02-29T00:00:00", "2028-03-01T00:00:00"},
        {kLeapDay, "2027-02-28T12:00:00", "2027-02-28T00:00:00", "2027-03-01T00:00:00"},
        {kLeapDay, "2027-03-05T00:00:00", "2028-02-29T00:00:00", "2028-03-01T00:00:00"},
        {kLeapDay, "2100-02-28T10:00:00", "2100-02-28T00:00:00", "2100-03-01T00:00:00"},
        {kLeapDay, "2000-02-29T10:00:00", "2000-02-29T00:00:00", "2000-03-01T00:00:00"},
        // A window that is empty outside leap years waits for the next one.
        {kUpToLeapDay, "2027-01-10T00:00:00", "2028-02-28T00:00:00", "2028-02-29T00:00:00"},
        {kUpToLeapDay, "2028-02-28T06:00:00", "2028-02-28T00:00:00", "2028-02-29T00:00:00"},
        {kUpToLeapDay, "2097-03-01T00:00:00", "2104-02-28T00:00:00", "2104-02-29T00:00:00"},
    };
    for (const Case& c : cases) {
        std::string error;
        std::optional<RemoteSchedule::Window> w = RemoteSchedule::Expand(c.rule, At(c.now), error);
        // An ASSERT, because the lines below dereference the optional. The first rule that fails
        // to expand therefore ends the test, with the rule, the clock and the reason in the
        // message.
        ASSERT_TRUE(w) << c.rule << " at " << c.now << ": " << error;
        EXPECT_EQ(Iso(w->start), c.start) << c.rule << " at " << c.now;
        EXPECT_EQ(Iso(w->end), c.end) << c.rule << " at " << c.now;
    }
}

TEST(RemoteScheduleRule, MalformedRulesAreRefusedSayingWhy) {
    struct Case {
        const char* rule;
        // A fragment of the expected message, looked for anywhere in it, so the wording around it
        // can change without breaking the row.
        const char* said;
    };
    const Case cases[] = {
        {R"("Sat")", "not an object"},
        {R"({"from":"Sat","to":"Mon"})", "needs the texts every, from and to"},
        {R"({"every":"week","from":6,"to":"Mon"})", "needs the texts every, from and to"},
        {R"({"every":"week","from":"Sat","to":"Mon","at":"x"})", "unknown member \"at\""},
        {R"({"every":"month","from":"01","to":"02"})", "repeats every \"month\""},
        {R"({"every":"week","from":"Saturday","to":"Mon"})", "from \"Saturday\" is not a weekday"},
        {R"({"every":"week","from":"Sat","to":"mon"})", "to \"mon\" is not a weekday"},
        {R"({"every":"week","from":"Sat 24:00","to":"Mon"})", "from \"Sat 24:00\""},
        {R"({"every":"week","from":"Sat 9:00","to":"Mon"})", "from \"Sat 9:00\""},
        {R"({"every":"week","from":"Sat","to":"Sat 00:00"})", "same moment"},
        {R"({"every":"day","from":"18:00","to":"18:00"})", "same moment"},
        {R"({"every":"day","from":"18:00","to":"Mon"})", "to \"Mon\" is not HH:MM"},
        {R"({"every":"year","from":"13-01","to":"01-06"})", "from \"13-01\" is not a date"},
        {R"({"every":"year","from":"04-31","to":"05-06"})", "from \"04-31\""},
        {R"({"every":"year","from":"02-30","to":"03-06"})", "from \"02-30\""},
        {R"({"every":"year","from":"12-01 00:60","to":"01-06"})", "from \"12-01 00:60\""},
        {R"({"every":"year","from":"12-01","to":"12-01 00:00"})", "same moment"},
        {R"({"every":"year","from":"2026-12-01","to":"01-06"})", "from \"2026-12-01\""},
        {R"({"every":)", ""},
    };
    for (const Case& c : cases) {
        // Declared inside the loop so that a message from an earlier row can't satisfy the checks
        // of a later one that set none.
        std::string error;
        // The clock is an ordinary date for every row, so a refusal can only come from the rule
        // itself.
        EXPECT_FALSE(RemoteSchedule::Expand(c.rule, At("2026-12-26T10:00:00"), error)) << c.rule;
        EXPECT_FALSE(error.empty()) << c.rule;
        EXPECT_NE(error.find(c.said), std::string::npos) << c.rule << " said: " << error;
    }
}

TEST(RemoteScheduleRule, AClockBeyondAnyCalendarIsRefused) {
    // The two extremes would overflow in careless date arithmetic. The third value is 10000-01-01
    // 00:00:00 UTC, the first second past the accepted range.
    for (int64_t now : {INT64_MIN, INT64_MAX, int64_t{253402300800}}) {
        std::string error;
        EXPECT_FALSE(RemoteSchedule::Expand(kWinter, now, error)) << now;
        EXPECT_NE(error.find("outside the years 1 to 9999"), std::string::npos) << error;
    }
    std::string error;
    // The last accepted second. It falls on a Friday, so the next weekend starts on 10000-01-01:
    // the limit applies to the clock passed in, not to the window that comes out.
    EXPECT_TRUE(RemoteSchedule::Expand(kWeekend, At("9999-12-31T23:59:59"), error)) << error;
}

TEST(RemoteScheduleServe, PlainValuesAsTheyAreWindowsWorkedOutInPlaceAndBadKeysLeftOut) {
    // The raw string is broken off twice to splice in the weekend rule. Its keys cover a plain
    // number, a plain text, a good window, a rule that can't be expanded, a window beside a fixed
    // time, and a $window one level too deep to be expanded.
    const std::string file = R"({
      "PRG_CONFIG_ADS_LEVEL": 4,
      "S": "text",
      "PRG_CONFIG_EVENT_ENDLESS": {"IsOn": true, "$window": )" +
                             std::string(kWeekend) + R"(, "Note": "weekend"},
      "BAD_RULE": {"IsOn": true, "$window": {"every": "week", "from": "Sat", "to": "Sat"}},
      "BOTH": {"StartTime": 5, "$window": )" +
                             std::string(kWeekend) + R"(},
      "NESTED": {"inner": {"$window": "left alone below the top"}}
    })";
    std::vector<std::string> problems;
    const std::string served = RemoteSchedule::Serve(file, At("2026-12-26T10:00:00"), problems);
    // Compared as exact text, so key order and the compact form count too. StartTime and EndTime
    // stand where $window stood, before Note: 1798243200 is 2026-12-26 00:00 UTC, and 172800
    // seconds later is 1798416000, Monday 00:00.
    EXPECT_EQ(served,
              R"({"PRG_CONFIG_ADS_LEVEL":4,"S":"text",)"
              R"("PRG_CONFIG_EVENT_ENDLESS":{"IsOn":true,"StartTime":1798243200,"EndTime":1798416000,)"
              R"("Note":"weekend"},"NESTED":{"inner":{"$window":"left alone below the top"}}})");
    // One problem for each key left out, in the order of the file. The count is asserted first
    // because the checks below index into the vector.
    ASSERT_EQ(problems.size(), 2u);
    // rfind with position 0 can match only at the very beginning, which makes this a starts-with
    // check: the message has to open with the key it concerns.
    EXPECT_EQ(problems[0].rfind("BAD_RULE: the window starts and ends at the same moment", 0), 0u)
        << problems[0];
    EXPECT_NE(problems[0].find("its default holds"), std::string::npos);
    EXPECT_EQ(problems[1].rfind("BOTH: a $window beside StartTime or EndTime", 0), 0u) << problems[1];
}

TEST(RemoteScheduleServe, AFileThatIsNotAnObjectServesNothing) {
    // Some of these are valid JSON whose top level is not an object, others are cut short, and the
    // last nests arrays dozens deep, which has to be refused like broken text rather than followed
    // down.
    for (const char* file : {"", "[1,2]", R"({"A": 1,)", "\"text\"",
                             "{\"A\":[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["
                             "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]"
                             "]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]"
                             "]]]]]]]]]]}"}) {
        std::vector<std::string> problems;
        // The answer is still a JSON object, only without keys, so whoever parses it needs no
        // special case. The clock is 0 because no window is ever reached here.
        EXPECT_EQ(RemoteSchedule::Serve(file, 0, problems), "{}") << file;
        ASSERT_EQ(problems.size(), 1u) << file;
        EXPECT_NE(problems[0].find("serving no values"), std::string::npos) << problems[0];
    }
}

// The schedule behind the stand-in: an asset folder of the test's own.
class RemoteScheduleService : public ServicesFixture {
  protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // The resource root is shared by the whole process, so it is kept here and put back in
        // TearDown; otherwise later tests would look for their assets in this test's folder.
        savedRoot = engine::Resources::root();
        engine::Resources::SetRoot(dir + "/assets");
        std::filesystem::create_directories(dir + "/assets/data");
        engine::Log::SetSink([this](engine::LogLevel, std::string_view tag, std::string_view text) {
            // The views are copied into a string because they need not outlive the call to the
            // sink.
            lines.push_back(std::string(tag) + ": " + std::string(text));
        });
        QXEventManager::StartListening(EventName::EV_INIT_REMOTE_CONFIG_SUCCESS,
                                       QXCallback::Lambda(this, [this] { ++announced; }));
        // Installed last, once the root, the log sink and the listener are in place, so that
        // whatever the schedule reads, logs or announces is seen by the test.
        RemoteSchedule::Install();
    }
    void TearDown() override {
        engine::Resources::SetRoot(savedRoot);
        ServicesFixture::TearDown();
    }
    // Writes to the folder made in SetUp. Nothing is fetched here: a new text shows only after the
    // next FetchAt.
    void Schedule(const std::string& text) { WriteFile("assets/data/remote_schedule.json", text); }
    // One fetch at `iso`, run until its values are active.
    void FetchAt(const char* iso) {
        // The test clock counts milliseconds while At gives seconds. It is set before the fetch
        // because windows are worked out at the time of fetching.
        nowMs = At(iso) * 1000;
        RemoteConfigReader::FetchData();
        // Ten updates of 0.1 give the fetch one simulated second to finish; without them the
        // values read would still be the earlier ones.
        for (int i = 0; i < 10; ++i) engine::Sdk::Update(0.1f);
    }
    static std::string Endless() {
        // The fallback text "default" comes back when no value is active for the key, which lets
        // the tests tell "not served" from any served value.
        return RemoteConfigReader::GetStringConfig("PRG_CONFIG_EVENT_ENDLESS", "default");
    }
    // The exact text expected for the weekend rule once expanded, including key order, since the
    // tests compare strings and don't parse them.
    static std::string WeekendOf(const char* start, const char* end) {
        return R"({"IsOn":true,"StartTime":)" + std::to_string(At(start)) + R"(,"EndTime":)" +
               std::to_string(At(end)) + "}";
    }

    std::string savedRoot;
    std::vector<std::string> lines;
    int announced = 0;
};

TEST_F(RemoteScheduleService, EachFetchWorksTheWindowOutAtTheClockMovedBackOrForward) {
    Schedule(std::string(R"({"PRG_CONFIG_EVENT_ENDLESS": {"IsOn": true, "$window": )") + kWeekend + "}}");
    FetchAt("2026-12-26T10:00:00");
    EXPECT_EQ(Endless(), WeekendOf("2026-12-26T00:00:00", "2026-12-28T00:00:00"));
    // Announced when asked for and again once this run's values are active.
    EXPECT_EQ(announced, 2);
    FetchAt("2026-12-16T10:00:00");  // back ten days
    EXPECT_EQ(Endless(), WeekendOf("2026-12-19T00:00:00", "2026-12-21T00:00:00"));
    FetchAt("2027-03-07T10:00:00");  // forward months
    EXPECT_EQ(Endless(), WeekendOf("2027-03-06T00:00:00", "2027-03-08T00:00:00"));
    // Three fetches, each with a different window, at two announcements each.
    EXPECT_EQ(announced, 6);
    // The same values again change nothing and are not announced twice.
    FetchAt("2027-03-07T11:00:00");
    // An hour later the same weekend still holds, so the served text is identical and only the
    // announcement made on asking is added: 6 + 1.
    EXPECT_EQ(announced, 7);
    // A good schedule logs nothing. The streamed front() is evaluated only when the check fails,
    // so it is not called on an empty vector.
    EXPECT_TRUE(lines.empty()) << lines.front();
}

TEST_F(RemoteScheduleService, AServerFileStillComesFirst) {
    Schedule(std::string(R"({"PRG_CONFIG_EVENT_ENDLESS": {"IsOn": true, "$window": )") + kWeekend + "}}");
    // Both sources give the same key, so the value read shows which one won.
    ServeRemote(R"({"PRG_CONFIG_EVENT_ENDLESS": "from the server"})");
    FetchAt("2026-12-26T10:00:00");
    EXPECT_EQ(Endless(), "from the server");
}

TEST_F(RemoteScheduleService, AMissingOrMalformedFileSaysSoOnceAndTheDefaultsHold) {
    Schedule(R"({"PRG_CONFIG_EVENT_ENDLESS": {"IsOn": true, "StartTime": 1, "EndTime": 2}})");
    FetchAt("2026-12-26T10:00:00");
    // Confirms that a value is active before the rows begin; without it, "default" below could
    // just mean that nothing had ever been served.
    ASSERT_EQ(Endless(), R"({"IsOn":true,"StartTime":1,"EndTime":2})");
    struct Case {
        const char* file;  // nullptr: no file
        const char* said;
    };
    const Case cases[] = {
        {R"({"PRG_CONFIG_EVENT_ENDLESS": )", "not valid JSON"},
        {nullptr, "data/remote_schedule"},
        {R"({"PRG_CONFIG_EVENT_ENDLESS": {"IsOn": true, "$window": {"every": "fortnight", "from": "Sat", "to": "Mon"}}})",
         "PRG_CONFIG_EVENT_ENDLESS: the window repeats every \"fortnight\""},
    };
    for (const Case& c : cases) {
        // Removing a file that isn't there is no error, so every row starts without one, and the
        // nullptr row stays that way.
        std::filesystem::remove(dir + "/assets/data/remote_schedule.json");
        if (c.file) Schedule(c.file);
        // Drops anything logged by earlier fetches, so that the count below belongs to this fetch
        // alone.
        lines.clear();
        FetchAt("2026-12-26T10:00:00");
        // Holds for the last row too: its JSON is valid, but its only key is left out for its bad
        // rule.
        EXPECT_EQ(Endless(), "default") << c.said;
        ASSERT_EQ(lines.size(), 1u) << c.said;
        EXPECT_EQ(lines[0].rfind("remote schedule: ", 0), 0u) << lines[0];
        EXPECT_NE(lines[0].find(c.said), std::string::npos) << lines[0];
        // An earlier good fetch is replaced: nothing served is the built-in defaults.
        Schedule(R"({"PRG_CONFIG_EVENT_ENDLESS": {"IsOn": true, "StartTime": 1, "EndTime": 2}})");
        // Puts a served value back, so the next row again has something to lose.
        FetchAt("2026-12-26T10:00:00");
    }
}

TEST_F(RemoteScheduleService, OfflineTheScheduleIsNotServed) {
    Schedule(std::string(R"({"PRG_CONFIG_EVENT_ENDLESS": {"IsOn": true, "$window": )") + kWeekend + "}}");
    // The file is the same good one as in the first test, so the missing network is the only
    // reason left for the default.
    engine::Sdk::SetNetworkCheck([] { return false; });
    FetchAt("2026-12-26T10:00:00");
    EXPECT_EQ(Endless(), "default");
}

// The real start-up with the shipped schedule, on a fresh data folder: the events are met in
// the first run, without any setting.
class ShippedSchedule : public ServicesFixture {
  protected:
    // Unlike RemoteScheduleService, the resource root is left as it is, so the schedule comes from
    // the game's own assets.
    void SetUp() override {
        ServicesFixture::SetUp();
        engine::Camera::SetScreenSize(540, 960);
        // Stored before the start-up runs, with both tutorial entries done, since StartAt expects
        // the run to end in the lobby.
        QXPlayerPrefs::SetString(TutorialManager::PREF_KEY_TUTORIAL,
                                 R"([{"state":0,"IsActive":false,"IsDone":true},)"
                                 R"({"state":1,"IsActive":false,"IsDone":true}])");
        RemoteSchedule::Install();
        // Scenes are loaded by name, so both builders have to be registered before StartAt asks
        // for the loading scene.
        engine::SceneManager::Register(GameManager::SCENE_LOADING, BuildLoadingScene);
        engine::SceneManager::Register(GameManager::SCENE_LOBBY, BuildLobbyScene);
    }
    void StartAt(const char* iso) {
        // Set before the loading scene starts, so that the whole start-up, its fetch included,
        // sees this moment.
        nowMs = At(iso) * 1000;
        engine::SceneManager::LoadSceneAsync(GameManager::SCENE_LOADING);
        // Steps the engine through about 12 simulated seconds, whatever the length of a headless
        // step.
        for (int i = 0; i < static_cast<int>(12 / engine::Engine::kHeadlessDelta); ++i)
            engine::Engine::Step(engine::Engine::kHeadlessDelta);
        // A failed ASSERT returns from StartAt only; the test that called it goes on to its own
        // checks.
        ASSERT_EQ(engine::SceneManager::GetActiveScene()->name(), "Lobby");
    }
    // Dereferences the instance directly, so it is for use after StartAt has brought the game up.
    static GameManager& Root() { return *GameManager::Instance; }
};

// The seasonal event's own controller comes with its work; here its window is checked as served.
bool SeasonHolds(int64_t now) {
    const ConfigEvent season = GameConfigManager::GetConfigEvent();
    // Both ends count as inside, in line with the rule table, where the closing second still
    // belongs to the window.
    return season.StartTime <= now && now <= season.EndTime;
}

TEST_F(ShippedSchedule, OnASaturdayInDecemberBothEventsAreOpen) {
    StartAt("2026-12-26T10:00:00");
    EXPECT_TRUE(Root().endlessEventController->EventOpen());
    EXPECT_TRUE(SeasonHolds(At("2026-12-26T10:00:00")));
}

TEST_F(ShippedSchedule, OnAWednesdayInJuneBothAreClosed) {
    StartAt("2027-06-16T10:00:00");
    EXPECT_FALSE(Root().endlessEventController->EventOpen());
    EXPECT_FALSE(SeasonHolds(At("2027-06-16T10:00:00")));
}

}  // namespace
}  // namespace services_test
