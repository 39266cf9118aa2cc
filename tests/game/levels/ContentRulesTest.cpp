// The shipped tables against what the game does with them: the seasonal event's maps are the
// collection levels the event popup asks about, every reward a table shows is one that is paid,
// the first DIY background is within reach, the made-up leaderboard stays believable whatever
// the date, and the endless bar fills exactly when the endless map is cleared.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "LevelsFixture.h"
#include "engine/resources/Resources.h"
#include "game/core/GameConfigManager.h"
#include "game/levels/ControllerItemModeNormal.h"

namespace fs = std::filesystem;
using nlohmann::json;
using M = EModeGamePlay;

namespace {

const fs::path kAssets = fs::path(PEELWORKS_SOURCE_DIR) / "assets";

json ReadData(const std::string& name) {
    std::ifstream in(kAssets / "data" / (name + ".json"));
    std::stringstream ss;
    ss << in.rdbuf();
    return json::parse(ss.str(), nullptr, false);
}

class ContentRules : public levels_test::LevelsFixture {
  protected:
    void SetUp() override {
        LevelsFixture::SetUp();
        engine::Resources::SetRoot(kAssets.string());
        testing::internal::CaptureStderr();
        data->LoadDesignerData();
        ASSERT_EQ(testing::internal::GetCapturedStderr(), "");
    }
    void TearDown() override {
        engine::Resources::Clear();
        LevelsFixture::TearDown();
    }
};

// --- Seasonal event maps ------------------------------------------------------------------

// The event's win popup is offered while collection levels 3, 4 and 5 are all locked and invites
// the player to level 3; the event's chest after a win goes to levels flagged as event maps.
TEST_F(ContentRules, TheEventMapsAreTheLevelsTheEventPopupAsksAbout) {
    const int n = data->LevelModeCount(M::MODE_COLLECT);
    ASSERT_GE(n, 6);
    for (int i = 0; i < n; ++i) {
        const InfoLevelShow* level = data->DataConfigLevelInfo.GetLevel(M::MODE_COLLECT, i);
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->isEventMap, i >= 3 && i <= 5) << "collection level " << i;
        // Nothing unlocks a collection level when the event opens: a price of 0 would open it
        // to everyone, event or not.
        EXPECT_GE(level->requireUnlock, 1) << "collection level " << i;
    }
    auto store = std::make_unique<ControllerItemModeNormal>();
    store->LoadData();
    for (int i : {3, 4, 5}) EXPECT_FALSE(store->IsUnlockMap(M::MODE_COLLECT, i)) << "a new player has " << i;
}

// The invitation counts one rewarded video towards level 3 and plays the level at once, so that
// one video must be the whole price.
TEST_F(ContentRules, TheInvitedEventMapOpensOnTheOneVideoTheInvitationShows) {
    const InfoLevelShow* level = data->DataConfigLevelInfo.GetLevel(M::MODE_COLLECT, 3);
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(level->UnlockByAds);
    auto store = std::make_unique<ControllerItemModeNormal>();
    store->LoadData();
    store->SeenAdsUnlockMapCollection(M::MODE_COLLECT, 3, level->requireUnlock);
    EXPECT_TRUE(store->IsUnlockMap(M::MODE_COLLECT, 3));
}

// --- Gems ---------------------------------------------------------------------------------

// Chests, gifts, milestones, the leaderboard chest and login claims add no gems: a pack that
// shows some would promise what never arrives.
TEST_F(ContentRules, NoPackThatGrantsNoGemsShowsAny) {
    std::vector<std::string> bad;
    const json shop = ReadData("DataConfigShop");
    for (const char* table : {"PackOpenChest", "PackOpenChestLowRate"})
        for (const json& p : shop[table])
            if (p.value("QuantityGem", -1) != 0) bad.push_back(std::string(table) + "[" + p.dump() + "]");
    const json login = ReadData("DataDailyLoginReward");
    for (const json& day : login["lstReward"])
        if (day["packReward"].value("QuantityGem", -1) != 0) bad.push_back("lstReward " + day.dump());
    EXPECT_TRUE(bad.empty()) << testing::PrintToString(bad);
}

// Gems come from first wins; the first paid background is bought within a handful of levels and
// the levels that pay are enough for every background.
TEST_F(ContentRules, TheDiyBackgroundsAreWithinReachOfFirstWins) {
    const int perWin = ReadData("DataConfigShop").value("QuantityGemWinLevel", 0);
    ASSERT_GE(perWin, 1);
    int paying = 0;  // levels whose first win pays: every list with items but the test list
    for (M mode :
         {M::MAIN, M::MODE_HARD, M::MODE_CLONE_LEVEL, M::MODE_COLLECT, M::MODE_CHALLENGE, M::MODE_ENDLESS})
        paying += data->LevelModeCount(mode);

    std::vector<int> prices;
    const json diy = ReadData("DataItemDIY");
    for (const json& bg : diy["DictBG"]) prices.push_back(bg.value("GemUnlock", -1));
    ASSERT_GE(prices.size(), 2u);
    EXPECT_EQ(prices[0], 0) << "the first background is open from the start";
    std::sort(prices.begin(), prices.end());
    const int firstPaid = *std::upper_bound(prices.begin(), prices.end(), 0);
    const int winsForFirst = (firstPaid + perWin - 1) / perWin;
    EXPECT_LE(winsForFirst, 6) << "first paid background needs " << winsForFirst << " first wins";
    EXPECT_LE(winsForFirst, data->LevelModeCount(M::MAIN)) << "within the main run";
    int total = 0;
    for (int p : prices) total += p;
    EXPECT_LE(total, paying * perWin);
}

