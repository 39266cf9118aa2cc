// The shop's screens, headless at 540x960 with the software renderer: building the lobby's shop
// page into its page panel and drawing its first frame (with its art rasterised afresh, and with
// the art already loaded), and opening the mini shop at its key area up to its first frame.

#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/loop/Engine.h"
#include "engine/render/Camera.h"
#include "engine/resources/Prefabs.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiQuery.h"
#include "game/ui/kit/PopupTemplates.h"
#include "game/ui/popups/UIGameplayController.h"
#include "game/ui/shop/PageShop.h"
#include "game/ui/shop/UIPopupMiniShop.h"

using namespace engine;

namespace {

bool StartHeadless() {
    if (Engine::initialized()) return true;
    BackendConfig config;
    config.headless = true;
    config.width = 540;
    config.height = 960;
    return Engine::Init(config);
}

GameObject* BuildPage() {
    GameObject* canvas = CreateUiObject("Canvas Shop", nullptr);
    canvas->AddComponent<Canvas>();
    GameObject* panel = CreateUiObject("Page Shop", &canvas->transform());
    panel->GetComponent<RectTransform>()->sizeDelta = {1080, 1500};
    PageShop::Build(&panel->transform());
    return canvas;
}

void BM_ShopPageFirstFrame(benchmark::State& state) {
    if (!StartHeadless()) return state.SkipWithError("no headless backend");
    const bool cold = state.range(0) != 0;
    Destroy(BuildPage());  // the fonts and the art in memory for the warm case
    Engine::Step(Engine::kHeadlessDelta);
    for (auto _ : state) {
        GameObject* page = BuildPage();
        Engine::Step(Engine::kHeadlessDelta);
        state.PauseTiming();
        Destroy(page);
        Engine::Step(Engine::kHeadlessDelta);
        if (cold) Resources::UnloadUnusedAssets();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShopPageFirstFrame)->Arg(1)->Arg(0)->ArgNames({"cold"})->Unit(benchmark::kMillisecond);

void BM_OpenMiniShopAtKeys(benchmark::State& state) {
    if (!StartHeadless()) return state.SkipWithError("no headless backend");
    RegisterPopupTemplates();
    UIGameplayController* registry = UIGameplayController::Create();
    Engine::Step(Engine::kHeadlessDelta);
    for (auto _ : state) {
        UIBase* shop = registry->OpenUIMiniShopKey();
        Engine::Step(Engine::kHeadlessDelta);
        state.PauseTiming();
        if (shop) Destroy(shop->gameObject());
        Engine::Step(Engine::kHeadlessDelta);
        state.ResumeTiming();
    }
    Destroy(registry->gameObject());
}
BENCHMARK(BM_OpenMiniShopAtKeys)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
