// Fixed tuning, remote settings with their defaults, and the first-version stamp.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/core/GameConfigManager.h"
#include "game/core/IRemoteValues.h"

namespace {

// Serves the values it holds; a key it does not hold gives the caller's default.
class FakeRemote : public IRemoteValues {
  public:
    // One map per value type, so a key stored in one map stays unknown to the getters of the other
    // two and gives their caller's default.
    std::map<std::string, std::string> texts;
    std::map<std::string, int> ints;
    std::map<std::string, bool> bools;
    std::string GetStringConfig(const std::string& key, const std::string& defaultValue) override {
        // Looks up with find, because operator[] would insert an empty entry and the key would
        // count as served from then on.
        auto it = texts.find(key);
        return it == texts.end() ? defaultValue : it->second;
    }
    int GetIntConfig(const std::string& key, int defaultValue) override {
        auto it = ints.find(key);
        return it == ints.end() ? defaultValue : it->second;
    }
    bool GetBoolConfig(const std::string& key, bool defaultValue) override {
        auto it = bools.find(key);
        return it == bools.end() ? defaultValue : it->second;
    }
};

// The installed remote source and the prefs outlive a single test, so both are reset before and
// after each one. Every test therefore starts on defaults with no stored version.
class GameConfigManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        IRemoteValues::Install(nullptr);
        engine::Prefs::DeleteAll();
    }
    void TearDown() override {
        // The fake is a member of the fixture and dies right after this call, so its pointer has
        // to be uninstalled first.
        IRemoteValues::Install(nullptr);
        engine::Prefs::DeleteAll();
    }
    // Not installed by SetUp: a test that wants served values installs its address itself, and the
    // others run with no source at all.
    FakeRemote remote;
};

using namespace std::chrono;

TEST_F(GameConfigManagerTest, WithoutARemoteSourceEveryKeyGivesItsDefaultText) {
    using G = GameConfigManager;
    // Compared as raw text, so member order, spelling and the absence of spaces all count, not
    // just the parsed values.
    EXPECT_EQ(G::PRG_CONFIG_ADS_TIME(), R"({"QuantityTimeInter":60,"QuantityTimeMaxWait":200})");
    EXPECT_EQ(G::PRG_CONFIG_RATE_POPUP(), R"({"IsOn":true,"IndexMap":2})");
    EXPECT_EQ(G::PRG_CONFIG_EVENT(), R"({"IsOn":true,"StartTime":1701734400,"EndTime":1703980800})");
    EXPECT_EQ(G::PRG_CONFIG_EVENT_ENDLESS(), R"({"IsOn":true,"StartTime":1706659200,"EndTime":1709251200})");
    EXPECT_EQ(G::PRG_CONFIG_ADS_RATE(), R"({"rateKey":50,"rateHintGlass":25,"rateHintDirection":25})");
    EXPECT_EQ(G::PRG_CONFIG_GIFT(),
              R"({"IsOn":false,"countItemToGift":102,"levelConfigStartGift":1,"levelConfigEndGift":3})");
    EXPECT_EQ(G::PRG_CONFIG_FLY_BUBBLE(), R"({"IsOn":false,"TimeConfig":102})");
    EXPECT_EQ(G::PRG_CONFIG_ADS_LEVEL(), 0);
    EXPECT_TRUE(G::PRG_CONFIG_LOG_INFOMAP());
    EXPECT_FALSE(G::PRG_CONFIG_SHOW_AOA_RU());
}

TEST_F(GameConfigManagerTest, DefaultTextsAreWhatTheRecordsWouldWrite) {
    // The defaults are exactly the records' own JSON, so a record written back matches them.
    using G = GameConfigManager;
    // With no source installed the getter yields a record holding the defaults. Writing it back
    // must reproduce the default text character for character, so a member renamed, reordered or
    // given another default on one side only shows up here.
    EXPECT_EQ(HelperTool::ObjectToJson(G::GetAdsConfigTime()), G::Default::PRG_CONFIG_ADS_TIME);
    EXPECT_EQ(HelperTool::ObjectToJson(G::GetConfigRate()), G::Default::PRG_CONFIG_RATE_POPUP);
    EXPECT_EQ(HelperTool::ObjectToJson(G::GetConfigEvent()), G::Default::PRG_CONFIG_EVENT);
    EXPECT_EQ(HelperTool::ObjectToJson(G::GetConfigEventEndless()), G::Default::PRG_CONFIG_EVENT_ENDLESS);
    EXPECT_EQ(HelperTool::ObjectToJson(G::GetAdsConfigRate()), G::Default::PRG_CONFIG_ADS_RATE);
    EXPECT_EQ(HelperTool::ObjectToJson(G::GetConfigRemoteGift()), G::Default::PRG_CONFIG_GIFT);
    EXPECT_EQ(HelperTool::ObjectToJson(G::GetConfigShowObjectFlyInGame()), G::Default::PRG_CONFIG_FLY_BUBBLE);
}

