/*
 * Checks that ResetAll restores every engine service listed in one table. Each row holds one
 * action that changes a service and one question that is true only for its initial state. The loop
 * resets, changes, resets again and then asks, so no row sees what another left behind. A new
 * service with global state needs a row of its own to be covered.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Prefabs.h"
#include "engine/tween/Tween.h"

using namespace engine;

namespace {

// Each row leaves one service as a test might leave it; after ResetAll every one reads as in a
// fresh process. A service that drops out of the reset shows up here by name.
TEST(ResetAll, PutsEveryServiceBackAsAFreshProcessHasIt) {
    // The dirty action leaves a trace and fresh looks for it after the reset. Both are
    // std::function because some rows capture the counters below.
    struct Case {
        const char* service;
        std::function<void()> dirty;
        std::function<bool()> fresh;
    };
    // The hook and the pause listener count into these locals by reference, so they must be gone
    // from the engine before the test returns.
    int hookCalls = 0;
    int pauseHeard = 0;
    const Case cases[] = {
        {"world", [] { GameObject::Create("Left over"); }, [] { return World::ObjectCount() == 0; }},
        {"tweens", [] { Tween::Value(GameObject::Create("Mover"), 0, 1, 5, [](float) {}); },
         [] { return Tweens::ActiveCount() == 0; }},
        {"scenes", [] { SceneManager::Register("Old", [](Scene&) {}); },
         [] { return !SceneManager::IsRegistered("Old"); }},
        {"templates", [] { Prefabs::Register("Old/Template", [](Transform*) { return nullptr; }); },
         [] { return !Prefabs::Has("Old/Template"); }},
        {"time scale", [] { Time::SetTimeScale(0); }, [] { return Time::timeScale() == 1; }},
        {"game clock", [] { Time::Advance(3); }, [] { return Time::time() == 0 && Time::frameCount() == 0; }},
        {"utc clock", [] { Time::SetUtcClock([] { return int64_t{42}; }); },
         [] { return Time::UtcNowMs() != 42; }},
        {"vibration", [] { Platform::Vibrate(30); }, [] { return Platform::vibrationCount() == 0; }},
        {"network", [] { Platform::SetNetworkReachable(false); },
         [] { return Platform::IsNetworkReachable(); }},
        {"quit flag", [] { Engine::RequestQuit(); }, [] { return !Engine::quitRequested(); }},
        {"frame rate", [] { Engine::SetTargetFrameRate(5); }, [] { return Engine::targetFrameRate() == 60; }},
        {"frame hook", [&] { Engine::SetFrameHook([&] { ++hookCalls; }); },
         [&] {
             // A hook cannot be asked for directly, so a frame is run to see whether the old one
             // still fires.
             Engine::Step(Engine::kHeadlessDelta);
             return hookCalls == 0;
         }},
        {"pause listeners", [&] { Engine::onApplicationPause().Subscribe([&](bool) { ++pauseHeard; }); },
         [&] {
             // Pausing and resuming gives a leftover listener two chances to be heard and leaves
             // the engine running again.
             Engine::SimulatePause(true);
             Engine::SimulatePause(false);
             return pauseHeard == 0;
         }},
        {"log level", [] { Log::SetMinLevel(LogLevel::Error); }, [] { return Log::Enabled(LogLevel::Info); }},
    };
    for (const Case& c : cases) {
        // The first reset gives the row a known start, so a failure names the service that caused
        // it and not an earlier row's leftovers.
        ResetAll();
        c.dirty();
        ResetAll();
        EXPECT_TRUE(c.fresh()) << c.service << " kept its state";
    }
    // Some fresh checks change state themselves, such as the one that steps a frame, so the tests
    // that follow get a clean engine.
    ResetAll();
}

}  // namespace
