#pragma once
// Frames with the tween and animation passes, and a fixture that clears both.

#include "../tween/TweenFrame.h"
#include "engine/anim/Timeline.h"

namespace testutil {

// Tweens, then animators, as the loop runs them.
inline void AnimPass(float delta, float unscaledDelta) {
    engine::Tweens::Update(delta, unscaledDelta);
    engine::AnimSystem::Update(delta);
}

inline void AnimFrame(float dt) {
    TweenFrame(dt, &AnimPass);
}
inline void AnimFrames(int n, float dt) {
    TweenFrames(n, dt, &AnimPass);
}

class AnimWorld : public TweenWorld {
  protected:
    void SetUp() override {
        TweenWorld::SetUp();
        engine::AnimSystem::Reset();
    }
    void TearDown() override {
        engine::AnimSystem::Reset();
        TweenWorld::TearDown();
    }
};

}  // namespace testutil
