#include "engine/loop/Engine.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <utility>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "engine/anim/Timeline.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/loop/FrameStats.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Prefabs.h"
#include "engine/resources/Resources.h"
#include "engine/routine/Routine.h"
#include "engine/sdk/Sdk.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {
struct LoopState {
    std::unique_ptr<Backend> backend;
    bool quit = false;
    bool paused = false;
    int targetFps = 60;
    std::optional<int> fpsOverride;
    int headlessDrawInterval = 1;
    bool drawRequested = false;
    FrameStats stats;
    std::function<void()> frameHook;
    std::function<void()> afterRenderHook;
    Signal<bool> pause;
    Signal<> quitSignal;
};
LoopState& L() {
    static LoopState s;
    return s;
}

void HandleAppEvents(const AppEvents& ev) {
    if (ev.paused) Engine::SimulatePause(true);
    if (ev.resumed) Engine::SimulatePause(false);
    if (ev.lowMemory) Engine::SimulateLowMemory();
    if (ev.quit) Engine::RequestQuit();
}
}  // namespace

bool Engine::Init(const BackendConfig& config) {
    if (L().backend) return true;
    L().backend = CreateBackend(config);
    if (!L().backend) return false;
    L().quit = false;
    Camera::SetScreenSize(L().backend->width(), L().backend->height());
    Resources::SetDevice(&L().backend->device());
    Resources::SetAudioDevice(&L().backend->audio());
    Audio::SetDevice(&L().backend->audio());
    return true;
}

void ResetAll() {
    World::Reset();  // first: OnDisable/OnDestroy may still talk to the services below
    Routines::Reset();
    Tweens::Reset();
    AnimSystem::Reset();
    SceneManager::Reset();
    Time::Reset();
    Time::SetUtcClock(nullptr);
    Input::Reset();
    EventSystem::Reset();
    Audio::Reset();
    Resources::Clear();
    Prefabs::Clear();
    Prefs::Close();
    Sdk::Reset();
    Sdk::SetDataDirectory("");
    Platform::ResetVibration();
    Platform::SetNetworkReachable(true);
    Platform::SetLauncher({});
    Platform::onMediaScan().Clear();
    Platform::onLowMemory().Clear();
    Log::Reset();

    LoopState& s = L();
    s.quit = false;
    s.paused = false;
    s.targetFps = 60;
    s.headlessDrawInterval = 1;
    s.drawRequested = false;
    s.frameHook = nullptr;
    s.afterRenderHook = nullptr;
    s.pause.Clear();
    s.quitSignal.Clear();
    if (s.backend) {
        Camera::SetScreenSize(s.backend->width(), s.backend->height());
        Audio::SetDevice(&s.backend->audio());
    }
}

void Engine::Shutdown() {
    if (!L().backend) return;
    World::Reset();
    Routines::Reset();
    Tweens::Reset();
    Audio::Reset();
    Resources::Clear();
    Resources::SetDevice(nullptr);
    Resources::SetAudioDevice(nullptr);
    Audio::SetDevice(nullptr);
    L().backend.reset();
}

bool Engine::initialized() {
    return L().backend != nullptr;
}
Backend& Engine::backend() {
    return *L().backend;
}

void Engine::Step(float delta, bool render) {
    using clock = FrameStats::Clock;
    const clock::time_point start = clock::now();
    Backend* backend = L().backend.get();
    Time::Advance(delta);
    if (L().frameHook) L().frameHook();

    // events -> input state
    if (backend) {
        AppEvents ev;
        backend->PollEvents(ev);
        HandleAppEvents(ev);
        Camera::SetScreenSize(backend->width(), backend->height());
    }
    Input::BeginFrame();
    EventSystem::Process();

    // scene loads and asset loads requested last frame
    SceneManager::ProcessPendingLoads();
    Resources::Poll();
    if (L().stats.enabled())
        if (const Scene* scene = SceneManager::GetActiveScene()) L().stats.EnterScene(scene->name());

    World::RunUpdate();
    Routines::Tick();
    Tweens::Update(Time::deltaTime(), Time::unscaledDeltaTime());
    AnimSystem::Update(Time::deltaTime());
    Audio::Update(Time::unscaledDeltaTime());
    World::RunLateUpdate();

    // The hook between drawing and presenting (screenshots) counts as no part of the frame.
    clock::time_point drawStart = clock::now(), drawEnd = drawStart, presentStart = drawStart,
                      presentEnd = drawStart;
    if (std::exchange(L().drawRequested, false)) render = true;
    if (backend && render) {
        backend->device().SetRenderTarget(nullptr);
        Canvas::ForceUpdateCanvases();  // a LateUpdate may have moved interface elements
        drawStart = clock::now();
        RenderSystem::Render(backend->device());
        drawEnd = clock::now();
        if (L().afterRenderHook) L().afterRenderHook();
        presentStart = clock::now();
        backend->Present();
        presentEnd = clock::now();
    } else if (L().afterRenderHook) {
        L().afterRenderHook();
        presentStart = presentEnd = clock::now();
    }

    Routines::TickEndOfFrame();
    World::FlushDestroyed();
    Platform::ReapChildren();  // URL openers that have finished

    const clock::time_point end = clock::now();
    auto ms = [](clock::duration d) { return std::chrono::duration<float, std::milli>(d).count(); };
    L().stats.AddFrame(ms((drawStart - start) + (end - presentEnd)), ms(drawEnd - drawStart),
                       ms(presentEnd - presentStart), end);
#ifdef __EMSCRIPTEN__
    // The page loads what the first minutes do not need once the player can play (app/web/pre.js).
    static bool toldInteractive = false;
    if (!toldInteractive && L().stats.firstInputFrameMs()) {
        toldInteractive = true;
        EM_ASM({
            if (Module['peelworksInteractive']) Module['peelworksInteractive']();
        });
    }
#endif
}

