// A save that is only out of reach (full disk, read-only folder, a lock held elsewhere) is never
// moved aside or changed: the store reads what it can and runs without saving. A damaged one is
// moved aside whole, and a kill at any step of that move leaves the set recoverable.

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <functional>
#include <map>

#include "PrefsTestUtil.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsFile.h"

extern char** environ;

using engine::Prefs;
using engine::PrefsFile;
using namespace prefs_test;

namespace {

TEST(PrefsFileJudge, OnlyADamagedFileIsMovedAside) {
    using V = PrefsFile::Verdict;
    const std::pair<int, V> cases[] = {
        {SQLITE_NOTADB, V::MoveAside},
        {SQLITE_CORRUPT, V::MoveAside},
        {SQLITE_CORRUPT_INDEX, V::MoveAside},
        {SQLITE_CORRUPT_SEQUENCE, V::MoveAside},
        {SQLITE_IOERR, V::Keep},
        {SQLITE_IOERR_READ, V::Keep},
        {SQLITE_IOERR_SHORT_READ, V::Keep},
        {SQLITE_IOERR_SHMSIZE, V::Keep},
        {SQLITE_IOERR_NOMEM, V::Keep},
        {SQLITE_FULL, V::Keep},
        {SQLITE_BUSY, V::Keep},
        {SQLITE_BUSY_RECOVERY, V::Keep},
        {SQLITE_LOCKED, V::Keep},
        {SQLITE_CANTOPEN, V::Keep},
        {SQLITE_CANTOPEN_ISDIR, V::Keep},
        {SQLITE_PERM, V::Keep},
        {SQLITE_READONLY, V::Keep},
        {SQLITE_READONLY_CANTINIT, V::Keep},
        {SQLITE_READONLY_DIRECTORY, V::Keep},
        {SQLITE_NOMEM, V::Keep},
        {SQLITE_INTERRUPT, V::Keep},
        {SQLITE_PROTOCOL, V::Keep},
        {SQLITE_ERROR, V::Keep},
        {SQLITE_AUTH, V::Keep},
    };
    for (const auto& [code, verdict] : cases) {
        EXPECT_EQ(PrefsFile::Judge(code), verdict) << sqlite3_errstr(code) << " (" << code << ")";
    }
}

using Values = std::map<std::string, std::string>;

const Values kSaved = {{"level_reach", "12"}, {"name", "Ada"}, {"PREF_SAVE_INFO_GEM_ITEM", "340"}};

// A store with the saved values, closed cleanly: everything is in the main file.
void MakeStore(const std::string& path, const Values& values = kSaved) {
    ASSERT_TRUE(Prefs::Open(path));
    for (const auto& [key, value] : values) Prefs::SetString(key, value);
    Prefs::Close();
}

// Writes the values through a connection of its own that dies without checkpointing, so they
// are only in the -wal (as after a kill).
void WriteIntoLog(const std::string& path, const Values& values) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    for (const auto& [key, value] : values) {
        const std::string sql =
            "INSERT OR REPLACE INTO prefs VALUES ('" + key + "', 'string', '" + value + "')";
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    }
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(db);
    ASSERT_TRUE(fs::exists(path + "-wal"));
}

void ExpectValues(const Values& values) {
    for (const auto& [key, value] : values) EXPECT_EQ(Prefs::GetString(key, "absent"), value) << key;
}

// A short stand-in for a file's bytes, so a failure prints something readable.
std::string Digest(const std::string& bytes) {
    return std::to_string(bytes.size()) + " bytes #" + std::to_string(std::hash<std::string>{}(bytes));
}

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Every file in `dir` with the digest of its bytes (folders by name only). The -shm is the
// log's index, which every connection that reads the log rebuilds, so only its presence counts.
std::map<std::string, std::string> Snapshot(const fs::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        if (name == "filler") continue;
        files[name] = e.is_directory()         ? "<dir>"
                      : EndsWith(name, "-shm") ? "<index>"
                                               : Digest(ReadBytes(e.path()));
    }
    return files;
}

