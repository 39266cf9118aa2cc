#include "engine/prefs/Prefs.h"
#include "engine/core/Log.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <limits>
#include <memory>
#include <system_error>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Printable.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefsFile.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// `value` has no declared type, so each row keeps the storage class it was written with
// (INTEGER, REAL or TEXT); `kind` says which getter it belongs to.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value) "
    "WITHOUT ROWID";

// Every line names paths, keys or values from outside; none reaches the terminal raw.
template <typename... Args>
void Warn(fmt::format_string<Args...> format, Args&&... args) {
    Log::Warning("prefs", "{}", Printable(fmt::format(format, std::forward<Args>(args)...)));
}

constexpr const char* kKindNames[] = {"int", "float", "string"};

const char* KindName(Prefs::Kind kind) {
    return kKindNames[static_cast<int>(kind)];
}

std::optional<Prefs::Kind> KindFromName(const unsigned char* text) {
    if (!text) return std::nullopt;
    for (int i = 0; i < 3; ++i) {
        if (std::string_view(reinterpret_cast<const char*>(text)) == kKindNames[i]) {
            return static_cast<Prefs::Kind>(i);
        }
    }
    return std::nullopt;
}

std::string FloatText(float value) {
    char buf[64];
    auto result = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, result.ptr);
}

bool ParseInt(std::string_view text, int& out) {
    if (text.empty()) return false;
    auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

bool ParseFloat(std::string_view text, float& out) {
    if (text.empty()) return false;
    auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const unsigned char* text = sqlite3_column_text(stmt, column);
    int bytes = sqlite3_column_bytes(stmt, column);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(bytes))
                : std::string();
}

