/*
 * Checks how remote settings are read at each stage: before a fetch is requested, right after the
 * request, and once it completes or fails. A helper plays an earlier run that leaves activated
 * values in the client's cache, then reloads the client as a new run would. Typed readers return
 * the caller's default until FetchData is called, then the cached values, and fresh ones after
 * enough SDK updates. JSON records are read from the cache without that wait.
 */
#include "ServicesFixture.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameVocabulary.h"
#include "game/core/RemoteConfigRecords.h"

namespace services_test {
namespace {

class RemoteConfigReaderTest : public ServicesFixture {
  protected:
    // What an earlier run fetched and activated: the client's cache in the data folder.
    void ActivatedInEarlierRun(const std::string& json) {
        ServeRemote(json);
        bool done = false;
        auto& rc = engine::Sdk::remoteConfig();
        // Activation is chained to the fetch callback because fetched values are not in use until
        // they are activated.
        rc.Fetch(0, [&](bool ok) {
            if (ok) rc.Activate([&](bool) { done = true; });
        });
        // The callbacks run from Update, so 20 steps of 0.1 seconds give both the time to finish.
        for (int i = 0; i < 20; ++i) engine::Sdk::Update(0.1f);
        // A failed ASSERT leaves this helper only; the calling test carries on.
        ASSERT_TRUE(done);
        engine::Sdk::SetDataDirectory(dir + "/sdk");  // a new run: the client reloads its cache
        engine::LocalRemoteConfigService::SetServerFile("");
    }
    // Stays at 0 until CountRemoteEvents has registered its listener, so that call must come
    // before FetchData.
    int remoteEvents = 0;
    void CountRemoteEvents() {
        QXEventManager::StartListening(EventName::EV_INIT_REMOTE_CONFIG_SUCCESS,
                                       QXCallback::Lambda(this, [this] { ++remoteEvents; }));
    }
};

TEST_F(RemoteConfigReaderTest, DefaultsBeforeFetchEvenWithValuesFromAnEarlierRun) {
    ActivatedInEarlierRun(R"({"PRG_CONFIG_ADS_LEVEL":"7","S":"remote","B":"true","F":"2.5"})");
    EXPECT_FALSE(RemoteConfigReader::IsInitSuccess());
    EXPECT_EQ(RemoteConfigReader::GetIntConfig("PRG_CONFIG_ADS_LEVEL", 3), 3);
    EXPECT_EQ(RemoteConfigReader::GetStringConfig("S", "def"), "def");
    EXPECT_FALSE(RemoteConfigReader::GetBoolConfig("B", false));
    EXPECT_EQ(RemoteConfigReader::GetFloatConfig("F", 1.0f), 1.0f);

    // As soon as the fetch is asked for, the values activated earlier are read, before the
    // fetch itself has finished.
    CountRemoteEvents();
    RemoteConfigReader::FetchData();
    // No SDK update has run since the request, so the success event is sent from inside FetchData
    // itself.
    EXPECT_EQ(remoteEvents, 1);
    EXPECT_EQ(RemoteConfigReader::GetIntConfig("PRG_CONFIG_ADS_LEVEL", 3), 7);
    EXPECT_EQ(RemoteConfigReader::GetStringConfig("S", "def"), "remote");
    EXPECT_TRUE(RemoteConfigReader::GetBoolConfig("B", false));
    EXPECT_FLOAT_EQ(RemoteConfigReader::GetFloatConfig("F", 1.0f), 2.5f);
    EXPECT_EQ(RemoteConfigReader::GetIntConfig("Unknown", 9), 9);
}

TEST_F(RemoteConfigReaderTest, FreshValuesBecomeActiveWhenTheFetchCompletes) {
    ActivatedInEarlierRun(R"({"K":"old"})");
    // Must follow the helper, which changes the server file as its last step.
    ServeRemote(R"({"K":"new","N":12})");
    RemoteConfigReader::FetchData();
    // The old value is served until the updates below let the fetch finish and its values become
    // active.
    EXPECT_EQ(RemoteConfigReader::GetStringConfig("K", ""), "old");
    for (int i = 0; i < 10; ++i) engine::Sdk::Update(0.1f);
    EXPECT_EQ(RemoteConfigReader::GetStringConfig("K", ""), "new");
    // N is a JSON number rather than text, and is readable both as a long and as a double.
    EXPECT_EQ(RemoteConfigReader::GetLongConfig("N", 0), 12);
    EXPECT_DOUBLE_EQ(RemoteConfigReader::GetDoubleConfig("N", 0), 12.0);
}

TEST_F(RemoteConfigReaderTest, FirstLaunchOfflineKeepsDefaultsAndStillAnnounces) {
    ServeRemote(R"({"PRG_CONFIG_ADS_LEVEL":"5"})");
    // Makes the fetch fail although the server file holds a 5, so the 0 read below is the default.
    engine::Sdk::SetNetworkCheck([] { return false; });
    CountRemoteEvents();
    testing::internal::CaptureStderr();
    RemoteConfigReader::FetchData();
    for (int i = 0; i < 10; ++i) engine::Sdk::Update(0.1f);
    std::string err = testing::internal::GetCapturedStderr();
    // The event comes exactly once even though the fetch failed, so listeners cannot take it as
    // proof of fresh values.
    EXPECT_EQ(remoteEvents, 1);
    EXPECT_NE(err.find("remote config: fetch failed: the network is unreachable"), std::string::npos) << err;
    EXPECT_EQ(RemoteConfigReader::GetIntConfig("PRG_CONFIG_ADS_LEVEL", 0), 0);
}

TEST_F(RemoteConfigReaderTest, InvalidServerFileKeepsDefaults) {
    // The text breaks off after a comma, so A must not be taken from the part that would have
    // parsed.
    engine::LocalRemoteConfigService::SetServerFile(WriteFile("server.json", R"({"A": 1,)"));
    testing::internal::CaptureStderr();
    RemoteConfigReader::FetchData();
    for (int i = 0; i < 10; ++i) engine::Sdk::Update(0.1f);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("not valid JSON"), std::string::npos);
    EXPECT_EQ(RemoteConfigReader::GetIntConfig("A", 4), 4);
}

TEST_F(RemoteConfigReaderTest, UnusableValuesFallBackToTheDefault) {
    ActivatedInEarlierRun(
        R"({"I1":"12abc","I2":" 42 ","I3":"1.5","I4":"99999999999","F1":"0.75","F2":"0,75",)"
        R"("F3":"x","B1":"maybe","B2":"0","L1":"-5","D1":"1e3"})");
    RemoteConfigReader::FetchData();
    struct IntCase {
        const char* key;
        int expected;
    };
    // Spaces around 42 are accepted. Trailing letters, a fraction and 99999999999, which is beyond
    // the int range, each give the default of -1 and not a partial or wrapped number.
    for (const IntCase& c : std::vector<IntCase>{{"I1", -1}, {"I2", 42}, {"I3", -1}, {"I4", -1}})
        EXPECT_EQ(RemoteConfigReader::GetIntConfig(c.key, -1), c.expected) << c.key;
    EXPECT_FLOAT_EQ(RemoteConfigReader::GetFloatConfig("F1", -1), 0.75f);
    // A decimal comma is rejected outright rather than read as 0.
    EXPECT_FLOAT_EQ(RemoteConfigReader::GetFloatConfig("F2", -1), -1.0f);
    EXPECT_FLOAT_EQ(RemoteConfigReader::GetFloatConfig("F3", -1), -1.0f);
    // The default is true in both checks: "maybe" falls back to it, while "0" is understood and
    // gives false.
    EXPECT_TRUE(RemoteConfigReader::GetBoolConfig("B1", true));
    EXPECT_FALSE(RemoteConfigReader::GetBoolConfig("B2", true));
    EXPECT_EQ(RemoteConfigReader::GetLongConfig("L1", 0), -5);
    EXPECT_DOUBLE_EQ(RemoteConfigReader::GetDoubleConfig("D1", 0), 1000.0);
}

TEST_F(RemoteConfigReaderTest, JsonConfigParsesRecordsWithoutWaitingForTheFetch) {
    ActivatedInEarlierRun(
        R"({"PRG_CONFIG_RATE_POPUP":{"IsOn":false,"IndexMap":5},"BAD":"{oops","EMPTY":""})");
    ConfigRate rate;
    // FetchData has not been called in this test, yet the record is read from the cached values.
    EXPECT_TRUE(RemoteConfigReader::GetJsonConfig("PRG_CONFIG_RATE_POPUP", rate));
    EXPECT_FALSE(rate.IsOn);
    EXPECT_EQ(rate.IndexMap, 5);

    // An arbitrary value that differs from the default, so the reset after the failed parse can be
    // seen.
    rate.IndexMap = 77;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(RemoteConfigReader::GetJsonConfig("BAD", rate));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("GetJsonConfig ConfigRate , key BAD, exception: "), std::string::npos) << err;
    EXPECT_EQ(rate.IndexMap, ConfigRate{}.IndexMap) << "the result is reset to the default";
    // Empty text and a missing key both count as failure, just like broken JSON.
    EXPECT_FALSE(RemoteConfigReader::GetJsonConfig("EMPTY", rate));
    EXPECT_FALSE(RemoteConfigReader::GetJsonConfig("MISSING", rate));
}

TEST_F(RemoteConfigReaderTest, GameConfigurationReadsThroughTheInstalledReader) {
    ActivatedInEarlierRun(R"({"PRG_CONFIG_ADS_LEVEL":"4","PRG_CONFIG_LOG_INFOMAP":"false"})");
    RemoteConfigReader::Install();
    // Installing the reader does not lift the wait: the cached 4 stays hidden until the fetch is
    // requested.
    EXPECT_EQ(GameConfigManager::PRG_CONFIG_ADS_LEVEL(), 0) << "not fetched yet";
    RemoteConfigReader::FetchData();
    EXPECT_EQ(GameConfigManager::PRG_CONFIG_ADS_LEVEL(), 4);
    EXPECT_FALSE(GameConfigManager::PRG_CONFIG_LOG_INFOMAP());
    RemoteConfigReader::Uninstall();
    // Uninstalling leaves no current reader, so the static hook does not carry over into other
    // tests.
    EXPECT_EQ(IRemoteValues::Current(), nullptr);
}

}  // namespace
}  // namespace services_test
