/*
 * Parses JSON text with JsonReader and compares the outcome with what nlohmann's own parser builds
 * from the same text. Helpers generate deep and wide documents, since nesting depth and member
 * count are what stress the reader. The typed tests repeat the checks for a sorted, an ordered and
 * a custom float-based JSON type; the plain ones cover very wide objects and comments.
 */
#include "engine/core/JsonReader.h"

#include <gtest/gtest.h>

#include <string>

using engine::JsonParse;
using engine::JsonReader;

namespace {

// `depth` arrays/objects inside each other around a number: "[{"a":[...1...]}]".
std::string Nested(int depth) {
    // Even levels open an array and odd ones an object. The closers are collected outermost first
    // and reversed at the end: for depth 2, "]}" turns into "}]" and the result is [{"a":1}].
    std::string open, close;
    for (int i = 0; i < depth; ++i) {
        open += i % 2 ? "{\"a\":" : "[";
        close += i % 2 ? '}' : ']';
    }
    return open + "1" + std::string(close.rbegin(), close.rend());
}

// {"k0":0,"k1":1,...}
std::string Wide(int members) {
    std::string text = "{";
    for (int i = 0; i < members; ++i) {
        const std::string number = std::to_string(i);
        // The comma goes before each member but the first, so no trailing comma is left and
        // Wide(0) is a valid "{}".
        text += i ? ",\"k" : "\"k";
        text += number + "\":" + number;
    }
    return text + "}";
}

using Game = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t,
                                  std::uint64_t, float>;

template <class J>
class JsonReaderTyped : public ::testing::Test {};
using Flavours = ::testing::Types<nlohmann::json, nlohmann::ordered_json, Game>;
TYPED_TEST_SUITE(JsonReaderTyped, Flavours);

TYPED_TEST(JsonReaderTyped, NestingIsBoundedWhileReading) {
    struct Case {
        const char* name;
        std::string text;
        JsonParse result;
        const char* error;
    };
    const Case cases[] = {
        {"a scalar", "7", JsonParse::Ok, ""},
        {"at the bound", Nested(JsonReader::kMaxDepth), JsonParse::Ok, ""},
        {"one level past it", Nested(JsonReader::kMaxDepth + 1), JsonParse::TooDeep,
         "nested deeper than 64 levels"},
        // Deep enough to overflow the stack when printed or copied, were it built.
        {"100,000 levels", Nested(100000), JsonParse::TooDeep, "nested deeper than 64 levels"},
        {"deep and unfinished", std::string(100000, '['), JsonParse::TooDeep, "nested deeper"},
        {"shallow and unfinished", "[[1,", JsonParse::Invalid, "not valid JSON at line 1, column 5"},
        {"trailing text", "{}\n {}", JsonParse::Invalid, "not valid JSON at line 2, column 2"},
        {"empty", "", JsonParse::Invalid, "not valid JSON at line 1, column 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts as a non-null array so that the null check on failure proves the reader reset it.
        TypeParam value = TypeParam::array({1});
        std::string error;
        EXPECT_EQ(JsonReader::Parse(c.text, value, error), c.result);
        if (c.result == JsonParse::Ok) {
            EXPECT_EQ(value, TypeParam::parse(c.text));
        } else {
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
            EXPECT_TRUE(value.is_null());
        }
    }
}

TYPED_TEST(JsonReaderTyped, BuildsWhatTheLibraryBuilds) {
    // Wide objects (past the size where repeats are looked up in a set), repeated keys, every
    // kind of value, nesting inside arrays and objects.
    for (const std::string& text :
         {std::string(R"({"b":1,"a":[true,null,-3,18446744073709551615,0.5,"s",{"x":{}}],"b":2})"),
          std::string(R"([{"k":1,"k":2,"j":[[]]},[],{}])"), Wide(40) + "", Wide(40).insert(1, "\"k39\":-1,"),
          std::string(R"({"d":{"z":1,"y":2,"z":3}})")}) {
        // The Wide(40) text with "k39" inserted in front holds that key both first and last, with
        // -1 and then 39. An ordered object keeps the first position but takes the later value,
        // which is why the dumps are compared as well as the values.
        SCOPED_TRACE(text);
        TypeParam value;
        std::string error;
        ASSERT_EQ(JsonReader::Parse(text, value, error), JsonParse::Ok) << error;
        EXPECT_EQ(value, TypeParam::parse(text));
        EXPECT_EQ(value.dump(), TypeParam::parse(text).dump());  // same order of members too
    }
}

TEST(JsonReader, WideOrderedObjectsKeepTheirOrder) {
    // 300,000 members: the ordered kind used to look each new key up among all before it.
    nlohmann::ordered_json value;
    std::string error;
    ASSERT_EQ(JsonReader::Parse(Wide(300000), value, error), JsonParse::Ok) << error;
    ASSERT_EQ(value.size(), 300000u);
    auto it = value.begin();
    EXPECT_EQ(it.key(), "k0");
    // The last member sits 299,999 steps after the first, so both ends of the insertion order are
    // checked.
    std::advance(it, 299999);
    EXPECT_EQ(it.key(), "k299999");
    EXPECT_EQ(value["k123456"], 123456);
}

TEST(JsonReader, CommentsOnlyWhenAsked) {
    const std::string text = "// a map\n{\"a\": /* one */ 1}";
    nlohmann::json value;
    std::string error;
    // Without the flag a comment is a syntax error. The same value and error are then passed
    // again, so a rejected parse must not spoil the next one.
    EXPECT_EQ(JsonReader::Parse(text, value, error), JsonParse::Invalid);
    EXPECT_EQ(JsonReader::Parse(text, value, error, /*ignoreComments=*/true), JsonParse::Ok);
    EXPECT_EQ(value["a"], 1);
}

}  // namespace
