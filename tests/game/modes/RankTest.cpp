// The leaderboard: made-up players against the player's clearing time, the saved entry and its
// bad forms, the made-up players' file, and the prices of name changes.

#include <algorithm>

#include "EndlessFixture.h"
#include "game/core/QXPlayerPrefs.h"
#include "game/hints/KeyItemController.h"
#include "game/levels/DataSystem.h"
#include "game/modes/RankController.h"

namespace endless_test {
namespace {

// The same moment as the date SetUp gives the board, so with the clock left here no hour has
// passed and the made-up times equal their base points.
constexpr int64_t kBoardStart = 1706659200;  // 2024-01-31 00:00 UTC

// Times are in seconds, and a smaller one ranks higher. The growth defaults to 0, which keeps a
// user's time fixed in the tests that are not about growth.
UserDataRank User(int id, const char* name, int point, int perHour = 0) {
    return {id, name, point, perHour};
}

// Boards built here point at store and made rather than own them, so a test can edit either one,
// or the clock, and build another board to see the effect.
class Rank : public EndlessFixture {
  protected:
    void SetUp() override {
        EndlessFixture::SetUp();
        data = engine::GameObject::Create("Data System")->AddComponent<DataSystem>();
        data->LoadData();
        data->lstDataLevelEndless = {{0, 3}};
        store.LoadData();
        made.lstUser = {User(1, "Ava", 300), User(2, "Ben", 500), User(3, "Cleo", 700), User(4, "Dan", 900)};
        made.y = 2024, made.m = 1, made.d = 31;
        nowSeconds = kBoardStart;
    }
    // A fresh board as the next start builds it.
    std::unique_ptr<RankController> Board() {
        // The pointers go in before Init and LoadData run. The clock and the saved entry are read
        // on the way too, so a test sets both before it calls Board().
        auto board = std::make_unique<RankController>();
        board->progress = &store;
        board->data = &made;
        board->Init();
        board->LoadData();
        return board;
    }
    // Writes the raw text under the player's key, so a test can plant forms that no board would
    // save. It takes effect at the next Board().
    void SavePlayer(const std::string& json) { QXPlayerPrefs::SetString("Pref_Save_User_Point", json); }
    // Keeps the board's order, so one comparison checks both who is listed and in which place.
    static std::vector<std::string> Names(RankController& board) {
        std::vector<std::string> out;
        for (const UserDataRankView& row : board.GetlstUser()) out.push_back(row.Name);
        return out;
    }

