/*
 * Covers what the program needs from the operating system: opening web addresses in a detached
 * child process, finding and creating directories, locking the data directory, replacing files
 * whole, and writing pictures as PNG. WritePNG encodes in memory and hands the bytes to
 * WriteFileReplacing, which builds a temporary file, renames it over the target and then calls
 * SyncDataFiles. Failures come back as return values, with the reason in a string or in the log.
 * State that outlives a call sits in function-local statics: the launcher override, the list of
 * started children and the lock's descriptor.
 */
#include "engine/platform/Platform.h"
#include "engine/core/Log.h"

#include <fcntl.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Printable.h"

// POSIX leaves this declaration to the program. SpawnDetached passes it on, so the child sees our
// environment.
extern char** environ;

namespace engine {

namespace fs = std::filesystem;

namespace {

Platform::Launcher& CustomLauncher() {
    // Built on first use, so it can be set from another file's static initialisation. While it is
    // empty, OpenURL starts a real process.
    static Platform::Launcher launcher;
    return launcher;
}

std::vector<pid_t>& Children() {
    static std::vector<pid_t> children;
    return children;
}

std::string Home() {
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    // Without a usable HOME the user database decides, and failing that the current directory, so
    // the result is never empty but may be relative.
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && *pw->pw_dir) return pw->pw_dir;
    return ".";
}

// An environment variable that names a directory; the XDG rules ignore relative paths.
std::string AbsoluteEnv(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable, an empty one and a relative path all give the same empty string, which
    // callers take as "use the default".
    if (!value || value[0] != '/') return {};
    return value;
}

// "$HOME/x" and "${HOME}/x" (how user-dirs.dirs writes paths) become the home directory's x.
std::string ExpandHome(const std::string& path) {
    for (const char* var : {"$HOME", "${HOME}"}) {
        size_t n = std::strlen(var);
        // The name must end the path or be followed by a slash: "$HOME/a" is expanded, "$HOMEX/a"
        // stays as it is.
        if (path.compare(0, n, var) == 0 && (path.size() == n || path[n] == '/')) {
            return Home() + path.substr(n);
        }
    }
    return path;
}

std::string StripTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// The value of `XDG_PICTURES_DIR=...` in a user-dirs.dirs file (a shell fragment: comments,
// optional quotes, backslash escapes). The last assignment wins, as when the file is sourced.
std::string PicturesFromUserDirs(const std::string& file) {
    std::ifstream in(file);
    std::string line, found;
    const std::string name = "XDG_PICTURES_DIR";
    while (std::getline(in, line)) {
        size_t i = line.find_first_not_of(" \t");
        if (i == std::string::npos || line[i] == '#') continue;
        if (line.compare(i, name.size(), name) != 0) continue;
        i = line.find_first_not_of(" \t", i + name.size());
        // Also turns away longer names that merely begin with ours: in XDG_PICTURES_DIR2=... the
        // next character is "2", not "=".
        if (i == std::string::npos || line[i] != '=') continue;
        // Spaces around "=" are not shell syntax, but a hand-edited file may have them.
        std::string raw = line.substr(std::min(line.size(), line.find_first_not_of(" \t", i + 1)));
        while (!raw.empty() && (raw.back() == ' ' || raw.back() == '\t' || raw.back() == '\r'))
            raw.pop_back();
        std::string value;
        bool quoted = !raw.empty() && raw.front() == '"';
        // Starts behind an opening quote and stops at the closing one, so anything after it is
        // dropped. A backslash makes the next character literal, so an escaped quote does not end
        // the value. "$HOME/Art" in quotes yields $HOME/Art, which is then expanded.
        for (size_t k = quoted ? 1 : 0; k < raw.size(); ++k) {
            char c = raw[k];
            if (quoted && c == '"') break;
            if (c == '\\' && k + 1 < raw.size()) c = raw[++k];
            value += c;
        }
        value = ExpandHome(value);
        // A relative or empty value is skipped and leaves an earlier good assignment standing.
        if (!value.empty() && value[0] == '/') found = value;
    }
    return found;
}

// --- PNG ---------------------------------------------------------------------------------

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    // Most significant byte first, the order PNG uses for its integers: 258 becomes 0, 0, 1, 2.
    out.push_back(static_cast<uint8_t>(v >> 24));
    out.push_back(static_cast<uint8_t>(v >> 16));
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}

