#pragma once
// The durable key-value store (integers, floats, strings) on SQLite.
// One connection, prepared statements, WAL journal with synchronous=FULL: every write outside a
// batch is committed (durable) when the call returns. A `Batch` turns the writes made while it
// is open into one transaction, committed when the outermost batch closes.
//
// A database that cannot be opened or fails its integrity check is moved aside with a
// timestamped name (never deleted) and the store starts empty, saying so on stderr.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Prefs {
public:
    // Opens (or creates) the store at `path`. Returns false only if even a fresh database
    // cannot be created; the store then works in memory.
    static bool Open(const std::string& path);
    static void Close();
    static bool IsOpen();
    static const std::string& path();

    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Commits what is pending; with no open batch every write is already committed.
    static void Save();

    enum class Kind { Int, Float, String };
    struct Entry {
        std::string key;
        Kind kind;
        std::string text;  // the value as text (ints and floats printed)
    };
    static std::vector<Entry> All();  // sorted by key

    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };
};

}  // namespace engine
