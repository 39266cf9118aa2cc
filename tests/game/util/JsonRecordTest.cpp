// The JSON form of saved records: member order, names, kinds, and lenient reading.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/util/HelperTool.h"

namespace {

// The values have gaps, so a test can tell that the number itself is written, not the position in
// the list or the name.
enum class Shade : int32_t { Grey = 0, Red = 3, Blue = 7 };

// The default of -1 lets the tests tell a number that was left alone from one read as 0 or wrapped
// round to 0.
struct Spot {
    int number = -1;
    float x = 0;
    bool found = false;
};
// Makes the listed members readable and writable as JSON under these names, so renaming one also
// changes the saved form.
PW_RECORD(Spot, number, x, found)

struct Page {
    std::string title = "untitled";
    Shade shade = Shade::Grey;
    int64_t stamp = 0;
    std::vector<Spot> spots;
    std::vector<int> order;
    std::optional<Spot> pinned;
    std::map<int, int> counts;
    int addedLater = 42;
};
PW_RECORD(Page, title, shade, stamp, spots, order, pinned, counts, addedLater)

// Declared in the reverse order of the alphabet, to show order comes from the declaration.
struct Backwards {
    int zeta = 1;
    int alpha = 2;
};
// Writing through a container sorted by key would put alpha first.
PW_RECORD(Backwards, zeta, alpha)

TEST(JsonRecord, WritesMembersInDeclarationOrderWithoutWhitespace) {
    Page page;
    page.title = "Farm";
    page.shade = Shade::Blue;
    page.stamp = 1701734400123;
    page.spots = {{1, 0.1f, true}, {2, -2.5f, false}};
    page.order = {3, 1};
    page.counts = {{2, 5}};
    // The expected text fixes several choices at once: an enumeration is written as its number, an
    // integer map key becomes a string, and an empty optional is written as null, not left out.
    EXPECT_EQ(HelperTool::ObjectToJson(page),
              "{\"title\":\"Farm\",\"shade\":7,\"stamp\":1701734400123,"
              "\"spots\":[{\"number\":1,\"x\":0.1,\"found\":true},{\"number\":2,\"x\":-2.5,\"found\":false}],"
              "\"order\":[3,1],\"pinned\":null,\"counts\":{\"2\":5},\"addedLater\":42}");
    EXPECT_EQ(HelperTool::ObjectToJson(Backwards{}), "{\"zeta\":1,\"alpha\":2}");
}

// A float widened to double would print 0.1 as 0.10000000149011612. The shortest text that still
// names the same float is wanted, and whole values keep their ".0".
TEST(JsonRecord, FloatsPrintInShortestForm) {
    struct Case {
        float value;
        const char* text;
    } cases[] = {{0.1f, "0.1"}, {0.5f, "0.5"}, {1.0f, "1.0"}, {123.456f, "123.456"}, {-0.3f, "-0.3"}};
    for (const auto& c : cases) {
        Spot s;
        s.x = c.value;
        EXPECT_EQ(HelperTool::ObjectToJson(s),
                  std::string("{\"number\":-1,\"x\":") + c.text + ",\"found\":false}")
            << c.value;
    }
}

TEST(JsonRecord, RoundTripsEveryKind) {
    Page page;
    // The quotes, the backslash and the line break all need escaping in JSON, so they must survive
    // both directions.
    page.title = "Sea \"deep\" \\ \n";
    page.shade = Shade::Red;
    page.stamp = -5;
    page.spots = {{7, 3.25f, true}};
    page.order = {9, 8, 7};
    page.pinned = Spot{4, 1.5f, true};
    // The key -1 has to come back from the string form that JSON demands of member names.
    page.counts = {{-1, 2}, {10, 20}};
    // Zero differs from the default of 42, so a member lost on the way would show.
    page.addedLater = 0;
    auto back = HelperTool::JsonToObject<Page>(HelperTool::ObjectToJson(page));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->title, page.title);
    EXPECT_EQ(back->shade, Shade::Red);
    EXPECT_EQ(back->stamp, -5);
    ASSERT_EQ(back->spots.size(), 1u);
    EXPECT_EQ(back->spots[0].number, 7);
    EXPECT_FLOAT_EQ(back->spots[0].x, 3.25f);
    EXPECT_TRUE(back->spots[0].found);
    EXPECT_EQ(back->order, page.order);
    ASSERT_TRUE(back->pinned.has_value());
    EXPECT_EQ(back->pinned->number, 4);
    EXPECT_EQ(back->counts, page.counts);
    EXPECT_EQ(back->addedLater, 0);
}

TEST(JsonRecord, MatchesMembersIgnoringCaseButPrefersExact) {
    auto spot = HelperTool::JsonToObject<Spot>("{\"NUMBER\":5,\"X\":2.5,\"Found\":true}");
    ASSERT_TRUE(spot.has_value());
    EXPECT_EQ(spot->number, 5);
    EXPECT_FLOAT_EQ(spot->x, 2.5f);
    EXPECT_TRUE(spot->found);

    // The inexact name comes first here, so a reader that took the first match ignoring case would
    // return 1.
    auto exact = HelperTool::JsonToObject<Spot>("{\"Number\":1,\"number\":2}");
    ASSERT_TRUE(exact.has_value());
    EXPECT_EQ(exact->number, 2);
}