void PutChunk(std::vector<uint8_t>& out, const char type[4], const uint8_t* data, size_t size) {
    PutU32(out, static_cast<uint32_t>(size));
    // Remembered after the length is written, because the checksum covers the type and the data
    // but not the length.
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    if (size) out.insert(out.end(), data, data + size);
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, out.data() + start, static_cast<uInt>(out.size() - start));
    PutU32(out, static_cast<uint32_t>(crc));
}

// Predicts a byte from its left (a), upper (b) and upper-left (c) neighbours by choosing the one
// nearest to a + b - c. For 10, 20 and 12 the estimate is 18, the distances are 8, 2 and 6, and
// the result is 20. Ties must go to a, then b, then c, since a decoder repeats the same choice.
uint8_t Paeth(int a, int b, int c) {
    int p = a + b - c;
    int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return static_cast<uint8_t>(a);
    return static_cast<uint8_t>(pb <= pc ? b : c);
}

// Filters one row with the given PNG filter type into `out` (which starts with the type byte).
void FilterRow(int type, const uint8_t* row, const uint8_t* prev, size_t n, int bpp, uint8_t* out) {
    out[0] = static_cast<uint8_t>(type);
    for (size_t i = 0; i < n; ++i) {
        // The left neighbour is the same channel of the previous pixel, hence bpp bytes back.
        // Neighbours outside the picture count as 0.
        int a = i >= static_cast<size_t>(bpp) ? row[i - bpp] : 0;
        int b = prev ? prev[i] : 0;
        int c = prev && i >= static_cast<size_t>(bpp) ? prev[i - bpp] : 0;
        int predicted = 0;
        switch (type) {
            case 1:
                predicted = a;
                break;
            case 2:
                predicted = b;
                break;
            case 3:
                predicted = (a + b) / 2;
                break;
            case 4:
                predicted = Paeth(a, b, c);
                break;
            default:
                break;
        }
        // The difference wraps modulo 256, which the decoder's addition undoes: 5 predicted as 10
        // is stored as 251.
        out[1 + i] = static_cast<uint8_t>(row[i] - predicted);
    }
}

// The usual heuristic: the filter whose output, read as signed bytes, sums smallest.
uint64_t FilterCost(const uint8_t* filtered, size_t n) {
    uint64_t sum = 0;
    // Reading the byte as signed makes small negative differences cheap: 251 is -5 and costs 5,
    // not 251.
    for (size_t i = 0; i < n; ++i) sum += static_cast<uint64_t>(std::abs(static_cast<int8_t>(filtered[i])));
    return sum;
}

}  // namespace

void Platform::Vibrate(int ms) {
    // Only the count and the last length are recorded here; a request of zero or less leaves both
    // untouched.
    if (ms <= 0) return;
    ++vibrationCount_;
    lastVibrationMs_ = ms;
}

void Platform::ResetVibration() {
    vibrationCount_ = 0;
    lastVibrationMs_ = 0;
}

bool Platform::IsOpenableURL(const std::string& url) {
    size_t schemeEnd = 0;
    for (const char* scheme : {"http://", "https://"}) {
        size_t n = std::strlen(scheme);
        if (url.size() >= n && std::equal(scheme, scheme + n, url.begin(), [](char s, char u) {
                return s == (u >= 'A' && u <= 'Z' ? static_cast<char>(u - 'A' + 'a') : u);
            })) {
            schemeEnd = n;
        }
    }
    if (schemeEnd == 0 || url.size() == schemeEnd) return false;
    // Spaces, control characters and DEL are refused anywhere in the address; bytes from 0x80 up
    // pass.
    return std::none_of(url.begin(), url.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
}

bool Platform::OpenURL(const std::string& url) {
    // Children are collected on the next call rather than waited for, so finished openers do not
    // pile up as zombies over a long session.
    ReapChildren();
    if (!IsOpenableURL(url)) {
        Log::Warning("platform", "refusing to open \"{}\": only plain http:// and https:// addresses", url);
        return false;
    }
    // The address is an argument of its own, with no shell to interpret it, and the check above
    // ensures that it begins with a scheme and cannot be taken for an option.
    std::vector<std::string> argv{"xdg-open", url};
    if (CustomLauncher()) return CustomLauncher()(argv);
    return SpawnDetached(argv);
}

void Platform::SetLauncher(Launcher launcher) {
    CustomLauncher() = std::move(launcher);
}

bool Platform::SpawnDetached(const std::vector<std::string>& argv) {
    if (argv.empty()) return false;
    std::vector<char*> args;
    // The pointers borrow from argv's strings, which must stay unchanged until the spawn returns.
    // The cast only satisfies the signature, and the list has to end with a null pointer.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    // The child reads nothing and keeps our stdout clean (scripts read it); it shares stderr.
    // It gets its own process group, so an interrupt meant for the game leaves the browser alone.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    // A child inherits the signal mask of the thread that starts it; an empty one keeps signals
    // blocked here from staying blocked there.
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setpgroup(&attr, 0);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP);

    pid_t pid = 0;
    // Searches PATH for the program and returns the error number itself instead of setting errno,
    // so rc is what strerror gets. Success means that the child was started, not that it did its
    // work.
    int rc = posix_spawnp(&pid, args[0], &actions, &attr, args.data(), environ);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        Log::Warning("platform", "cannot start {}: {}", args[0], std::strerror(rc));
        return false;
    }
    Children().push_back(pid);
    return true;
}