// Resets a statement and clears its bindings when the scope using it ends.
struct Use {
    sqlite3_stmt* stmt;
    explicit Use(sqlite3_stmt* s) : stmt(s) {}
    ~Use() {
        if (!stmt) return;
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;
};

void BindText(sqlite3_stmt* stmt, int index, const std::string& text) {
    sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// How long a write waits for a lock held by another program before the store gives up saving.
// Short, because the wait blocks the main thread, and it is paid once: after the first failure
// the run goes on in memory.
constexpr int kBusyTimeoutMs = 100;

// One open database with its statements, prepared once and reused for every call.
struct Connection {
    sqlite3* db = nullptr;
    sqlite3_stmt* get = nullptr;
    sqlite3_stmt* set = nullptr;
    sqlite3_stmt* del = nullptr;
    sqlite3_stmt* delAll = nullptr;
    sqlite3_stmt* all = nullptr;
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* commit = nullptr;
    sqlite3_stmt* rollback = nullptr;

    Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() {
        for (sqlite3_stmt* s : {get, set, del, delAll, all, begin, commit, rollback}) sqlite3_finalize(s);
        sqlite3_close(db);
    }

    std::string error() const { return db ? sqlite3_errmsg(db) : "out of memory"; }
};

// A connection that only reads a file. It never checkpoints the log into the main file, so a
// file it judged damaged is moved aside exactly as it was.
struct Reader {
    sqlite3* db = nullptr;
    Reader() = default;
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
    ~Reader() { sqlite3_close(db); }
};

// Runs a pragma or statement, returning the first column of its first row in `firstRow`.
int Exec(sqlite3* db, const char* sql, std::string* firstRow = nullptr) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    bool first = true;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        if (first && firstRow) *firstRow = ColumnText(stmt, 0);
        first = false;
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

bool Present(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

// "file:" URI naming `path`, with the characters a URI would read otherwise percent-encoded.
std::string FileUri(const std::string& path, const char* query) {
    std::string uri = "file:";
    for (unsigned char c : path) {
        if (c == '%' || c == '?' || c == '#' || c <= 0x20 || c >= 0x7f) {
            uri += fmt::format("%{:02X}", c);
        } else {
            uri += static_cast<char>(c);
        }
    }
    return uri + "?" + query;
}

int OpenWith(const std::string& uri, Reader& reader) {
    sqlite3_close(reader.db);
    reader.db = nullptr;
    int rc = sqlite3_open_v2(uri.c_str(), &reader.db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (reader.db) {
        sqlite3_extended_result_codes(reader.db, 1);
        sqlite3_busy_timeout(reader.db, kBusyTimeoutMs);
        sqlite3_db_config(reader.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }
    return rc;
}

// Checks that `db` holds an intact preferences store (an empty file counts as one). Any error
// is returned as it came, so the caller can judge it; a store that answers but is not ours is
// reported as damaged.
int Check(sqlite3* db, std::string& why) {
    std::string check;
    int rc = Exec(db, "PRAGMA quick_check", &check);
    if (rc != SQLITE_OK) {
        why = sqlite3_errmsg(db);
        return rc;
    }
    if (check != "ok") {
        why = "integrity check: " + check;
        return SQLITE_CORRUPT;
    }
    std::string tables;
    if ((rc = Exec(db, "SELECT count(*) FROM sqlite_master WHERE name = 'prefs'", &tables)) != SQLITE_OK) {
        why = sqlite3_errmsg(db);
        return rc;
    }
    if (tables != "0" && Exec(db, "SELECT key, kind, value FROM prefs LIMIT 0") != SQLITE_OK) {
        why = "not a preferences store: " +
              std::string(sqlite3_errmsg(db));  // a table of that name, other columns
        return SQLITE_NOTADB;
    }
    return SQLITE_OK;
}

// Opens `path` to read it and checks it. With no -wal beside it everything is in the main file,
// which `immutable` reads without creating the -wal and -shm a read-only connection leaves behind;
// with one, the log must be read too. When that fails (a read-only folder without the -shm), the
// main file alone is still the player's progress up to the last checkpoint.
int OpenChecked(const std::string& path, Reader& reader, std::string& why) {
    int rc = SQLITE_CANTOPEN;
    if (Present(path + "-wal")) {
        rc = OpenWith(FileUri(path, "mode=ro"), reader);
        if (rc == SQLITE_OK) rc = Check(reader.db, why);
        if (PrefsFile::Judge(rc) == PrefsFile::Verdict::MoveAside) return rc;
    }
    if (rc != SQLITE_OK) {
        rc = OpenWith(FileUri(path, "immutable=1"), reader);
        if (rc == SQLITE_OK) rc = Check(reader.db, why);
    }
    if (rc != SQLITE_OK && why.empty()) why = reader.db ? sqlite3_errmsg(reader.db) : sqlite3_errstr(rc);
    return rc;
}

struct Made {
    std::unique_ptr<Connection> conn;
    int rc = SQLITE_OK;
    std::string why;
};

// Schema and statements on an open database.
Made Prepare(std::unique_ptr<Connection> conn) {
    Made made;
    auto fail = [&](int rc) {
        made.rc = rc;
        made.why = conn->error();
        return std::move(made);
    };
    int rc;
    if ((rc = Exec(conn->db, kSchema)) != SQLITE_OK) return fail(rc);
    struct {
        sqlite3_stmt** stmt;
        const char* sql;
    } statements[] = {
        {&conn->get, "SELECT kind, value FROM prefs WHERE key = ?1"},
        {&conn->set,
         "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
         "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value"},
        {&conn->del, "DELETE FROM prefs WHERE key = ?1"},
        {&conn->delAll, "DELETE FROM prefs"},
        {&conn->all, "SELECT key, kind, value FROM prefs ORDER BY key"},
        {&conn->begin, "BEGIN IMMEDIATE"},
        {&conn->commit, "COMMIT"},
        {&conn->rollback, "ROLLBACK"},
    };
    for (auto& s : statements) {
        rc = sqlite3_prepare_v3(conn->db, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.stmt, nullptr);
        if (rc != SQLITE_OK) return fail(rc);
    }
    made.conn = std::move(conn);
    return made;
}

// The file opened for writing. The file has already passed its check (or did not exist).
Made ConnectWriter(const std::string& path) {
    auto conn = std::make_unique<Connection>();
    auto fail = [&](int rc, std::string why) {
        Made made;
        made.rc = rc;
        made.why = std::move(why);
        return made;
    };
    int rc = sqlite3_open_v2(path.c_str(), &conn->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return fail(rc, conn->error());
    sqlite3_extended_result_codes(conn->db, 1);
    sqlite3_busy_timeout(conn->db, kBusyTimeoutMs);
    // SQLite opens a file it may not write silently read-only; every write would then fail.
    if (sqlite3_db_readonly(conn->db, "main") == 1) return fail(SQLITE_READONLY, "the file is read-only");
    std::string mode;
    if ((rc = Exec(conn->db, "PRAGMA journal_mode=WAL", &mode)) != SQLITE_OK) return fail(rc, conn->error());
    if (mode != "wal")
        return fail(SQLITE_CANTOPEN, "it cannot keep a write-ahead log (journal mode " + mode + ")");
    if ((rc = Exec(conn->db, "PRAGMA synchronous=FULL")) != SQLITE_OK) return fail(rc, conn->error());
    return Prepare(std::move(conn));
}

// An in-memory store holding a copy of `from` (empty when `from` is null or cannot be read).
// Copying from a connection inside a transaction copies what that transaction wrote too.
Made ConnectMemory(sqlite3* from = nullptr) {
    auto conn = std::make_unique<Connection>();
    Made made;
    int rc = sqlite3_open(":memory:", &conn->db);
    if (rc != SQLITE_OK) {
        made.rc = rc;
        made.why = conn->error();
        return made;
    }
    sqlite3_extended_result_codes(conn->db, 1);
    if (from) {
        sqlite3_backup* backup = sqlite3_backup_init(conn->db, "main", from, "main");
        rc = backup ? sqlite3_backup_step(backup, -1) : sqlite3_errcode(conn->db);
        if (backup) sqlite3_backup_finish(backup);
        if (rc != SQLITE_DONE) {
            Warn("could not read what the store holds: {}", sqlite3_errstr(rc));
            Exec(conn->db, "DROP TABLE IF EXISTS prefs");
        }
    }
    return Prepare(std::move(conn));
}

class Store {
  public:
    ~Store() { Disconnect(); }

    // The open connection, starting an in-memory one when none is open. Null only when even
    // that could not be made (out of memory): every call then acts on an empty store.
    Connection* conn() {
        if (!conn_) UseMemory(nullptr);
        return conn_.get();
    }
    sqlite3_stmt* Statement(sqlite3_stmt* Connection::*which) {
        Connection* c = conn();
        return c ? c->*which : nullptr;
    }

    bool Open(const std::string& path) {
        Disconnect();
        path_ = path;
        std::error_code ec;
        fs::path parent = fs::path(path).parent_path();
        if (!parent.empty() && !fs::is_directory(parent, ec)) {
            fs::create_directories(parent, ec);
            if (!fs::is_directory(parent, ec)) {
                return NotSaving(nullptr, "cannot create " + parent.string() + ": " +
                                              (ec ? ec.message() : "something else is in the way"));
            }
        }
        if (Present(path) && !fs::is_regular_file(path, ec))
            return NotSaving(nullptr, "it is not a regular file");
        if (!PrefsFile::FinishInterruptedMoves(path)) {
            return NotSaving(nullptr, "an earlier damaged store could not be moved aside");
        }

        Reader reader;
        if (Present(path)) {
            std::string why;
            int rc = OpenChecked(path, reader, why);
            if (rc != SQLITE_OK && PrefsFile::Judge(rc) == PrefsFile::Verdict::Keep) {
                return NotSaving(nullptr, "cannot read it: " + why + "; it is left as it is");
            }
            if (rc != SQLITE_OK) {
                sqlite3_close(reader.db);
                reader.db = nullptr;
                std::string moveWhy;
                std::string aside = PrefsFile::MoveAside(path, moveWhy);
                if (aside.empty()) return NotSaving(nullptr, why + "; " + moveWhy);
                Warn("{} could not be used ({}); moved it to {} and started a new store", path, why, aside);
            }
        }
        // The checker lets go of the file before the writer connects: in exclusive locking mode
        // (the web build's) the lock its read took lasts until it closes, and would keep the
        // writer out. Should the writer fail, the file is read again for the run in memory.
        const bool checked = reader.db != nullptr;
        sqlite3_close(reader.db);
        reader.db = nullptr;
        Made writer = ConnectWriter(path);
        if (!writer.conn) {
            std::string ignored;
            if (checked && OpenChecked(path, reader, ignored) != SQLITE_OK) {
                sqlite3_close(reader.db);
                reader.db = nullptr;
            }
            return NotSaving(reader.db, "cannot save to it: " + writer.why);
        }
        Attach(std::move(writer.conn), true);
        return true;
    }

    bool OpenReadOnly(const std::string& path) {
        Disconnect();
        path_ = path;
        problem_ = "opened for reading only";
        std::error_code ec;
        if (!Present(path)) return UseMemory(nullptr);
        std::string why = "it is not a regular file";
        Reader reader;
        int rc = fs::is_regular_file(path, ec) ? OpenChecked(path, reader, why) : SQLITE_CANTOPEN;
        if (rc != SQLITE_OK) {
            Warn("cannot read {} ({}){}", path, why,
                 PrefsFile::Judge(rc) == PrefsFile::Verdict::MoveAside ? "; it is damaged" : "");
            UseMemory(nullptr);
            return false;
        }
        return UseMemory(reader.db);
    }

    void Disconnect() {
        closing_ = true;
        if (conn_ && inTransaction_) Finish(true);
        closing_ = false;
        const bool wasSaving = fileBacked_ && conn_;
        conn_.reset();
        if (wasSaving) Platform::SyncDataFiles();  // closing folds the log into the database
        path_.clear();
        problem_.clear();
        fileBacked_ = false;
        quiet_ = false;
    }

    bool fileBacked() const { return fileBacked_; }
    const std::string& path() const { return path_; }
    const std::string& problem() const { return problem_; }
    Signal<>& onSavingStopped() { return onSavingStopped_; }

    void BeginBatch() {
        if (++batchDepth_ == 1) Begin();
    }
    void EndBatch() {
        if (batchDepth_ == 0) return;
        if (--batchDepth_ == 0 && inTransaction_) Finish(true);
    }
    // Outside a batch every write is already committed. Inside one, the batch decides: its
    // writes become durable together when the outermost batch closes, so a caller that saves
    // after each write (as the game's facade does) still gets one transaction for the bulk.
    void Save() {}

    // A change that is durable in the file now (outside a batch, or the batch's commit).
    void Committed() {
        if (fileBacked_ && !inTransaction_) Platform::SyncDataFiles();
    }

    // A statement that changes the store failed with `rc`. A store saving to a file stops
    // saving: one line, what the file holds (with the open batch's writes) copied into memory,
    // and true, so the caller tries again there. In memory there is nowhere else to go: one line
    // (then quiet) and false.
    bool Failed(int rc, const std::string& what) {
        if (!fileBacked_ || closing_ || !conn_) {
            if (!quiet_) {
                Warn("could not {}: {}", what, conn_ ? conn_->error() : std::string("no store"));
            }
            quiet_ = true;
            return false;
        }
        const std::string why = sqlite3_errmsg(conn_->db);
        Log::Warning("prefs",
                     "could not {} in {} ({}); progress is kept in memory from now on and not saved until "
                     "the game starts again",
                     what, path_, why.empty() ? sqlite3_errstr(rc) : why);
        Made copy = ConnectMemory(conn_->db);
        if (!sqlite3_get_autocommit(conn_->db)) Exec(conn_->db, "ROLLBACK");
        inTransaction_ = false;
        conn_ = std::move(copy.conn);
        fileBacked_ = false;
        quiet_ = true;
        problem_ = "could not save to " + path_ + ": " + why;
        if (conn_ && batchDepth_ > 0) Begin();
        onSavingStopped_.Raise();
        return conn_ != nullptr;
    }

  private:
    // The store goes on in memory, holding what `from` could be read of (if anything); nothing
    // is saved this run. Says so once.
    bool NotSaving(sqlite3* from, const std::string& why) {
        Warn("cannot use {} ({}); keeping preferences in memory for this run{}", path_, why,
             from ? ", starting from what it holds" : "");
        UseMemory(from);
        problem_ = path_ + ": " + why;
        return false;
    }

    bool UseMemory(sqlite3* from) {
        Made made = ConnectMemory(from);
        if (!made.conn) {
            Warn("cannot create an in-memory store: {}", made.why);
            return false;
        }
        Attach(std::move(made.conn), false);
        return true;
    }

    void Attach(std::unique_ptr<Connection> conn, bool fileBacked) {
        conn_ = std::move(conn);
        fileBacked_ = fileBacked;
        if (batchDepth_ > 0) Begin();  // opened while a batch is open: it goes on in the new store
    }

    void Begin() {
        // Making the in-memory store on first use already begins the batch (see Attach).
        Connection* c = conn();
        if (!c || inTransaction_) return;
        int rc;
        {
            Use use(c->begin);
            rc = sqlite3_step(use.stmt);
        }
        inTransaction_ = rc == SQLITE_DONE;
        if (!inTransaction_) Failed(rc, "begin a batch");  // the batch goes on in memory
    }

    void Finish(bool commit) {
        inTransaction_ = false;
        int rc;
        {
            Use use(commit ? conn_->commit : conn_->rollback);
            rc = sqlite3_step(use.stmt);
        }
        if (rc == SQLITE_DONE) {
            if (commit) Committed();
            return;
        }
        Failed(rc, commit ? "commit a batch" : "roll back a batch");
        if (conn_ && !sqlite3_get_autocommit(conn_->db)) Exec(conn_->db, "ROLLBACK");
    }

    std::unique_ptr<Connection> conn_;
    std::string path_;
    std::string problem_;
    Signal<> onSavingStopped_;
    bool fileBacked_ = false;
    bool quiet_ = false;  // a failure in memory was reported: the rest of the run is quiet
    bool closing_ = false;
    int batchDepth_ = 0;
    bool inTransaction_ = false;
};

Store& S() {
    static Store store;
    return store;
}

// Looks the key up; calls `read` with the row's statement when it holds `kind`.
template <class F>
bool Fetch(const std::string& key, F&& read) {
    Use use(S().Statement(&Connection::get));
    if (!use.stmt) return false;
    BindText(use.stmt, 1, key);
    if (sqlite3_step(use.stmt) != SQLITE_ROW) return false;
    auto kind = KindFromName(sqlite3_column_text(use.stmt, 0));
    if (!kind) return false;
    read(*kind, use.stmt);
    return true;
}

// Runs a change on the store's statement `which`: `bind` fills it in. A failure that made the
// store stop saving is tried once more in memory, so the run still sees the change.
template <class Bind>
void Change(sqlite3_stmt* Connection::*which, const std::string& what, Bind&& bind) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        int rc;
        {
            Use use(S().Statement(which));
            if (!use.stmt) {
                S().Failed(SQLITE_NOMEM, what);
                return;
            }
            bind(use.stmt);
            rc = sqlite3_step(use.stmt);
        }
        if (rc == SQLITE_DONE) {
            S().Committed();
            return;
        }
        if (!S().Failed(rc, what)) return;
    }
}

template <class Bind>
void Write(const std::string& key, Prefs::Kind kind, Bind&& bind) {
    Change(&Connection::set, "store \"" + Printable(key) + "\"", [&](sqlite3_stmt* stmt) {
        BindText(stmt, 1, key);
        sqlite3_bind_text(stmt, 2, KindName(kind), -1, SQLITE_STATIC);
        bind(stmt, 3);
    });
}

std::string Escape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\\':
                out += "\\\\";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        switch (text[++i]) {
            case 't':
                out += '\t';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case '\\':
                out += '\\';
                break;
            default:
                out += '\\';
                out += text[i];  // not an escape we write: keep it as it stands
        }
    }
    return out;
}

bool LooksLikeInteger(std::string_view text) {
    size_t i = text.size() > 1 && text[0] == '-' ? 1 : 0;
    if (i == text.size()) return false;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
    }
    return true;
}

// The kind a dump value's text reads as (see ParseDump).
Prefs::Kind InferKind(std::string_view text) {
    int i = 0;
    float f = 0;
    if (LooksLikeInteger(text)) return ParseInt(text, i) ? Prefs::Kind::Int : Prefs::Kind::String;
    if (text.find_first_of("0123456789") != std::string::npos && ParseFloat(text, f))
        return Prefs::Kind::Float;
    return Prefs::Kind::String;
}

// A JSON string literal holding exactly `text`. Bytes from 0x80 up pass as they are (a stored
// string need not be UTF-8, and the dump must give it back byte for byte).
std::string JsonLiteral(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
                    out += fmt::format("\\u{:04x}", static_cast<unsigned char>(c));
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool Hex4(std::string_view text, size_t at, uint32_t& out) {
    if (at + 4 > text.size()) return false;
    auto r = std::from_chars(text.data() + at, text.data() + at + 4, out, 16);
    return r.ec == std::errc() && r.ptr == text.data() + at + 4;
}

// The string a JSON string literal stands for, when `text` is exactly one such literal.
std::optional<std::string> FromJsonLiteral(std::string_view text) {
    if (text.size() < 2 || text.front() != '"' || text.back() != '"') return std::nullopt;
    std::string out;
    for (size_t i = 1; i + 1 < text.size(); ++i) {
        const char c = text[i];
        if (c == '"' || static_cast<unsigned char>(c) < 0x20) return std::nullopt;  // must be escaped
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++i >= text.size() - 1) return std::nullopt;  // the backslash escapes the closing quote
        switch (text[i]) {
            case '"':
            case '\\':
            case '/':
                out += text[i];
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                uint32_t cp = 0;
                if (!Hex4(text.substr(0, text.size() - 1), i + 1, cp)) return std::nullopt;
                i += 4;
                if (cp >= 0xD800 && cp <= 0xDBFF) {  // a surrogate pair stands for one character
                    uint32_t low = 0;
                    if (i + 2 >= text.size() - 1 || text[i + 1] != '\\' || text[i + 2] != 'u' ||
                        !Hex4(text.substr(0, text.size() - 1), i + 3, low) || low < 0xDC00 || low > 0xDFFF) {
                        return std::nullopt;
                    }
                    i += 6;
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                    return std::nullopt;
                }
                AppendUtf8(out, cp);
                break;
            }
            default:
                return std::nullopt;
        }
    }
    return out;
}

