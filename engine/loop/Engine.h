#pragma once
// The frame loop. One frame, the same in both backends:
//   events -> input state -> scene loads -> Update -> routines -> tweens and animators
//   -> LateUpdate -> render -> end-of-frame routines -> deferred destroys
// Headless runs step with a fixed delta (1/90 s), so runs are deterministic.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/backend/Backend.h"
#include "engine/core/Signal.h"

namespace engine {

class FrameStats;

class Engine {
  public:
    static constexpr float kHeadlessDelta = 1.0f / 90.0f;

    // Starts the backend. Returns false (and prints why) when it cannot.
    static bool Init(const BackendConfig& config);
    static void Shutdown();
    static bool initialized();
    static Backend& backend();

    // Runs one frame with the given delta (seconds). Without `render` the frame skips drawing
    // and presenting but keeps every other pass (benchmarks that measure the logic alone), unless
    // RequestDraw asked for this frame.
    static void Step(float delta, bool render = true);
    // Runs until quit, or for `maxFrames` frames when > 0, then `finished`, and returns what
    // that returns (0 without it). Headless steps with the fixed delta; the window uses real time
    // and sleeps to honour the requested frame rate. In a browser the page's animation frames
    // drive the loop: Run never returns there, and the program exits with `finished`'s code.
    static int Run(int64_t maxFrames = 0, std::function<int()> finished = {});
    static void RequestQuit();
    static bool quitRequested();

    // Frame-rate request (the window loop honours it; <= 0 means uncapped).
    static void SetTargetFrameRate(int fps);
    static int targetFrameRate();
    // The command line's frame rate: it replaces every request, before and after (nullopt: the
    // requests count again, from the next one).
    static void OverrideFrameRate(std::optional<int> fps);

    // Headless runs draw one frame in `frames` (1, the default: every frame) and every frame a
    // RequestDraw asks for; the frames between run every other pass. Nothing a player sees
    // changes: a headless run has no one looking but its screenshots, which ask for their frame.
    // The end-to-end scripts use it, where drawing is most of a run's time.
    static void SetHeadlessDrawInterval(int frames);
    // The frame being stepped is drawn, whatever the interval.
    static void RequestDraw();

    // What the frames cost: every Step records its logic, drawing and presenting time.
    static FrameStats& stats();

    // Called at the start of each frame, before events (the automation runner drives input here).
    static void SetFrameHook(std::function<void()> hook);
    // Called after rendering, before presenting (screenshots).
    static void SetAfterRenderHook(std::function<void()> hook);

    // Application notifications.
    static Signal<bool>& onApplicationPause();  // true: to the background, false: back
    static Signal<>& onApplicationQuit();
    static Signal<>& onLowMemory();

    // Simulated app events (automation's pause/resume; the platform's low-memory hook).
    static void SimulatePause(bool paused);
    static void SimulateLowMemory();
};

// Puts every engine service back as a fresh process has it, so one run (a test, a tool's pass)
// cannot reach the next: the world's objects (destroyed with their lifecycle), routines, tweens,
// animators, scene registrations and pending loads, the clocks, input and pointer routing,
// audio, cached assets and templates, the preference store (closed), the stand-in outside
// services, the platform's test doubles, the log, and the loop's own hooks, flags and
// notifications. A started backend stays, with its devices attached again. A service added to
// the engine joins this list.
void ResetAll();

}  // namespace engine