// --- Login calendar -----------------------------------------------------------------------

// A day's icon shows the gift (all three kinds together) or else the first kind it has of glass,
// compass, key, with its amount; what the icon leaves out must be nothing.
TEST_F(ContentRules, EveryLoginDayGivesWhatItsIconShows) {
    const json login = ReadData("DataDailyLoginReward");
    ASSERT_EQ(login["lstReward"].size(), 7u);
    for (const json& day : login["lstReward"]) {
        const json& p = day["packReward"];
        const int glass = p.value("QuantityGlass", 0), compass = p.value("QuantityDirection", 0),
                  keys = p.value("QuantityKey", 0);
        SCOPED_TRACE(day.dump());
        if (glass > 0 && compass > 0 && keys > 0) continue;  // the gift icon: a bundle of all three
        const int kinds = (glass > 0) + (compass > 0) + (keys > 0);
        EXPECT_EQ(kinds, 1) << "the icon shows one kind; the others would be hidden";
    }
    // The last day is the big one: a bundle larger than any other day's.
    auto size = [](const json& p) {
        return p.value("QuantityGlass", 0) + p.value("QuantityDirection", 0) + p.value("QuantityKey", 0);
    };
    const json& days = login["lstReward"];
    for (size_t i = 0; i + 1 < days.size(); ++i)
        EXPECT_LT(size(days[i]["packReward"]), size(days[6]["packReward"]));
}

// --- Leaderboard --------------------------------------------------------------------------

// The leaderboard counts its made-up players' hours from each endless window's start, never
// from a fixed date that would age the board (RankController caps it at a week as well).
TEST_F(ContentRules, TheLeaderboardHasNoFixedStartMoment) {
    const json rank = ReadData("DataRankUser");
    for (const char* member : {"y", "m", "d", "hour", "minute", "second"})
        EXPECT_FALSE(rank.contains(member)) << member;
    EXPECT_FALSE(data->DataRank.hasStart);
}

// Hours counted from the window's start: at every hour of the window the made-up times keep a
// believable spread, and a player who clears the map in ten minutes is neither first nor last.
TEST_F(ContentRules, MadeUpTimesStayBelievableThroughTheWholeWindow) {
    const json users = ReadData("DataRankUser")["lstUser"];
    ASSERT_GE(users.size(), 10u);
    const ConfigEvent window = GameConfigManager::GetConfigEventEndless();
    const int64_t hours = (window.EndTime - window.StartTime) / 3600;
    ASSERT_GT(hours, 0);
    const int count = data->lstDataLevelEndless.at(0).countLevel;
    const int player = 600;
    for (int64_t h : {int64_t{0}, hours / 2, hours}) {
        SCOPED_TRACE("hour " + std::to_string(h));
        std::vector<int64_t> times;
        for (const json& u : users) times.push_back(u.value("Point", 0) + u.value("PointRandom", 0) * h);
        std::sort(times.begin(), times.end());
        EXPECT_GE(times.front(), count * 4) << "faster than 4 s a sticker";
        EXPECT_LE(times.back(), 2 * 3600) << "slower than two hours";
        EXPECT_LT(times.front(), player);
        EXPECT_GT(times[times.size() - 2], player) << "the board drops its slowest row";
    }
}

// A row shows at most 8 characters of a name; a made-up name must show whole and be one of a kind.
TEST_F(ContentRules, MadeUpNamesFitTheRow) {
    const json rank = ReadData("DataRankUser");
    ASSERT_GE(rank["lstUser"].size(), 10u);
    std::set<std::string> seen;
    for (const json& u : rank["lstUser"]) {
        const std::string name = u.value("Name", "");
        EXPECT_FALSE(name.empty());
        EXPECT_LE(name.size(), 8u) << name;
        EXPECT_TRUE(seen.insert(name).second) << name << " twice";
    }
}

// --- Endless ------------------------------------------------------------------------------

TEST_F(ContentRules, TheEndlessBarIsFullExactlyWhenTheEndlessMapIsCleared) {
    ASSERT_EQ(data->LevelModeCount(M::MODE_ENDLESS), 1);
    EXPECT_EQ(data->lstDataLevelEndless.at(0).countLevel, GameConfigManager::MAX_ITEM_ENDLESS);
    // The list's count is held to the map's own items by the asset check of every map.
}

}  // namespace
