// The heaviest shipped level: the endless map (62 stickers over a 42x32-unit picture), headless
// at 540x960 with the software renderer. A whole frame of play with the level placed as the
// play scene places it (logic and drawing), fresh (no sticker found) and with all but one found
// (as a level nearly done comes back: the found stickers play their idle motions, tilting), the peak resident
// memory of that (goal: 80 MB), a frame while the zoom moves (the background scaled afresh each
// frame), the longest frame of the win (the background turning to colour), and
// loading the level afresh (its template, the art rasterised again, the scene objects). Then how
// the frame grows with the number of stickers in a map.
//
// Run the memory figure in a process of its own for a clean peak:
//   heavy_level_bench --benchmark_filter='BM_EndlessFrame$'
// With --window everything draws into a real window (vsync off) instead, as the game does on a
// desktop; under Xvfb that is SDL's software renderer presenting to the X server:
//   xvfb-run -a -s "-screen 0 1280x1024x24" heavy_level_bench --window --benchmark_filter=BM_FrameStickers

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "engine/backend/SdlRenderDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/loop/Engine.h"
#include "engine/loop/FrameStats.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/play/CameraController.h"
#include "game/play/GamePlayScene.h"
#include "game/play/GameplayManager.h"
#include "game/play/ItemInMap.h"
#include "game/play/Map.h"
#include "game/play/MapLoader.h"
#include "game/play/PopupBonusItem.h"

using namespace engine;

