// The string table: which shipped language a locale means, the fallbacks, the plural forms and
// the numbers of each language, and a broken table file that must leave the shown language alone.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Strings.h"

using engine::Strings;

namespace {

// Each fixture test runs against its own temporary folder of three small JSON tables, and Strings
// is pointed at that folder. Strings is used through static calls alone, so its state outlives a
// test: it is reset both before the folder is set and again in teardown. Tests pick a language
// with SetLanguage and then read through Get, Plural, Format or Number. Some write further tables
// first, which must happen before the SetLanguage call that is to find them.
class StringsTest : public testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/strings_test_XXXXXX";
        // mkdtemp fills in the X's in place, so the pattern is a writable array and is copied to
        // dir only afterwards.
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        // "only.en" is absent from the German and French tables, which forces the fallback to
        // English.
        Write("en.json", R"({"hello": "Hello", "only.en": "English only", "keys.one": "{0} key",
                            "keys.other": "{0} keys", "pair": "{0} of {1}, {0}"})");
        Write("de.json", R"({"hello": "Hallo", "keys.one": "{0} Schlüssel", "keys.other": "{0} Schlüssel"})");
        Write("fr.json", R"({"hello": "Bonjour", "keys.one": "{0} clé", "keys.other": "{0} clés"})");
        Strings::Reset();
        Strings::SetDirectory(dir);
    }
    void TearDown() override {
        Strings::Reset();
        Strings::SetDirectory("");
        std::filesystem::remove_all(dir);
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next call; an existing file is replaced.
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir + "/" + name) << text; }
    std::string dir;
};

TEST(StringsMatch, LocalesMeanTheShippedLanguages) {
    // Letter case, either separator and a trailing ".UTF-8" or "@euro" make no difference. "deu"
    // gives an empty code because the whole language part must match, not just its first letters.
    const std::pair<const char*, const char*> cases[] = {
        {"de", "de"},    {"de-AT", "de"},    {"de_CH.UTF-8", "de"}, {"FR_ca", "fr"},   {"es-419", "es"},
        {"pt", "pt-BR"}, {"pt_PT", "pt-BR"}, {"pt-BR", "pt-BR"},    {"EN-gb", "en"},   {"it-IT", ""},
        {"C", ""},       {"", ""},           {"deu", ""},           {"en@euro", "en"},
    };
    for (const auto& [locale, code] : cases) EXPECT_EQ(Strings::Match(locale), code) << locale;
}

TEST_F(StringsTest, ShownLanguageThenEnglishThenTheKey) {
    EXPECT_EQ(Strings::Get("hello"), "Hello");  // English is read without being asked for
    ASSERT_TRUE(Strings::SetLanguage("de_DE"));
    EXPECT_EQ(Strings::Language(), "de");
    EXPECT_EQ(Strings::Get("hello"), "Hallo");
    EXPECT_EQ(Strings::Get("only.en"), "English only");
    EXPECT_EQ(Strings::Get("no.such.key"), "no.such.key");
    EXPECT_EQ(Strings::GetOr("no.such.key", "d"), "d");
    EXPECT_EQ(Strings::Format("pair", {"1", "2"}), "1 of 2, 1");
}

TEST_F(StringsTest, AChangeIsAnnouncedOnce) {
    int told = 0;
    engine::SignalHandle h = Strings::Changed().Subscribe([&] { ++told; });
    const uint64_t before = Strings::Version();
    ASSERT_TRUE(Strings::SetLanguage("fr"));
    EXPECT_EQ(told, 1);
    EXPECT_GT(Strings::Version(), before);
    // The handler holds a reference to the local counter, so it must be gone before the test
    // returns.
    Strings::Changed().Unsubscribe(h);
}

TEST_F(StringsTest, AMissingOrBrokenTableKeepsTheLanguageShown) {
    ASSERT_TRUE(Strings::SetLanguage("fr"));
    const uint64_t version = Strings::Version();
    EXPECT_FALSE(Strings::SetLanguage("es"));  // shipped, but no file here
    EXPECT_FALSE(Strings::SetLanguage("it"));  // not shipped
    // Three ways to be broken: a value that is not a string, a root that is not an object, and
    // text cut off midway.
    Write("de.json", R"({"hello": 3})");
    EXPECT_FALSE(Strings::SetLanguage("de"));
    Write("de.json", R"(["hello"])");
    EXPECT_FALSE(Strings::SetLanguage("de"));
    Write("de.json", R"({"hello": "Hal)");
    EXPECT_FALSE(Strings::SetLanguage("de"));
    EXPECT_EQ(Strings::Language(), "fr");
    EXPECT_EQ(Strings::Get("hello"), "Bonjour");
    EXPECT_EQ(Strings::Version(), version);
}

TEST_F(StringsTest, PluralsFollowEachLanguage) {
    // French (and Brazilian Portuguese) say "0 clé"; English and German say "0 keys".
    EXPECT_EQ(Strings::Plural("keys", 0), "0 keys");
    EXPECT_EQ(Strings::Plural("keys", 1), "1 key");
    EXPECT_EQ(Strings::Plural("keys", 2), "2 keys");
    ASSERT_TRUE(Strings::SetLanguage("fr"));
    EXPECT_EQ(Strings::Plural("keys", 0), "0 clé");
    EXPECT_EQ(Strings::Plural("keys", 1), "1 clé");
    EXPECT_EQ(Strings::Plural("keys", 2), "2 clés");
    // 12345 takes the "other" form, and its number is grouped with a no-break space before it
    // replaces {0}.
    EXPECT_EQ(Strings::Plural("keys", 12345), "12\u00A0345 clés");
}

TEST_F(StringsTest, NumbersAreGroupedTheLanguagesWay) {
    // SetLanguage needs a file to succeed, but grouping takes nothing from it, so an empty object
    // will do.
    Write("es.json", "{}");
    Write("pt-BR.json", "{}");
    struct Case {
        const char* lang;
        int64_t n;
        const char* shown;
    };
    // Spanish leaves four digits ungrouped: 1234 stays as it is, while 12345 becomes 12.345.
    const Case cases[] = {
        {"en", 999, "999"},      {"en", 1234567, "1,234,567"},    {"en", -1000, "-1,000"},
        {"de", 1234, "1.234"},   {"fr", 1234, "1\u00A0234"},      {"es", 1234, "1234"},
        {"es", 12345, "12.345"}, {"pt-BR", 1000000, "1.000.000"}, {"de", 0, "0"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Strings::SetLanguage(c.lang));
        EXPECT_EQ(Strings::Number(c.n), c.shown) << c.lang << " " << c.n;
    }
}

}  // namespace