TEST(JsonRecord, MissingUnknownAndMistypedMembersKeepDefaults) {
    // An old save without "addedLater", with a member the game no longer has, and with members
    // whose JSON type does not fit their field.
    auto page = HelperTool::JsonToObject<Page>(
        "{\"title\":7,\"shade\":\"Red\",\"stamp\":1.5,\"spots\":{\"a\":1},\"order\":[1,\"x\",3],"
        "\"pinned\":5,\"gone\":[1,2,3]}");
    // One unsuitable member does not spoil the record; each is judged by itself.
    ASSERT_TRUE(page.has_value());
    EXPECT_EQ(page->title, "untitled");
    EXPECT_EQ(page->shade, Shade::Grey);
    // A fraction is refused for an integer field, not cut down to 1.
    EXPECT_EQ(page->stamp, 0);
    EXPECT_TRUE(page->spots.empty());
    // The unsuitable element becomes 0 in its place, so that 3 keeps its index.
    EXPECT_EQ(page->order, (std::vector<int>{1, 0, 3}));
    EXPECT_FALSE(page->pinned.has_value());
    EXPECT_EQ(page->addedLater, 42);
}

TEST(JsonRecord, IntegersOutOfTheFieldsRangeKeepDefaults) {
    // This is 2 to the power 32, which would wrap to 0 in a 32-bit field; -1 proves that the value
    // was refused.
    auto spot = HelperTool::JsonToObject<Spot>("{\"number\":4294967296}");
    ASSERT_TRUE(spot.has_value());
    EXPECT_EQ(spot->number, -1);
    // The largest unsigned 64-bit value would wrap to -1 in the signed field, so 0 again means
    // that the default was kept.
    auto page = HelperTool::JsonToObject<Page>("{\"stamp\":18446744073709551615}");
    ASSERT_TRUE(page.has_value());
    EXPECT_EQ(page->stamp, 0);
}

TEST(JsonRecord, NullsKeepDefaultsExceptForOptionals) {
    Page start;
    auto page = HelperTool::JsonToObject<Page>("{\"title\":null,\"spots\":null,\"pinned\":null}");
    ASSERT_TRUE(page.has_value());
    EXPECT_EQ(page->title, start.title);
    EXPECT_TRUE(page->spots.empty());
    EXPECT_FALSE(page->pinned.has_value());
}

TEST(JsonRecord, NestedRecordsReadLenientlyToo) {
    auto page = HelperTool::JsonToObject<Page>("{\"spots\":[{\"NUMBER\":3},7,{\"found\":\"yes\",\"x\":1}]}");
    ASSERT_TRUE(page.has_value());
    ASSERT_EQ(page->spots.size(), 3u);
    EXPECT_EQ(page->spots[0].number, 3);
    EXPECT_EQ(page->spots[1].number, -1);  // not an object: a default element keeps its place
    EXPECT_FALSE(page->spots[2].found);
    // A JSON integer is accepted for a float field, and the mistyped `found` beside it does not
    // stop it from being read.
    EXPECT_FLOAT_EQ(page->spots[2].x, 1.0f);
}

// At the top level, reading is strict: broken syntax, trailing characters and any value other than
// an object give no record. This differs from a nested record, where the wrong kind of value
// leaves a default element.
TEST(JsonRecord, TextsThatAreNoRecordGiveNothing) {
    const char* texts[] = {"",      "   ", "null",     "{\"number\":", "{\"number\":1}x",
                           "[1,2]", "12",  "\"text\"", "{'number':1}", "\xff\xfe"};
    for (const char* text : texts) EXPECT_FALSE(HelperTool::JsonToObject<Spot>(text).has_value()) << text;
    // An empty object is a valid record in which every member keeps its default.
    EXPECT_TRUE(HelperTool::JsonToObject<Spot>("{}").has_value());
}

TEST(JsonRecord, ListsOfRecordsAreTopLevelArrays) {
    std::vector<Spot> spots = {{1, 0, true}, {2, 0, false}};
    std::string text = HelperTool::ObjectToJson(spots);
    EXPECT_EQ(text, "[{\"number\":1,\"x\":0.0,\"found\":true},{\"number\":2,\"x\":0.0,\"found\":false}]");
    auto back = HelperTool::JsonToObject<std::vector<Spot>>(text);
    ASSERT_TRUE(back.has_value());
    ASSERT_EQ(back->size(), 2u);
    EXPECT_EQ((*back)[1].number, 2);
    // The top level must be an array for a list, whereas a list member inside a record is just
    // left empty by an object.
    EXPECT_FALSE(HelperTool::JsonToObject<std::vector<Spot>>("{}").has_value());
}

TEST(JsonRecord, InvalidUtf8InAStringIsWrittenWithoutThrowing) {
    Page page;
    // The byte 0xff cannot occur in UTF-8. The space after it also ends the escape, since a
    // following "b" would be read as another hexadecimal digit.
    page.title = "bad \xff byte";
    std::string text = HelperTool::ObjectToJson(page);
    auto back = HelperTool::JsonToObject<Page>(text);
    ASSERT_TRUE(back.has_value());
    // Only the valid part is checked, which leaves open what is written in place of the bad byte.
    EXPECT_NE(back->title.find("bad "), std::string::npos);
}

}  // namespace
