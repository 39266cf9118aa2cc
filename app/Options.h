#pragma once
// The game's command line.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct Options {
    bool headless = false;
    bool help = false;
    bool dumpPrefs = false;
    bool offline = false;
    std::string ads;      // --ads fill|nofill|slow|offline; empty: fill (offline with --offline)
    std::string consent;  // --consent given|denied|ask; empty: ask in a window, given headless
    std::string scriptPath;
    int64_t frames = 0;
    int width = 540;
    int height = 960;
    std::string dataDir;
    std::optional<int64_t> nowMs;  // --now, milliseconds since the epoch
    std::optional<uint64_t> seed;
    std::string importPrefsPath;
    std::string remoteConfigPath;
    std::string remoteUrl;     // --remote-url: the remote-settings server (empty: the build's default)
    std::string analyticsUrl;  // --analytics-url: where analytics batches go (empty: nowhere)
    std::string statsPath;     // --stats: where the run's figures go when it ends
    std::string lang;          // --lang: the language for this run ("de", "pt-BR"); empty: saved or system's
    std::optional<int> drawEvery;  // --draw-every: headless runs draw one frame in this many
    std::optional<int> fps;        // --fps: the frame-rate cap instead of the game's (0: none, no vsync)
};

// Parses argv; on a bad option or value returns false with one line in `error`.
bool ParseOptions(const std::vector<std::string>& args, Options& out, std::string& error);
// "2026-12-24T09:30:00Z" (seconds, fraction and the Z optional) -> milliseconds since the epoch.
std::optional<int64_t> ParseIsoUtc(const std::string& text);
const char* UsageText();
