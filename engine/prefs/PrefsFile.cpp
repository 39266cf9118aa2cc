/*
 * Moves a damaged database and its companion files into an aside folder in small steps that can be
 * resumed after a crash. A new move creates a ".moving" folder and hands it to the same completion
 * routine that the startup scan uses for leftover folders. That routine looks only at what is on
 * disk, so repeating it is harmless: files already moved are skipped. The scan has to run before
 * the database is opened, while its files can still be renamed.
 */
#include "engine/prefs/PrefsFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Printable.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Every line names paths, keys or values from outside; none reaches the terminal raw.
template <typename... Args>
void Warn(fmt::format_string<Args...> format, Args&&... args) {
    // The text is formatted first and passed as an argument, so braces inside a path are not read
    // as format fields.
    Log::Warning("prefs", "{}", Printable(fmt::format(format, std::forward<Args>(args)...)));
}

constexpr const char* kCompanions[] = {"-wal", "-shm", ""};  // the main file moves last
constexpr const char* kMoving = ".moving";

PrefsFile::StepHook& Hook() {
    static PrefsFile::StepHook hook;
    return hook;
}

void Step(int n) {
    if (Hook()) Hook()(n);
}

// Whether something (a file, a folder, a link) sits at `path`; links are not followed.
bool Present(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

std::string UtcStamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}

// So the renames survive a power cut too, not only a kill.
void SyncDirectory(const std::string& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::string Folder(const std::string& db) {
    std::string dir = fs::path(db).parent_path().string();
    // A bare file name has no parent path; "." keeps the later open and directory scan working.
    return dir.empty() ? "." : dir;
}

std::string Renamed(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) == 0) return {};
    return "could not move " + from + " to " + to + ": " + std::strerror(errno);
}

// Renames whichever of the set is still at the old name into `into` (keeping each file's name),
// then the folder to its final name. Returns that name, or empty with `why`.
std::string CompleteMove(const std::string& db, const std::string& into, std::string& why) {
    const std::string base = fs::path(db).filename().string();
    int step = 1;
    for (const char* suffix : kCompanions) {
        const std::string from = db + suffix;
        const std::string to = into + "/" + base + suffix;
        // rename() would silently replace an existing target, so a file already in the folder is
        // kept. A resumed move passes over names that are gone from the old place.
        if (Present(from) && !Present(to)) {
            why = Renamed(from, to);
            if (!why.empty()) return {};
        }
        // Counted even when nothing was renamed, so the numbers stay fixed: 1 to 3 for the files,
        // 4 for the folder.
        Step(step++);
    }
    SyncDirectory(into);
    // Requires `into` to end in ".moving"; "p.corrupt-X.moving" gives "p.corrupt-X", then
    // "p.corrupt-X-2" if that is taken.
    const std::string stem = into.substr(0, into.size() - std::strlen(kMoving));
    std::string final = stem;
    for (int n = 2; Present(final); ++n) final = stem + "-" + std::to_string(n);
    why = Renamed(into, final);
    if (!why.empty()) return {};
    SyncDirectory(Folder(db));
    Step(step);
    return final;
}

}  // namespace

PrefsFile::Verdict PrefsFile::Judge(int sqliteCode) {
    // The low byte of an extended code is its primary code: 779 & 0xff is 11, SQLITE_CORRUPT.
    switch (sqliteCode & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
            return Verdict::MoveAside;
        default:
            return Verdict::Keep;
    }
}

std::string PrefsFile::MoveAside(const std::string& db, std::string& why) {
    const std::string stem = db + ".corrupt-" + UtcStamp();
    std::string name = stem;
    // The stamp counts whole seconds, so a second move within one second needs a suffix. The
    // ".moving" name is tested too, to stay out of an unfinished set.
    for (int n = 2; Present(name) || Present(name + kMoving); ++n) name = stem + "-" + std::to_string(n);
    const std::string moving = name + kMoving;
    if (::mkdir(moving.c_str(), 0700) != 0) {
        why = "could not create " + moving + ": " + std::strerror(errno);
        return {};
    }
    // Makes the new folder's entry durable before files go into it.
    SyncDirectory(Folder(db));
    Step(0);
    return CompleteMove(db, moving, why);
}

bool PrefsFile::FinishInterruptedMoves(const std::string& db) {
    const std::string dir = Folder(db);
    const std::string prefix = fs::path(db).filename().string() + ".corrupt-";
    // Collected first, because completing a move renames entries in the directory being scanned.
    std::vector<std::string> interrupted;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // The length test comes before the subtraction, which is unsigned and would wrap on a
        // short name.
        if (name.rfind(prefix, 0) != 0 || name.size() <= std::strlen(kMoving) ||
            name.compare(name.size() - std::strlen(kMoving), std::string::npos, kMoving) != 0) {
            continue;
        }
        if (it->symlink_status(ec).type() == fs::file_type::directory)
            interrupted.push_back(it->path().string());
    }
    bool ok = true;
    for (const std::string& moving : interrupted) {
        std::string why;
        std::string final = CompleteMove(db, moving, why);
        if (final.empty()) {
            Warn("{}", why);
            ok = false;
        } else {
            Warn("finished moving the damaged store into {}", final);
        }
    }
    // Skipped after a failed move, since these companions may belong to that unfinished set.
    if (ok && !Present(db) && (Present(db + "-wal") || Present(db + "-shm"))) {
        std::string why;
        std::string aside = MoveAside(db, why);
        if (aside.empty()) {
            Warn("{}", why);
            return false;
        }
        Warn("found the journal of {} without the database itself; moved it to {}", db, aside);
    }
    return ok;
}

void PrefsFile::SetStepHookForTests(StepHook hook) {
    Hook() = std::move(hook);
}

}  // namespace engine