int Lines(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// --- out of reach: kept, read, not saved --------------------------------------------------

struct Situation {
    const char* name;
    // Prepares the store at `place` and puts it out of reach; returns what the player should see.
    std::function<Values(TinyMount& place, const std::string& path)> make;
    std::function<void(TinyMount& place)> undo;
};

const Situation kOutOfReach[] = {
    {"full disk",
     [](TinyMount& place, const std::string& path) {
         MakeStore(path);
         place.Fill();
         return kSaved;
     },
     [](TinyMount& place) { place.Unfill(); }},
    {"read-only folder",
     [](TinyMount& place, const std::string& path) {
         MakeStore(path);
         EXPECT_TRUE(place.RemountReadOnly());
         return kSaved;
     },
     [](TinyMount& place) { EXPECT_TRUE(place.RemountReadWrite()); }},
    {"read-only folder, progress still in the log",
     [](TinyMount& place, const std::string& path) {
         MakeStore(path);
         WriteIntoLog(path, {{"level_reach", "13"}, {"fresh", "from the log"}});
         EXPECT_TRUE(place.RemountReadOnly());
         Values expected = kSaved;
         expected["level_reach"] = "13";
         expected["fresh"] = "from the log";
         return expected;
     },
     [](TinyMount& place) { EXPECT_TRUE(place.RemountReadWrite()); }},
    {"full disk, progress still in the log",
     [](TinyMount& place, const std::string& path) {
         MakeStore(path);
         WriteIntoLog(path, {{"fresh", "from the log"}});
         place.Fill();
         Values expected = kSaved;
         expected["fresh"] = "from the log";
         return expected;
     },
     [](TinyMount& place) { place.Unfill(); }},
};

void PrintTo(const Situation& s, std::ostream* os) {
    *os << s.name;
}

class PrefsOutOfReach : public PrefsFixture, public testing::WithParamInterface<Situation> {};

TEST_P(PrefsOutOfReach, KeptWhereItIsReadAndNotSavedUntilTheNextStart) {
    TinyMount place("160k");
    if (!place.ok()) GTEST_SKIP() << "cannot mount a tmpfs here (needs root)";
    const std::string path = place.File("prefs.db");
    const Values expected = GetParam().make(place, path);

    // With its log already there a store on a full disk opens, and finds out at the first write.
    testing::internal::CaptureStderr();
    Prefs::Open(path);
    ExpectValues(expected);  // the player still sees their progress
    for (int i = 0; i < 75; ++i) Prefs::SetInt("played " + std::to_string(i), i);
    EXPECT_EQ(Prefs::GetInt("played 74"), 74) << "the run goes on in memory";
    EXPECT_FALSE(Prefs::IsOpen());
    EXPECT_FALSE(Prefs::problem().empty());
    Prefs::Close();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Lines(err), 1) << "say it once, then go on quietly:\n" << err;
    EXPECT_NE(err.find("prefs.db"), std::string::npos) << err;
    EXPECT_TRUE(FilesStartingWith(place.path(), "prefs.db.corrupt-").empty()) << "an intact save stays put";

    GetParam().undo(place);
    ASSERT_TRUE(Prefs::Open(path)) << "the next start tries again";
    ExpectValues(expected);
    EXPECT_TRUE(Prefs::problem().empty());
    EXPECT_FALSE(Prefs::HasKey("played 0"));
}

INSTANTIATE_TEST_SUITE_P(Places, PrefsOutOfReach, testing::ValuesIn(kOutOfReach),
                         [](const testing::TestParamInfo<Situation>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 name += std::isalnum(*c) ? *c : '_';
                             return name;
                         });

using PrefsKeep = PrefsFixture;

TEST_F(PrefsKeep, SomethingElseAtThePathIsLeftAlone) {
    const std::string path = dir_.File("prefs.db");
    fs::create_directory(path);
    WriteBytes(fs::path(path) / "inside", "mine");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Prefs::Open(path));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Lines(err), 1) << err;
    EXPECT_EQ(ReadBytes(fs::path(path) / "inside"), "mine");
    EXPECT_TRUE(FilesStartingWith(dir_.path(), "prefs.db.corrupt-").empty());
    Prefs::SetInt("x", 1);
    EXPECT_EQ(Prefs::GetInt("x"), 1);
}

// Another program holds the write lock for the whole run: the first write waits a moment and
// fails, and the store stops trying, so no later write blocks the game again.
TEST_F(PrefsKeep, ALockHeldElsewhereStopsSavingOnceAndTheRunGoesOnInMemory) {
    const std::string path = dir_.File("prefs.db");
    MakeStore(path);
    ASSERT_TRUE(Prefs::Open(path));
    RawDb other(path);
    ASSERT_EQ(other.Exec("BEGIN IMMEDIATE; INSERT INTO prefs VALUES ('theirs', 'string', 'x')"), SQLITE_OK);
    int stopped = 0;
    auto handle = Prefs::onSavingStopped().Subscribe([&] { ++stopped; });

    testing::internal::CaptureStderr();
    Prefs::SetString("name", "Grace");
    {
        Prefs::Batch batch;
        for (int i = 0; i < 75; ++i) Prefs::SetInt("k" + std::to_string(i), i);
    }
    Prefs::DeleteKey("level_reach");
    const std::string err = testing::internal::GetCapturedStderr();
    Prefs::onSavingStopped().Unsubscribe(handle);

    EXPECT_EQ(Lines(err), 1) << err;
    EXPECT_NE(err.find("locked"), std::string::npos) << err;
    EXPECT_EQ(stopped, 1);
    EXPECT_FALSE(Prefs::IsOpen());
    EXPECT_FALSE(Prefs::problem().empty());
    // What was saved and what this run wrote, as the run sees it.
    EXPECT_EQ(Prefs::GetString("name"), "Grace");
    EXPECT_EQ(Prefs::GetInt("k74"), 74);
    EXPECT_FALSE(Prefs::HasKey("level_reach"));
    EXPECT_EQ(Prefs::GetString("PREF_SAVE_INFO_GEM_ITEM"), "340");

    ASSERT_EQ(other.Exec("ROLLBACK"), SQLITE_OK);
    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(path));
    ExpectValues(kSaved);  // the file holds what was saved before the lock, untouched
    EXPECT_FALSE(Prefs::HasKey("k0"));
    Prefs::SetString("name", "Grace");
    EXPECT_EQ(other.Value("name"), "Grace") << "saving again after a restart";
}