// A string whose text would read back as another kind, or as a literal, goes as a literal.
std::string DumpValue(const Prefs::Entry& e) {
    // A whole float prints like an integer ("1", or "21474830336" past the int range) and would
    // come back from the dump as an Int or a String key: it keeps a fraction, so the kind survives
    // the round trip.
    if (e.kind == Prefs::Kind::Float && LooksLikeInteger(e.text)) return Escape(e.text + ".0");
    if (e.kind == Prefs::Kind::String &&
        (InferKind(e.text) != Prefs::Kind::String || (!e.text.empty() && e.text.front() == '"'))) {
        return JsonLiteral(e.text);
    }
    return Escape(e.text);
}

}  // namespace

bool Prefs::Open(const std::string& path) {
    return S().Open(path);
}
void Prefs::Close() {
    S().Disconnect();
}
bool Prefs::IsOpen() {
    return S().fileBacked();
}
const std::string& Prefs::path() {
    return S().path();
}
bool Prefs::OpenReadOnly(const std::string& path) {
    return S().OpenReadOnly(path);
}
const std::string& Prefs::problem() {
    return S().problem();
}
Signal<>& Prefs::onSavingStopped() {
    return S().onSavingStopped();
}

// Reads accept a value stored as another kind when its text says the same thing: an integer
// read as a float or as text, a float or an integer written as text read as a number. A dump
// ("key<TAB>value") cannot carry kinds, so this keeps an imported store reading like the one it
// was dumped from. A float is never read as an integer (that would drop its fraction).
int Prefs::GetInt(const std::string& key, int defaultValue) {
    int result = defaultValue;
    Fetch(key, [&](Kind kind, sqlite3_stmt* stmt) {
        if (kind == Kind::Int) {
            sqlite3_int64 v = sqlite3_column_int64(stmt, 1);
            if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
                result = static_cast<int>(v);
            }
        } else if (kind == Kind::String) {
            int v;
            if (ParseInt(ColumnText(stmt, 1), v)) result = v;
        }
    });
    return result;
}

