// The DIY catalogue: the reader keeps the entries it can use, the lookups fall back as the game
// expects, and a random draw reaches every sticker and always ends.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/levels/DataItemDIY.h"

namespace {

// GoogleTest builds a new fixture for each test, so `lines` starts empty and holds one string per
// log call made during that test.
class DIYCatalogue : public ::testing::Test {
  protected:
    void SetUp() override {
        // The sink captures `this`, so TearDown has to reset the log before the fixture is
        // destroyed; a later log call would otherwise write into a dead vector.
        engine::Log::SetSink([this](engine::LogLevel, std::string_view, std::string_view text) {
            lines.push_back(std::string(text));
        });
    }
    void TearDown() override { engine::Log::Reset(); }
    std::vector<std::string> lines;
};

TEST_F(DIYCatalogue, BadEntriesAreLeftOutOneLineEach) {
    // Five entries are dropped: the one without an ID, the bare 7, the second ID 0, the price of
    // -3 and the price "ten". That accounts for all five log lines, so the wrong-typed name of ID
    // 2 costs only the name and is not reported.
    DataItemDIY data = DataItemDIY::Read(R"({
      "DictItem": [{"ID": 0, "Name": "Cat", "Icon": "stickers/cat"}, {"Name": "no id"}, 7,
                   {"ID": 0, "Name": "again"}, {"ID": 2, "Name": 5}],
      "DictBG": [{"ID": 0, "Name": "Room", "GemUnlock": 0}, {"ID": 1, "GemUnlock": -3},
                 {"ID": 2, "GemUnlock": "ten"}, {"ID": 3, "Name": "Beach", "GemUnlock": 80}]})",
                                         "data/DataItemDIY");
    EXPECT_EQ(data.DictItem.size(), 2u);
    // With a repeated ID the first entry stays; "again" does not overwrite it.
    EXPECT_EQ(data.DictItem.at(0).Name, "Cat");
    EXPECT_EQ(data.DictItem.at(2).Name, "") << "a name of the wrong type is empty";
    EXPECT_EQ(data.DictBG.size(), 2u);
    EXPECT_EQ(data.DictBG.at(3).GemUnlock, 80);
    EXPECT_EQ(lines.size(), 5u);
    for (const std::string& line : lines) EXPECT_EQ(line.rfind("data/DataItemDIY: ", 0), 0u) << line;
}

TEST_F(DIYCatalogue, NotAnObjectGivesAnEmptyCatalogue) {
    // The empty text and the lone brace do not parse, while the array and the number parse but are
    // not objects; both kinds end the same way, with one line.
    for (const char* text : {"", "[]", "{", "3"}) {
        lines.clear();
        DataItemDIY data = DataItemDIY::Read(text, "data/DataItemDIY");
        EXPECT_TRUE(data.DictItem.empty() && data.DictBG.empty()) << text;
        EXPECT_EQ(lines.size(), 1u) << text;
    }
}

TEST_F(DIYCatalogue, LookupsFallBackToStickerZeroAndBackgroundsToNone) {
    DataItemDIY data;
    EXPECT_EQ(data.GetInfo(3).ID, 0);
    EXPECT_EQ(data.GetRandomItem().Icon, "") << "an empty catalogue draws the empty entry";
    data.DictItem[0] = {0, "Cat", "stickers/cat"};
    data.DictItem[5] = {5, "Fox", "stickers/fox"};
    data.DictBG[1] = {1, "Park", "LOBBY/x", 25};
    EXPECT_EQ(data.GetInfo(5).Name, "Fox");
    // An unknown ID gets sticker 0 once there is one; backgrounds have no such substitute, so
    // callers of GetDataLevel must check for null.
    EXPECT_EQ(data.GetInfo(-1).Name, "Cat");
    EXPECT_EQ(data.GetDataLevel(1)->GemUnlock, 25);
    EXPECT_EQ(data.GetDataLevel(0), nullptr);
}

TEST_F(DIYCatalogue, ARandomDrawReachesEveryStickerAndEndsWhateverTheIds) {
    // The fixed seed makes the 400 draws repeatable, and with six stickers an even draw would
    // practically never miss one.
    engine::Random::Seed(7);
    DataItemDIY data;
    for (int id = 0; id < 6; ++id) data.DictItem[id] = {id, "", ""};
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) seen.insert(data.GetRandomItem().ID);
    EXPECT_EQ(seen.size(), 6u);

    // Ids that are not 0 .. count - 1: only the ones below the count can be drawn, and with none
    // of those the draw must still return.
    DataItemDIY gaps;
    gaps.DictItem[10] = {10, "", ""};
    gaps.DictItem[11] = {11, "", ""};
    // Two entries make 0 and 1 the only candidates, and neither is a key, so the empty entry comes
    // back.
    EXPECT_EQ(gaps.GetRandomItem().ID, 0);
    // Three entries widen the candidates to 0, 1 and 2; only 1 exists, so every draw must land on
    // it.
    gaps.DictItem[1] = {1, "", ""};
    for (int i = 0; i < 20; ++i) EXPECT_EQ(gaps.GetRandomItem().ID, 1);
}

}  // namespace
