#pragma once
// Helpers for the prefs tests: a temporary directory removed afterwards, file bytes, and a second,
// independent SQLite connection to look at what is really committed on disk.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "support/TempDir.h"

namespace prefs_test {

namespace fs = std::filesystem;

using TempDir = testutil::TempDir;

inline std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Files in `dir` whose name starts with `prefix`.
inline std::vector<fs::path> FilesStartingWith(const fs::path& dir, const std::string& prefix) {
    std::vector<fs::path> found;
    for (const auto& e : fs::directory_iterator(dir)) {
        if (e.path().filename().string().rfind(prefix, 0) == 0) found.push_back(e.path());
    }
    return found;
}

// A small tmpfs of its own, to run out of space or turn read-only on demand. Mounting needs
// root (or CAP_SYS_ADMIN); where it is refused, `ok()` is false and the test skips.
class TinyMount {
  public:
    explicit TinyMount(const std::string& size) {
        if (dir_.path().empty()) return;
        const std::string options = "size=" + size;
        mounted_ = ::mount("tmpfs", dir_.path().c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~TinyMount() {
        if (mounted_) ::umount2(dir_.path().c_str(), MNT_DETACH);
    }
    TinyMount(const TinyMount&) = delete;
    TinyMount& operator=(const TinyMount&) = delete;
    bool ok() const { return mounted_; }
    std::string File(const std::string& name) const { return dir_.File(name); }
    const fs::path& path() const { return dir_.path(); }
    bool RemountReadOnly() {
        return ::mount("tmpfs", dir_.path().c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
    bool RemountReadWrite() {
        return ::mount("tmpfs", dir_.path().c_str(), "tmpfs", MS_REMOUNT, nullptr) == 0;
    }
    // Fills what space is left with one file.
    void Fill() {
        std::ofstream out(dir_.path() / "filler", std::ios::binary);
        std::string block(4096, 'f');
        while (out.write(block.data(), static_cast<std::streamsize>(block.size()))) out.flush();
    }
    void Unfill() {
        std::error_code ec;
        fs::remove(dir_.path() / "filler", ec);
    }

  private:
    TempDir dir_;
    bool mounted_ = false;
};

// A connection of its own, as another process would have.
class RawDb {
  public:
    explicit RawDb(const std::string& path) {
        if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            sqlite3_close(db_);
            db_ = nullptr;
        }
    }
    ~RawDb() { sqlite3_close(db_); }
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;
    bool ok() const { return db_ != nullptr; }

    // The first column of the first row, or nullopt on no row or error.
    std::optional<std::string> Query(const std::string& sql, const std::string& param = {}) {
        if (!db_) return std::nullopt;
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) return std::nullopt;
        if (!param.empty()) sqlite3_bind_text(stmt, 1, param.c_str(), -1, SQLITE_TRANSIENT);
        std::optional<std::string> result;
        if (sqlite3_step(stmt) == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(stmt, 0);
            result = text ? reinterpret_cast<const char*>(text) : "";
        }
        sqlite3_finalize(stmt);
        return result;
    }
    std::optional<std::string> Value(const std::string& key) {
        return Query("SELECT value FROM prefs WHERE key = ?1", key);
    }
    int Exec(const std::string& sql) {
        return db_ ? sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) : -1;
    }

  private:
    sqlite3* db_ = nullptr;
};

// Every test starts and ends with the store closed (in memory and empty).
class PrefsFixture : public testing::Test {
  protected:
    void SetUp() override { engine::Prefs::Close(); }
    void TearDown() override { engine::Prefs::Close(); }
    TempDir dir_;
};

}  // namespace prefs_test