float Prefs::GetFloat(const std::string& key, float defaultValue) {
    float result = defaultValue;
    Fetch(key, [&](Kind kind, sqlite3_stmt* stmt) {
        if (kind == Kind::Float) {
            // SQLite keeps NaN as NULL; a float row can only be NULL that way.
            result = sqlite3_column_type(stmt, 1) == SQLITE_NULL
                         ? std::numeric_limits<float>::quiet_NaN()
                         : static_cast<float>(sqlite3_column_double(stmt, 1));
        } else if (kind == Kind::Int) {
            result = static_cast<float>(sqlite3_column_int64(stmt, 1));
        } else {
            float v;
            if (ParseFloat(ColumnText(stmt, 1), v)) result = v;
        }
    });
    return result;
}

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
    std::string result = defaultValue;
    Fetch(key, [&](Kind kind, sqlite3_stmt* stmt) {
        if (kind == Kind::String) {
            result = ColumnText(stmt, 1);
        } else if (kind == Kind::Int) {
            result = std::to_string(sqlite3_column_int64(stmt, 1));
        } else if (sqlite3_column_type(stmt, 1) != SQLITE_NULL) {
            result = FloatText(static_cast<float>(sqlite3_column_double(stmt, 1)));
        }
    });
    return result;
}

void Prefs::SetInt(const std::string& key, int value) {
    Write(key, Kind::Int, [&](sqlite3_stmt* stmt, int i) { sqlite3_bind_int64(stmt, i, value); });
}