    DataSystem* data = nullptr;
    ControllerItemModeNormal store;
    DataRankUser made;
};

TEST_F(Rank, AFreshPlayerIsUnlistedWithARandomNameAndRank) {
    auto board = Board();
    EXPECT_EQ(Names(*board), (std::vector<std::string>{"Ava", "Ben", "Cleo"}));  // the slowest dropped
    // A reference into the first board, which therefore has to stay alive until the second one has
    // been compared with it.
    const UserDataRankView& me = board->userCurrent;
    EXPECT_TRUE(me.IsSelf);
    EXPECT_EQ(me.Point, 0);
    // 9999 is outside the draw: that is the rank a negative saved one falls back to in the bad
    // entries test.
    EXPECT_GE(me.Rank, 5000);
    EXPECT_LE(me.Rank, 9998);
    // Seven characters of prefix and four digits. It is an ASSERT because substr and stoi below
    // would throw on a shorter name or one without digits.
    ASSERT_EQ(me.Name.size(), 11u);
    EXPECT_EQ(me.Name.substr(0, 7), "Player#");
    const int number = std::stoi(me.Name.substr(7));
    EXPECT_GE(number, 1000);
    EXPECT_LE(number, 9998);
    // The entry is saved at once, so the next start shows the same player.
    ReopenPrefs();
    auto later = Board();
    EXPECT_EQ(later->userCurrent.Name, me.Name);
    EXPECT_EQ(later->userCurrent.Rank, me.Rank);
}

// The player makes five rows and the slowest goes, leaving four. With 600 s the player is behind
// 300 and 500 but ahead of 700, so the place is 2 and Dan, at 900, drops out.
TEST_F(Rank, AClearedPlayerIsRankedByTimeAgainstTheMadeUpPlayers) {
    struct Case {
        int point;
        std::vector<std::string> board;
        int rank;  // the player's place, 0-based; -1: not on the board
    } cases[] = {
        {200, {"Me", "Ava", "Ben", "Cleo"}, 0},
        {300, {"Ava", "Me", "Ben", "Cleo"}, 1},  // an equal time goes after the made-up player
        {600, {"Ava", "Ben", "Me", "Cleo"}, 2},
        {899, {"Ava", "Ben", "Cleo", "Me"}, 3},
        {1000, {"Ava", "Ben", "Cleo", "Dan"}, -1},  // the slowest row is dropped, whoever it is
    };
    // The fresh player test leaves this call out and finds the player in userCurrent but not among
    // the rows.
    store.SetClearMap(EModeGamePlay::MODE_ENDLESS, 0, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point);
        // Written again for each case, since a board may save the rank it worked out. 7000 is no
        // place on this board, so it shows whether the rank was replaced or kept.
        SavePlayer(R"({"Name":"Me","Point":)" + std::to_string(c.point) + R"(,"IsSelf":true,"Rank":7000})");
        auto board = Board();
        EXPECT_EQ(Names(*board), c.board);
        EXPECT_EQ(board->userCurrent.Rank, c.rank < 0 ? 7000 : c.rank);  // off the board: the rank it had
        // Ranks follow the row index without gaps, for the player's row as for the made-up ones.
        for (size_t i = 0; i < board->lstUser.size(); ++i)
            EXPECT_EQ(board->lstUser[i].Rank, static_cast<int>(i));
    }
}

TEST_F(Rank, MadeUpTimesGrowByTheWholeHoursSinceTheBoardStarted) {
    // Cleo is only there to be the slowest row that gets dropped. Ten hours at 60 s each take the
    // other two from 3600 to 4200, and 3599 s more do not complete another hour.
    made.lstUser = {User(1, "Ava", 3600, 60), User(2, "Ben", 3600, 60), User(3, "Cleo", 9000, 0)};
    struct Case {
        int64_t now;
        int point;
    } cases[] = {
        {kBoardStart + 10 * 3600, 4200},
        {kBoardStart + 10 * 3600 + 3599, 4200},
        {kBoardStart, 3600},
        {kBoardStart - 50 * 3600, 3600},  // a clock set back never shrinks a time below its base
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now);
        nowSeconds = c.now;
        auto board = Board();
        ASSERT_EQ(board->lstUser.size(), 2u);
        EXPECT_EQ(board->lstUser[0].Point, c.point);
        EXPECT_EQ(board->lstUser[1].Point, c.point);
    }
    // Years of hours at a steep growth stay a time the board can hold.
    made.lstUser = {User(1, "Ava", 1, 400000), User(2, "Ben", 2, 0)};
    // 20 * 365 * 24 is 175200 hours, and at 400000 s each the growth is about 70 billion, far
    // beyond a 32-bit int. A wrapped sum could put Ava first; held at a large value, she is the
    // slowest and drops out.
    nowSeconds = kBoardStart + int64_t{20} * 365 * 86400;
    auto board = Board();
    EXPECT_EQ(Names(*board), (std::vector<std::string>{"Ben"}));
}

