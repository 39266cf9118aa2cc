#pragma once
// Test helpers for core-level tests: a clean world and logic-only frames (no backend).

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/routine/Routine.h"

namespace testutil {

inline void LogicFrame(float dt = 1.0f / 90.0f) {
    engine::Time::Advance(dt);
    engine::SceneManager::ProcessPendingLoads();
    engine::World::RunUpdate();
    engine::Routines::Tick();
    engine::World::RunLateUpdate();
    engine::Routines::TickEndOfFrame();
    engine::World::FlushDestroyed();
}

class CleanWorld : public ::testing::Test {
protected:
    void SetUp() override { ResetAll(); }
    void TearDown() override { ResetAll(); }
    static void ResetAll() {
        engine::World::Reset();
        engine::Routines::Reset();
        engine::SceneManager::Reset();
        engine::Time::Reset();
    }
};

}  // namespace testutil
