#pragma once
// The durable key-value store (integers, floats, strings) on SQLite.
// One connection, prepared statements, WAL journal with synchronous=FULL: every write outside a
// batch is committed (durable) when the call returns. A `Batch` turns the writes made while it
// is open into one transaction, committed when the outermost batch closes.
//
// A database that cannot be opened or fails its integrity check is moved aside with a
// timestamped name (never deleted) and the store starts empty, saying so on stderr.
//
// Before `Open` (and after `Close`) the store lives in memory, so tests and tools can use it
// without a file. Each key holds one kind of value; a getter for another kind than the one
// stored returns its default (GetInt of a string or float key gives the default, never a
// conversion). The store is meant for the main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Prefs {
  public:
    // Opens (or creates) the store at `path`, creating missing parent directories. Returns false
    // only if even a fresh database cannot be created; the store then works in memory.
    static bool Open(const std::string& path);
    // Commits anything pending and closes the file; the store is then in memory and empty.
    static void Close();
    static bool IsOpen();              // true while a file-backed store is open
    static const std::string& path();  // empty when in memory

    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Commits what is pending; with no open batch every write is already committed. Inside a
    // batch it commits what the batch wrote so far and the batch goes on.
    static void Save();

    enum class Kind { Int, Float, String };
    struct Entry {
        std::string key;
        Kind kind;
        std::string text;  // the value as text (ints and floats printed; floats shortest round-trip)
    };
    static std::vector<Entry> All();  // sorted by key (byte order)

    // Stores every entry (its text parsed for its kind) in one transaction. Entries whose text
    // does not parse as their kind are skipped with a line on stderr. Returns how many were stored.
    static int Import(const std::vector<Entry>& entries);

    // The dump format: one "key<TAB>value" line per key, sorted by key. Tabs, newlines, carriage
    // returns and backslashes inside keys and values are written as \t \n \r \\ so every entry
    // stays on one line.
    static std::string DumpText();
    // Reads the dump format back. The kind is inferred from the text: a whole decimal integer that
    // fits an int is an Int, another number (with a fraction or exponent) a Float, anything else
    // a String. Lines without a tab are skipped with a line on stderr. Returns the entries read.
    static std::vector<Entry> ParseDump(const std::string& text);

    class Batch {
      public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };
};

}  // namespace engine