TEST_F(Rank, BadSavedEntriesGetTheirDefaultsWithOneLineAndKeepTheRest) {
    const std::string longName(5000, 'x');
    // Each field is repaired by itself: a bad name is replaced while Point 40 and Rank 12 stay.
    // The last entry has two bad fields, IsSelf and Rank, and still gives a single line.
    struct Case {
        std::string saved;
        int point;         // -1: a fresh player (0 s)
        const char* name;  // null: a fresh random name
        int rank;          // -1: a fresh random rank
        bool line;
    } cases[] = {
        {"", 0, nullptr, -1, false},
        {"not json", 0, nullptr, -1, true},
        {R"({"Name":"Zed","Point":-40,"IsSelf":true,"Rank":12})", 0, "Zed", 12, true},
        {R"({"Name":"Zed","Point":2000000000,"IsSelf":true,"Rank":12})", DataRankUser::kMaxPoint, "Zed", 12,
         true},
        {R"({"Name":"Z\u0007d","Point":40,"IsSelf":true,"Rank":12})", 40, nullptr, 12, true},
        {R"({"Name":")" + longName + R"(","Point":40,"IsSelf":true,"Rank":12})", 40, nullptr, 12, true},
        {R"({"Name":"Zed","Point":40,"IsSelf":false,"Rank":-3})", 40, "Zed", 9999, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved.substr(0, 60));
        lines.clear();
        // Having no entry is the normal first start, so this case expects no line.
        if (c.saved.empty())
            engine::Prefs::DeleteKey("Pref_Save_User_Point");
        else
            SavePlayer(c.saved);
        auto board = Board();
        const UserDataRankView& me = board->userCurrent;
        EXPECT_TRUE(me.IsSelf);
        EXPECT_EQ(me.Point, c.point);
        if (c.name)
            EXPECT_EQ(me.Name, c.name);
        else
            EXPECT_EQ(me.Name.substr(0, 7), "Player#");
        // Only the lower bound is checked for a random rank; the fresh player test covers the
        // upper one.
        if (c.rank >= 0)
            EXPECT_EQ(me.Rank, c.rank);
        else
            EXPECT_GE(me.Rank, 5000);
        // This can fail with no line at all, so the message must not index an empty list.
        EXPECT_EQ(lines.size(), c.line ? 1u : 0u) << (lines.empty() ? "" : lines[0]);
    }
}

TEST_F(Rank, TheMadeUpPlayersFileLeavesOutBadUsersWithOneLine) {
    // Of nine entries only the first and the last are usable. A repeated IDUser loses to the one
    // read before it, even with a better time, and a wrong type drops that entry alone, not the
    // whole file.
    const char* text = R"({"lstUser":[
        {"IDUser":1,"Name":"Ava","Point":300,"PointRandom":1},
        {"IDUser":1,"Name":"Ava Again","Point":100,"PointRandom":1},
        {"IDUser":2,"Point":100,"PointRandom":1},
        {"IDUser":3,"Name":"  ","Point":100,"PointRandom":1},
        {"IDUser":4,"Name":"Dan","Point":-1,"PointRandom":1},
        {"IDUser":0,"Name":"Zero","Point":1,"PointRandom":1},
        {"IDUser":5,"Name":"Eve","Point":400,"PointRandom":"lots"},
        7,
        {"IDUser":6,"Name":"Fay","Point":500,"PointRandom":0}],
        "y":2024,"m":2,"d":30,"hour":0,"minute":0,"second":0})";
    DataRankUser read = DataRankUser::Read(text, "data/DataRankUser");
    ASSERT_EQ(read.lstUser.size(), 2u);
    EXPECT_EQ(read.lstUser[0].Name, "Ava");
    EXPECT_EQ(read.lstUser[1].Name, "Fay");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("7 made-up player(s) left out"), std::string::npos) << lines[0];
    // The index is the position in the file's array, counted from 0, not in the list that was
    // read.
    EXPECT_NE(lines[0].find("lstUser[1]: IDUser 1 seen before"), std::string::npos) << lines[0];

    // 30 February is no moment: the board counts from the fallback instead, with one line.
    lines.clear();
    read.LoadDataDate(HelperTool::ParseUnixTimestamp(kBoardStart));
    EXPECT_EQ(HelperTool::ToUnixTimestamp(read.TimeStart), kBoardStart);
    EXPECT_EQ(lines.size(), 1u);

    lines.clear();
    // A file without players still gives a usable, empty list, but it is reported.
    DataRankUser empty = DataRankUser::Read("{}", "data/DataRankUser");
    EXPECT_TRUE(empty.lstUser.empty());
    EXPECT_EQ(lines.size(), 1u);
}

TEST_F(Rank, ShippedMadeUpPlayersAllRead) {
    data->LoadDesignerData();
    EXPECT_GE(data->DataRank.lstUser.size(), 10u);
    EXPECT_FALSE(data->DataRank.hasStart) << "the shipped board counts from the event's start";
    // The message is evaluated only on failure, when there is at least one line for front() to
    // return.
    EXPECT_TRUE(lines.empty()) << lines.front();
}

