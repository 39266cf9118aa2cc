/*
 * Exercises the local SDK services (remote config, analytics, attribution, consent, ads, reviews)
 * and the task queue that carries their delayed answers. Nothing waits on real time: a test asks a
 * service for something, then moves the queue on with Sdk::Update until the callback is due. The
 * services hang off static Sdk state, so the fixture resets it around each test and gives it a
 * fresh folder and a fixed clock. Setting the same data folder again plays the part of the next
 * run of the program, and results are read back from the callbacks, the event log and captured
 * stderr.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/Attribution.h"
#include "engine/sdk/Consent.h"
#include "engine/sdk/EventLog.h"
#include "engine/sdk/InAppReview.h"
#include "engine/sdk/RemoteConfig.h"
#include "engine/sdk/Sdk.h"

namespace {

namespace fs = std::filesystem;
#include "support/TempDir.h"

using engine::AdImpression;
using engine::AdKind;
using engine::AdNetworkMode;
using engine::AdPlayback;
using engine::BannerPosition;
using engine::LocalAdNetwork;
using engine::Sdk;

class SdkTest : public ::testing::Test {
  protected:
    // {"k0":"0","k1":"1",...}
    static std::string ManyKeys(size_t n) {
        // The comma goes in front of each member except the first, so n = 0 still gives a valid
        // "{}". Tests use this to land exactly on the key limit or one past it.
        std::string text = "{";
        for (size_t i = 0; i < n; ++i) {
            const std::string number = std::to_string(i);
            text += i ? ",\"k" : "\"k";
            text += number + "\":\"" + number + "\"";
        }
        return text + "}";
    }
    void SetUp() override {
        dir_ = temp_.str();
        Sdk::Reset();
        Sdk::SetDataDirectory(dir_);
        // A fixed clock lets the log tests compare whole lines, timestamp included.
        engine::Time::SetUtcClock([] { return int64_t{1700000000000}; });
    }
    // Runs before temp_ is destroyed, so the services are pointed away from the folder while it
    // still exists.
    void TearDown() override {
        Sdk::Reset();
        Sdk::SetDataDirectory("");
        engine::Time::SetUtcClock(nullptr);
    }
    std::string WriteFile(const std::string& name, const std::string& text) {
        std::string path = (fs::path(dir_) / name).string();
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the path is handed out. A file of the same name is overwritten.
        std::ofstream(path) << text;
        return path;
    }
    // Parses the log one line at a time. ordered_json keeps members as they were written, so
    // dump() can be compared with literal text; a log that does not exist gives no lines, and a
    // malformed line throws and fails the test.
    std::vector<nlohmann::ordered_json> LogLines() {
        std::vector<nlohmann::ordered_json> lines;
        std::ifstream in(engine::EventLog::path());
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::ordered_json::parse(line));
        return lines;
    }
    // Runs Sdk::Update in 0.1 s steps for `seconds`.
    static void Run(float seconds) {
        // The half is there for rounding: 1.9f * 10 may come out just under 19, and a bare cast
        // would then lose a step.
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5f); ++i) Sdk::Update(0.1f);
    }
    // Fetches from the server file and activates, driving the clock until both answered.
    static bool FetchAndActivate() {
        // True only if the fetch succeeded and the activation answered. The flag passed to the
        // activation callback is ignored, since activating values that are the same as before is
        // no failure.
        bool fetched = false, ok = false, activated = false;
        auto& rc = Sdk::remoteConfig();
        rc.Fetch(0, [&](bool success) {
            fetched = true;
            ok = success;
            // Asked from inside the fetch callback, so its answer comes in a later Update. One
            // second covers the half second of the fetch and leaves steps over for this.
            if (success) rc.Activate([&](bool) { activated = true; });
        });
        Run(1.0f);
        return fetched && ok && activated;
    }
    testutil::TempDir temp_{"peelworks_sdk"};
    std::string dir_;
};

TEST_F(SdkTest, PostedTasksRunInDueOrderAndNeverInsideTheCallThatPosted) {
    std::vector<int> order;
    Sdk::Post(0.2f, [&] { order.push_back(2); });
    Sdk::Post(0.0f, [&] {
        order.push_back(1);
        Sdk::Post(0.0f, [&] { order.push_back(3); });  // waits for the next Update
    });
    // The task due at 0.2 was posted first but has to wait. This call runs 1, which posts 3; the
    // next runs 3, and the one after reaches 0.2 and runs 2. Although 3 was due at once, it may
    // not run in the Update that posted it.
    Sdk::Update(0.0f);
    EXPECT_EQ(order, std::vector<int>{1});
    Sdk::Update(0.1f);
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
    Sdk::Update(0.1f);
    EXPECT_EQ(order, (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(Sdk::pendingCount(), 0u);
}

TEST_F(SdkTest, TaskOfAReplacedServiceIsDropped) {
    bool ran = false;
    Sdk::remoteConfig().Activate([&](bool) { ran = true; });
    // Replaces the service while its answer is still queued. A callback belonging to the old
    // service must not fire after it, and the second that follows gives it ample time to do so.
    Sdk::SetRemoteConfig(std::make_unique<engine::LocalRemoteConfigService>());
    Run(1.0f);
    EXPECT_FALSE(ran);
}

TEST_F(SdkTest, FetchedValuesBecomeActiveOnlyWhenActivatedAndStayActiveNextRun) {
    engine::LocalRemoteConfigService::SetServerFile(
        WriteFile("server.json", R"({"A":"x","B":5,"C":true,"D":{"n":1,"m":[1,2]},"E":1.25})"));
    auto& rc = Sdk::remoteConfig();
    EXPECT_FALSE(rc.HasActiveKey("A"));
    // A key nobody has supplied still returns a value object; its source tells it apart from a
    // fetched one.
    EXPECT_EQ(rc.GetValue("A").source, engine::RemoteValueSource::Static);

    bool done = false;
    rc.Fetch(6 * 3600, [&](bool ok) { done = ok; });
    // Four steps stop at 0.4 s, short of the half second; two more bring it to 0.6 s.
    Run(0.4f);
    EXPECT_FALSE(done) << "a fetch takes half a second";
    Run(0.2f);
    ASSERT_TRUE(done);
    EXPECT_EQ(rc.lastFetchStatus(), engine::RemoteFetchStatus::Success);
    EXPECT_FALSE(rc.HasActiveKey("A")) << "fetched, not yet active";

    bool changed = false;
    rc.Activate([&](bool c) { changed = c; });
    Sdk::Update(0.0f);
    EXPECT_TRUE(changed);
    // Values are kept as text: a string loses its quotes, numbers and booleans take their JSON
    // spelling, and an object is compact JSON. In D, n comes before m, which a parser that sorts
    // its keys would turn round.
    EXPECT_EQ(rc.GetValue("A").text, "x");
    EXPECT_EQ(rc.GetValue("A").source, engine::RemoteValueSource::Remote);
    EXPECT_EQ(rc.GetValue("B").text, "5");
    EXPECT_EQ(rc.GetValue("C").text, "true");
    EXPECT_EQ(rc.GetValue("D").text, R"({"n":1,"m":[1,2]})") << "members keep their order";
    EXPECT_EQ(rc.GetValue("E").AsDouble().value_or(0), 1.25);

    // The next run: a new client over the same data folder starts with those values active.
    Sdk::SetDataDirectory(dir_);
    EXPECT_EQ(Sdk::remoteConfig().GetValue("B").text, "5");
    EXPECT_EQ(Sdk::remoteConfig().ActiveKeys().size(), 5u);
}

TEST_F(SdkTest, FailedFetchKeepsTheActiveValuesAndSaysWhy) {
    const std::string good = WriteFile("good.json", R"({"K":"1"})");
    engine::LocalRemoteConfigService::SetServerFile(good);
    // Puts K = 1 in force first, so each case below can show that a failed fetch left it alone.
    ASSERT_TRUE(FetchAndActivate());

    struct Case {
        std::string file;
        bool online;
        const char* said;
    };
    // Each case fails in its own way. The unreachable network uses a file that is itself good, so
    // the network check alone must stop it. The deep file holds 100000 nested brackets, enough to
    // exhaust the stack of a recursive parser, and /dev/zero never ends, so it has to be refused
    // by its type rather than by reading it.
    const std::vector<Case> cases = {
        {WriteFile("bad.json", "{not json"), true, "not valid JSON"},
        {WriteFile("array.json", "[1,2]"), true, "not a JSON object"},
        {(fs::path(dir_) / "missing.json").string(), true, "cannot read"},
        {good, false, "network is unreachable"},
        {WriteFile("deep.json", "{\"K\":" + std::string(100000, '[') + std::string(100000, ']') + "}"), true,
         "nested deeper than 64 levels"},
        {WriteFile("wide.json", ManyKeys(engine::LocalRemoteConfigService::kMaxKeys + 1)), true,
         "10001 keys, more than 10000"},
        {WriteFile("large.json",
                   "{\"K\":\"" + std::string(engine::LocalRemoteConfigService::kMaxServerBytes, 'x') + "\"}"),
         true, "larger than 4194304 bytes"},
        {"/dev/zero", true, "not a regular file"},
    };
    for (const Case& c : cases) {
        engine::LocalRemoteConfigService::SetServerFile(c.file);
        // The flag is copied into the closure because Sdk keeps the check after the loop and its
        // cases have gone.
        Sdk::SetNetworkCheck([online = c.online] { return online; });
        testing::internal::CaptureStderr();
        // An expectation on purpose: an assertion would leave the test with stderr still captured.
        EXPECT_FALSE(FetchAndActivate()) << c.said;
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(c.said), std::string::npos) << err;
        // Counting newlines holds each failure to a single line of output, however large the bad
        // input was.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << "one line: " << err;
        EXPECT_EQ(Sdk::remoteConfig().lastFetchStatus(), engine::RemoteFetchStatus::Failure);
        EXPECT_EQ(Sdk::remoteConfig().GetValue("K").text, "1");
    }
}

TEST_F(SdkTest, AServerFunctionAnswersWhenThereIsNoServerFileWithTheFilesBounds) {
    std::string answer = R"({"K":"2","W":{"n":1}})";
    bool answers = true;
    int asked = 0;
    // The variables are captured by reference, so the cases below change what the server says
    // without installing a new function. Returning false means failure, and then error carries the
    // reason whatever text holds.
    engine::LocalRemoteConfigService::SetServerFunction([&](std::string& text, std::string& error) {
        ++asked;
        text = answer;
        if (!answers) error = "the schedule is away";
        return answers;
    });
    ASSERT_TRUE(FetchAndActivate());
    EXPECT_EQ(Sdk::remoteConfig().GetValue("W").text, R"({"n":1})");
    // A server file, when there is one, is the server: the function is not asked.
    engine::LocalRemoteConfigService::SetServerFile(WriteFile("good.json", R"({"K":"1"})"));
    ASSERT_TRUE(FetchAndActivate());
    // Still one, from the first fetch; the second was answered by the file.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Sdk::remoteConfig().GetValue("K").text, "1");
    // Clears the file name, so the cases below go to the function again.
    engine::LocalRemoteConfigService::SetServerFile("");

    struct Case {
        std::string answer;
        bool answers;
        const char* said;
    };
    const std::vector<Case> cases = {
        {"{}", false, "the schedule is away"},
        {"{not json", true, "the server's answer: not valid JSON"},
        {"[1]", true, "the server's answer: not a JSON object"},
        {ManyKeys(engine::LocalRemoteConfigService::kMaxKeys + 1), true, "10001 keys, more than 10000"},
        {"{\"K\":\"" + std::string(engine::LocalRemoteConfigService::kMaxServerBytes, 'x') + "\"}", true,
         "more than 4194304"},
    };
    for (const Case& c : cases) {
        answer = c.answer;
        answers = c.answers;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(FetchAndActivate()) << c.said;
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(c.said), std::string::npos) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << "one line: " << err;
        // The 1 came from the file; the first answer's 2 or any text of a failed case would show
        // up here.
        EXPECT_EQ(Sdk::remoteConfig().GetValue("K").text, "1");
    }
}

TEST_F(SdkTest, AsManyKeysAsAllowedAreFetchedAndCached) {
    const size_t n = engine::LocalRemoteConfigService::kMaxKeys;
    engine::LocalRemoteConfigService::SetServerFile(WriteFile("server.json", ManyKeys(n)));
    // Exactly at the limit is accepted; the tests above cover one key more. The round trip through
    // the cache has to hold the same number.
    ASSERT_TRUE(FetchAndActivate());
    Sdk::SetDataDirectory(dir_);  // the next run reads them from the cache
    EXPECT_EQ(Sdk::remoteConfig().ActiveKeys().size(), n);
    // Keys count from zero, so with the limit of 10000 the last one is k9999. Finding it shows
    // that the end of the list was not cut off.
    EXPECT_EQ(Sdk::remoteConfig().GetValue("k" + std::to_string(n - 1)).text, std::to_string(n - 1));
}

// A damaged cache would otherwise be read, and fail, at every start, online or not: it is moved
// aside (byte for byte) once, and the next start is quiet.
TEST_F(SdkTest, DamagedCacheIsMovedAsideOnce) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    struct Case {
        const char* name;
        std::string text;
        const char* said;
    };
    // The damage sits at different depths: text that is no JSON, a value nested too deep, the
    // wrong kind of top level, and a well-formed cache whose pending part breaks the key limit.
    // Each has to be treated as a damaged cache as a whole.
    const std::vector<Case> cases = {
        {"garbage", "garbage", "not valid JSON"},
        {"a deep value", R"({"active":{"K":)" + deep + "}}", "nested deeper than 64 levels"},
        {"not an object", "[1]", "not a JSON object"},
        {"too many pending keys",
         R"({"active":{},"pending":)" + ManyKeys(engine::LocalRemoteConfigService::kMaxKeys + 1) + "}",
         "pending holds 10001 keys"},
    };
    const fs::path cache = fs::path(dir_) / engine::LocalRemoteConfigService::kCacheFile;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the folder so that files set aside by the previous case do not upset the count
        // of one below.
        for (const auto& e : fs::directory_iterator(dir_)) fs::remove_all(e.path());
        WriteFile(engine::LocalRemoteConfigService::kCacheFile, c.text);
        Sdk::SetDataDirectory(dir_);
        // The capture can start after the folder is set because the cache is read when
        // remoteConfig() is first asked for, not before.
        testing::internal::CaptureStderr();
        EXPECT_TRUE(Sdk::remoteConfig().ActiveKeys().empty());
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find("ignoring the cache"), std::string::npos) << err;
        EXPECT_NE(err.find(c.said), std::string::npos) << err;
        EXPECT_NE(err.find("moved it to"), std::string::npos) << err;
        EXPECT_FALSE(fs::exists(cache));
        std::vector<fs::path> aside;
        // rfind with position 0 tests for a prefix, since whatever follows the dash differs from
        // file to file.
        for (const auto& e : fs::directory_iterator(dir_))
            if (e.path().filename().string().rfind("remote_config.json.corrupt-", 0) == 0)
                aside.push_back(e.path());
        ASSERT_EQ(aside.size(), 1u);
        // Read in binary so the comparison with the original text is byte for byte.
        std::ifstream in(aside[0], std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.text);

        // A second start over the same folder: the bad file has been moved out of the way, so
        // nothing at all may be printed.
        Sdk::SetDataDirectory(dir_);
        testing::internal::CaptureStderr();
        EXPECT_TRUE(Sdk::remoteConfig().ActiveKeys().empty());
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    }
}

TEST_F(SdkTest, CorruptCacheIsIgnoredAndReplaced) {
    WriteFile(engine::LocalRemoteConfigService::kCacheFile, "garbage");
    testing::internal::CaptureStderr();
    EXPECT_TRUE(Sdk::remoteConfig().ActiveKeys().empty());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("ignoring the cache"), std::string::npos);
    engine::LocalRemoteConfigService::SetServerFile(WriteFile("s.json", R"({"K":"v"})"));
    // A successful fetch and activation writes a new cache where the bad one was, and the next
    // start reads it.
    ASSERT_TRUE(FetchAndActivate());
    Sdk::SetDataDirectory(dir_);
    EXPECT_EQ(Sdk::remoteConfig().GetValue("K").text, "v");
}

// Needs no fixture, because the conversions depend on the text alone. Each returns an optional:
// surrounding spaces are tolerated, but the rest must be used up entirely, so "12abc" and "1.5"
// give no long.
TEST(RemoteValueTest, Conversions) {
    auto value = [](const char* text) {
        return engine::RemoteValue{text, engine::RemoteValueSource::Remote};
    };
    EXPECT_EQ(value(" 42 ").AsLong(), 42);
    EXPECT_EQ(value("-7").AsLong(), -7);
    EXPECT_FALSE(value("12abc").AsLong());
    EXPECT_FALSE(value("1.5").AsLong());
    EXPECT_FALSE(value("").AsLong());
    EXPECT_EQ(value("0.25").AsDouble(), 0.25);
    EXPECT_FALSE(value("0,25").AsDouble()) << "a comma is not a decimal point";
    EXPECT_EQ(value("TRUE").AsBool(), true);
    // Comparing with false asks for a value that is present and false. EXPECT_FALSE on the
    // optional, as in the next line, asks for no value at all; the two must not be swapped.
    EXPECT_EQ(value("off").AsBool(), false);
    EXPECT_FALSE(value("maybe").AsBool());
}

TEST_F(SdkTest, AnalyticsWritesOnlyOnceCollectionIsOn) {
    auto& analytics = Sdk::analytics();
    // Logged while collection is off, this is dropped and not held back: the log has just two
    // lines once collection starts. Attribution behaves the other way and queues.
    analytics.LogEvent("early", {{"a", 1}});
    analytics.SetUserProperty("p", "v");
    EXPECT_FALSE(fs::exists(engine::EventLog::path()));

    analytics.SetCollectionEnabled(true);
    analytics.LogEvent("level_start", {{"level", 3}, {"mode_play", "MAIN"}, {"value", 0.5}});
    analytics.SetUserProperty("days_playing", "2");
    auto lines = LogLines();
    ASSERT_EQ(lines.size(), 2u);
    // Compared as whole text, which also pins the order of the members and that 3 stays an integer
    // beside 0.5.
    EXPECT_EQ(
        lines[0].dump(),
        R"({"t":1700000000000,"type":"event","name":"level_start","params":{"level":3,"mode_play":"MAIN","value":0.5}})");
    EXPECT_EQ(lines[1].dump(),
              R"({"t":1700000000000,"type":"user_property","name":"days_playing","value":"2"})");
}

TEST_F(SdkTest, InstallationIdIsMadeOnceAndKept) {
    std::string first, second;
    Sdk::analytics().GetInstallationId([&](bool ok, const std::string& id) { first = ok ? id : "failed"; });
    EXPECT_TRUE(first.empty()) << "answered later";
    Sdk::Update(0);
    ASSERT_EQ(first.size(), 32u);
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);

    // The new run has to find the stored id and return the same one, not make another.
    Sdk::SetDataDirectory(dir_);  // next run
    Sdk::analytics().GetInstallationId([&](bool, const std::string& id) { second = id; });
    Sdk::Update(0);
    EXPECT_EQ(first, second);

    // A damaged id file gives a fresh id, stored in its place.
    WriteFile(engine::LocalAnalyticsService::kInstallationIdFile, "xyz");
    Sdk::SetDataDirectory(dir_);
    // The local class can give its id directly, without a callback and an Update in between.
    auto* local = dynamic_cast<engine::LocalAnalyticsService*>(&Sdk::analytics());
    ASSERT_NE(local, nullptr);
    // The damaged file held nothing to recover, so the id has to be a new one, again of full
    // length.
    EXPECT_NE(local->installationId(), first);
    EXPECT_EQ(local->installationId().size(), 32u);
}

TEST_F(SdkTest, DependencyCheckAnswersAfterItsDelay) {
    engine::LocalAnalyticsService::SetDependencyCheck(2.0f, engine::DependencyStatus::Unavailable);
    int answers = 0;
    // Starts at the opposite of the expected status, so the later check passes only if the
    // callback set it.
    engine::DependencyStatus got = engine::DependencyStatus::Available;
    Sdk::analytics().CheckAndFixDependencies([&](engine::DependencyStatus s) {
        ++answers;
        got = s;
    });
    Run(1.9f);
    EXPECT_EQ(answers, 0);
    // Two more steps take the clock from 1.9 s to 2.1 s, past the delay. The count of one also
    // rules out a repeated answer.
    Run(0.2f);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(got, engine::DependencyStatus::Unavailable);
}

TEST_F(SdkTest, AttributionQueuesUntilStartedThenWritesInOrder) {
    auto& attribution = Sdk::attribution();
    // These two calls come before Init and Start, so they must be held in memory; the missing log
    // file shows that nothing has been written yet.
    attribution.LogEvent("first", {{"af_quantity", "1"}});
    attribution.LogAdRevenue("net", "med", 0.25, "USD", {{"a_rocket", "1"}});
    EXPECT_FALSE(fs::exists(engine::EventLog::path()));
    attribution.Init("key", "app", false);
    // Starting writes the queued entries first, which is why "after" comes third. The lines are
    // read with no Update in between, so the writing happens within the calls themselves.
    attribution.Start();
    attribution.LogEvent("after", {});
    auto lines = LogLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(
        lines[0].dump(),
        R"({"t":1700000000000,"type":"attribution_event","name":"first","values":{"af_quantity":"1"}})");
    EXPECT_EQ(lines[1]["type"], "ad_revenue");
    EXPECT_EQ(lines[1]["revenue"], 0.25);
    EXPECT_EQ(lines[1]["values"]["a_rocket"], "1");
    EXPECT_EQ(lines[2]["name"], "after");
}

TEST_F(SdkTest, ConsentSettlesAfterItsDelay) {
    engine::LocalConsentService::SetSettleDelay(0.5f);
    std::vector<std::string> steps;
    auto& consent = Sdk::consent();
    consent.RequestInfoUpdate({}, [&](const std::string& e) {
        steps.push_back("update:" + e);
        // Asks for the form from inside the first answer, as a game would chain the two. The error
        // text follows the colon, so a bare "update:" or "form:" reports none.
        Sdk::consent().LoadAndShowFormIfRequired([&](const std::string& f) { steps.push_back("form:" + f); });
    });
    Run(0.4f);
    EXPECT_TRUE(steps.empty());
    EXPECT_FALSE(consent.canRequestAds());
    // Brings the clock to 0.7 s, which covers the settle delay and leaves a step for the chained
    // form answer.
    Run(0.3f);
    EXPECT_EQ(steps, (std::vector<std::string>{"update:", "form:"}));
    EXPECT_TRUE(consent.canRequestAds());
}

// One mode of the local ad network with the exact callbacks it should cause, in order.
struct AdNetworkCase {
    const char* name;
    AdNetworkMode mode;
    float answerAfter;                   // seconds until the load answers
    std::vector<std::string> afterLoad;  // heard once it has
    std::vector<std::string> afterShow;  // then after a show and the ad's whole countdown
};

class LocalAdNetworkAnswers : public SdkTest, public testing::WithParamInterface<AdNetworkCase> {};

TEST_P(LocalAdNetworkAnswers, LoadAndShowAsTheModeSays) {
    const AdNetworkCase& c = GetParam();
    LocalAdNetwork::SetMode(c.mode);
    auto& ads = Sdk::ads();
    bool initialized = false;
    ads.Initialize([&] { initialized = true; });
    Sdk::Update(0);
    EXPECT_TRUE(initialized);
    // All the callbacks write into this one list, so the comparisons check their order and not
    // just that they came.
    std::vector<std::string> heard;
    engine::FullscreenAdListener listener;
    listener.loaded = [&](const std::string& u) { heard.push_back("loaded " + u); };
    listener.loadFailed = [&](const std::string& u, const std::string& e) {
        heard.push_back("failed " + u + " " + e);
    };
    listener.displayFailed = [&](const std::string& u, const std::string&) {
        heard.push_back("display failed " + u);
    };
    listener.shown = [&](const std::string& u) { heard.push_back("shown " + u); };
    listener.revenuePaid = [&](const AdImpression& i) { heard.push_back("paid " + i.placement); };
    listener.rewardReceived = [&](const std::string&) { heard.push_back("reward"); };
    listener.hidden = [&](const std::string& u) { heard.push_back("hidden " + u); };
    ads.rewarded().SetListener(listener);
    ads.rewarded().Load("unit");
    ads.rewarded().Load("unit");  // a second ask while loading is the same load
    // Skipped when the answer is due at once, because the step would otherwise be negative. For
    // the others, this stops 0.05 s early and the next Update goes 0.05 s past the due time.
    if (c.answerAfter > 0) {
        Sdk::Update(c.answerAfter - 0.05f);
        EXPECT_TRUE(heard.empty()) << "answered too early";
    }
    Sdk::Update(0.1f);
    EXPECT_EQ(heard, c.afterLoad);
    heard.clear();
    ads.rewarded().Show("unit", "rw_hint_glass");
    EXPECT_FALSE(ads.rewarded().IsReady("unit")) << "a shown ad is used up";
    // Three updates, because work posted during one waits for the next: the first lets out what
    // Show posted, the second runs the countdown, the third delivers what its end posted.
    Sdk::Update(0);
    Sdk::Update(LocalAdNetwork::kRewardedSeconds);
    Sdk::Update(0);
    EXPECT_EQ(heard, c.afterShow);
}

using V = std::vector<std::string>;
// A refusal takes as long as a fill, while being offline answers in the next Update. After a
// failed load there is nothing to show, so Show reports a display failure and no reward. The last
// argument turns each case's name into its test name, which must be made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Sdk, LocalAdNetworkAnswers,
    testing::Values(AdNetworkCase{"Fill", AdNetworkMode::Fill, LocalAdNetwork::kFillAnswer, V{"loaded unit"},
                                  V{"shown unit", "paid rw_hint_glass", "reward", "hidden unit"}},
                    AdNetworkCase{"Slow", AdNetworkMode::Slow, LocalAdNetwork::kSlowAnswer, V{"loaded unit"},
                                  V{"shown unit", "paid rw_hint_glass", "reward", "hidden unit"}},
                    AdNetworkCase{"NoFill", AdNetworkMode::NoFill, LocalAdNetwork::kFillAnswer,
                                  V{"failed unit no fill"}, V{"display failed unit"}},
                    AdNetworkCase{"Offline", AdNetworkMode::Offline, 0, V{"failed unit no network"},
                                  V{"display failed unit"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SdkTest, AnAdClosedEarlyReportsNoRewardAndALaterCloseIsIgnored) {
    std::vector<AdPlayback> shown;
    // Taking over the presentation gives the test the ad's close function, so it decides when the
    // ad ends and whether the reward was earned.
    LocalAdNetwork::SetPresenter([&](AdPlayback p) { shown.push_back(std::move(p)); });
    auto& ads = Sdk::ads();
    int rewards = 0, hidden = 0;
    engine::FullscreenAdListener listener;
    listener.rewardReceived = [&](const std::string&) { ++rewards; };
    listener.hidden = [&](const std::string&) { ++hidden; };
    ads.rewarded().SetListener(listener);
    ads.rewarded().Load("unit");
    Sdk::Update(1);
    ads.rewarded().Show("unit", "rw_break_ads");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, AdKind::Rewarded);
    shown[0].close(false);
    // The first close settles the ad as unrewarded, so this one must neither grant the reward nor
    // report hidden again.
    shown[0].close(true);
    Sdk::Update(0);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(hidden, 1);
    // The close of an ad whose network has gone does nothing.
    ads.rewarded().Load("unit");
    Sdk::Update(1);
    ads.rewarded().Show("unit", "rw_break_ads");
    ASSERT_EQ(shown.size(), 2u);
    // Removes the network while its ad is still open. The close function outlives it and must not
    // reach into it; the reference ads is not used after this point either.
    Sdk::SetAds(nullptr);
    shown[1].close(true);
    Sdk::Update(0);
    EXPECT_EQ(rewards, 0);
}

TEST_F(SdkTest, BannerShowsOnlyOnceLoadedAndRetriesAFailedLoad) {
    LocalAdNetwork::SetMode(AdNetworkMode::NoFill);
    auto& banner = Sdk::ads().banner();
    banner.Create("b", BannerPosition::BottomCenter, 320);
    // Asked for before anything has loaded. The wish is remembered, so the banner appears by
    // itself after the later load, with no second Show.
    banner.Show("b");
    Sdk::Update(1);
    EXPECT_FALSE(banner.IsVisible("b"));
    // The mode changes before the retry is due, so the ten seconds below start a load that can
    // succeed and the extra second lets its answer in.
    LocalAdNetwork::SetMode(AdNetworkMode::Fill);
    Sdk::Update(10);  // the retry
    Sdk::Update(1);
    EXPECT_TRUE(banner.IsVisible("b"));
    banner.Hide("b");
    EXPECT_FALSE(banner.IsVisible("b"));
    // Shown again first, so that the final check tests Destroy and not the Hide above.
    banner.Show("b");
    banner.Destroy("b");
    EXPECT_FALSE(banner.IsVisible("b"));
}

TEST_F(SdkTest, AReviewFlowLaunchesOnceAndOnlyALaunchIsRecorded) {
    auto* local = dynamic_cast<engine::LocalInAppReviewService*>(&Sdk::review());
    ASSERT_NE(local, nullptr);
    std::vector<bool> answers;
    engine::ReviewInfo granted;
    Sdk::review().RequestReviewFlow([&](bool ok, engine::ReviewInfo info) {
        answers.push_back(ok);
        // Kept outside the callback, because the launches below need the very grant the store
        // handed out.
        granted = info;
    });
    EXPECT_TRUE(answers.empty()) << "the store answers later";
    Sdk::Update(engine::LocalInAppReviewService::kAnswerSeconds);
    ASSERT_EQ(answers, std::vector<bool>{true});
    EXPECT_TRUE(LogLines().empty()) << "asking for a flow shows nothing yet";

    // Three launches share one answer delay: the first uses up the grant, the second finds it
    // used, the third has none. With the earlier request the answers read true, true, false,
    // false, and just the first launch is counted and logged.
    Sdk::review().LaunchReviewFlow(granted, [&](bool ok) { answers.push_back(ok); });
    Sdk::review().LaunchReviewFlow(granted, [&](bool ok) { answers.push_back(ok); });  // used up
    Sdk::review().LaunchReviewFlow({}, [&](bool ok) { answers.push_back(ok); });       // never granted
    Sdk::Update(engine::LocalInAppReviewService::kAnswerSeconds);
    EXPECT_EQ(answers, (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(local->requestCount(), 1);
    EXPECT_EQ(local->launchCount(), 1);
    auto lines = LogLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["type"], "review_request");
}

TEST_F(SdkTest, AReviewRequestFailsWithoutANetworkOrWhenTheStoreSaysNo) {
    auto* local = dynamic_cast<engine::LocalInAppReviewService*>(&Sdk::review());
    ASSERT_NE(local, nullptr);
    std::vector<bool> answers;
    // The first request meets a network check that says no. The check is then taken away, so the
    // second request fails because of the store's own setting instead.
    Sdk::SetNetworkCheck([] { return false; });
    Sdk::review().RequestReviewFlow([&](bool ok, engine::ReviewInfo) { answers.push_back(ok); });
    Sdk::SetNetworkCheck({});
    // The first flag makes requests fail, the second makes launches fail.
    local->SetFailures(true, false);
    Sdk::review().RequestReviewFlow([&](bool ok, engine::ReviewInfo) { answers.push_back(ok); });
    Sdk::Update(engine::LocalInAppReviewService::kAnswerSeconds);
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));

    // Now the request goes through and the launch itself fails. It answers false and leaves no
    // line in the log, since a record is kept just for a launch that worked.
    local->SetFailures(false, true);
    engine::ReviewInfo granted;
    Sdk::review().RequestReviewFlow([&](bool, engine::ReviewInfo info) { granted = info; });
    Sdk::Update(engine::LocalInAppReviewService::kAnswerSeconds);
    Sdk::review().LaunchReviewFlow(granted, [&](bool ok) { answers.push_back(ok); });
    Sdk::Update(engine::LocalInAppReviewService::kAnswerSeconds);
    EXPECT_EQ(answers, (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(LogLines().empty());
}

}  // namespace
