// The lobby, headless at 540x960 through the real start-up (a returning player who has claimed
// today's login gift and seen the challenge introduction, on a fixed weekday outside every event,
// with no app-open ad: the game opens on a clear lobby, as a swipe in the game finds it): how long the lobby
// takes from its scene load to its first complete frame (every page and tile built, every tile's picture
// loaded, drawn once), with the picture cache cold and warm; and one frame of a page swipe in progress (the
// pages follow the finger, the tab bar's marker follows the pages, everything is laid out and drawn).

#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/Sdk.h"
#include "game/core/GameManager.h"
#include "game/core/LoadingScene.h"
#include "game/core/PrefKeys.h"
#include "game/core/QXPlayerPrefs.h"
#include "game/levels/TutorialManager.h"
#include "game/ui/lobby/LobbyScene.h"
#include "game/ui/lobby/UILobbyController.h"

using namespace engine;

namespace {

int lobbyBuilds = 0;
// 2026-06-10 10:00 UTC, a Wednesday: no weekend endless event, no season.
constexpr int64_t kWednesdayMs = 1781085600000;

void Start() {
    auto dir = std::filesystem::temp_directory_path() / "pw-lobby-bench";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Prefs::Open((dir / "prefs.db").string());
    Sdk::SetDataDirectory(dir.string());
    QXPlayerPrefs::SetString(TutorialManager::PREF_KEY_TUTORIAL,
                             R"([{"state":0,"IsActive":false,"IsDone":true},)"
                             R"({"state":1,"IsActive":false,"IsDone":true}])");
    // Today's login gift claimed (the next login day far ahead), the challenge introduction seen.
    QXPlayerPrefs::SetString(PrefKeys::PREF_INFO_DAILY_LOGIN,
                             R"({"RealLoginDay":1,"CurrentNextDay":4102444800})");
    std::string claims = R"([{"indexDay":0,"isLogin":true,"isClaim":true})";
    for (int day = 1; day < 7; ++day)
        claims += R"(,{"indexDay":)" + std::to_string(day) + R"(,"isLogin":false,"isClaim":false})";
    QXPlayerPrefs::SetString(PrefKeys::PREF_INFO_DAILY_REWARD, claims + "]");
    QXPlayerPrefs::SetInt(PrefKeys::FIRST_PLAY_CHALLENGE, 1);
    Time::SetUtcStart(kWednesdayMs);
    LocalAdNetwork::SetAppOpenFill(false);
    BackendConfig config;
    config.headless = true;
    Engine::Init(config);
    SceneManager::Register(GameManager::SCENE_LOADING, BuildLoadingScene);
    SceneManager::Register(GameManager::SCENE_LOBBY, [](Scene& scene) {
        BuildLobbyScene(scene);
        ++lobbyBuilds;
    });
    SceneManager::LoadSceneAsync(GameManager::SCENE_LOADING);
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
