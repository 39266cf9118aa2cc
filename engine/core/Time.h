#pragma once
// Frame time and the UTC clock. The loop advances it once a frame; tests may inject the clock.

#include <cstdint>
#include <functional>

namespace engine {

class Time {
  public:
    static float deltaTime() { return delta_ * timeScale_; }
    static float unscaledDeltaTime() { return delta_; }
    static double time() { return time_; }                  // scaled seconds since start
    static double unscaledTime() { return unscaledTime_; }  // real game seconds since start
    static int64_t frameCount() { return frameCount_; }
    static float timeScale() { return timeScale_; }
    static void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }

    // Milliseconds since the Unix epoch, UTC. By default the system clock; `SetUtcStart`
    // pins it to a moment that then advances with unscaled game time (deterministic runs).
    static int64_t UtcNowMs();
    static void SetUtcStart(int64_t unixMs);
    static void SetUtcClock(std::function<int64_t()> clock);  // tests; empty = system clock

    // Called by the frame loop.
    static void Advance(float unscaledDelta);
    static void Reset();

  private:
    static inline float delta_ = 0;
    static inline float timeScale_ = 1;
    static inline double time_ = 0;
    static inline double unscaledTime_ = 0;
    static inline int64_t frameCount_ = 0;
};

}  // namespace engine
