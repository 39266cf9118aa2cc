/*
 * Checks the UTF-8 helpers that clean, measure and cut text. Malformed bytes and control
 * characters are dropped by cleaning but still counted in the length, so the two results can
 * differ for one input.
 */
#include <gtest/gtest.h>

#include "engine/core/Utf8.h"

using namespace engine;

TEST(Utf8, CleansAndCountsCharacters) {
    // Each stray byte counts as one character: the surrogate row has three of them plus "z",
    // giving 4, while only "z" survives cleaning.
    struct Case {
        const char* in;
        const char* clean;
        size_t length;  // of the input
        bool isClean;
    } cases[] = {
        {"", "", 0, true},
        {"Mia", "Mia", 3, true},
        {"Zo\xC3\xAB", "Zo\xC3\xAB", 3, true},
        {"\xF0\x9F\x8D\x8C!", "\xF0\x9F\x8D\x8C!", 2, true},  // one four-byte character
        {"a\tb\nc\x7F", "abc", 6, false},
        {"x\xC2\x85y", "xy", 3, false},  // C1 control
        {"\xC3", "", 1, false},          // cut short
        {"\xC0\xAF", "", 2, false},      // overlong
        {"\xED\xA0\x80"
         "z",
         "z", 4, false},  // a surrogate: three stray bytes
        {"ok\xFF", "ok", 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.in));
        EXPECT_EQ(Utf8DropControls(c.in), c.clean);
        EXPECT_EQ(Utf8Length(c.in), c.length);
        EXPECT_EQ(Utf8IsClean(c.in), c.isClean);
    }
}

TEST(Utf8, PrefixesAndBoundariesNeverSplitACharacter) {
    const std::string s =
        "a\xC3\xA9\xF0\x9F\x8D\x8C"
        "b";  // a é 🍌 b
    // Prefix lengths count characters, whereas boundaries are byte offsets. The characters start
    // at bytes 0, 1, 3 and 7 and the text ends at 8; both kinds of call stop at the ends of the
    // text.
    EXPECT_EQ(Utf8Prefix(s, 0), "");
    EXPECT_EQ(Utf8Prefix(s, 2), "a\xC3\xA9");
    EXPECT_EQ(Utf8Prefix(s, 3), "a\xC3\xA9\xF0\x9F\x8D\x8C");
    EXPECT_EQ(Utf8Prefix(s, 99), s);
    EXPECT_EQ(Utf8NextBoundary(s, 1), 3u);
    EXPECT_EQ(Utf8NextBoundary(s, 3), 7u);
    EXPECT_EQ(Utf8NextBoundary(s, 8), 8u);
    EXPECT_EQ(Utf8PreviousBoundary(s, 7), 3u);
    EXPECT_EQ(Utf8PreviousBoundary(s, 3), 1u);
    EXPECT_EQ(Utf8PreviousBoundary(s, 0), 0u);
}
