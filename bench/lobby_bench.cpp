// The lobby, headless at 540x960 through the real start-up (a returning player, so the game
// opens on the lobby): how long the lobby takes from its scene load to its first complete frame
// (every page and tile built, every tile's picture loaded, drawn once), with the picture cache
// cold and warm; and one frame of a page swipe in progress (the pages follow the finger, the tab
// bar's marker follows the pages, everything is laid out and drawn).

#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "engine/sdk/Sdk.h"
#include "game/core/GameManager.h"
#include "game/core/LoadingScene.h"
#include "game/core/QXPlayerPrefs.h"
#include "game/levels/TutorialManager.h"
#include "game/ui/lobby/LobbyScene.h"
#include "game/ui/lobby/UILobbyController.h"

using namespace engine;

namespace {

int lobbyBuilds = 0;

void Start() {
    auto dir = std::filesystem::temp_directory_path() / "pw-lobby-bench";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Prefs::Open((dir / "prefs.db").string());
    Sdk::SetDataDirectory(dir.string());
    QXPlayerPrefs::SetString(TutorialManager::PREF_KEY_TUTORIAL,
                             R"([{"state":0,"IsActive":false,"IsDone":true},)"
                             R"({"state":1,"IsActive":false,"IsDone":true}])");
    BackendConfig config;
    config.headless = true;
    Engine::Init(config);
    SceneManager::Register(GameManager::SCENE_LOADING, BuildLoadingScene);
    SceneManager::Register(GameManager::SCENE_LOBBY, [](Scene& scene) {
        BuildLobbyScene(scene);
        ++lobbyBuilds;
    });
    SceneManager::LoadSceneAsync(GameManager::SCENE_LOADING);
    // Into the lobby and past its loading screen.
    // Into the lobby and past the start-up screen (8 s) that covers it.
    for (int i = 0; i < 12 * 90; ++i) Engine::Step(Engine::kHeadlessDelta);
}

void Stop() {
    Engine::Shutdown();
    SceneManager::Reset();
    Sdk::Reset();
    Prefs::Close();
}

void OpenLobby(benchmark::State& state, bool cold) {
    Start();
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (cold) Resources::Clear();
        const int before = lobbyBuilds;
        SceneManager::LoadSceneAsync(GameManager::SCENE_LOBBY);
        state.ResumeTiming();
        frames = 0;
        // The scene is built at the start of a frame, which then runs and draws it whole.
        do {
            Engine::Step(Engine::kHeadlessDelta);
            ++frames;
        } while (lobbyBuilds == before && frames < 10);
    }
    state.counters["frames"] = frames;
    Stop();
}

void BM_LobbyOpenCold(benchmark::State& state) {
    OpenLobby(state, true);
}
BENCHMARK(BM_LobbyOpenCold)->Unit(benchmark::kMillisecond);

void BM_LobbyOpenWarm(benchmark::State& state) {
    OpenLobby(state, false);
}
BENCHMARK(BM_LobbyOpenWarm)->Unit(benchmark::kMillisecond);

// A finger held on the main page, moving sideways a little each frame, back and forth.
void BM_PageSwipeFrame(benchmark::State& state) {
    Start();
    const Vec2 start{400, 500};
    Input::QueuePointerDown(start);
    Engine::Step(Engine::kHeadlessDelta);
    Input::QueuePointerMove(start - Vec2{30, 0});
    Engine::Step(Engine::kHeadlessDelta);
    float x = start.x - 30, step = -6;
    for (auto _ : state) {
        x += step;
        if (x < 120 || x > 420) step = -step;
        Input::QueuePointerMove({x, start.y});
        Engine::Step(Engine::kHeadlessDelta);
    }
    Input::QueuePointerUp({x, start.y});
    Engine::Step(Engine::kHeadlessDelta);
    Stop();
}
BENCHMARK(BM_PageSwipeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