int Platform::ReapChildren() {
    auto& children = Children();
    children.erase(std::remove_if(children.begin(), children.end(),
                                  [](pid_t pid) {
                                      int status = 0;
                                      pid_t r = waitpid(pid, &status, WNOHANG);
                                      // With WNOHANG a child that is still running gives 0 and
                                      // stays in the list. Its own pid means it has ended and is
                                      // now collected. An error other than an interruption, such
                                      // as ECHILD, means there is nothing left to wait for, so
                                      // that entry goes too.
                                      return r == pid || (r < 0 && errno != EINTR);
                                  }),
                   children.end());
    return static_cast<int>(children.size());
}

std::string Platform::PicturesDirectory() {
    // The environment wins over the user-dirs.dirs file, and the file over the plain default. A
    // value that is still relative after expansion is passed over, not treated as an error.
    if (const char* env = std::getenv("XDG_PICTURES_DIR"); env && *env) {
        std::string dir = ExpandHome(env);
        if (dir[0] == '/') return StripTrailingSlashes(dir);
    }
    std::string config = AbsoluteEnv("XDG_CONFIG_HOME");
    if (config.empty()) config = Home() + "/.config";
    std::string fromFile = PicturesFromUserDirs(config + "/user-dirs.dirs");
    if (!fromFile.empty()) return StripTrailingSlashes(fromFile);
    return Home() + "/Pictures";
}

std::string Platform::UserDataDirectory() {
    std::string data = AbsoluteEnv("XDG_DATA_HOME");
    if (data.empty()) data = Home() + "/.local/share";
    return StripTrailingSlashes(data) + "/peelworks";
}

bool Platform::EnsureDirectory(const std::string& path, std::string* why) {
    // The reason goes either to the caller or to the log, never to both; returning false lets each
    // failure be a single return statement.
    auto fail = [&](const std::string& reason) {
        if (why) {
            *why = reason;
        } else {
            Log::Warning("platform", "cannot create the directory {}: {}", Printable(path), reason);
        }
        return false;
    };
    if (path.empty()) return fail("no path given");
    std::error_code ec;
    if (fs::is_directory(path, ec)) return true;
    // create_directories reports success for a path taken by something else.
    if (fs::exists(path, ec)) return fail("it exists and is not a directory");
    fs::create_directories(path, ec);
    // The directory's presence decides, not the call's result, so it also counts when another
    // process made it in the meantime.
    if (fs::is_directory(path, ec)) return true;
    const std::string message = ec ? ec.message() : "it could not be made";
    // Walks up from the parent to find a file standing where a directory is needed. For /a/b/c
    // with a plain file at /a/b, the first step already names /a/b. The walk ends at the root, or
    // at an empty path when the given one was relative.
    for (fs::path p = fs::path(path).parent_path(); !p.empty() && p != p.root_path(); p = p.parent_path()) {
        std::error_code ignored;
        if (fs::exists(p, ignored) && !fs::is_directory(p, ignored)) {
            return fail(Printable(p.string()) + " exists and is not a directory");
        }
    }
    return fail(message);
}