namespace {

const char* kSource = "MAP/MODE_ENDLESS/Map_0.json";
bool gWindow = false;  // --window: a real window rather than headless

nlohmann::json EndlessTemplate() {
    std::ifstream in(std::string(PEELWORKS_ASSET_DIR "/") + kSource);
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

// The saved state a level starts from with its first `found` stickers found, as Map::InitMap
// shows it (which, with no progress store here, would show every sticker found).
void ShowProgress(Map& map, size_t found) {
    for (size_t i = 0; i < map.lstItem.size(); ++i)
        if (ItemInMap* item = map.lstItem[i]) item->SetIconFull(i < found, true);
    if (map.itemBGMap) map.itemBGMap->SetIconFull(false, true);
    for (PopupBonusItem* popup : map.lstPopup)
        if (popup) popup->Hide();
    map.ShowOnWin(false);
}

// The play scene with a map placed and framed by the camera, as a level starts with `found`
// stickers found.
Map* PlaceTemplate(const nlohmann::json& json, const char* source, size_t found = 0) {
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
    ShowProgress(*map, found);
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
    // All but the last sticker found, shown as a level's start shows saved finds: at once, the
    // idle motions starting within half a second.
    const size_t found = EndlessTemplate()["items"].size() - 1;
    Map* map = PlaceTemplate(EndlessTemplate(), kSource, found);
    if (!map) return state.SkipWithError("the endless map did not build");
    state.counters["found"] = static_cast<double>(found);
    for (auto _ : state) Engine::Step(Engine::kHeadlessDelta);
    if (auto peak = FrameStats::PeakResidentMB()) state.counters["peak_rss_MB"] = *peak;
    if (auto* device = dynamic_cast<SdlRenderDevice*>(&Engine::backend().device()))
        state.counters["texture_MB"] = static_cast<double>(device->textureBytes()) / (1024 * 1024);
}
BENCHMARK(BM_EndlessFoundFrame)->Unit(benchmark::kMicrosecond);

// A frame of the endless level while the zoom moves: each frame at a new camera size, going in
// from the widest zoom to the closest and out again over 180 frames (two seconds of zooming), so
// that nothing drawn at the zoom's size can be kept from the frame before.
void BM_EndlessZoomFrame(benchmark::State& state) {
    if (!StartEngine()) return state.SkipWithError("no backend");
    Map* map = PlaceTemplate(EndlessTemplate(), kSource);
    if (!map) return state.SkipWithError("the endless map did not build");
    Camera* camera = Camera::main();
    if (!camera) return state.SkipWithError("no camera");
    if (GameplayManager::Instance && GameplayManager::Instance->cameraController)
        GameplayManager::Instance->cameraController->SetEnabled(false);  // the benchmark moves it
    const float widest = map->maxZoomOut > 0 ? map->maxZoomOut : kPlayMaxZoomOut;
    const float closest = map->maxZoomIn > 0 ? map->maxZoomIn : kPlayMaxZoomIn;
    int frame = 0;
    for (auto _ : state) {
        const float t = static_cast<float>(frame++ % 180) / 90.0f;  // 0..2
        const float share = t < 1 ? t : 2 - t;
        camera->orthographicSize = widest + (closest - widest) * share;
        Engine::Step(Engine::kHeadlessDelta);
    }
}
BENCHMARK(BM_EndlessZoomFrame)->Unit(benchmark::kMicrosecond);

// The win of the endless level, from the last sticker's find to the win popup (3.5 s): the
// background turns to colour on the way, which means rasterising its colour picture. Timed is
// the longest frame of the sequence, the one a player sees stall; `mean_ms` is the frames' mean.
void BM_EndlessWinFrame(benchmark::State& state) {
    if (!StartEngine()) return state.SkipWithError("no backend");
    const size_t found = EndlessTemplate()["items"].size() - 1;
    Map* map = PlaceTemplate(EndlessTemplate(), kSource, found);
    if (!map || !map->itemBGMap || !map->itemBGMap->IconFull)
        return state.SkipWithError("the endless map did not build");
    const auto before = map->itemBGMap->IconFull->sprite;  // none: made at the win
    double frames = 0, total = 0;
    for (auto _ : state) {
        // As the level left it before its win: the background washed, no colour picture yet.
        map->itemBGMap->IconFull->sprite = before;
        map->itemBGMap->SetIconFull(false, true);
        double longest = 0;
        for (int i = 0; i < 315 && (i == 0 || map->winRunning()); ++i) {
            const auto start = std::chrono::steady_clock::now();
            // The find that completes the picture comes within a frame.
            if (i == 0) map->WinMap(true);
            Engine::Step(Engine::kHeadlessDelta);
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            longest = std::max(longest, ms);
            total += ms;
            ++frames;
        }
        state.SetIterationTime(longest / 1000);
    }
    state.counters["mean_ms"] = frames > 0 ? total / frames : 0;
}
BENCHMARK(BM_EndlessWinFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// What the endless level's pictures cost, by kind (MB of texture pixels, each texture once): the
// stickers in full colour, their grey silhouettes, the hard-mode silhouettes, the bar's outlined
// pictures, the background (its colour and washed-out pictures), and everything else the device
// holds (interface, labels, scaled copies and tiles); at the level's start, then once the view
// has rested at the closest zoom over the picture's middle, where the stickers in view are made
// again at that zoom's density.
struct TextureKinds {
    double full = 0, mono = 0, clone = 0, outline = 0, background = 0, total = 0;
};

TextureKinds MeasureKinds(Map& map) {
    TextureKinds k;
    std::set<const Texture*> seen;
    auto add = [&seen](double& into, const std::shared_ptr<Sprite>& sprite) {
        if (!sprite || !sprite->texture || !seen.insert(sprite->texture.get()).second) return;
        into += static_cast<double>(sprite->texture->ByteSize()) / (1024 * 1024);
    };
    if (ItemInMap* bg = map.itemBGMap) {
        if (bg->IconFull) add(k.background, bg->IconFull->sprite);
        if (bg->IconMono) add(k.background, bg->IconMono->sprite);
    }
    for (ItemInMap* item : map.lstItem) {
        if (!item) continue;
        if (item->IconFull) add(k.full, item->IconFull->sprite);
        if (item->IconMono) add(k.mono, item->IconMono->sprite);
        if (item->IconMonoClone) add(k.clone, item->IconMonoClone->sprite);
        add(k.outline, item->IconFullOutline);
    }
    if (auto* device = dynamic_cast<SdlRenderDevice*>(&Engine::backend().device()))
        k.total = static_cast<double>(device->textureBytes()) / (1024 * 1024);
    return k;
}

void Report(benchmark::State& state, const char* when, const TextureKinds& k) {
    const std::string w = when;
    state.counters[w + "_full_MB"] = k.full;
    state.counters[w + "_mono_MB"] = k.mono;
    state.counters[w + "_clone_MB"] = k.clone;
    state.counters[w + "_outline_MB"] = k.outline;
    state.counters[w + "_background_MB"] = k.background;
    state.counters[w + "_other_MB"] = k.total - k.full - k.mono - k.clone - k.outline - k.background;
    state.counters[w + "_total_MB"] = k.total;
}

void BM_EndlessTextures(benchmark::State& state) {
    if (!StartEngine()) return state.SkipWithError("no backend");
    Map* map = PlaceTemplate(EndlessTemplate(), kSource);
    if (!map) return state.SkipWithError("the endless map did not build");
    const TextureKinds start = MeasureKinds(*map);
    Camera* camera = Camera::main();
    if (!camera) return state.SkipWithError("no camera");
    if (GameplayManager::Instance && GameplayManager::Instance->cameraController)
        GameplayManager::Instance->cameraController->SetEnabled(false);  // the view stays as put
    camera->orthographicSize = map->maxZoomIn > 0 ? map->maxZoomIn : kPlayMaxZoomIn;
    for (int i = 0; i < 90; ++i) Engine::Step(Engine::kHeadlessDelta);  // rests, art follows
    const TextureKinds closest = MeasureKinds(*map);
    for (auto _ : state) Engine::Step(Engine::kHeadlessDelta);
    Report(state, "start", start);
    Report(state, "closest", closest);
}
BENCHMARK(BM_EndlessTextures)->Unit(benchmark::kMicrosecond)->Iterations(10);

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
