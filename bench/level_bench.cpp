// A 30-sticker level, headless at 540x960 with the software renderer: loading it (template,
// vector art rasterised afresh, scene objects), a whole frame of play (logic and drawing), the
// logic alone, and the peak resident memory once it is loaded.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/loop/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "game/play/GamePlayScene.h"
#include "game/play/GameplayManager.h"
#include "game/play/Map.h"
#include "game/play/MapLoader.h"

using namespace engine;

namespace {

const char* kStickers[] = {"sun",    "cloud",    "tree",   "house", "car",   "kite",  "balloon", "boat",
                           "fish",   "cat",      "dog",    "bird",  "duck",  "owl",   "rabbit",  "cow",
                           "pig",    "sheep",    "frog",   "bee",   "cake",  "apple", "pear",    "cherry",
                           "carrot", "mushroom", "teapot", "lamp",  "clock", "star"};

// Thirty stickers on a 6 x 5 grid over the garden background.
nlohmann::json ThirtyItemTemplate() {
    nlohmann::json t;
    t["itemBGMap"] = {{"IconFull", "backgrounds/garden"}, {"position", {0, 0}}, {"height", 20}};
    t["LeftDownPos"] = {-13.3, -10};
    t["UpRightPos"] = {13.3, 10};
    t["centerMap"] = {0, 0};
    nlohmann::json items = nlohmann::json::array();
    for (int i = 0; i < 30; ++i) {
        float x = -10.5f + (i % 6) * 4.2f, y = 7.5f - (i / 6) * 3.8f;
        items.push_back({{"index", i},
                         {"IconFull", std::string("stickers/") + kStickers[i]},
                         {"position", {x, y}},
                         {"height", 2.8},
                         {"TypeAnim", i % 4 == 0 ? "Vertical" : "None"}});
    }
    t["items"] = items;
    return t;
}

bool StartHeadless() {
    if (Engine::initialized()) return true;
    BackendConfig config;
    config.headless = true;
    return Engine::Init(config);
}

void BM_LoadLevel30(benchmark::State& state) {
    if (!StartHeadless()) return state.SkipWithError("no headless backend");
    nlohmann::json t = ThirtyItemTemplate();
    for (auto _ : state) {
        Map* map = MapLoader::Build(t, "bench/Map_30.json");
        if (!map) return state.SkipWithError("the template did not build");
        state.PauseTiming();
        Destroy(map->gameObject());
        World::FlushDestroyed();
        Resources::Clear();  // the next load rasterises its art again
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadLevel30)->Unit(benchmark::kMillisecond);

// The play scene with the level placed, as the root controller leaves it.
void PlaceLevel() {
    SceneManager::Register("GamePlay", BuildGamePlayScene);
    SceneManager::LoadSceneAsync("GamePlay");
    Engine::Step(Engine::kHeadlessDelta);
    static MapTemplate level;
    level.json = ThirtyItemTemplate();
    if (GameplayManager::Instance) GameplayManager::Instance->PlaceMap(level, "bench/Map_30.json");
    for (int i = 0; i < 30; ++i) Engine::Step(Engine::kHeadlessDelta);
}

void BM_Frame30(benchmark::State& state) {
    if (!StartHeadless()) return state.SkipWithError("no headless backend");
    PlaceLevel();
    for (auto _ : state) Engine::Step(Engine::kHeadlessDelta);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = usage.ru_maxrss / 1024.0;
}
BENCHMARK(BM_Frame30)->Unit(benchmark::kMicrosecond);

void BM_Frame30LogicOnly(benchmark::State& state) {
    if (!StartHeadless()) return state.SkipWithError("no headless backend");
    PlaceLevel();
    // The same frame without drawing: the loop's passes, not the renderer.
    for (auto _ : state) Engine::Step(Engine::kHeadlessDelta, false);
}
BENCHMARK(BM_Frame30LogicOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

// The engine is shut down before the program exits: left to the static destructors, the world's
// objects would outlive the handle table and the render device they release themselves into.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Engine::Shutdown();
    return 0;
}
