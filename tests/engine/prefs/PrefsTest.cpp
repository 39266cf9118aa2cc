/*
 * Exercises the key-value store behind the static Prefs calls: typed reads, persistence in a file,
 * the text dump and its import, nested batches, and recovery from damaged files. The store is
 * shared by the whole process, so the fixture closes it around each test, and a test that does not
 * call Open works on the in-memory store. Tests about committing open a file in the fixture's
 * temporary directory and watch it through a second SQLite connection. The damage tests put a bad
 * database on disk first, then open it and check both the files set aside and the fresh store.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <map>

#include "PrefsTestUtil.h"
#include "engine/prefs/Prefs.h"

using engine::Prefs;
using namespace prefs_test;

namespace {

using PrefsStore = PrefsFixture;

TEST_F(PrefsStore, GettersReadOtherKindsOnlyWhenTheTextSaysTheSame) {
    Prefs::SetInt("i", 42);
    Prefs::SetFloat("f", 0.1f);
    Prefs::SetString("s", "hello");
    Prefs::SetString("s5", "5");
    Prefs::SetString("s.5", "0.5");
    // One row holds what the three getters must return for a key. A default (-1, -1.5f or "dflt")
    // in a column means the conversion is refused: "0.5" reads as the float 0.5 but not as an int,
    // so GetInt gives -1 rather than a truncated 0.
    struct Case {
        const char* key;
        int asInt;
        float asFloat;
        const char* asString;
    } cases[] = {
        {"i", 42, 42.0f, "42"}, {"f", -1, 0.1f, "0.1"},   {"s", -1, -1.5f, "hello"},
        {"s5", 5, 5.0f, "5"},   {"s.5", -1, 0.5f, "0.5"}, {"absent", -1, -1.5f, "dflt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(Prefs::GetInt(c.key, -1), c.asInt);
        EXPECT_EQ(Prefs::GetFloat(c.key, -1.5f), c.asFloat);
        EXPECT_EQ(Prefs::GetString(c.key, "dflt"), c.asString);
    }
    // Writing another kind replaces the value and its kind.
    Prefs::SetString("i", "now text");
    // The default coming back shows that the old 42 is gone and not kept beside the new text.
    EXPECT_EQ(Prefs::GetInt("i", -1), -1);
    EXPECT_EQ(Prefs::GetString("i"), "now text");
}

TEST_F(PrefsStore, ValuesSurviveReopeningTheFile) {
    const std::string path = dir_.File("prefs.db");
    ASSERT_TRUE(Prefs::Open(path));
    EXPECT_TRUE(Prefs::IsOpen());
    EXPECT_EQ(Prefs::path(), path);
    // The length is passed because construction from a bare char pointer would stop at the NUL and
    // leave just "a".
    const std::string withNul("a\0b", 3);
    Prefs::SetInt("max", INT_MAX);
    Prefs::SetInt("min", INT_MIN);
    Prefs::SetFloat("tenth", 0.1f);
    // The smallest positive float is lost if the stored form has too few digits or rounds to zero.
    Prefs::SetFloat("tiny", std::numeric_limits<float>::denorm_min());
    Prefs::SetFloat("inf", std::numeric_limits<float>::infinity());
    Prefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    Prefs::SetString("empty", "");
    Prefs::SetString("nul", withNul);
    Prefs::SetString("utf8", "Ñandú \xF0\x9F\x8D\x8C\ttab\nline");
    Prefs::SetString("", "empty key");
    Prefs::Close();
    EXPECT_FALSE(Prefs::IsOpen());
    EXPECT_FALSE(Prefs::HasKey("max"));  // closed: a fresh in-memory store

    ASSERT_TRUE(Prefs::Open(path));
    EXPECT_EQ(Prefs::GetInt("max"), INT_MAX);
    EXPECT_EQ(Prefs::GetInt("min"), INT_MIN);
    EXPECT_EQ(Prefs::GetFloat("tenth"), 0.1f);
    EXPECT_EQ(Prefs::GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(Prefs::GetFloat("inf"), std::numeric_limits<float>::infinity());
    // NaN is unequal to itself, so EXPECT_EQ cannot be used. The default of 1 makes a missing key
    // fail here.
    EXPECT_TRUE(std::isnan(Prefs::GetFloat("nan", 1)));
    EXPECT_TRUE(Prefs::HasKey("empty"));
    // A default other than "" tells a stored empty string from an absent key.
    EXPECT_EQ(Prefs::GetString("empty", "dflt"), "");
    EXPECT_EQ(Prefs::GetString("nul"), withNul);
    EXPECT_EQ(Prefs::GetString("utf8"), "Ñandú \xF0\x9F\x8D\x8C\ttab\nline");
    EXPECT_EQ(Prefs::GetString(""), "empty key");
}

TEST_F(PrefsStore, DeleteKeyAndDeleteAll) {
    Prefs::SetInt("a", 1);
    Prefs::SetString("b", "2");
    EXPECT_TRUE(Prefs::HasKey("a"));
    Prefs::DeleteKey("a");
    // Deleting an absent key must do nothing; "b" below has to survive it.
    Prefs::DeleteKey("never there");
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_EQ(Prefs::GetInt("a", 9), 9);
    EXPECT_TRUE(Prefs::HasKey("b"));
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("b"));
    EXPECT_TRUE(Prefs::All().empty());
}

// The order is by byte value and not by insertion or alphabet: "C" (0x43) comes before "a" (0x61).
// The text of 3.0f is plain "3" here, since the kind travels beside it in the entry; the dump has
// no kind column and writes "3.0" instead.
TEST_F(PrefsStore, AllIsSortedByKeyWithValuesAsText) {
    Prefs::SetString("b", "bee");
    Prefs::SetFloat("a", 0.1f);
    Prefs::SetInt("C", -7);
    Prefs::SetFloat("d", 1e-10f);
    Prefs::SetFloat("e", 3.0f);
    auto all = Prefs::All();
    // Fatal on a mismatch, because the checks on all[0] to all[2] below would otherwise index past
    // the end.
    ASSERT_EQ(all.size(), 5u);
    std::vector<std::pair<std::string, std::string>> seen;
    for (const auto& e : all) seen.emplace_back(e.key, e.text);
    std::vector<std::pair<std::string, std::string>> expected = {
        {"C", "-7"}, {"a", "0.1"}, {"b", "bee"}, {"d", "1e-10"}, {"e", "3"}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(all[0].kind, Prefs::Kind::Int);
    EXPECT_EQ(all[1].kind, Prefs::Kind::Float);
    EXPECT_EQ(all[2].kind, Prefs::Kind::String);
}

// A dump has one line per entry, in key order: key, tab, value, newline. Tabs, newlines and
// backslashes inside a value are escaped, so a raw tab or newline can only be a separator.
TEST_F(PrefsStore, DumpAndImportRoundTrip) {
    Prefs::SetInt("Level", 12);
    Prefs::SetFloat("Virbration_Vol", 0.5f);
    Prefs::SetString("name", "tab\there\nback\\slash");
    Prefs::SetString("big", "99999999999");
    EXPECT_EQ(Prefs::DumpText(),
              "Level\t12\nVirbration_Vol\t0.5\nbig\t99999999999\nname\ttab\\there\\nback\\\\slash\n");

    const std::string dump = Prefs::DumpText();
    Prefs::DeleteAll();
    // The two extra lines, one without a tab and one holding just a carriage return, must be
    // dropped, which leaves the four real entries.
    auto entries = Prefs::ParseDump(dump + "no tab on this line\n\r\n");
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(Prefs::Import(entries), 4);
    EXPECT_EQ(Prefs::GetInt("Level"), 12);
    EXPECT_EQ(Prefs::GetFloat("Virbration_Vol"), 0.5f);
    EXPECT_EQ(Prefs::GetString("name"), "tab\there\nback\\slash");
    EXPECT_EQ(Prefs::GetString("big"), "99999999999");  // too big for an int: kept as text
    EXPECT_EQ(Prefs::DumpText(), dump);
}

// A float with nothing after the point must not come back from its dump as an integer key, which
// GetFloat would not read (music at full volume would fall back to its default of half).
TEST_F(PrefsStore, WholeFloatsComeBackFromTheDumpAsFloats) {
    // The ".0" is added only where the text would otherwise lack both a point and an exponent:
    // 1e+20 already reads as a float. Without it 21474830336 would be too big for an int and come
    // back as a string.
    struct Case {
        float value;
        const char* dumped;
    } cases[] = {{1.0f, "1.0"},
                 {0.0f, "0.0"},
                 {-3.0f, "-3.0"},
                 {-0.0f, "-0.0"},
                 {16777216.0f, "16777216.0"},
                 {1e20f, "1e+20"},
                 {0.25f, "0.25"},
                 {21474830336.0f, "21474830336.0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dumped);
        Prefs::DeleteAll();
        Prefs::SetFloat("BGMusic_Vol", c.value);
        const std::string dump = Prefs::DumpText();
        EXPECT_EQ(dump, std::string("BGMusic_Vol\t") + c.dumped + "\n");
        Prefs::DeleteAll();
        EXPECT_EQ(Prefs::Import(Prefs::ParseDump(dump)), 1);
        // The default 42 is not among the values, so a key that was lost or has the wrong kind
        // cannot pass.
        EXPECT_EQ(Prefs::GetFloat("BGMusic_Vol", 42.0f), c.value);
        // -0.0f == 0.0f holds, so the comparison above would miss a lost sign; dumping again
        // catches it.
        EXPECT_EQ(Prefs::DumpText(), dump);
    }
}

TEST_F(PrefsStore, ParseDumpInfersKinds) {
    struct Case {
        const char* text;
        Prefs::Kind kind;
    } cases[] = {
        {"0", Prefs::Kind::Int},        {"-15", Prefs::Kind::Int},      {"0.1", Prefs::Kind::Float},
        {"1e5", Prefs::Kind::Float},    {"-2.5", Prefs::Kind::Float},   {"", Prefs::Kind::String},
        {"-", Prefs::Kind::String},     {"12abc", Prefs::Kind::String}, {"nan", Prefs::Kind::String},
        {"1.2.3", Prefs::Kind::String},
    };
    // The whole value must match a number's form. Digits with an optional minus give Int, a point
    // or exponent gives Float, and whatever is left over, such as "-" or "1.2.3", stays a String.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto entries = Prefs::ParseDump(std::string("key\t") + c.text + "\n");
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].kind, c.kind);
        EXPECT_EQ(entries[0].text, c.text);
    }
}

// Strings that would read back as another kind, or as a literal, go out as JSON literals, so a
// dump and an import give back exactly what was stored.
TEST_F(PrefsStore, DumpOfStringsIsExact) {
    const std::string withNul("a\0b", 3);
    struct Case {
        const char* key;
        std::string value;
        const char* line;  // the value as dumped
    } cases[] = {
        {"zeros", "007", "\"007\""},
        {"fraction", "1.10", "\"1.10\""},
        {"negative", "-5", "\"-5\""},
        {"exponent", "1e5", "\"1e5\""},
        {"quoted", "\"hi\"", "\"\\\"hi\\\"\""},
        {"lone quote", "\"", "\"\\\"\""},
        {"quote and tab", "\"a\tb\\", "\"\\\"a\\tb\\\\\""},
        {"nul", "\"" + withNul, "\"\\\"a\\u0000b\""},
        {"not a number", "12abc", "12abc"},
        {"too big for an int", "99999999999", "99999999999"},
        {"plain", "hello \"world\"", "hello \"world\""},
        {"empty", "", ""},
        {"bytes", "\"\xff\xfe", "\"\\\"\xff\xfe\""},
    };
    for (const Case& c : cases) Prefs::SetString(c.key, c.value);
    Prefs::SetInt("int", 7);
    const std::string dump = Prefs::DumpText();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Matching from the key to the newline pins the whole value: an unquoted 007, or anything
        // trailing it, would not be found.
        EXPECT_NE(dump.find(std::string(c.key) + "\t" + c.line + "\n"), std::string::npos) << dump;
    }

    Prefs::DeleteAll();
    // The 13 string cases plus the "int" key make 14 imported entries.
    EXPECT_EQ(Prefs::Import(Prefs::ParseDump(dump)), static_cast<int>(std::size(cases)) + 1);
    std::map<std::string, Prefs::Kind> kinds;
    for (const auto& e : Prefs::All()) kinds[e.key] = e.kind;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(Prefs::GetString(c.key, "absent"), c.value);
        // Comparing text alone is not enough: "-5" stored as an Int would also read back as "-5"
        // through GetString.
        EXPECT_EQ(kinds[c.key], Prefs::Kind::String) << "a string stays a string";
    }
    EXPECT_EQ(kinds["int"], Prefs::Kind::Int);
    EXPECT_EQ(Prefs::DumpText(), dump);
}

TEST_F(PrefsStore, ParseDumpReadsJsonLiteralsAndLeavesOtherQuotesAsTheyAre) {
    struct Case {
        const char* value;
        std::string text;
    } cases[] = {
        {R"("007")", "007"},
        {R"("")", ""},
        {R"("caf\u00e9 \ud83c\udf4c \/ \b\f")", "caf\xC3\xA9 \xF0\x9F\x8D\x8C / \b\f"},
        // Not one literal: read as today (escapes of the dump format, then as text).
        {R"("open)", "\"open"},
        {R"("a"b")", "\"a\"b\""},
        {R"("ends in \")", "\"ends in \\\""},
        {R"("bad \x")", "\"bad \\x\""},
        {R"("\ud83c")", "\"\\ud83c\""},
        {R"("\u12")", "\"\\u12\""},
        {R"("tab\tinside")", "tab\tinside"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        auto entries = Prefs::ParseDump(std::string("key\t") + c.value + "\n");
        ASSERT_EQ(entries.size(), 1u);
        // Quoting settles the kind: "007" in quotes stays a String although its digits alone would
        // read as a number.
        EXPECT_EQ(entries[0].kind, Prefs::Kind::String);
        EXPECT_EQ(entries[0].text, c.text);
    }
}

TEST_F(PrefsStore, ImportSkipsEntriesThatDoNotParseAsTheirKind) {
    std::vector<Prefs::Entry> entries = {
        {"good", Prefs::Kind::Int, "3"},
        {"bad int", Prefs::Kind::Int, "3.5"},
        {"bad float", Prefs::Kind::Float, "x"},
        {"f", Prefs::Kind::Float, "0.25"},
    };
    // The result counts the entries stored, not those passed in: 2 of 4. A bad entry does not stop
    // the ones after it, as "f" shows.
    EXPECT_EQ(Prefs::Import(entries), 2);
    EXPECT_EQ(Prefs::GetInt("good"), 3);
    EXPECT_FALSE(Prefs::HasKey("bad int"));
    EXPECT_FALSE(Prefs::HasKey("bad float"));
    EXPECT_EQ(Prefs::GetFloat("f"), 0.25f);
}

TEST_F(PrefsStore, WriteOutsideABatchIsCommittedWhenItReturns) {
    const std::string path = dir_.File("prefs.db");
    ASSERT_TRUE(Prefs::Open(path));
    RawDb other(path);
    ASSERT_TRUE(other.ok());
    // With a write-ahead log a second connection can read the last committed state while the store
    // has a write pending; the batch tests rely on this.
    EXPECT_EQ(other.Query("PRAGMA journal_mode"), "wal");
    Prefs::SetInt("coins", 5);
    EXPECT_EQ(other.Value("coins"), "5");
    Prefs::DeleteKey("coins");
    EXPECT_EQ(other.Value("coins"), std::nullopt);
}

TEST_F(PrefsStore, BatchesCommitWhenTheOutermostCloses) {
    const std::string path = dir_.File("prefs.db");
    ASSERT_TRUE(Prefs::Open(path));
    RawDb other(path);
    ASSERT_TRUE(other.ok());
    {
        // The scope matters: the commit happens when this object is destroyed, so the checks on
        // the other connection are split between inside and after the braces.
        Prefs::Batch outer;
        Prefs::SetInt("a", 1);
        EXPECT_EQ(Prefs::GetInt("a"), 1);  // reads see the pending write
        {
            Prefs::Batch inner;
            Prefs::SetString("b", "two");
            // "a" is written by the outer batch and deleted by the inner one, so the other
            // connection must find no "a" after the commit.
            Prefs::DeleteKey("a");
            EXPECT_FALSE(Prefs::HasKey("a"));
        }
        EXPECT_EQ(Prefs::GetString("b"), "two");
        EXPECT_EQ(other.Value("b"), std::nullopt) << "the inner batch must not commit";
        Prefs::SetFloat("c", 3.5f);
        EXPECT_EQ(other.Value("c"), std::nullopt);
    }
    EXPECT_EQ(other.Value("b"), "two");
    EXPECT_EQ(other.Value("c"), "3.5");
    EXPECT_EQ(other.Value("a"), std::nullopt);
}

TEST_F(PrefsStore, SaveInsideABatchKeepsTheBatchOneTransaction) {
    const std::string path = dir_.File("prefs.db");
    ASSERT_TRUE(Prefs::Open(path));
    RawDb other(path);
    // This batch outlives the Close below and is destroyed at the end of the test, so its
    // destructor has to cope with a store that is already closed.
    Prefs::Batch batch;
    Prefs::SetInt("first", 1);
    Prefs::Save();
    EXPECT_EQ(other.Value("first"), std::nullopt) << "a save must not split the batch";
    Prefs::SetInt("second", 2);
    EXPECT_EQ(other.Value("second"), std::nullopt);
    Prefs::Close();  // closing inside a batch commits it
    EXPECT_EQ(other.Value("second"), "2");
}

TEST_F(PrefsStore, WorksInMemoryWithoutOpen) {
    EXPECT_FALSE(Prefs::IsOpen());
    EXPECT_EQ(Prefs::path(), "");
    Prefs::SetInt("x", 3);
    {
        Prefs::Batch batch;
        Prefs::SetInt("y", 4);
    }
    EXPECT_EQ(Prefs::GetInt("x"), 3);
    EXPECT_EQ(Prefs::GetInt("y"), 4);
    // Closing discards the in-memory store, so "x" does not carry over into the next one.
    Prefs::Close();
    EXPECT_FALSE(Prefs::HasKey("x"));
}

TEST_F(PrefsStore, CreatesMissingParentDirectories) {
    const std::string path = dir_.File("a/b/c/prefs.db");
    ASSERT_TRUE(Prefs::Open(path));
    Prefs::SetInt("x", 1);
    Prefs::Close();
    EXPECT_TRUE(fs::is_regular_file(path));
    ASSERT_TRUE(Prefs::Open(path));
    EXPECT_EQ(Prefs::GetInt("x"), 1);
}

TEST_F(PrefsStore, UnusablePathFallsBackToMemory) {
    // A regular file stands where a directory is needed, so the parent of the database path cannot
    // be created, even by root.
    WriteBytes(dir_.path() / "plainfile", "not a directory");
    testing::internal::CaptureStderr();
    // Open reports failure, yet the store stays usable in memory, as the write and read below
    // show.
    EXPECT_FALSE(Prefs::Open(dir_.File("plainfile/prefs.db")));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("in memory"), std::string::npos) << err;
    EXPECT_FALSE(Prefs::IsOpen());
    Prefs::SetString("k", "v");
    EXPECT_EQ(Prefs::GetString("k"), "v");
    // The file in the way must not be moved aside or overwritten.
    EXPECT_EQ(ReadBytes(dir_.path() / "plainfile"), "not a directory");
}

// --- damaged files --------------------------------------------------------------------------

// A real store with enough rows to span many pages, closed so everything is in the main file.
std::string MakeRealStore(const std::string& path) {
    // A fatal ASSERT needs a function returning void, so this one records the failure and goes on.
    EXPECT_TRUE(Prefs::Open(path));
    {
        // One transaction for all 2000 rows; without the batch each write would be committed
        // separately.
        Prefs::Batch batch;
        for (int i = 0; i < 2000; ++i)
            Prefs::SetString("key" + std::to_string(i), std::string(100, 'a' + i % 26));
    }
    Prefs::Close();
    return ReadBytes(path);
}

// Bytes from a linear congruential generator with a fixed seed, so each run sees the same ones.
// The unsigned arithmetic wraps at 32 bits by definition. The first step gives 87628868, whose top
// byte is 5, so the result does not start with SQLite's header text.
std::string Garbage(size_t n) {
    std::string bytes(n, '\0');
    uint32_t x = 12345;
    for (char& c : bytes) {
        x = x * 1664525u + 1013904223u;
        // The high byte is taken because the low bits of such a generator repeat after short
        // periods.
        c = static_cast<char>(x >> 24);
    }
    return bytes;
}

struct DamagedCase {
    const char* name;
    // Leaves a damaged database at `path`; returns its bytes.
    std::string (*make)(const std::string& path);
};

const DamagedCase kDamaged[] = {
    {"garbage",
     [](const std::string& path) {
         std::string bytes = Garbage(8192);
         WriteBytes(path, bytes);
         return bytes;
     }},
    {"truncated",
     [](const std::string& path) {
         std::string bytes = MakeRealStore(path);
         // The header survives and still describes the full-size database, but half of the pages
         // are gone.
         bytes.resize(bytes.size() / 2);
         WriteBytes(path, bytes);
         return bytes;
     }},
    {"header only",
     [](const std::string& path) {
         // SQLite's file header is 100 bytes long, so this leaves a valid start with no complete
         // page behind it.
         std::string bytes = MakeRealStore(path).substr(0, 100);
         WriteBytes(path, bytes);
         return bytes;
     }},
    {"someone else's table",
     [](const std::string& path) {
         {
             // A sound SQLite file whose prefs table has other columns: what is wrong here is the
             // schema, not the bytes. It is closed before the read so that the returned bytes are
             // the finished file.
             sqlite3* db = nullptr;
             sqlite3_open(path.c_str(), &db);
             sqlite3_exec(db,
                          "CREATE TABLE prefs (name TEXT, score INTEGER); INSERT INTO prefs VALUES ('x', 1);",
                          nullptr, nullptr, nullptr);
             sqlite3_close(db);
         }
         return ReadBytes(path);
     }},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DamagedCase; without it a failure would print the struct as raw bytes.
void PrintTo(const DamagedCase& c, std::ostream* os) {
    *os << c.name;
}

class PrefsDamaged : public PrefsFixture, public testing::WithParamInterface<DamagedCase> {};

TEST_P(PrefsDamaged, IsMovedAsideAndAFreshStoreStarts) {
    const std::string path = dir_.File("prefs.db");
    const std::string oldBytes = GetParam().make(path);
    ASSERT_FALSE(oldBytes.empty());
    const std::string oldWal = "a log that belongs to the damaged file";
    // Written after the database is made, since building a real store may use a log of its own. It
    // must move along with the old file, or it would lie beside the fresh database under the name
    // SQLite looks for.
    WriteBytes(path + "-wal", oldWal);

    testing::internal::CaptureStderr();
    EXPECT_TRUE(Prefs::Open(path));
    std::string err = testing::internal::GetCapturedStderr();

    auto aside = FilesStartingWith(dir_.path(), "prefs.db.corrupt-");
    ASSERT_EQ(aside.size(), 1u) << err;
    ASSERT_TRUE(fs::is_directory(aside[0]));
    const std::string name = aside[0].filename().string();
    // "prefs.db.corrupt-YYYYmmddTHHMMSSZ"
    ASSERT_EQ(name.size(), std::string("prefs.db.corrupt-").size() + 16) << name;
    // The 16 characters are 8 date digits, T, 6 time digits and Z, which puts the T at offset 8.
    EXPECT_EQ(name[std::string("prefs.db.corrupt-").size() + 8], 'T');
    EXPECT_EQ(name.back(), 'Z');
    // The set keeps its names inside the folder, so it still opens together.
    EXPECT_EQ(ReadBytes(aside[0] / "prefs.db"), oldBytes);
    EXPECT_EQ(ReadBytes(aside[0] / "prefs.db-wal"), oldWal);
    EXPECT_NE(err.find(aside[0].string()), std::string::npos) << "stderr should say where it went: " << err;
    // One newline means the whole report is a single line.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;

    EXPECT_TRUE(Prefs::IsOpen());
    EXPECT_TRUE(Prefs::All().empty());
    // The replacement must be a working file store, so a value is written, closed and read back.
    Prefs::SetInt("fresh", 1);
    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(path));
    EXPECT_EQ(Prefs::GetInt("fresh"), 1);
}

INSTANTIATE_TEST_SUITE_P(Files, PrefsDamaged, testing::ValuesIn(kDamaged),
                         [](const testing::TestParamInfo<DamagedCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "someone else's table" becomes "someone_else_s_table".
                             // The results must also stay distinct.
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 name += std::isalnum(*c) ? *c : '_';
                             return name;
                         });

// The folder name is only precise to the second, so two damaged files in quick succession would
// ask for the same one; the second has to get another name with the same prefix.
TEST_F(PrefsStore, SecondDamageInTheSameSecondDoesNotOverwriteTheFirst) {
    const std::string path = dir_.File("prefs.db");
    WriteBytes(path, Garbage(4096));
    testing::internal::CaptureStderr();
    ASSERT_TRUE(Prefs::Open(path));
    Prefs::Close();
    // A different length from the first file, so that the sizes tell the two apart.
    WriteBytes(path, Garbage(5000));
    ASSERT_TRUE(Prefs::Open(path));
    testing::internal::GetCapturedStderr();
    std::vector<size_t> sizes;
    for (const auto& p : FilesStartingWith(dir_.path(), "prefs.db.corrupt-"))
        sizes.push_back(fs::file_size(p / "prefs.db"));
    // Directory iteration has no fixed order, so the sizes are sorted before they are compared.
    std::sort(sizes.begin(), sizes.end());
    EXPECT_EQ(sizes, (std::vector<size_t>{4096, 5000}));
}

}  // namespace
