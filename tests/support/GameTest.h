#pragma once
// The base of every test that runs game code. Before and after each test the whole engine and
// every game global are put back as a fresh process has them (engine::ResetAll,
// game::ResetGlobals). On tear-down the test's objects are destroyed the way a scene change
// destroys them, and then nothing may be left: no object (one made by an OnDestroy), no running
// routine, no live tween, and no class-wide Instance pointer still set.
//
// Frames are the loop's own: Step() runs Engine::Step, headless unless a backend was started.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/loop/Engine.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "game/core/GameGlobals.h"

namespace testutil {

// One frame of the loop (a thin name for tests' helpers that live outside a fixture).
inline void Frame(float delta = engine::Engine::kHeadlessDelta) {
    engine::Engine::Step(delta);
}

class GameTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetEverything(); }
    void TearDown() override {
        ExpectNothingOutlivesTheObjects();
        ResetEverything();
    }

    static void ResetEverything() {
        engine::ResetAll();
        game::ResetGlobals();
    }

    static void ExpectNothingOutlivesTheObjects() {
        for (engine::Scene* scene : {engine::World::ActiveScene(), engine::World::PersistentScene()})
            engine::World::DestroySceneObjects(scene);
        engine::World::FlushDestroyed();
        EXPECT_EQ(engine::World::ObjectCount(), 0u) << "objects made while the test's objects were destroyed";
        EXPECT_EQ(engine::Routines::RunningCount(), 0u) << "routines outlived every object";
        EXPECT_EQ(engine::Tweens::ActiveCount(), 0) << "tweens outlived every object";
        EXPECT_EQ(game::LiveInstances(), std::vector<std::string>{})
            << "Instance pointers outlived their objects";
    }

    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine::Engine::Step(engine::Engine::kHeadlessDelta);
    }
};

}  // namespace testutil
