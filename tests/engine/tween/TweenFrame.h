#pragma once
// A logic frame in the loop's order with the tween pass the plain LogicFrame leaves out (and a
// hook for the animation pass that follows it), and a fixture that also clears the tween runner.

#include "engine/tween/Tween.h"
#include "support/LogicFrame.h"

namespace testutil {

inline void TweenFrame(float dt, void (*afterTweens)(float) = nullptr) {
    engine::Time::Advance(dt);
    engine::SceneManager::ProcessPendingLoads();
    engine::World::RunUpdate();
    engine::Routines::Tick();
    engine::Tweens::Update(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
    if (afterTweens) afterTweens(engine::Time::deltaTime());
    engine::World::RunLateUpdate();
    engine::Routines::TickEndOfFrame();
    engine::World::FlushDestroyed();
}

inline void TweenFrames(int n, float dt, void (*afterTweens)(float) = nullptr) {
    for (int i = 0; i < n; ++i) TweenFrame(dt, afterTweens);
}

class TweenWorld : public CleanWorld {
  protected:
    void SetUp() override {
        CleanWorld::SetUp();
        engine::Tweens::Reset();
    }
    void TearDown() override {
        engine::Tweens::Reset();
        CleanWorld::TearDown();
    }
};

}  // namespace testutil