void Prefs::SetFloat(const std::string& key, float value) {
    Write(key, Kind::Float, [&](sqlite3_stmt* stmt, int i) {
        if (std::isnan(value)) {
            sqlite3_bind_null(stmt, i);
        } else {
            sqlite3_bind_double(stmt, i, static_cast<double>(value));
        }
    });
}

void Prefs::SetString(const std::string& key, const std::string& value) {
    Write(key, Kind::String, [&](sqlite3_stmt* stmt, int i) { BindText(stmt, i, value); });
}

bool Prefs::HasKey(const std::string& key) {
    Use use(S().Statement(&Connection::get));
    if (!use.stmt) return false;
    BindText(use.stmt, 1, key);
    return sqlite3_step(use.stmt) == SQLITE_ROW;
}

void Prefs::DeleteKey(const std::string& key) {
    Change(&Connection::del, "delete \"" + Printable(key) + "\"",
           [&](sqlite3_stmt* stmt) { BindText(stmt, 1, key); });
}

void Prefs::DeleteAll() {
    Change(&Connection::delAll, "delete all keys", [](sqlite3_stmt*) {});
}

void Prefs::Save() {
    S().Save();
}

std::vector<Prefs::Entry> Prefs::All() {
    std::vector<Entry> entries;
    Use use(S().Statement(&Connection::all));
    while (use.stmt && sqlite3_step(use.stmt) == SQLITE_ROW) {
        auto kind = KindFromName(sqlite3_column_text(use.stmt, 1));
        if (!kind) continue;  // a row no setter wrote
        Entry e{ColumnText(use.stmt, 0), *kind, {}};
        switch (*kind) {
            case Kind::Int:
                e.text = std::to_string(sqlite3_column_int64(use.stmt, 2));
                break;
            case Kind::Float:
                e.text = sqlite3_column_type(use.stmt, 2) == SQLITE_NULL
                             ? FloatText(std::numeric_limits<float>::quiet_NaN())
                             : FloatText(static_cast<float>(sqlite3_column_double(use.stmt, 2)));
                break;
            case Kind::String:
                e.text = ColumnText(use.stmt, 2);
                break;
        }
        entries.push_back(std::move(e));
    }
    return entries;
}