Platform::LockResult Platform::LockDataDirectory(const std::string& dir, std::string& why) {
    static int held = -1;  // kept open to the end of the process: closing it would free the lock
    // A repeated call must not open the file again: flock treats a second open as a separate
    // holder, so the process would find itself locked out.
    if (held >= 0) return LockResult::Locked;
    const std::string path = (fs::path(dir) / kLockFileName).string();
    // O_CLOEXEC matters beyond tidiness: a started browser that inherited the descriptor would
    // keep the lock after we exit. O_NOFOLLOW makes the open fail when the lock file's name is a
    // symbolic link.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    // A folder we may not write can still be locked through a file that is already there.
    if (fd < 0 && (errno == EACCES || errno == EROFS))
        fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        why = "cannot open " + Printable(path) + ": " + std::strerror(errno);
        return LockResult::Unavailable;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        // Saved because close may overwrite errno. Busy means that someone else holds the lock,
        // and it leaves why untouched.
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) return LockResult::Busy;
        why = "cannot lock " + Printable(path) + ": " + std::strerror(err);
        return LockResult::Unavailable;
    }
    held = fd;
    return LockResult::Locked;
}

bool Platform::WriteFileReplacing(const std::string& path, const std::string& bytes, std::string& why) {
    // Placed beside the target so that both are on one file system, where rename can swap the new
    // file in as a single step. Readers see the old content or the new, never a mixture.
    const std::string temp = path + ".tmp";
    // unlink removes a link itself, never its target; O_EXCL | O_NOFOLLOW then refuses whatever
    // may have been put back in between.
    if (::unlink(temp.c_str()) != 0 && errno != ENOENT) {
        why = "cannot remove the stale " + Printable(temp) + ": " + std::strerror(errno);
        return false;
    }
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = "cannot create " + Printable(temp) + ": " + std::strerror(errno);
        return false;
    }
    int err = 0;
    // write may take fewer bytes than offered, so the loop goes on from where it stopped. Empty
    // input skips it and produces an empty file.
    for (size_t done = 0; !err && done < bytes.size();) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // A write that accepts nothing without an error becomes EIO, otherwise the loop would
        // never end.
        if (n <= 0) {
            err = n < 0 ? errno : EIO;
        } else {
            done += static_cast<size_t>(n);
        }
    }
    // Synced before the rename, so a crash never leaves a short file under the final name.
    if (!err && ::fsync(fd) != 0) err = errno;
    // Some file systems report a failed write only at close, so it counts as well, but an earlier
    // error keeps precedence.
    if (::close(fd) != 0 && !err) err = errno;
    // Reached with err still 0 only when every step before it succeeded; until then the old file
    // is untouched.
    if (!err && ::rename(temp.c_str(), path.c_str()) != 0) err = errno;
    if (err) {
        ::unlink(temp.c_str());
        why = std::strerror(err);
        return false;
    }
    SyncDataFiles();
    return true;
}

void Platform::SyncDataFiles() {
#ifdef __EMSCRIPTEN__
    // In the browser build this calls a hook on the page's Module object, if the page defines one;
    // in other builds the function does nothing.
    EM_ASM({
        if (Module.peelworksSyncData) Module.peelworksSyncData();
    });
#endif
}

