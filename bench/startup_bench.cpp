// Start-up: from nothing to the first frame of the start-up scene, and on to the moment every
// long-lived controller has loaded (GameManager::initController), headless with a fresh data
// folder each time. The root loads one controller group a frame, so the second figure is about
// eight frames of work plus the backend's start.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/Prefs.h"
#include "engine/sdk/Sdk.h"
#include "game/core/GameManager.h"
#include "game/core/LoadingScene.h"

using namespace engine;

namespace {

std::filesystem::path FreshDataDir() {
    auto dir = std::filesystem::temp_directory_path() / "pw-startup-bench";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

void Start() {
    auto dir = FreshDataDir();
    Prefs::Open((dir / "prefs.db").string());
    Sdk::SetDataDirectory(dir.string());
    BackendConfig config;
    config.headless = true;
    Engine::Init(config);
    SceneManager::Register(GameManager::SCENE_LOADING, BuildLoadingScene);
    SceneManager::LoadSceneAsync(GameManager::SCENE_LOADING);
}

void Stop() {
    Engine::Shutdown();
    SceneManager::Reset();
    Sdk::Reset();
    Prefs::Close();
}

void BM_StartToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        Start();
        Engine::Step(Engine::kHeadlessDelta);
        state.PauseTiming();
        Stop();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond);

void BM_StartToControllersLoaded(benchmark::State& state) {
    int frames = 0;
    for (auto _ : state) {
        Start();
        frames = 0;
        do {
            Engine::Step(Engine::kHeadlessDelta);
            ++frames;
        } while (!(GameManager::Instance && GameManager::Instance->initController) && frames < 100);
        state.PauseTiming();
        Stop();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_StartToControllersLoaded)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
