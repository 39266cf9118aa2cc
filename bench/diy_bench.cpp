// A DIY background holding 100 placed stickers, headless at 540x960 with the software renderer,
// placed as the "GamePlay DIY" scene places it: a whole frame (logic and drawing; goal: inside the
// 2 ms of a play frame), and opening the background afresh (its picture and every sticker's art
// rasterised again, the stored layout read, the bar and the stickers made; goal: inside the 80 ms
// of a level load).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "game/core/GameContext.h"
#include "game/levels/DataSystem.h"
#include "game/modes/ControllerItemDIY.h"
#include "game/play/GamePlayDIYScene.h"
#include "game/play/GameplayManager.h"
#include "game/play/MapDIY.h"
#include "game/play/PlayServices.h"

using namespace engine;

namespace {

constexpr int kStickers = 100;
const char* kSource = "MAP/MODE_DIY/Map_0.json";

struct Setting {
    std::filesystem::path dir;
    GameContext context = [] {
        GameContext c;
        c.level = {EModeGamePlay::MODE_DIY, 0};
        return c;
    }();
    ControllerItemDIY diy;
    DataSystem* catalogue = nullptr;
};

Setting& TheSetting() {
    static Setting s;
    return s;
}

nlohmann::json BackgroundTemplate() {
    std::ifstream in(std::string(PEELWORKS_ASSET_DIR "/") + kSource);
    return nlohmann::json::parse(in, nullptr, false);
}

// The engine, a store of its own, the catalogue, and background 0 holding 100 stickers spread
// over it (every sticker of the catalogue several times).
bool Start() {
    Setting& s = TheSetting();
    if (Engine::initialized()) return true;
    BackendConfig config;
    config.headless = true;
    config.width = 540;
    config.height = 960;
    if (!Engine::Init(config)) return false;
    char pattern[] = "/tmp/diy_bench_XXXXXX";
    if (!mkdtemp(pattern)) return false;
    s.dir = pattern;
    if (!Prefs::Open((s.dir / "prefs.db").string())) return false;
    GameContext::Install(&s.context);
    s.diy.LoadData();
    PlayServices::InstallDIY(&s.diy);
    return true;
}

void FillLayout(const DataItemDIY& catalogue) {
    Setting& s = TheSetting();
    s.diy.LoadDataMap(0);
    if (!s.diy.GetMapCurrent().LstItem.empty()) return;  // filled by an earlier run
    const int kinds = static_cast<int>(catalogue.DictItem.size());
    for (int i = 0; i < kStickers; ++i) {
        s.diy.AddItem(i % kinds, 1);
        s.diy.AddItemToMap(i % kinds, -12.0f + (i % 10) * 2.6f, -8.5f + (i / 10) * 1.9f);
    }
    s.diy.SaveData();
}

// The DIY scene with background 0 placed and its stickers shown, as the root controller opens it.
GameplayManager* OpenScene() {
    if (GameplayManager::Instance && GameplayManager::Instance->mapDIY) return GameplayManager::Instance;
    SceneManager::Register("GamePlay DIY", BuildGamePlayDIYScene);
    SceneManager::LoadSceneAsync("GamePlay DIY");
    Engine::Step(Engine::kHeadlessDelta);
    GameplayManager* gm = GameplayManager::Instance;
    if (!gm) return nullptr;
    // The catalogue lives in the scene, as the root's does.
    Setting& s = TheSetting();
    s.catalogue = GameObject::Create("Data System")->AddComponent<DataSystem>();
    s.catalogue->LoadData();
    s.catalogue->LoadDesignerData();
    FillLayout(s.catalogue->DataDIY);
    bool loaded = false;
    gm->StartMapDIY(
        0, false, [&loaded] { loaded = true; }, [] {});
    for (int i = 0; i < 300 && !loaded; ++i) Engine::Step(Engine::kHeadlessDelta);
    if (!loaded) return nullptr;
    for (int i = 0; i < 60; ++i) Engine::Step(Engine::kHeadlessDelta);  // the bar and counters settle
    return gm;
}

void BM_DIYFrame100Stickers(benchmark::State& state) {
    if (!Start()) return state.SkipWithError("no headless backend");
    GameplayManager* gm = OpenScene();
    if (!gm || !gm->mapDIY) return state.SkipWithError("the DIY background did not open");
    state.counters["stickers"] = static_cast<double>(gm->mapDIY->parentSpawn->childCount());
    for (auto _ : state) Engine::Step(Engine::kHeadlessDelta);
    state.counters["drawn"] = RenderSystem::lastDrawCount();
}
BENCHMARK(BM_DIYFrame100Stickers)->Unit(benchmark::kMicrosecond);

void BM_DIYLoad100Stickers(benchmark::State& state) {
    if (!Start()) return state.SkipWithError("no headless backend");
    GameplayManager* gm = OpenScene();
    if (!gm) return state.SkipWithError("no DIY scene");
    if (gm->mapDIY) Destroy(gm->mapDIY->gameObject());
    gm->mapDIY = nullptr;
    World::FlushDestroyed();
    const nlohmann::json t = BackgroundTemplate();
    if (t.is_discarded()) return state.SkipWithError("cannot read the background template");
    int shown = 0;
    for (auto _ : state) {
        MapDIY* map = MapDIY::Build(t, kSource, 0);
        if (!map) return state.SkipWithError("the background did not build");
        gm->mapDIY = map;
        gm->InitMapDIY(0);
        state.PauseTiming();
        shown = map->parentSpawn->childCount();
        Destroy(map->gameObject());
        gm->mapDIY = nullptr;
        World::FlushDestroyed();
        Resources::Clear();  // the next opening rasterises its art again
        state.ResumeTiming();
    }
    state.counters["stickers"] = shown;
}
BENCHMARK(BM_DIYLoad100Stickers)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PlayServices::InstallDIY(nullptr);
    Prefs::Close();
    if (!TheSetting().dir.empty()) std::filesystem::remove_all(TheSetting().dir);
    Engine::Shutdown();
    return 0;
}
