#pragma once
// What the game asks of the device beyond drawing, sound and input: vibration, network
// reachability, opening a web address, the pictures and data folders, PNG encoding, the media
// scanner and the low-memory warning. These are the desktop implementations; the parts a test
// cannot watch on a real device (vibration, the scanner, the URL launcher) record what they were
// asked or can be replaced, so tests see exactly what the game requested.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/render/Image.h"

namespace engine {

class Platform {
  public:
    // Vibration. The desktop has no vibrator: it counts the requests and keeps the last duration.
    // A duration <= 0 asks for nothing and is not counted.
    static void Vibrate(int ms);
    static int vibrationCount() { return vibrationCount_; }
    static int lastVibrationMs() { return lastVibrationMs_; }
    static void ResetVibration();

    // Network reachability; on the desktop reachable unless set otherwise (`--offline`).
    static bool IsNetworkReachable() { return networkReachable_; }
    static void SetNetworkReachable(bool reachable) { networkReachable_ = reachable; }

    // Opens a web address in the user's browser without waiting for it. Only http:// and https://
    // addresses (scheme in any case, something after "//", no spaces or control characters) are
    // accepted; others are refused with a line on stderr and false.
    static bool IsOpenableURL(const std::string& url);
    static bool OpenURL(const std::string& url);
    // Runs a program with the given argv (argv[0] looked up on PATH) and returns whether it
    // started. The default starts it with posix_spawnp, never through a shell, and does not wait.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;
    static void SetLauncher(Launcher launcher);  // empty: the default
    static bool SpawnDetached(const std::vector<std::string>& argv);
    // Collects programs started by SpawnDetached that have ended, without blocking; returns how
    // many are still running. OpenURL calls it too, so finished children never pile up.
    static int ReapChildren();

    // Where saved pictures go: $XDG_PICTURES_DIR, else the XDG_PICTURES_DIR line of
    // $XDG_CONFIG_HOME/user-dirs.dirs (~/.config/user-dirs.dirs), else ~/Pictures.
    static std::string PicturesDirectory();
    // The game's own data: $XDG_DATA_HOME/peelworks, else ~/.local/share/peelworks. Not created.
    static std::string UserDataDirectory();
    // Creates the directory and its parents if missing; true when it exists as a directory.
    // On failure the reason goes to `why` when given, else to stderr as one line.
    static bool EnsureDirectory(const std::string& path, std::string* why = nullptr);

    // Holds an exclusive lock on the data folder (a lock file in it) for the rest of the
    // process, so two copies of the game never write one save. `Busy` when another process holds
    // it; `Unavailable` (with the reason) when no lock can be taken there at all, e.g. in a
    // read-only folder, where nothing can be saved either.
    enum class LockResult { Locked, Busy, Unavailable };
    static LockResult LockDataDirectory(const std::string& dir, std::string& why);
    static constexpr const char* kLockFileName = "peelworks.lock";

    // Replaces the file at `path` with `bytes` through a temporary file beside it, synced and
    // renamed into place, so the file is either the old one or the complete new one. The
    // temporary file is made afresh (a stale one, or a link planted in its place, is removed,
    // never followed). Returns false with the reason in `why`.
    static bool WriteFileReplacing(const std::string& path, const std::string& bytes, std::string& why);

    // Called after each durable write to the data folder. A desktop file is already safe once
    // written and synced: nothing to do. A page keeps its files in memory; this has the browser
    // copy the changed ones to its IndexedDB in the background (one copy at a time, and one more
    // after it when called during one).
    static void SyncDataFiles();

    // PNG encoding (8 bits a channel, adaptive row filters). RGB drops the alpha channel.
    // An empty image or one whose pixel buffer does not match its size gives an empty result.
    enum class PngChannels { RGBA, RGB };
    static std::vector<uint8_t> EncodePNG(const Image& image, PngChannels channels = PngChannels::RGBA);
    // Writes the PNG through a synced temporary file renamed into place, so the file at `path` is
    // either the old one or the complete new one. The game's only PNG writer: saved pictures,
    // screenshots and the tools all come through here. Returns false on failure and says why:
    // in `error` when one is given (the caller words the message), else as one logged line.
    static bool WritePNG(const std::string& path, const Image& image,
                         PngChannels channels = PngChannels::RGBA, std::string* error = nullptr);

    // Asks the media scanner to index a saved file. The desktop has no scanner: listeners of
    // onMediaScan() hear the path.
    static void ScanMediaFile(const std::string& path);
    // Hands a saved file to the person as a download of its own. On the desktop the file is
    // already where they look (the pictures folder): nothing more to do. A page's files live in
    // the browser's storage, out of reach, so the browser is given a copy to download under the
    // file's name.
    static void OfferDownload(const std::string& path);
    static Signal<const std::string&>& onMediaScan() { return onMediaScan_; }

    // The system's low-memory warning.
    static Signal<>& onLowMemory() { return onLowMemory_; }
    static void NotifyLowMemory() { onLowMemory_.Raise(); }

  private:
    static inline int vibrationCount_ = 0;
    static inline int lastVibrationMs_ = 0;
    static inline bool networkReachable_ = true;
    static inline Signal<const std::string&> onMediaScan_;
    static inline Signal<> onLowMemory_;
};

}  // namespace engine