// Years after any start moment, the shipped made-up players are a week old at most: the top
// three are still minutes apart and a ten-minute clearing ranks mid-board, not last.
TEST_F(Rank, TheShippedBoardIsAsYoungAsTheWeekWhateverTheDate) {
    data->LoadDesignerData();
    // Board() reads made, so the shipped players are copied there, together with their missing
    // start moment.
    made = data->DataRank;
    for (int64_t now : {int64_t{1798156800}, int64_t{1893456000}}) {  // 2026-12-25, 2030-01-01
        SCOPED_TRACE(now);
        nowSeconds = now;
        auto board = Board();
        const std::vector<UserDataRankView>& rows = board->GetlstUser();
        ASSERT_GE(rows.size(), 10u);
        // The player has cleared nothing and is not listed, so each row has a made-up user of the
        // same name and the search result can be dereferenced.
        for (size_t i = 0; i < rows.size(); ++i) {
            const UserDataRank& user =
                *std::find_if(made.lstUser.begin(), made.lstUser.end(),
                              [&](const UserDataRank& u) { return u.Name == rows[i].Name; });
            // A week is 7 * 24 = 168 hours, so a user who grows by 2 s an hour may be at most 336
            // s above the base time.
            EXPECT_LE(rows[i].Point, user.Point + user.PointRandom * 7 * 24) << rows[i].Name;
        }
        EXPECT_LE(rows[2].Point, 15 * 60) << "third place within a quarter of an hour";
        EXPECT_GT(rows.back().Point, 10 * 60) << "ten minutes is not last";
    }
    // A start moment in the file still counts when it is recent.
    made.hasStart = true;
    made.y = 2026, made.m = 12, made.d = 25;
    nowSeconds = 1798156800 + 10 * 3600;
    auto board = Board();
    // Comparing the two fronts relies on the file's first player still being the fastest after ten
    // hours of growth.
    const UserDataRank& first = made.lstUser.front();
    EXPECT_EQ(board->lstUser.front().Point, first.Point + first.PointRandom * 10);
}

TEST_F(Rank, NameChangesCostMoreEachTimeUpToAHundredKeysAcrossRestarts) {
    KeyItemController keys;
    keys.LoadData();
    keys.AddKey(1000);
    auto board = Board();
    std::vector<int> prices;
    for (int i = 0; i < 3; ++i) {
        // The price is read before buying, because the purchase raises the count it depends on.
        prices.push_back(board->PriceChangeName());
        ASSERT_EQ(board->BuyNameChange("Name " + std::to_string(i), keys),
                  RankController::NameChange::Changed);
    }
    EXPECT_EQ(prices, (std::vector<int>{0, 3, 6}));
    EXPECT_EQ(keys.QuantityKey(), 1000 - 9);

    ReopenPrefs();  // a restart keeps the count, the name and the keys
    // New controllers, since the old ones still hold the values in memory and would prove nothing
    // about what was saved.
    KeyItemController keysLater;
    keysLater.LoadData();
    auto later = Board();
    EXPECT_EQ(later->userCurrent.Name, "Name 2");
    EXPECT_TRUE(later->checkChangeName);
    EXPECT_EQ(later->QuantityChangeName(), 3);
    EXPECT_EQ(later->PriceChangeName(), 9);
    EXPECT_EQ(keysLater.QuantityKey(), 991);

    // Three keys for each earlier change, held between 0 and 100: 33 gives 99, and 34 would give
    // 102 but stops at 100. Three times a billion does not fit a 32-bit int, so the limit has to
    // hold there as well.
    struct Case {
        int count;
        int price;
    } cases[] = {{33, 99}, {34, 100}, {35, 100}, {1000000000, 100}, {-4, 0}};
    for (const Case& c : cases) {
        // Written behind the board's back without a reload: the price follows the stored count at
        // each call.
        QXPlayerPrefs::SetInt("quantity_change_name", c.count);
        EXPECT_EQ(later->PriceChangeName(), c.price) << c.count;
    }
}