std::vector<uint8_t> Platform::EncodePNG(const Image& image, PngChannels channels) {
    // The pixels must be exactly four bytes each, since the row copies below rely on that. An
    // empty result is how callers learn of a failure.
    if (image.empty() || image.pixels.size() != static_cast<size_t>(image.width) * image.height * 4)
        return {};
    const int bpp = channels == PngChannels::RGB ? 3 : 4;
    const size_t rowBytes = static_cast<size_t>(image.width) * bpp;

    std::vector<uint8_t> filtered;
    filtered.reserve((rowBytes + 1) * image.height);
    std::vector<uint8_t> row(rowBytes), prev(rowBytes), best(rowBytes + 1), trial(rowBytes + 1);
    for (int y = 0; y < image.height; ++y) {
        const uint8_t* src = image.At(0, y);
        if (bpp == 4) {
            std::memcpy(row.data(), src, rowBytes);
        } else {
            // For RGB the fourth byte of each pixel is dropped, so a 100-pixel row takes 300 bytes
            // instead of 400.
            for (int x = 0; x < image.width; ++x)
                std::memcpy(&row[static_cast<size_t>(x) * 3], src + x * 4, 3);
        }
        uint64_t bestCost = UINT64_MAX;
        for (int type = 0; type <= 4; ++type) {
            // The first row has no row above it, so null is passed and those neighbours count as
            // 0.
            FilterRow(type, row.data(), y > 0 ? prev.data() : nullptr, rowBytes, bpp, trial.data());
            uint64_t cost = FilterCost(trial.data() + 1, rowBytes);
            // Strictly smaller, so a tie keeps the lower filter type. Swapping avoids a copy, and
            // the old contents left in trial do not matter because FilterRow rewrites all of it.
            if (cost < bestCost) {
                bestCost = cost;
                best.swap(trial);
            }
        }
        filtered.insert(filtered.end(), best.begin(), best.end());
        // Filters predict from the unfiltered row above, so the raw row is kept, not the filtered
        // one. The buffer that comes back in exchange is overwritten on the next pass.
        row.swap(prev);
    }

    // Holds the worst-case size going in and the real size coming out. The buffer is not shrunk
    // afterwards, so from here on packedSize is the length to trust, not packed.size().
    uLongf packedSize = compressBound(static_cast<uLong>(filtered.size()));
    std::vector<uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, filtered.data(), static_cast<uLong>(filtered.size()),
                  Z_DEFAULT_COMPRESSION) != Z_OK) {
        return {};
    }

    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> header;
    PutU32(header, static_cast<uint32_t>(image.width));
    PutU32(header, static_cast<uint32_t>(image.height));
    header.push_back(8);                     // bits per channel
    header.push_back(bpp == 4 ? 6 : 2);      // colour type: RGBA or RGB
    header.insert(header.end(), {0, 0, 0});  // deflate, adaptive filtering, no interlace
    PutChunk(png, "IHDR", header.data(), header.size());
    // A chunk's length is limited to 2^31-1, so big pictures take several IDAT chunks.
    constexpr size_t kMaxChunk = 1 << 20;
    // The pieces form one compressed stream cut at arbitrary points: 2.5 MiB gives two full chunks
    // and a half one. They must stay in order with nothing between them.
    for (size_t at = 0; at < packedSize; at += kMaxChunk) {
        PutChunk(png, "IDAT", packed.data() + at, std::min<size_t>(kMaxChunk, packedSize - at));
    }
    PutChunk(png, "IEND", nullptr, 0);
    return png;
}

bool Platform::WritePNG(const std::string& path, const Image& image, PngChannels channels,
                        std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error)
            *error = why;
        else
            Log::Warning("platform", "cannot write {}: {}", path, why);
        return false;
    };
    std::vector<uint8_t> png = EncodePNG(image, channels);
    if (png.empty()) return fail("the image is empty or malformed");
    std::string why;
    if (!WriteFileReplacing(path, std::string(png.begin(), png.end()), why)) return fail(why);
    return true;
}

void Platform::ScanMediaFile(const std::string& path) {
    // Nothing is scanned here; whoever listens to the signal does the work.
    onMediaScan_.Raise(path);
}

void Platform::OfferDownload(const std::string& path) {
#ifdef __EMSCRIPTEN__
    EM_ASM(
        {
            try {
                // The path refers to Emscripten's in-memory file system, so the file must have
                // been written before this call. Its bytes are copied into a blob that a temporary
                // link offers to the browser.
                var path = UTF8ToString($0);
                var blob = new Blob([FS.readFile(path)], {
                    type:
                        'image/png'
                });
                var a = document.createElement('a');
                a.href = URL.createObjectURL(blob);
                // Without a slash lastIndexOf gives -1, so the substring starts at 0 and the whole
                // path is the name.
                a.download = path.substring(path.lastIndexOf('/') + 1);
                document.body.appendChild(a);
                a.click();
                a.remove();
                // The browser may read the blob after click returns, so its address is released a
                // minute later, not at once.
                setTimeout(
                    function() { URL.revokeObjectURL(a.href); }, 60000);
            } catch (e) {
                console.error('peelworks: the picture could not be offered as a download: ' + e);
            }
        },
        path.c_str());
#else
    (void)path;
#endif
}

}  // namespace engine
