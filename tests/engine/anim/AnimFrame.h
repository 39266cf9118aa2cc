#pragma once
// Frames with the tween and animation passes, and a fixture that clears both.

#include "../tween/TweenFrame.h"
#include "engine/anim/Timeline.h"

namespace testutil {

inline void AnimFrame(float dt) {
    TweenFrame(dt, &engine::AnimSystem::Update);
}
inline void AnimFrames(int n, float dt) {
    TweenFrames(n, dt, &engine::AnimSystem::Update);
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