// The web build's SQLite opens every connection in exclusive locking mode (a page has no shared
// memory for the log's index), and the browser's file system grants every lock, so a connection
// that has read the file keeps it locked until it closes, and a writer beside it finds the
// database locked. Here, while the fixture lives, every connection that may write starts in
// exclusive mode too. A read-only one stays in the normal mode: here a read-only descriptor cannot
// take the write lock exclusive mode asks for, but in the normal mode its read of a store with a
// log keeps a shared lock that shuts out an exclusive writer the same way.
class PrefsExclusive : public PrefsFixture {
  protected:
    static int Exclusive(sqlite3* db, const char**, const sqlite3_api_routines*) {
        if (sqlite3_db_readonly(db, "main") == 1) return SQLITE_OK;
        return sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr);
    }
    void SetUp() override {
        PrefsFixture::SetUp();
        ASSERT_EQ(sqlite3_auto_extension(reinterpret_cast<void (*)()>(&Exclusive)), SQLITE_OK);
    }
    void TearDown() override {
        PrefsFixture::TearDown();
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&Exclusive));
    }
};

// Every visit after the first opens a store that is already there: checking it must not keep
// the writer out, whether the last visit closed cleanly or left its progress in the log.
TEST_F(PrefsExclusive, EveryLaterStartSavesAgain) {
    const std::string path = dir_.File("prefs.db");
    MakeStore(path);
    for (int visit = 1; visit <= 3; ++visit) {
        SCOPED_TRACE(visit);
        if (visit == 3) WriteIntoLog(path, {{"fresh", "from the log"}});  // a tab killed mid-run
        testing::internal::CaptureStderr();
        const bool saving = Prefs::Open(path);
        const std::string err = testing::internal::GetCapturedStderr();
        ASSERT_TRUE(saving) << err;
        EXPECT_EQ(err, "");
        EXPECT_TRUE(Prefs::problem().empty()) << Prefs::problem();
        ExpectValues(kSaved);
        for (int earlier = 1; earlier < visit; ++earlier) {
            EXPECT_EQ(Prefs::GetInt("visit " + std::to_string(earlier)), earlier);
        }
        if (visit == 3) {
            EXPECT_EQ(Prefs::GetString("fresh"), "from the log");
        }
        Prefs::SetInt("visit " + std::to_string(visit), visit);
        EXPECT_TRUE(Prefs::IsOpen()) << "the write reached the file";
        Prefs::Close();
    }
    RawDb raw(path);
    EXPECT_EQ(raw.Value("visit 3"), "3");
    EXPECT_EQ(raw.Value("fresh"), "from the log");
}

// The disk fills up during the run: what was saved stays intact, the batch that did not fit is
// kept for the run in memory.
TEST_F(PrefsKeep, ADiskThatFillsUpDuringTheRunKeepsWhatWasSaved) {
    TinyMount place("160k");
    if (!place.ok()) GTEST_SKIP() << "cannot mount a tmpfs here (needs root)";
    const std::string path = place.File("prefs.db");
    ASSERT_TRUE(Prefs::Open(path));
    for (const auto& [key, value] : kSaved) Prefs::SetString(key, value);
    place.Fill();

    testing::internal::CaptureStderr();
    {
        Prefs::Batch batch;
        for (int i = 0; i < 400; ++i) Prefs::SetString("big" + std::to_string(i), std::string(1000, 'x'));
    }
    Prefs::SetInt("after", 1);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Lines(err), 1) << err;
    EXPECT_FALSE(Prefs::IsOpen());
    EXPECT_EQ(Prefs::GetString("big399").size(), 1000u);
    EXPECT_EQ(Prefs::GetInt("after"), 1);
    ExpectValues(kSaved);
    Prefs::Close();

    place.Unfill();
    RawDb raw(path);
    EXPECT_EQ(raw.Query("PRAGMA integrity_check"), "ok");
    ASSERT_TRUE(Prefs::Open(path));
    ExpectValues(kSaved);
    EXPECT_FALSE(Prefs::HasKey("big0"));
    EXPECT_TRUE(FilesStartingWith(place.path(), "prefs.db.corrupt-").empty());
}

