#pragma once
// The store's dealings with its files on disk, apart from SQLite itself: what an error met while
// opening says about the file, and moving a damaged database aside with its -wal and -shm
// companions so that a kill at any moment leaves the whole set recoverable.
//
// A set moved aside goes into a folder "<db>.corrupt-<UTC stamp>/" beside the database, under the
// same file names, so it still opens together. The folder is first made as "<name>.moving", the
// files are renamed into it one by one and the folder is renamed to its final name last: a
// ".moving" folder found at start is a move a crash cut short, and `FinishInterruptedMoves`
// completes it before anything opens the database.

#include <functional>
#include <string>

namespace engine {

class PrefsFile {
  public:
    enum class Verdict {
        MoveAside,  // the file is damaged: not a database, or failing its check
        Keep,       // anything else (I/O, full disk, locks, permissions, memory): the file stays
    };
    // Judges an SQLite result code (primary or extended) met while opening or checking a file.
    static Verdict Judge(int sqliteCode);

    // Moves `db` and whichever of its -wal and -shm exist into a new aside folder; returns the
    // folder, or empty with the reason in `why` (what was moved stays in the ".moving" folder,
    // which the next start completes).
    static std::string MoveAside(const std::string& db, std::string& why);

    // Completes every move that a crash interrupted, and puts a -wal or -shm found without its
    // database into an aside folder of its own (SQLite would otherwise adopt or drop it). Says on
    // stderr what it moved. Returns false when something could not be moved: the caller must then
    // not open `db` for writing.
    static bool FinishInterruptedMoves(const std::string& db);

    // For crash tests only: called after each step of a move with the step's number (0 the
    // folder made, then one per file renamed, the last after the folder's final rename).
    using StepHook = std::function<void(int step)>;
    static void SetStepHookForTests(StepHook hook);
};

}  // namespace engine