TEST_F(Rank, RefusedNamesAndTooFewKeysChangeNothing) {
    KeyItemController keys;
    keys.LoadData();
    auto board = Board();
    // Uses up the free change, so the attempts below have a price, and shows that the spaces
    // around a name are trimmed before it is stored.
    ASSERT_EQ(board->BuyNameChange("  First  ", keys), RankController::NameChange::Changed);  // free
    EXPECT_EQ(board->userCurrent.Name, "First");
    int raised = 0;
    // Subscribed after the first change, so it counts only what follows.
    board->ChangeNameAction.Subscribe([&] { ++raised; });

    keys.AddKey(2);  // the next change costs 3
    EXPECT_EQ(board->BuyNameChange("Second", keys), RankController::NameChange::TooFewKeys);
    keys.AddKey(10);
    // With 12 keys the price of 3 is covered, so the name is the only ground for refusal: blank,
    // 17 characters where 16 fit, a control character, far too long, or bytes that are not UTF-8.
    for (const std::string& bad :
         {std::string(""), std::string("    "), std::string(17, 'a'), std::string("Tab\there"),
          std::string(5000, 'n'), std::string("Bad\xFF")}) {
        SCOPED_TRACE(bad.substr(0, 20));
        EXPECT_EQ(board->BuyNameChange(bad, keys), RankController::NameChange::Refused);
    }
    EXPECT_EQ(keys.QuantityKey(), 12);
    EXPECT_EQ(board->userCurrent.Name, "First");
    EXPECT_EQ(board->QuantityChangeName(), 1);
    EXPECT_EQ(raised, 0);

    // Sixteen characters fit the row, whatever their bytes.
    const std::string sixteen =
        "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
        "abcdefghijkl";
    // Four two-byte letters and twelve plain ones are 20 bytes but 16 characters. The literal is
    // split because the hex escape would otherwise take in the letters a to f after it.
    EXPECT_EQ(board->BuyNameChange(sixteen, keys), RankController::NameChange::Changed);
    EXPECT_EQ(board->userCurrent.Name, sixteen);
    EXPECT_EQ(keys.QuantityKey(), 9);
    EXPECT_EQ(raised, 1);
}

// Names that draw nothing are blank, and layout controls (direction marks and overrides) are
// refused; invisible characters at the ends are trimmed, inside a name they stay.
TEST(RankNames, BlankAndLayoutControlNames) {
    // AcceptName needs no board, so these cases run without the fixture. It returns the trimmed
    // name, and an empty result can stand for a refusal because a blank name is never accepted.
    struct Case {
        const char* what;
        std::string typed;
        std::string accepted;  // empty: refused
    };
    const Case cases[] = {
        {"zero-width spaces", "\u200B\u200B\u200B", ""},
        {"ideographic spaces", "\u3000\u3000", ""},
        {"no-break spaces", "\u00A0\u00A0", ""},
        {"a mix with a word joiner and fillers", " \u2060\u3164\uFEFF\u00AD ", ""},
        {"right-to-left override", "Eve\u202Eliam", ""},
        {"a direction mark", "\u200FAda", ""},
        {"an isolate", "Ada\u2066x\u2069", ""},
        {"a line separator", "Ada\u2028Lo", ""},
        {"trimmed of wide spaces", "\u3000Mia\u00A0", "Mia"},
        {"trimmed of zero-width spaces", "\u200BLeo\u200B", "Leo"},
        {"a space inside stays", "Ada Lo", "Ada Lo"},
        {"an emoji joined by ZWJ", "Ada\U0001F469\u200D\U0001F52C", "Ada\U0001F469\u200D\U0001F52C"},
        {"accented letters", "Zo\u00E9", "Zo\u00E9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(RankController::AcceptName(c.typed), c.accepted);
    }
}

TEST_F(Rank, SavingNeverWritesBackAStaleRateFlag) {
    QXPlayerPrefs::SetInt("Pref_Show_Rate", 0);
    auto board = Board();
    // The board has now read the flag as false. The next write changes only the stored value, so a
    // save that wrote the board's own copy would bring the 0 back.
    EXPECT_FALSE(board->CheckShowRate);
    QXPlayerPrefs::SetBool("Pref_Show_Rate", true);  // the rate popup has been shown
    board->SaveData();
    board->ChangeName("Newer");
    EXPECT_EQ(QXPlayerPrefs::GetInt("Pref_Show_Rate", 0), 1);

    engine::Prefs::DeleteKey("Pref_Show_Rate");
    board->SaveData();
    // Asks for the key itself, because GetInt with a default of 0 could not tell a missing flag
    // from one written as 0.
    EXPECT_FALSE(QXPlayerPrefs::HasKey("Pref_Show_Rate"));
}

}  // namespace
}  // namespace endless_test
