#pragma once
// For engine-module tests that cannot link engine/loop: a clean world, and the loop's frame
// without the loop. Everything that can link the loop (the game's tests, the benchmarks, the
// tools) steps Engine::Step instead.
//
// LogicFrame runs, in Engine::Step's order: clock -> [input] -> scene loads -> Update ->
// routines -> [animate] -> LateUpdate -> end-of-frame routines -> deferred destroys. It leaves
// out the passes that live above engine/core and engine/routine: backend events, input state
// and pointer routing, asset polling, tweens and animators, audio, rendering (with the canvas
// update and the after-render hook) and reaping finished URL openers. A module's tests put
// back the passes they own through `FramePasses` (the ui tests their input and routing, the
// tween and anim tests their updates), in the places the loop runs them.

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/routine/Routine.h"

namespace testutil {

constexpr float kFrameDelta = 1.0f / 90.0f;  // the loop's headless step

struct FramePasses {
    void (*input)() = nullptr;                                    // after the clock: input, routing
    void (*animate)(float delta, float unscaledDelta) = nullptr;  // after routines: tweens, animators
};

inline void LogicFrame(float dt = kFrameDelta, FramePasses passes = {}) {
    engine::Time::Advance(dt);
    if (passes.input) passes.input();
    engine::SceneManager::ProcessPendingLoads();
    engine::World::RunUpdate();
    engine::Routines::Tick();
    if (passes.animate) passes.animate(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
    engine::World::RunLateUpdate();
    engine::Routines::TickEndOfFrame();
    engine::World::FlushDestroyed();
}

// The core's state back to a fresh process before and after each test, and nothing of the
// test's left running once its objects are gone.
class CleanWorld : public ::testing::Test {
  protected:
    void SetUp() override { ResetAll(); }
    void TearDown() override {
        engine::World::Reset();
        EXPECT_EQ(engine::Routines::RunningCount(), 0u) << "routines outlived every object";
        ResetAll();
    }
    static void ResetAll() {
        engine::World::Reset();
        engine::Routines::Reset();
        engine::SceneManager::Reset();
        engine::Time::Reset();
    }
};

}  // namespace testutil
