// peelworks: the game's program. Parses the command line, opens the data folder and the
// preference store, starts a backend, registers the scenes and runs the frame loop.

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/StartScenes.h"
#include "engine/automation/Script.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/loop/Engine.h"
#include "engine/loop/FrameStats.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"

namespace {

bool ReadFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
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
        if (!ReadFile(opt.scriptPath, text)) {
            std::fprintf(stderr, "peelworks: cannot read script %s\n", opt.scriptPath.c_str());
            return 2;
        }
        auto parsed = engine::ParseScript(text);
        if (!parsed.ok()) {
            std::fprintf(stderr, "peelworks: %s: %s\n", opt.scriptPath.c_str(), parsed.error.c_str());
            return 2;
        }
        script = std::move(parsed.commands);
    }

    // The figures come at the end of the run: a file that cannot be written is said at the start.
    if (!opt.statsPath.empty() && !std::ofstream(opt.statsPath, std::ios::binary | std::ios::trunc)) {
        std::fprintf(stderr, "peelworks: cannot write the stats file %s\n", opt.statsPath.c_str());
        return 2;
    }

    std::string dataDir = opt.dataDir.empty() ? engine::Platform::UserDataDirectory() : opt.dataDir;
    if (!engine::Platform::EnsureDirectory(dataDir)) {
        std::fprintf(stderr, "peelworks: cannot create the data folder %s\n", dataDir.c_str());
        return 1;
    }
    engine::Prefs::Open(dataDir + "/prefs.db");

    if (!opt.importPrefsPath.empty()) {
        std::string text;
        if (!ReadFile(opt.importPrefsPath, text)) {
            std::fprintf(stderr, "peelworks: cannot read %s\n", opt.importPrefsPath.c_str());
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
    config.vsync = opt.fps.value_or(1) != 0;
    if (!engine::Engine::Init(config)) {
        engine::Prefs::Close();
        return 1;
    }

    StartOptions start{dataDir, opt.remoteConfigPath};
    RegisterStartScenes(start);

    engine::ScriptRunner runner(std::move(script));
    if (!opt.scriptPath.empty()) runner.Attach();
    if (opt.fps) engine::Engine::OverrideFrameRate(*opt.fps);
    if (!opt.statsPath.empty()) engine::Engine::stats().Enable();

    engine::Engine::Run(opt.frames);
    if (!opt.statsPath.empty()) engine::Engine::stats().WriteJson(opt.statsPath);

    engine::Engine::Shutdown();
    engine::Prefs::Close();
    return runner.exitCode();
}