namespace {
// The delta of a frame that starts at `now` after one that started at `last`: real time in a
// window, kept within reason after a stall so the game never jumps forward.
float FrameDelta(std::chrono::steady_clock::time_point last, std::chrono::steady_clock::time_point now) {
    float delta = std::chrono::duration<float>(now - last).count();
    if (delta <= 0) delta = Engine::kHeadlessDelta;
    if (delta > 0.1f) delta = 0.1f;
    return delta;
}
}  // namespace

#ifdef __EMSCRIPTEN__
namespace {
// A page may not block its thread: the browser calls one frame per animation frame instead.
struct PageLoop {
    int64_t maxFrames = 0;
    int64_t frame = 0;
    bool fixed = false;
    std::chrono::steady_clock::time_point last;
    std::function<int()> finished;
};

void PageFrame(void* arg) {
    PageLoop& loop = *static_cast<PageLoop*>(arg);
    if (L().quit || (loop.maxFrames > 0 && loop.frame >= loop.maxFrames)) {
        emscripten_cancel_main_loop();
        L().quitSignal.Raise();
        const int code = loop.finished ? loop.finished() : 0;
        delete &loop;
        std::exit(code);  // the page is told through Module.onExit
    }
    const auto now = std::chrono::steady_clock::now();
    Engine::Step(loop.fixed ? Engine::kHeadlessDelta : FrameDelta(loop.last, now));
    loop.last = now;
    ++loop.frame;
}
}  // namespace

}  // namespace engine

// The page calls this when it is hidden (another tab, the phone's home screen, a reload, a closed
// tab) and shown again: a browser's background, which a page may never come back from, so the
// game gets the pause in which it saves everything, at once, not at the next frame.
extern "C" EMSCRIPTEN_KEEPALIVE void peelworks_page_visibility(int hidden) {
    if (engine::Engine::initialized()) engine::Engine::SimulatePause(hidden != 0);
}

namespace engine {

int Engine::Run(int64_t maxFrames, std::function<int()> finished) {
    auto* loop = new PageLoop{maxFrames, 0, !L().backend || L().backend->headless(),
                              std::chrono::steady_clock::now(), std::move(finished)};
    // Does not return: the frames run from the browser's event loop, then `finished`.
    emscripten_set_main_loop_arg(PageFrame, loop, 0, true);
    return 0;
}
#else
int Engine::Run(int64_t maxFrames, std::function<int()> finished) {
    using clock = std::chrono::steady_clock;
    bool fixed = !L().backend || L().backend->headless();
    auto last = clock::now();
    for (int64_t frame = 0; !L().quit && (maxFrames <= 0 || frame < maxFrames); ++frame) {
        auto frameStart = clock::now();
        const float delta = fixed ? kHeadlessDelta : FrameDelta(last, frameStart);
        last = frameStart;
        // A headless frame decides whether it draws once its updates have run (a screenshot
        // taken by the script asks for its frame).
        const bool drawn = !fixed || L().headlessDrawInterval <= 1 || frame % L().headlessDrawInterval == 0;
        Step(delta, drawn);
        if (!fixed && L().targetFps > 0) {
            auto budget = std::chrono::duration<double>(1.0 / L().targetFps);
            std::this_thread::sleep_until(frameStart + std::chrono::duration_cast<clock::duration>(budget));
        }
    }
    L().quitSignal.Raise();
    return finished ? finished() : 0;
}
#endif

void Engine::RequestQuit() {
    L().quit = true;
}
bool Engine::quitRequested() {
    return L().quit;
}

void Engine::SetTargetFrameRate(int fps) {
    L().targetFps = L().fpsOverride.value_or(fps);
}
int Engine::targetFrameRate() {
    return L().targetFps;
}
void Engine::OverrideFrameRate(std::optional<int> fps) {
    L().fpsOverride = fps;
    if (fps) L().targetFps = *fps;
}

FrameStats& Engine::stats() {
    return L().stats;
}

void Engine::SetHeadlessDrawInterval(int frames) {
    L().headlessDrawInterval = frames < 1 ? 1 : frames;
}
void Engine::RequestDraw() {
    L().drawRequested = true;
}

void Engine::SetFrameHook(std::function<void()> hook) {
    L().frameHook = std::move(hook);
}
void Engine::SetAfterRenderHook(std::function<void()> hook) {
    L().afterRenderHook = std::move(hook);
}

Signal<bool>& Engine::onApplicationPause() {
    return L().pause;
}
Signal<>& Engine::onApplicationQuit() {
    return L().quitSignal;
}
Signal<>& Engine::onLowMemory() {
    return Platform::onLowMemory();
}

void Engine::SimulatePause(bool paused) {
    if (L().paused == paused) return;
    L().paused = paused;
    L().pause.Raise(paused);
}

void Engine::SimulateLowMemory() {
    Platform::NotifyLowMemory();
}

}  // namespace engine
