/*
 * Accumulates frame time and supplies the UTC time. An empty clock function stands for the system
 * clock, and setting a start moment or injecting a function replaces it.
 */
#include "engine/core/Time.h"

#include <chrono>

namespace engine {
namespace {
std::function<int64_t()>& Clock() {
    static std::function<int64_t()> clock;
    return clock;
}
int64_t SystemNowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}
}  // namespace

int64_t Time::UtcNowMs() {
    return Clock() ? Clock()() : SystemNowMs();
}

void Time::SetUtcStart(int64_t unixMs) {
    // Game time that has already passed is subtracted, so 2.5 unscaled seconds after this call the
    // clock reads unixMs + 2500.
    double startGameTime = unscaledTime_;
    Clock() = [unixMs, startGameTime] {
        return unixMs + static_cast<int64_t>((Time::unscaledTime() - startGameTime) * 1000.0);
    };
}

void Time::SetUtcClock(std::function<int64_t()> clock) {
    Clock() = std::move(clock);
}

void Time::Advance(float unscaledDelta) {
    delta_ = unscaledDelta;
    unscaledTime_ += unscaledDelta;
    // The current scale applies to the whole step: 0.5 seconds at scale 2 adds 1 second.
    time_ += static_cast<double>(unscaledDelta) * timeScale_;
    ++frameCount_;
}

void Time::Reset() {
    delta_ = 0;
    timeScale_ = 1;
    time_ = 0;
    unscaledTime_ = 0;
    frameCount_ = 0;
}

}  // namespace engine
