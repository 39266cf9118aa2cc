// peelworks: the game's program. Parses the command line, opens the data folder and the
// preference store, starts a backend, registers the scenes and runs the frame loop.

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/StartScenes.h"
#include "engine/automation/Script.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/core/FileReader.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "engine/sdk/RemoteConfig.h"

namespace {

// Files named on the command line are read whole before the game starts: only regular files,
// and only up to these sizes (README.md), so that /dev/zero or a FIFO is refused at once.
constexpr size_t kMaxScriptBytes = 1u << 20;
constexpr size_t kMaxImportBytes = 8u << 20;

// The file, or false after one line saying what it is and why it cannot be used.
bool ReadInput(const char* what, const std::string& path, size_t maxBytes, std::string& out) {
    std::string why;
    if (engine::FileReader::ReadAll(path, maxBytes, out, why)) return true;
    std::fprintf(stderr, "peelworks: cannot read %s%s: %s\n", what, path.c_str(), why.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    std::string error;
    if (!ParseOptions(std::vector<std::string>(argv + 1, argv + argc), opt, error)) {
        std::fprintf(stderr, "peelworks: %s (see --help)\n", error.c_str());
        return 2;
    }
    if (opt.help) {
        std::fputs(UsageText(), stdout);
        return 0;
    }

    // The script is read and checked before anything starts, so a bad line costs nothing.
    std::vector<engine::ScriptCommand> script;
    if (!opt.scriptPath.empty()) {
        std::string text;
        if (!ReadInput("script ", opt.scriptPath, kMaxScriptBytes, text)) return 2;
        auto parsed = engine::ParseScript(text);
        if (!parsed.ok()) {
            std::fprintf(stderr, "peelworks: %s: %s\n", opt.scriptPath.c_str(), parsed.error.c_str());
            return 2;
        }
        script = std::move(parsed.commands);
    }

    // The remote settings are read at each fetch, later; a file that can never be read is
    // refused now, like the other files given here.
    if (!opt.remoteConfigPath.empty()) {
        std::string why;
        if (!engine::FileReader::Check(opt.remoteConfigPath,
                                       engine::LocalRemoteConfigService::kMaxServerBytes, why)) {
            std::fprintf(stderr, "peelworks: cannot read remote settings %s: %s\n",
                         opt.remoteConfigPath.c_str(), why.c_str());
            return 2;
        }
    }

    std::string dataDir = opt.dataDir.empty() ? engine::Platform::UserDataDirectory() : opt.dataDir;
    if (!engine::Platform::EnsureDirectory(dataDir)) {
        std::fprintf(stderr, "peelworks: cannot create the data folder %s\n", dataDir.c_str());
        return 1;
    }
    engine::Prefs::Open(dataDir + "/prefs.db");

    if (!opt.importPrefsPath.empty()) {
        std::string text;
        if (!ReadInput("", opt.importPrefsPath, kMaxImportBytes, text)) {
            engine::Prefs::Close();
            return 2;
        }
        engine::Prefs::Import(engine::Prefs::ParseDump(text));
    }
    if (opt.dumpPrefs) {
        std::fputs(engine::Prefs::DumpText().c_str(), stdout);
        engine::Prefs::Close();
        return 0;
    }

    if (opt.seed) engine::Random::Seed(*opt.seed);
    if (opt.nowMs) engine::Time::SetUtcStart(*opt.nowMs);
    if (opt.offline) engine::Platform::SetNetworkReachable(false);

    engine::BackendConfig config;
    config.headless = opt.headless;
    config.width = opt.width;
    config.height = opt.height;
    if (!engine::Engine::Init(config)) {
        engine::Prefs::Close();
        return 1;
    }

    StartOptions start{dataDir, opt.remoteConfigPath};
    RegisterStartScenes(start);

    engine::ScriptRunner runner(std::move(script));
    if (!opt.scriptPath.empty()) runner.Attach();

    engine::Engine::Run(opt.frames);

    engine::Engine::Shutdown();
    engine::Prefs::Close();
    return runner.exitCode();
}
