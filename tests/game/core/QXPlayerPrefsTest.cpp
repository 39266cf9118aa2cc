// The preference facade: kinds as stored, floats as invariant text, and the record load pattern.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "game/core/QXPlayerPrefs.h"

namespace {

// A small record for the load and save tests. The 7 is not zero, so a field missing from a saved
// text can be told from one that was merely zeroed.
struct Stamp {
    int level = 0;
    std::vector<int> found;
    int addedLater = 7;
};
// The members are written in the order listed here, and the exact text expected further down
// depends on it.
PW_RECORD(Stamp, level, found, addedLater)

class QXPlayerPrefsTest : public ::testing::Test {
  protected:
    // The store is shared by the whole process, so values left by another test would defeat the
    // checks for absent keys.
    void SetUp() override { engine::Prefs::DeleteAll(); }
    void TearDown() override { engine::Prefs::DeleteAll(); }
};

TEST_F(QXPlayerPrefsTest, BoolsAreIntegersWithTheDefaultWhenAbsent) {
    EXPECT_TRUE(QXPlayerPrefs::GetBool("Pref_Show_Rate", true));
    EXPECT_FALSE(QXPlayerPrefs::GetBool("Pref_Show_Rate", false));
    // Reading with a default must not store that default.
    EXPECT_FALSE(QXPlayerPrefs::HasKey("Pref_Show_Rate"));

    QXPlayerPrefs::SetBool("Pref_Show_Rate", false);
    EXPECT_FALSE(QXPlayerPrefs::GetBool("Pref_Show_Rate", true));
    // Reads beneath the facade to see the stored kind. The default of -1 cannot be mistaken for a
    // stored false or true.
    EXPECT_EQ(engine::Prefs::GetInt("Pref_Show_Rate", -1), 0);

    QXPlayerPrefs::SetBool("Pref_Show_Rate", true);
    EXPECT_EQ(engine::Prefs::GetInt("Pref_Show_Rate", -1), 1);
    // Any non-zero integer reads as true.
    QXPlayerPrefs::SetInt("Pref_Show_Rate", 5);
    EXPECT_TRUE(QXPlayerPrefs::GetBool("Pref_Show_Rate", false));
}

TEST_F(QXPlayerPrefsTest, IntsAndStringsFallBackToTheDefaultOnlyWhenAbsent) {
    EXPECT_EQ(QXPlayerPrefs::GetInt("level_reach", 1), 1);
    // Zero is a real value, so the default of 1 must not replace it. The empty string below
    // follows the same rule.
    QXPlayerPrefs::SetInt("level_reach", 0);
    EXPECT_EQ(QXPlayerPrefs::GetInt("level_reach", 1), 0);

    EXPECT_EQ(QXPlayerPrefs::GetString("name", "none"), "none");
    QXPlayerPrefs::SetString("name", "");
    EXPECT_TRUE(QXPlayerPrefs::HasKey("name"));
    EXPECT_EQ(QXPlayerPrefs::GetString("name", "none"), "");

    QXPlayerPrefs::DeleteKey("name");
    EXPECT_FALSE(QXPlayerPrefs::HasKey("name"));
}

TEST_F(QXPlayerPrefsTest, FloatsAreStoredAsTextWithAPoint) {
    QXPlayerPrefs::SetFloat("volume", 0.1f);
    // The text is the short form, not the longer digits of the nearest float, and it still reads
    // back as the same float.
    EXPECT_EQ(engine::Prefs::GetString("volume", ""), "0.1");
    EXPECT_EQ(QXPlayerPrefs::GetFloat("volume"), 0.1f);

    QXPlayerPrefs::SetFloat("volume", -1234.5f);
    EXPECT_EQ(engine::Prefs::GetString("volume", ""), "-1234.5");
    EXPECT_EQ(QXPlayerPrefs::GetFloat("volume"), -1234.5f);

    EXPECT_EQ(QXPlayerPrefs::GetFloat("absent"), 0.0f);
}

TEST_F(QXPlayerPrefsTest, FloatTextsReadWithCommasAsPointsAndGarbageAsZero) {
    struct Case {
        const char* text;
        float value;
    } cases[] = {
        {"0,5", 0.5f}, {"0.5", 0.5f}, {"-2,25", -2.25f}, {" 3 ", 3.0f},     {"+1.5", 1.5f}, {"1e3", 1000.0f},
        {"", 0.0f},    {"abc", 0.0f}, {"1.5x", 0.0f},    {"1,000.5", 0.0f}, {"+-1", 0.0f},  {"1e999", 0.0f},
    };
    // A comma is taken as a decimal point, so "1,000.5" turns into a text with two points and
    // gives 0, not 1000.5. The whole text has to be a number: "1.5x" gives 0, not 1.5. A value too
    // large for a float, such as "1e999", also gives 0 and not infinity.
    for (const auto& c : cases) {
        engine::Prefs::SetString("f", c.text);
        EXPECT_EQ(QXPlayerPrefs::GetFloat("f"), c.value) << '"' << c.text << '"';
    }
}

TEST_F(QXPlayerPrefsTest, EveryFloatTextReadsBackAsTheSameFloat) {
    // These values strain the formatting: a third has no exact form, 3.4e38 is close to the
    // largest float, and 16777217 is already rounded to 16777216 by the literal, because a float
    // has 24 bits of precision.
    for (float v : {0.0f, 1.0f / 3.0f, 1e-7f, 3.4e38f, -0.75f, 100000.0f, 16777217.0f}) {
        QXPlayerPrefs::SetFloat("f", v);
        EXPECT_EQ(QXPlayerPrefs::GetFloat("f"), v) << QXPlayerPrefs::FormatFloat(v);
    }
}

TEST_F(QXPlayerPrefsTest, RecordsFollowTheLoadAndSavePattern) {
    // The 99 differs from the constructed level of 0, so it proves that this function supplied the
    // record.
    auto makeDefault = [] {
        Stamp s;
        s.level = 99;
        return s;
    };
    // Absent, empty and unreadable texts all give the owner's default record.
    EXPECT_EQ(QXPlayerPrefs::LoadRecord<Stamp>("PREF_STAMP", makeDefault).level, 99);
    QXPlayerPrefs::SetString("PREF_STAMP", "");
    EXPECT_EQ(QXPlayerPrefs::LoadRecord<Stamp>("PREF_STAMP", makeDefault).level, 99);
    // The level of 3 is readable before the text breaks off, yet the result is 99: a broken record
    // is never used in part.
    QXPlayerPrefs::SetString("PREF_STAMP", "{\"level\":3,");
    EXPECT_EQ(QXPlayerPrefs::LoadRecord<Stamp>("PREF_STAMP", makeDefault).level, 99);
    // This is valid JSON but a list where an object is needed, so it counts as unreadable too.
    QXPlayerPrefs::SetString("PREF_STAMP", "[1]");
    EXPECT_EQ(QXPlayerPrefs::LoadRecord<Stamp>("PREF_STAMP", makeDefault).level, 99);

    Stamp saved;
    saved.level = 4;
    saved.found = {2, 0};
    saved.addedLater = 1;
    QXPlayerPrefs::SaveRecord("PREF_STAMP", saved);
    EXPECT_EQ(QXPlayerPrefs::GetString("PREF_STAMP", ""), "{\"level\":4,\"found\":[2,0],\"addedLater\":1}");
    Stamp back = QXPlayerPrefs::LoadRecord<Stamp>("PREF_STAMP", makeDefault);
    EXPECT_EQ(back.level, 4);
    EXPECT_EQ(back.found, (std::vector<int>{2, 0}));
    EXPECT_EQ(back.addedLater, 1);

    // A record saved before a field existed reads with that field at its constructed default.
    QXPlayerPrefs::SetString("PREF_STAMP", "{\"level\":5}");
    // No default function is passed. The text itself is readable, so level comes from it and
    // addedLater keeps its 7.
    Stamp old = QXPlayerPrefs::LoadRecord<Stamp>("PREF_STAMP");
    EXPECT_EQ(old.level, 5);
    EXPECT_EQ(old.addedLater, 7);
}

// A saved (or imported) record nested far past the bound used to overflow the stack when read:
// it reads as the default, with one line saying why, and an ordinary one stays readable.
TEST_F(QXPlayerPrefsTest, DeeplyNestedRecordsReadAsTheDefaultWithOneLine) {
    // The brackets balance, so this is well-formed JSON and only its depth can be the reason to
    // refuse it.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    struct Case {
        const char* name;
        std::string text;
        int level;         // what the load gives
        const char* said;  // in its one line, or null for none
    };
    // The enclosing object counts as one level, so 63 lists inside it reach exactly 64 and are
    // still accepted. In the first case the level of 3 stands before the deep list, but the whole
    // record is refused and gives 99.
    const Case cases[] = {
        {"a deep list", R"({"level":3,"found":)" + deep + "}", 99, "nested deeper than 64 levels"},
        {"deep and cut off", std::string(100000, '['), 99, "nested deeper than 64 levels"},
        {"at the bound", R"({"level":3,"found":)" + std::string(63, '[') + std::string(63, ']') + "}", 3,
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QXPlayerPrefs::SetString("PREF_STAMP", c.text);
        // Capturing starts after the save and stops right after the load, so the line count below
        // covers the load alone.
        testing::internal::CaptureStderr();
        const Stamp loaded = QXPlayerPrefs::LoadRecord<Stamp>("PREF_STAMP", [] { return Stamp{99, {}, 7}; });
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(loaded.level, c.level);
        if (!c.said) {
            EXPECT_EQ(err, "");
            continue;
        }
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        // The line has to name the key as well as the reason, so that the bad record can be found.
        EXPECT_NE(err.find("PREF_STAMP"), std::string::npos) << err;
        EXPECT_NE(err.find(c.said), std::string::npos) << err;
    }
}

TEST_F(QXPlayerPrefsTest, ListsOfRecordsLoadAndSave) {
    // A list is saved as one text under one key. Only the second entry is changed, so finding 8 at
    // index 1 shows that the order is kept.
    std::vector<Stamp> list(2);
    list[1].level = 8;
    QXPlayerPrefs::SaveRecord("PREF_LIST", list);
    auto back = QXPlayerPrefs::LoadRecord<std::vector<Stamp>>("PREF_LIST");
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].level, 8);
}

}  // namespace
