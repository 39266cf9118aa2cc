#pragma once
// The durable key-value store (integers, floats, strings) on SQLite.
// One connection, prepared statements, WAL journal with synchronous=FULL: every write outside a
// batch is committed (durable) when the call returns. A `Batch` turns the writes made while it
// is open into one transaction, committed when the outermost batch closes.
//
// Only a file that is really damaged (not a database, or failing its integrity check) is moved
// aside, into a timestamped folder beside it (never deleted), and the store starts empty. A file
// that is merely out of reach (a full disk, an I/O error, a lock held elsewhere, a read-only or
// unreadable folder) stays where it is: what can be read is copied into memory, the run goes on
// without saving, and the next start tries again. Either way one line on stderr says so, and
// `problem()` keeps the reason for the game to show the player.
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

#include "engine/core/Signal.h"

namespace engine {

class Prefs {
  public:
    // Opens (or creates) the store at `path`, creating missing parent directories. Returns true
    // when writes are saved to the file; false when the store works in memory instead (holding
    // what could be read of the file, see above).
    static bool Open(const std::string& path);
    // Reads the store at `path` into memory without creating, moving or changing anything on
    // disk (a dump reads a save this way). A missing file reads as an empty store. Returns false,
    // with one line on stderr, when the file exists and cannot be read or is damaged.
    static bool OpenReadOnly(const std::string& path);
    // Commits anything pending and closes the file; the store is then in memory and empty.
    static void Close();
    static bool IsOpen();              // true while writes are saved to a file
    static const std::string& path();  // the file last opened, also when it could not be saved to

    // Why progress is not being saved, in words for a person; empty while writes reach the file
    // and before any Open. Once a store stops saving it stays in memory until the next Open:
    // a failed write (a full disk, a lock held by another program) says so once on stderr,
    // copies what the file held into memory, and every later write stays there, quietly.
    static const std::string& problem();
    // Raised when a store that was saving stops during the run (not when Open already failed:
    // `problem()` says that).
    static Signal<>& onSavingStopped();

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
    // stays on one line. A string value that would read back as a number ("007", "1.10") or that
    // starts with a double quote is written instead as a JSON string literal ("\"007\""), so the
    // dump reads back exactly.
    static std::string DumpText();
    // Reads the dump format back. A value that is a JSON string literal is that string. Otherwise
    // the kind is inferred from the text: a whole decimal integer that fits an int is an Int,
    // another number (with a fraction or exponent) a Float, anything else a String. Lines without
    // a tab are skipped with a line on stderr. Returns the entries read.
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
