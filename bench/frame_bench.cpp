// Frame cost of a busy scene: 500 sprites (a third of them tweened) and 50 interface elements.
// "Logic" runs the frame without a backend (no drawing); "Render" adds the headless software
// renderer at 540x960.

#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/loop/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UiQuery.h"

using namespace engine;

namespace {

// Both benchmarks build the same objects here. With a null device no texture is made and the
// sprites keep a null picture, which is what the logic run uses.
void BuildScene(RenderDevice* device) {
    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->tag = "MainCamera";
    auto* cam = camObj->AddComponent<Camera>();
    cam->orthographicSize = 10;
    cam->cullingMask = ~Layers::Mask(Layers::UI);

    std::shared_ptr<Sprite> sprite;
    if (device) {
        Image img(64, 64);
        for (size_t i = 0; i < img.pixels.size(); i += 4) {
            img.pixels[i] = 230;
            img.pixels[i + 1] = 120;
            img.pixels[i + 2] = 60;
            img.pixels[i + 3] = 255;
        }
        sprite = Sprite::Create(device->CreateTexture(img), 100);
    }
    for (int i = 0; i < 500; ++i) {
        GameObject* go = GameObject::Create("Sprite " + std::to_string(i));
        // A grid of 25 columns and 20 rows: x runs from -8.5 to 8.3 and y from -8.5 to 8.6.
        go->transform().localPosition = {static_cast<float>(i % 25) * 0.7f - 8.5f,
                                         static_cast<float>(i / 25) * 0.9f - 8.5f};
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = sprite;
        sr->sortingOrder = i % 7;
        // 167 of the 500 get a tween.
        if (i % 3 == 0)
            Tween::MoveLocal(go->transform(), go->transform().localPosition + Vec2{0, 0.5f}, 1.0f)
                .SetLoops(-1, LoopType::Yoyo);
    }
    GameObject* canvasObj = CreateUiObject("Canvas", nullptr);
    canvasObj->AddComponent<Canvas>();
    for (int i = 0; i < 50; ++i) {
        GameObject* e = CreateUiObject("Element " + std::to_string(i), &canvasObj->transform());
        auto* rt = e->GetComponent<RectTransform>();
        rt->sizeDelta = {180, 80};
        // Five columns and ten rows; steps of 200 and 100 leave gaps of 20 between elements of 180
        // by 80.
        rt->anchoredPosition = {static_cast<float>(i % 5) * 200 - 400, static_cast<float>(i / 5) * 100 - 450};
        e->AddComponent<UIImage>()->color = Color::FromHex(0x3E8EDE);
        // True for the first column, so ten elements carry a label.
        if (i % 5 == 0) {
            auto* t = CreateUiObject("Label", &e->transform())->AddComponent<Text>();
            t->text = "Label " + std::to_string(i);
            t->font = PEELWORKS_ASSET_DIR "/fonts/DejaVuSans.ttf";
        }
    }
}

void BM_FrameLogic(benchmark::State& state) {
    BuildScene(nullptr);
    // No backend is started in this benchmark, so the screen size is set by hand.
    Camera::SetScreenSize(540, 960);
    // Ten frames run before timing, so work done once at the start is not measured.
    for (int i = 0; i < 10; ++i) Engine::Step(Engine::kHeadlessDelta);
    for (auto _ : state) Engine::Step(Engine::kHeadlessDelta);
    // The library may call this function several times, so each call must leave no objects or
    // tweens for the next BuildScene to add to.
    World::Reset();
    Tweens::Reset();
}
BENCHMARK(BM_FrameLogic)->Unit(benchmark::kMicrosecond);

void BM_FrameRender(benchmark::State& state) {
    BackendConfig config;
    config.headless = true;
    if (!Engine::Init(config)) {
        state.SkipWithError("no headless backend");
        return;
    }
    // Init has to come first, since the device belongs to the backend.
    BuildScene(&Engine::backend().device());
    for (int i = 0; i < 10; ++i) Engine::Step(Engine::kHeadlessDelta);
    for (auto _ : state) Engine::Step(Engine::kHeadlessDelta);
    Engine::Shutdown();
}
BENCHMARK(BM_FrameRender)->Unit(benchmark::kMicrosecond);

}  // namespace

// Expands to main, so it must stay outside the unnamed namespace.
BENCHMARK_MAIN();
