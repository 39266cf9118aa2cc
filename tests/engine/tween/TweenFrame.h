#pragma once
// The shared logic frame with the tween pass put back (and the animation pass that follows it
// when asked), and a fixture that also clears the tween runner.

#include "engine/tween/Tween.h"
#include "support/LogicFrame.h"

namespace testutil {

inline void TweenPass(float delta, float unscaledDelta) {
    engine::Tweens::Update(delta, unscaledDelta);
}

inline void TweenFrame(float dt, void (*animate)(float, float) = &TweenPass) {
    LogicFrame(dt, {.animate = animate});
}

inline void TweenFrames(int n, float dt, void (*animate)(float, float) = &TweenPass) {
    for (int i = 0; i < n; ++i) TweenFrame(dt, animate);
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