TEST_F(GameConfigManagerTest, DefaultEventWindowsAreMidnightUtc) {
    ConfigEvent season = GameConfigManager::GetConfigEvent();
    // The default start 1701734400 is 19696 whole days of 86400 seconds after 1970-01-01, which
    // lands on 2023-12-05 at 00:00 UTC.
    EXPECT_EQ(season.TimeStart(), UtcDateTime(sys_days{2023y / 12 / 5}));
    EXPECT_EQ(season.TimeEnd(), UtcDateTime(sys_days{2023y / 12 / 31}));
    ConfigEvent endless = GameConfigManager::GetConfigEventEndless();
    EXPECT_EQ(endless.TimeStart(), UtcDateTime(sys_days{2024y / 1 / 31}));
    // 2024 is a leap year, so the end lies 30 days after 31 January: 29 days of February and one
    // more.
    EXPECT_EQ(endless.TimeEnd(), UtcDateTime(sys_days{2024y / 3 / 1}));
}

TEST_F(GameConfigManagerTest, ServedValuesAreReadAtEveryCall) {
    IRemoteValues::Install(&remote);
    EXPECT_EQ(GameConfigManager::GetAdsConfigTime().QuantityTimeInter, 60);  // unknown key: default

    // The fake is filled after it was installed and after a first read. The new numbers must
    // appear without another Install, which a getter that cached its first result would fail.
    remote.texts["PRG_CONFIG_ADS_TIME"] = R"({"QuantityTimeInter":30,"QuantityTimeMaxWait":90})";
    remote.ints["PRG_CONFIG_ADS_LEVEL"] = 4;
    remote.bools["PRG_CONFIG_SHOW_AOA_RU"] = true;
    AdsConfigTime t = GameConfigManager::GetAdsConfigTime();
    EXPECT_EQ(t.QuantityTimeInter, 30);
    EXPECT_EQ(t.QuantityTimeMaxWait, 90);
    EXPECT_EQ(GameConfigManager::PRG_CONFIG_ADS_LEVEL(), 4);
    EXPECT_TRUE(GameConfigManager::PRG_CONFIG_SHOW_AOA_RU());
    // This key is still absent from the fake, so the default true comes through even though its
    // neighbours are served.
    EXPECT_TRUE(GameConfigManager::PRG_CONFIG_LOG_INFOMAP());
}

TEST_F(GameConfigManagerTest, ABadServedRecordFallsBackToTheDefault) {
    IRemoteValues::Install(&remote);
    // The last three texts are valid JSON but not objects. The array even lists a bool and an int
    // in member order, and its 5 must not end up in IndexMap.
    for (const char* bad : {"", "not json", "{\"IsOn\":", "[true,5]", "7", "null"}) {
        remote.texts["PRG_CONFIG_RATE_POPUP"] = bad;
        ConfigRate rate = GameConfigManager::GetConfigRate();
        EXPECT_TRUE(rate.IsOn) << bad;
        EXPECT_EQ(rate.IndexMap, 2) << bad;
    }
    // A served object keeps the default for members it lacks or mistypes, case aside.
    remote.texts["PRG_CONFIG_GIFT"] = R"({"ison":true,"countItemToGift":"many","levelConfigEndGift":9})";
    // Each member is settled on its own: "ison" matches IsOn despite its case and turns the
    // default false into true, the string "many" leaves 102, the missing start level leaves 1, and
    // 9 is taken as served.
    ConfigRemoteGift gift = GameConfigManager::GetConfigRemoteGift();
    EXPECT_TRUE(gift.IsOn);
    EXPECT_EQ(gift.countItemToGift, 102);
    EXPECT_EQ(gift.levelConfigStartGift, 1);
    EXPECT_EQ(gift.levelConfigEndGift, 9);
}

