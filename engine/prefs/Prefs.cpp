#include "engine/prefs/Prefs.h"

#include <sqlite3.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <limits>
#include <memory>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

// `value` has no declared type, so each row keeps the storage class it was written with
// (INTEGER, REAL or TEXT); `kind` says which getter it belongs to.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value) "
    "WITHOUT ROWID";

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

// Why a database could not be used: either the file itself is bad (move it aside and start
// again) or something passing is in the way (a lock, memory), where the file must stay put.
enum class Failure { None, BadFile, Unavailable };

Failure Classify(int rc) {
    switch (rc & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_READONLY:  // intact but not writable here: leave it where it is
        case SQLITE_PERM:
        case SQLITE_NOMEM:
        case SQLITE_INTERRUPT:
            return Failure::Unavailable;
        default:
            return Failure::BadFile;
    }
}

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
    // A connection to a file found bad must leave it exactly as it was: no checkpoint of its
    // write-ahead log into the main file when closing.
    bool keepFileAsIs = false;

    Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() {
        for (sqlite3_stmt* s : {get, set, del, delAll, all, begin, commit, rollback}) sqlite3_finalize(s);
        if (db) {
            if (keepFileAsIs) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            sqlite3_close(db);
        }
    }

    std::string error() const { return db ? sqlite3_errmsg(db) : "out of memory"; }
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

std::unique_ptr<Connection> Connect(const std::string& path, Failure& failure, std::string& why) {
    auto conn = std::make_unique<Connection>();
    conn->keepFileAsIs = true;
    auto fail = [&](int rc, const std::string& message) {
        failure = Classify(rc);
        why = message;
        return nullptr;
    };
    int rc = sqlite3_open_v2(path.c_str(), &conn->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return fail(rc, conn->error());
    sqlite3_extended_result_codes(conn->db, 1);
    sqlite3_busy_timeout(conn->db, 2000);

    // Everything that judges the file only reads it, so a file found bad is moved aside as it was.
    std::string check;
    if ((rc = Exec(conn->db, "PRAGMA quick_check", &check)) != SQLITE_OK) return fail(rc, conn->error());
    if (check != "ok") return fail(SQLITE_CORRUPT, "integrity check: " + check);
    std::string tables;
    rc = Exec(conn->db, "SELECT count(*) FROM sqlite_master WHERE name = 'prefs'", &tables);
    if (rc != SQLITE_OK) return fail(rc, conn->error());
    if (tables != "0" && (rc = Exec(conn->db, "SELECT key, kind, value FROM prefs LIMIT 0")) != SQLITE_OK) {
        return fail(rc, "not a preferences store: " + conn->error());  // a table of that name, other columns
    }

    if ((rc = Exec(conn->db, "PRAGMA journal_mode=WAL")) != SQLITE_OK) return fail(rc, conn->error());
    if ((rc = Exec(conn->db, "PRAGMA synchronous=FULL")) != SQLITE_OK) return fail(rc, conn->error());
    if ((rc = Exec(conn->db, kSchema)) != SQLITE_OK) return fail(rc, conn->error());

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
        if (rc != SQLITE_OK) return fail(rc, conn->error());
    }
    conn->keepFileAsIs = false;
    failure = Failure::None;
    return conn;
}

std::string UtcStamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}

// Renames the database and its -wal/-shm companions to "<path>.corrupt-<stamp>" (the companions
// keep their suffix after it, so the set still opens together). Never overwrites an earlier
// set moved aside in the same second. Returns the new name, or empty when the move failed.
std::string MoveAside(const std::string& path, std::string& why) {
    std::error_code ec;
    const std::string stem = path + ".corrupt-" + UtcStamp();
    std::string aside = stem;
    for (int n = 2; fs::exists(aside, ec) || fs::exists(aside + "-wal", ec) || fs::exists(aside + "-shm", ec);
         ++n) {
        aside = stem + "-" + std::to_string(n);
    }
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::string from = path + suffix;
        if (!fs::exists(fs::symlink_status(from, ec))) continue;
        fs::rename(from, aside + suffix, ec);
        if (ec) {
            // The main file may already be aside; a stale log left at the old name would be
            // replayed into the fresh store, so the caller falls back to memory.
            why = "could not rename " + from + ": " + ec.message();
            return {};
        }
    }
    return aside;
}

class Store {
  public:
    ~Store() { Disconnect(); }

    // The open connection, starting an in-memory one when none is open. Null only when even
    // that could not be made (out of memory): every call then acts on an empty store.
    Connection* conn() {
        if (!conn_) UseMemory();
        return conn_.get();
    }
    sqlite3_stmt* Statement(sqlite3_stmt* Connection::*which) {
        Connection* c = conn();
        return c ? c->*which : nullptr;
    }

