// The heaviest shipped level: the endless map (62 stickers over a 42x32-unit picture), headless
// at 540x960 with the software renderer. A whole frame of play with the level placed as the
// play scene places it (logic and drawing), fresh and with all but one sticker found (as a level
// nearly done comes back: the found stickers play their idle motions, tilting), the peak resident
// memory of that (goal: 80 MB), and
// loading the level afresh (its template, the art rasterised again, the scene objects). Then how
// the frame grows with the number of stickers in a map.
//
// Run the memory figure in a process of its own for a clean peak:
//   heavy_level_bench --benchmark_filter='BM_EndlessFrame$'
// With --window everything draws into a real window (vsync off) instead, as the game does on a
// desktop; under Xvfb that is SDL's software renderer presenting to the X server:
//   xvfb-run -a -s "-screen 0 1280x1024x24" heavy_level_bench --window --benchmark_filter=BM_FrameStickers

#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/backend/SdlRenderDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/loop/Engine.h"
#include "engine/loop/FrameStats.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "game/play/CameraController.h"
#include "game/play/GamePlayScene.h"
#include "game/play/GameplayManager.h"
#include "game/play/ItemInMap.h"
#include "game/play/Map.h"
#include "game/play/MapLoader.h"

using namespace engine;

namespace {

const char* kSource = "MAP/MODE_ENDLESS/Map_0.json";
bool gWindow = false;  // --window: a real window rather than headless

nlohmann::json EndlessTemplate() {
    std::ifstream in(std::string(PEELWORKS_ASSET_DIR) + "/" + kSource);
    return nlohmann::json::parse(in, nullptr, false);
}

bool StartEngine() {
    if (Engine::initialized()) return true;
    BackendConfig config;
    config.headless = !gWindow;
    config.vsync = false;
    config.width = 540;
    config.height = 960;
    return Engine::Init(config);
}

// The play scene with a map placed and framed by the camera, as a level starts.
Map* PlaceTemplate(const nlohmann::json& json, const char* source) {
    SceneManager::Register("GamePlay", BuildGamePlayScene);
    SceneManager::LoadSceneAsync("GamePlay");
    Engine::Step(Engine::kHeadlessDelta);
    GameplayManager* gm = GameplayManager::Instance;
    if (!gm) return nullptr;
    static MapTemplate level;
    level.json = json;
    Map* map = gm->PlaceMap(level, source);
    if (!map) return nullptr;
    if (gm->cameraController) {
        gm->cameraController->SetLimitPos(map->LeftDownPos->position(), map->UpRightPos->position());
        gm->cameraController->SetColliderConfider(map->ColliderMap);
    }
    map->InitMap();
    for (int i = 0; i < 60; ++i) Engine::Step(Engine::kHeadlessDelta);  // intro tweens, labels settle
    return map;
}

void BM_EndlessFrame(benchmark::State& state) {
    if (!StartEngine()) return state.SkipWithError("no backend");
    Map* map = PlaceTemplate(EndlessTemplate(), kSource);
    if (!map) return state.SkipWithError("the endless map did not build");
    state.counters["stickers"] = static_cast<double>(map->lstItem.size());
    for (auto _ : state) Engine::Step(Engine::kHeadlessDelta);
    if (auto peak = FrameStats::PeakResidentMB()) state.counters["peak_rss_MB"] = *peak;
    if (auto* device = dynamic_cast<SdlRenderDevice*>(&Engine::backend().device()))
        state.counters["texture_MB"] = static_cast<double>(device->textureBytes()) / (1024 * 1024);
}
BENCHMARK(BM_EndlessFrame)->Unit(benchmark::kMicrosecond);

void BM_EndlessFoundFrame(benchmark::State& state) {
    if (!StartEngine()) return state.SkipWithError("no backend");
    Map* map = PlaceTemplate(EndlessTemplate(), kSource);
    if (!map) return state.SkipWithError("the endless map did not build");
    // Found as a level's start shows saved finds: at once, the idle motion starting within half a
    // second. The last sticker is left for the player.
    int found = 0;
    for (size_t i = 0; i + 1 < map->lstItem.size(); ++i) {
        if (ItemInMap* item = map->lstItem[i]) {
            item->SetIconFull(true, true);
            ++found;
        }
    }
    for (int i = 0; i < 90; ++i) Engine::Step(Engine::kHeadlessDelta);
    state.counters["found"] = found;
    for (auto _ : state) Engine::Step(Engine::kHeadlessDelta);
    if (auto peak = FrameStats::PeakResidentMB()) state.counters["peak_rss_MB"] = *peak;
    if (auto* device = dynamic_cast<SdlRenderDevice*>(&Engine::backend().device()))
        state.counters["texture_MB"] = static_cast<double>(device->textureBytes()) / (1024 * 1024);
}
BENCHMARK(BM_EndlessFoundFrame)->Unit(benchmark::kMicrosecond);

// A synthetic map of `count` stickers 4 units apart on a grid about as wide as it is tall, over
// a picture of the same size: the map grows with the count while the view at a level's start
// stays the same size, so what the frame costs beyond the view's few dozen stickers is what the
// map costs rather than what is on screen.
nlohmann::json GridTemplate(int count) {
    static const char* kStickers[] = {
        "sun",  "cloud", "tree", "house",  "car",    "kite",     "balloon", "boat",  "fish",  "cat",
        "dog",  "bird",  "duck", "owl",    "rabbit", "cow",      "pig",     "sheep", "frog",  "bee",
        "cake", "apple", "pear", "cherry", "carrot", "mushroom", "teapot",  "lamp",  "clock", "star"};
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    const int rows = (count + columns - 1) / columns;
    const float width = columns * 4.0f, height = rows * 4.0f;
    nlohmann::json t;
    t["itemBGMap"] = {{"IconFull", "backgrounds/garden"}, {"position", {0, 0}}, {"height", height + 4}};
    t["LeftDownPos"] = {-width / 2 - 2, -height / 2 - 2};
    t["UpRightPos"] = {width / 2 + 2, height / 2 + 2};
    t["centerMap"] = {0, 0};
    nlohmann::json items = nlohmann::json::array();
    for (int i = 0; i < count; ++i) {
        const float x = -width / 2 + 2 + (i % columns) * 4.0f, y = height / 2 - 2 - (i / columns) * 4.0f;
        items.push_back({{"index", i},
                         {"IconFull", std::string("stickers/") + kStickers[i % std::size(kStickers)]},
                         {"position", {x, y}},
                         {"height", 2.8}});
    }
    t["items"] = items;
    return t;
}

void BM_FrameStickers(benchmark::State& state) {
    if (!StartEngine()) return state.SkipWithError("no backend");
    const int count = static_cast<int>(state.range(0));
    Map* map = PlaceTemplate(GridTemplate(count), "bench/Map_grid.json");
    if (!map) return state.SkipWithError("the grid map did not build");
    for (auto _ : state) Engine::Step(Engine::kHeadlessDelta);
    state.counters["drawn"] = RenderSystem::lastDrawCount();
    state.counters["stickers"] = static_cast<double>(map->lstItem.size());
}
BENCHMARK(BM_FrameStickers)->Arg(30)->Arg(60)->Arg(120)->Arg(240)->Unit(benchmark::kMicrosecond);

void BM_EndlessLoad(benchmark::State& state) {
    // A fresh engine: the play scene's map would share its pictures with every new build.
    Engine::Shutdown();
    if (!StartEngine()) return state.SkipWithError("no backend");
    const nlohmann::json t = EndlessTemplate();
    if (t.is_discarded()) return state.SkipWithError("cannot read the endless template");
    for (auto _ : state) {
        Map* map = MapLoader::Build(t, kSource);
        if (!map) return state.SkipWithError("the endless map did not build");
        state.PauseTiming();
        Destroy(map->gameObject());
        World::FlushDestroyed();
        Resources::Clear();  // the next load rasterises its art again
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EndlessLoad)->Unit(benchmark::kMillisecond);

}  // namespace

// The engine is shut down before the program exits (see level_bench.cpp).
int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) != "--window") continue;
        gWindow = true;
        for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
        --argc;
        break;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Engine::Shutdown();
    return 0;
}