int Prefs::Import(const std::vector<Entry>& entries) {
    Batch batch;
    int stored = 0;
    for (const Entry& e : entries) {
        int i = 0;
        float f = 0;
        bool ok = true;
        switch (e.kind) {
            case Kind::Int:
                if ((ok = ParseInt(e.text, i))) SetInt(e.key, i);
                break;
            case Kind::Float:
                if ((ok = ParseFloat(e.text, f))) SetFloat(e.key, f);
                break;
            case Kind::String:
                SetString(e.key, e.text);
                break;
        }
        if (ok) {
            ++stored;
        } else {
            Warn("skipping \"{}\": \"{}\" is not a valid {} value", Printable(e.key), Printable(e.text),
                 KindName(e.kind));
        }
    }
    return stored;
}

std::string Prefs::DumpText() {
    std::string out;
    for (const Entry& e : All()) out += Escape(e.key) + '\t' + DumpValue(e) + '\n';
    return out;
}

std::vector<Prefs::Entry> Prefs::ParseDump(const std::string& text) {
    std::vector<Entry> entries;
    size_t start = 0;
    int lineNumber = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string_view line(text.data() + start, end - start);
        start = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        size_t tab = line.find('\t');
        if (tab == std::string_view::npos) {
            Warn("line {} has no tab between key and value; skipped", lineNumber);
            continue;
        }
        const std::string_view value = line.substr(tab + 1);
        Entry e{Unescape(line.substr(0, tab)), Kind::String, {}};
        if (std::optional<std::string> literal = FromJsonLiteral(value)) {
            e.text = std::move(*literal);
        } else {
            e.text = Unescape(value);
            e.kind = InferKind(e.text);
        }
        entries.push_back(std::move(e));
    }
    return entries;
}

Prefs::Batch::Batch() {
    S().BeginBatch();
}
Prefs::Batch::~Batch() {
    S().EndBatch();
}

}  // namespace engine
