// peelworks: the game's program. Parses the command line, opens the data folder and the
// preference store, starts a backend, registers the scenes and runs the frame loop.

#include <cstddef>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/StartScenes.h"
#include "engine/automation/Script.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/backend/Backend.h"
#include "engine/core/FileReader.h"
#include "engine/core/Log.h"
#include "engine/core/Printable.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/loop/Engine.h"
#include "engine/loop/FrameStats.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/Consent.h"
#include "engine/sdk/Http.h"
#include "engine/sdk/RemoteConfig.h"
#include "game/core/ComfortSettings.h"
#include "game/core/LanguageSettings.h"

namespace {

// Files named on the command line are read whole before the game starts: only regular files,
// and only up to these sizes (README.md), so that /dev/zero or a FIFO is refused at once.
constexpr size_t kMaxScriptBytes = 1u << 20;
constexpr size_t kMaxImportBytes = 8u << 20;

// The file, or false after one line saying what it is and why it cannot be used.
bool ReadInput(const char* what, const std::string& path, size_t maxBytes, std::string& out) {
    std::string why;
    if (engine::FileReader::ReadAll(path, maxBytes, out, why)) return true;
    engine::Log::Error("peelworks", "cannot read {}{}: {}", what, engine::Printable(path), why);
    return false;
}

// The data folder made ready and locked for this process. Returns 0 to go on, else the exit
// code, having said why in one line. A dump only reads, so it runs beside a playing copy. When no
// lock can be taken at all, `lockWhy` says why.
int PrepareDataFolder(const std::string& dataDir, bool onlyReading, std::string& lockWhy) {
    std::string why;
    if (!engine::Platform::EnsureDirectory(dataDir, &why)) {
        engine::Log::Error("peelworks", "cannot use the data folder {}: {}", engine::Printable(dataDir), why);
        return 1;
    }
    if (onlyReading) return 0;
    switch (engine::Platform::LockDataDirectory(dataDir, lockWhy)) {
        case engine::Platform::LockResult::Busy:
            engine::Log::Error("peelworks", "another copy of the game is using the data folder {}",
                               engine::Printable(dataDir));
            return 3;
        case engine::Platform::LockResult::Locked:
            lockWhy.clear();
            return 0;
        case engine::Platform::LockResult::Unavailable:
            return 0;
    }
    return 0;
}

// --dump-prefs and --import-prefs. Returns -1 to go on and start the game, else the exit code.
int RunPrefsOptions(const Options& opt, const std::string& prefsPath) {
    if (!opt.importPrefsPath.empty()) {
        std::string text;
        if (!ReadInput("", opt.importPrefsPath, kMaxImportBytes, text)) return 2;
        engine::Prefs::Import(engine::Prefs::ParseDump(text));
    }
    if (!opt.dumpPrefs) return -1;
    // A dump alone never writes: it reads the save as it is, even one the game could not open.
    if (opt.importPrefsPath.empty() && !engine::Prefs::OpenReadOnly(prefsPath)) return 1;
    std::fputs(engine::Prefs::DumpText().c_str(), stdout);
    engine::Prefs::Close();
    return 0;
}

// How the local ad network answers and how the consent step gets its answer. A headless run has
// no one to answer a form, so unless asked to it records consent as given.
void ApplyAdOptions(const Options& opt) {
    engine::AdNetworkMode mode = opt.offline ? engine::AdNetworkMode::Offline : engine::AdNetworkMode::Fill;
    if (!opt.ads.empty()) engine::ParseAdNetworkMode(opt.ads, mode);
    if (opt.offline) mode = engine::AdNetworkMode::Offline;
    engine::LocalAdNetwork::SetMode(mode);
    // An app-open ad arrives unasked, at the start and on every return from the background: a
    // run that no one plays (headless, or driven by a script) is never held up by one. A person
    // playing in a window gets them.
    engine::LocalAdNetwork::SetAppOpenFill(!opt.headless && opt.scriptPath.empty());

    engine::ConsentPolicy policy = opt.headless ? engine::ConsentPolicy::Given : engine::ConsentPolicy::Ask;
    if (!opt.consent.empty()) engine::ParseConsentPolicy(opt.consent, policy);
    engine::LocalConsentService::SetPolicy(policy);
}

// A live service's address: the one given on the command line, else the build's default (empty in
// this repository, so nothing is contacted unless a build or a player configures it).
std::string LiveUrl(const char* what, const std::string& given, const char* builtIn) {
    if (!given.empty()) return given;
    std::string why;
    if (builtIn[0] && !engine::Http::IsUsableUrl(builtIn, why)) {
        engine::Log::Error("peelworks", "ignoring the built-in {} address {}: {}", what,
                           engine::Printable(builtIn), why);
        return {};
    }
    return builtIn;
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    std::string error;
    if (!ParseOptions(std::vector<std::string>(argv + 1, argv + argc), opt, error)) {
        engine::Log::Error("peelworks", "{} (see --help)", engine::Printable(error));
        return 2;
    }
    if (opt.help) {
        std::fputs(UsageText(), stdout);
        return 0;
    }

    // The script is read and checked before anything starts, so a bad line costs nothing.
    std::vector<engine::ScriptCommand> script;
    RegisterScriptConditions();
    if (!opt.scriptPath.empty()) {
        std::string text;
        if (!ReadInput("script ", opt.scriptPath, kMaxScriptBytes, text)) return 2;
        auto parsed = engine::ParseScript(text);
        if (!parsed.ok()) {
            engine::Log::Error("peelworks", "{}: {}", engine::Printable(opt.scriptPath),
                               engine::Printable(parsed.error));
            return 2;
        }
        script = std::move(parsed.commands);
    }

    // The figures come at the end of the run: a file that cannot be written is said at the start.
    if (!opt.statsPath.empty() && !std::ofstream(opt.statsPath, std::ios::binary | std::ios::trunc)) {
        engine::Log::Error("peelworks", "cannot write the stats file {}", engine::Printable(opt.statsPath));
        return 2;
    }

    // The remote settings are read at each fetch, later; a file that can never be read is
    // refused now, like the other files given here.
    if (!opt.remoteConfigPath.empty()) {
        std::string why;
        if (!engine::FileReader::Check(opt.remoteConfigPath,
                                       engine::LocalRemoteConfigService::kMaxServerBytes, why)) {
            engine::Log::Error("peelworks", "cannot read remote settings {}: {}",
                               engine::Printable(opt.remoteConfigPath), why);
            return 2;
        }
    }

    std::string dataDir = opt.dataDir.empty() ? engine::Platform::UserDataDirectory() : opt.dataDir;
    const bool onlyReading = opt.dumpPrefs && opt.importPrefsPath.empty();
    std::string lockWhy;
    if (int code = PrepareDataFolder(dataDir, onlyReading, lockWhy)) return code;
    const std::string prefsPath = dataDir + "/prefs.db";
    // Where nothing can be saved (a read-only folder) a missing lock cannot cost progress, and
    // the store has already said that it cannot save.
    if (!onlyReading && engine::Prefs::Open(prefsPath) && !lockWhy.empty()) {
        engine::Log::Warning("peelworks", "{}; another copy could use this folder at the same time", lockWhy);
    }
    if (int code = RunPrefsOptions(opt, prefsPath); code >= 0) return code;

    if (opt.seed) engine::Random::Seed(*opt.seed);
    if (opt.nowMs) engine::Time::SetUtcStart(*opt.nowMs);
    if (opt.offline) engine::Platform::SetNetworkReachable(false);
    ApplyAdOptions(opt);

    engine::BackendConfig config;
    config.headless = opt.headless;
    config.width = opt.width;
    config.height = opt.height;
    config.vsync = opt.fps.value_or(1) != 0;
    if (!engine::Engine::Init(config)) {
        engine::Prefs::Close();
        return 1;
    }

    LanguageSettings::Start(engine::Resources::root(), opt.lang, engine::SystemLocales());
    ComfortSettings::Load(engine::SystemPrefersReducedMotion());

    StartOptions start{dataDir, opt.remoteConfigPath,
                       LiveUrl("remote-settings", opt.remoteUrl, PEELWORKS_REMOTE_URL),
                       LiveUrl("analytics", opt.analyticsUrl, PEELWORKS_ANALYTICS_URL)};
    RegisterStartScenes(start);

    engine::ScriptRunner runner(std::move(script));
    if (!opt.scriptPath.empty()) runner.Attach();
    if (opt.fps) engine::Engine::OverrideFrameRate(*opt.fps);
    if (opt.drawEvery) engine::Engine::SetHeadlessDrawInterval(*opt.drawEvery);
    if (!opt.statsPath.empty()) engine::Engine::stats().Enable();

    // In a browser Run never returns (main's locals stay where they are) and the program exits
    // with what this returns.
    return engine::Engine::Run(opt.frames, [&] {
        if (!opt.statsPath.empty()) engine::Engine::stats().WriteJson(opt.statsPath);
        engine::Engine::Shutdown();
        engine::Prefs::Close();
        return runner.exitCode();
    });
}