// Every remote timing and rate has a range; outside it the member takes its default, said once.
TEST_F(GameConfigManagerTest, RemoteNumbersOutOfRangeTakeTheDefaultWithOneLine) {
    IRemoteValues::Install(&remote);
    std::string lines;
    // The sink appends one newline per message, so counting newlines later counts messages.
    engine::Log::SetSink([&](engine::LogLevel, std::string_view tag, std::string_view text) {
        lines += std::string(tag) + ": " + std::string(text) + "\n";
    });
    struct Case {
        const char* key;
        const char* served;
        // Flattens a record to a list of ints, so records of different shapes fit one table. The
        // expected list must follow the order in which the reader lists the members.
        std::function<std::vector<int>()> read;
        std::vector<int> expected;
        // Messages due on the first read, one for each member that is out of range.
        int lines;
    };
    auto adsTime = [] {
        AdsConfigTime t = GameConfigManager::GetAdsConfigTime();
        return std::vector<int>{t.QuantityTimeInter, t.QuantityTimeMaxWait};
    };
    auto gift = [] {
        ConfigRemoteGift g = GameConfigManager::GetConfigRemoteGift();
        return std::vector<int>{g.countItemToGift, g.levelConfigStartGift, g.levelConfigEndGift};
    };
    auto rate = [] {
        AdsConfigRate r = GameConfigManager::GetAdsConfigRate();
        return std::vector<int>{r.rateKey, r.rateHintGlass, r.rateHintDirection};
    };
    auto fly = [] { return std::vector<int>{GameConfigManager::GetConfigShowObjectFlyInGame().TimeConfig}; };
    auto popup = [] { return std::vector<int>{GameConfigManager::GetConfigRate().IndexMap}; };
    // The limits themselves are accepted: 30 and 7200 pass, while 29 and 7201 fall back to 60 and
    // 200. Members are judged separately, so in the rate case the 0 is kept while its two
    // neighbours return to 50 and 25.
    const Case cases[] = {
        {"PRG_CONFIG_ADS_TIME", R"({"QuantityTimeInter":0,"QuantityTimeMaxWait":-5})", adsTime, {60, 200}, 2},
        {"PRG_CONFIG_ADS_TIME",
         R"({"QuantityTimeInter":-2147483648,"QuantityTimeMaxWait":2147483647})",
         adsTime,
         {60, 200},
         2},
        {"PRG_CONFIG_ADS_TIME",
         R"({"QuantityTimeInter":30,"QuantityTimeMaxWait":7200})",
         adsTime,
         {30, 7200},
         0},
        {"PRG_CONFIG_ADS_TIME",
         R"({"QuantityTimeInter":29,"QuantityTimeMaxWait":7201})",
         adsTime,
         {60, 200},
         2},
        {"PRG_CONFIG_GIFT",
         R"({"IsOn":true,"countItemToGift":-1,"levelConfigStartGift":-3,"levelConfigEndGift":2147483647})",
         gift,
         {102, 1, 3},
         3},
        {"PRG_CONFIG_GIFT",
         R"({"IsOn":true,"countItemToGift":0,"levelConfigStartGift":0,"levelConfigEndGift":100000})",
         gift,
         {0, 0, 100000},
         0},
        {"PRG_CONFIG_ADS_RATE",
         R"({"rateKey":2147483647,"rateHintGlass":-2147483648,"rateHintDirection":0})",
         rate,
         {50, 25, 0},
         2},
        {"PRG_CONFIG_FLY_BUBBLE", R"({"IsOn":true,"TimeConfig":0})", fly, {102}, 1},
        {"PRG_CONFIG_FLY_BUBBLE", R"({"IsOn":true,"TimeConfig":10})", fly, {10}, 0},
        {"PRG_CONFIG_RATE_POPUP", R"({"IsOn":true,"IndexMap":-1})", popup, {2}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.served);
        lines.clear();
        remote.texts[c.key] = c.served;
        EXPECT_EQ(c.read(), c.expected);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), c.lines) << lines;
        // Reads the same bad text a second time and expects silence. For this to work with the
        // count above, no case may repeat a rejected value for the same member. The same number
        // under another key is still reported, as 2147483647 is in three cases.
        lines.clear();
        c.read();
        EXPECT_EQ(lines, "") << "said once per bad value";
        // Puts the key back to unserved, so the next case starts from defaults.
        remote.texts.erase(c.key);
    }
    // A plain int setting is range-checked as well: -7 gives the default 0, while 12 passes
    // through.
    remote.ints["PRG_CONFIG_ADS_LEVEL"] = -7;
    EXPECT_EQ(GameConfigManager::PRG_CONFIG_ADS_LEVEL(), 0);
    remote.ints["PRG_CONFIG_ADS_LEVEL"] = 12;
    EXPECT_EQ(GameConfigManager::PRG_CONFIG_ADS_LEVEL(), 12);
    // The sink refers to the local string and must not outlive it. The checks above are EXPECTs,
    // which do not leave the function on failure, so this line is still reached.
    engine::Log::Reset();
}

TEST_F(GameConfigManagerTest, FixedNumbersAndVersion) {
    EXPECT_EQ(GameConfigManager::VersionText(), "Ver.8.24");
    EXPECT_EQ(GameConfigManager::QUANTITY_KEY_OPEN_CHEST, 10);
    EXPECT_EQ(GameConfigManager::TIME_CHECK_HAND_SHOW, 20.0f);

    // Instance returns the same object each time, so the write is visible in the next call. Init
    // then sets the field back to 1, which also keeps the 5 from leaking into later tests.
    GameConfigManager::Instance().LEVEL_CONFIG_UNLOCK_MODE_HARD = 5;
    EXPECT_EQ(GameConfigManager::Instance().LEVEL_CONFIG_UNLOCK_MODE_HARD, 5);
    GameConfigManager::Init();
    EXPECT_EQ(GameConfigManager::Instance().LEVEL_CONFIG_UNLOCK_MODE_HARD, 1);
}

TEST_F(GameConfigManagerTest, FirstVersionIsStampedOnceAndKept) {
    // The call itself writes the stamp when none is stored, so it has to come before the direct
    // look into the prefs.
    EXPECT_EQ(GameConfigManager::UserFirstVersion(), "1.8.24");
    EXPECT_EQ(engine::Prefs::GetString("first_version", ""), "1.8.24");

    // A player who started on an older version keeps it after updating.
    engine::Prefs::SetString("first_version", "1.7.3");
    // The stored text wins over the 1.8.24 that this build would stamp.
    EXPECT_EQ(GameConfigManager::UserFirstVersion(), "1.7.3");
}

}  // namespace