// --- reading only: a dump ------------------------------------------------------------------

TEST_F(PrefsKeep, ReadingOnlyCreatesMovesAndChangesNothing) {
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> make;
        bool readable;
        Values expected;
    } cases[] = {
        {"missing", [](const std::string&) {}, true, {}},
        {"closed cleanly", [](const std::string& path) { MakeStore(path); }, true, kSaved},
        {"progress in the log",
         [](const std::string& path) {
             MakeStore(path);
             WriteIntoLog(path, {{"fresh", "from the log"}});
         },
         true,
         {{"fresh", "from the log"}, {"name", "Ada"}}},
        {"damaged", [](const std::string& path) { WriteBytes(path, std::string(4096, 'z')); }, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.File("prefs.db");
        c.make(path);
        const auto before = Snapshot(dir.path());
        testing::internal::CaptureStderr();
        EXPECT_EQ(Prefs::OpenReadOnly(path), c.readable);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(Lines(err), c.readable ? 0 : 1) << err;
        ExpectValues(c.expected);
        if (c.expected.empty()) {
            EXPECT_TRUE(Prefs::All().empty());
        }
        Prefs::Close();
        EXPECT_EQ(Snapshot(dir.path()), before);
    }
}

// --- moving a damaged set aside, killed at every step ---------------------------------------

// Runs the crash child on `path`, which kills itself after step `step` of the move.
bool DieMovingAt(const std::string& path, int step) {
    std::string program = PEELWORKS_PREFS_CHILD;
    std::string flag = "--die-moving-at", stepText = std::to_string(step), target = path;
    char* argv[] = {program.data(), flag.data(), stepText.data(), target.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return false;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

class PrefsMoveKilled : public PrefsFixture, public testing::WithParamInterface<int> {};

TEST_P(PrefsMoveKilled, TheNextStartFinishesTheMoveWithEveryByteKept) {
    const std::string path = dir_.File("prefs.db");
    std::map<std::string, std::string> set = {
        {"prefs.db", std::string(8192, 'z')},
        {"prefs.db-wal", "the log that belongs to the damaged file"},
        {"prefs.db-shm", std::string(32768, '\0')},
    };
    for (auto& [name, bytes] : set) {
        WriteBytes(dir_.path() / name, bytes);
        bytes = EndsWith(name, "-shm") ? "<index>" : Digest(bytes);
    }

    ASSERT_TRUE(DieMovingAt(path, GetParam())) << "the child should die at step " << GetParam();

    testing::internal::CaptureStderr();
    EXPECT_TRUE(Prefs::Open(path));
    const std::string err = testing::internal::GetCapturedStderr();
    Prefs::SetInt("fresh", 1);
    Prefs::Close();

    auto aside = FilesStartingWith(dir_.path(), "prefs.db.corrupt-");
    ASSERT_EQ(aside.size(), 1u) << "one folder, no half-done move left:\n" << err;
    EXPECT_EQ(aside[0].string().find(".moving"), std::string::npos) << aside[0];
    EXPECT_EQ(Snapshot(aside[0]), set) << "the whole set, byte for byte";
    const bool wasDone = GetParam() == 4;
    EXPECT_EQ(err.find("finished moving") != std::string::npos, !wasDone) << err;

    ASSERT_TRUE(Prefs::Open(path));
    EXPECT_EQ(Prefs::GetInt("fresh"), 1) << "the fresh store is the one in use";
}

INSTANTIATE_TEST_SUITE_P(AfterStep, PrefsMoveKilled, testing::Range(0, 5));

TEST_F(PrefsKeep, ALogWithoutItsDatabaseIsMovedAsideNotDropped) {
    const std::string path = dir_.File("prefs.db");
    MakeStore(path);
    WriteIntoLog(path, {{"fresh", "from the log"}});
    const std::string log = ReadBytes(path + "-wal");
    fs::remove(path);  // e.g. removed by hand

    testing::internal::CaptureStderr();
    EXPECT_TRUE(Prefs::Open(path));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Lines(err), 1) << err;
    EXPECT_FALSE(Prefs::HasKey("fresh"));
    auto aside = FilesStartingWith(dir_.path(), "prefs.db.corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside[0] / "prefs.db-wal"), log);
}

}  // namespace