    bool Open(const std::string& path) {
        Disconnect();
        std::error_code ec;
        fs::path parent = fs::path(path).parent_path();
        if (!parent.empty() && !fs::is_directory(parent, ec)) {
            fs::create_directories(parent, ec);
            if (ec) return FallBack(path, "cannot create " + parent.string() + ": " + ec.message());
        }
        if (fs::exists(fs::symlink_status(path, ec)) && !fs::is_regular_file(path, ec)) {
            return FallBack(path, "it is not a regular file");
        }
        Failure failure;
        std::string why;
        auto conn = Connect(path, failure, why);
        if (!conn && failure == Failure::BadFile && fs::exists(path, ec)) {
            conn.reset();
            std::string moveWhy;
            std::string aside = MoveAside(path, moveWhy);
            if (aside.empty()) return FallBack(path, why + "; " + moveWhy);
            std::fprintf(stderr, "prefs: %s could not be used (%s); moved it to %s and started a new store\n",
                         path.c_str(), why.c_str(), aside.c_str());
            conn = Connect(path, failure, why);
        }
        if (!conn) return FallBack(path, why);
        Attach(std::move(conn), path);
        return true;
    }

    void Disconnect() {
        if (!conn_) return;
        if (inTransaction_) Finish(true);
        conn_.reset();
        path_.clear();
        fileBacked_ = false;
    }

    bool fileBacked() const { return fileBacked_; }
    const std::string& path() const { return path_; }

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

    // Reports a failed write; the value is simply not stored.
    void WriteFailed(const std::string& what) {
        std::fprintf(stderr, "prefs: could not %s: %s\n", what.c_str(),
                     conn_ ? conn_->error().c_str() : "no store");
    }

  private:
    bool FallBack(const std::string& path, const std::string& why) {
        std::fprintf(stderr, "prefs: cannot use %s (%s); keeping preferences in memory for this run\n",
                     path.c_str(), why.c_str());
        UseMemory();
        return false;
    }

    void UseMemory() {
        Failure failure;
        std::string why;
        auto conn = Connect(":memory:", failure, why);
        if (!conn) {
            std::fprintf(stderr, "prefs: cannot create an in-memory store: %s\n", why.c_str());
            return;
        }
        Attach(std::move(conn), "");
    }

    void Attach(std::unique_ptr<Connection> conn, const std::string& path) {
        conn_ = std::move(conn);
        path_ = path;
        fileBacked_ = !path.empty();
        if (batchDepth_ > 0) Begin();  // opened while a batch is open: it goes on in the new store
    }

    void Begin() {
        // Making the in-memory store on first use already begins the batch (see Attach).
        Connection* c = conn();
        if (!c || inTransaction_) return;
        Use use(c->begin);
        inTransaction_ = sqlite3_step(use.stmt) == SQLITE_DONE;
        if (!inTransaction_) WriteFailed("begin a batch");
    }

    void Finish(bool commit) {
        inTransaction_ = false;
        {
            Use use(commit ? conn_->commit : conn_->rollback);
            if (sqlite3_step(use.stmt) == SQLITE_DONE) return;
        }
        WriteFailed(commit ? "commit a batch" : "roll back a batch");
        if (commit && !sqlite3_get_autocommit(conn_->db)) {
            Use use(conn_->rollback);
            sqlite3_step(use.stmt);
        }
    }

    std::unique_ptr<Connection> conn_;
    std::string path_;
    bool fileBacked_ = false;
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

template <class Bind>
void Write(const std::string& key, Prefs::Kind kind, Bind&& bind) {
    Use use(S().Statement(&Connection::set));
    if (!use.stmt) return S().WriteFailed("store \"" + key + "\"");
    BindText(use.stmt, 1, key);
    sqlite3_bind_text(use.stmt, 2, KindName(kind), -1, SQLITE_STATIC);
    bind(use.stmt, 3);
    if (sqlite3_step(use.stmt) != SQLITE_DONE) S().WriteFailed("store \"" + key + "\"");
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
    Use use(S().Statement(&Connection::del));
    if (use.stmt) BindText(use.stmt, 1, key);
    if (!use.stmt || sqlite3_step(use.stmt) != SQLITE_DONE) S().WriteFailed("delete \"" + key + "\"");
}

void Prefs::DeleteAll() {
    Use use(S().Statement(&Connection::delAll));
    if (!use.stmt || sqlite3_step(use.stmt) != SQLITE_DONE) S().WriteFailed("delete all keys");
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
            std::fprintf(stderr, "prefs: skipping \"%s\": \"%s\" is not a valid %s value\n", e.key.c_str(),
                         e.text.c_str(), KindName(e.kind));
        }
    }
    return stored;
}

std::string Prefs::DumpText() {
    std::string out;
    for (const Entry& e : All()) {
        // A whole float prints like an integer ("1") and would come back from the dump as an Int
        // key, which GetFloat does not read: it keeps a fraction.
        const bool whole = e.kind == Kind::Float && LooksLikeInteger(e.text);
        out += Escape(e.key) + '\t' + Escape(whole ? e.text + ".0" : e.text) + '\n';
    }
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
            std::fprintf(stderr, "prefs: line %d has no tab between key and value; skipped\n", lineNumber);
            continue;
        }
        Entry e{Unescape(line.substr(0, tab)), Kind::String, Unescape(line.substr(tab + 1))};
        int i = 0;
        float f = 0;
        if (LooksLikeInteger(e.text)) {
            if (ParseInt(e.text, i)) e.kind = Kind::Int;
        } else if (e.text.find_first_of("0123456789") != std::string::npos && ParseFloat(e.text, f)) {
            e.kind = Kind::Float;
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
