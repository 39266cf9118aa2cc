#pragma once
// Speed of a dragged value over the last moments of the drag, so a release after holding still
// does not glide and a quick flick does. Internal to the scroll views.

#include <deque>

namespace engine {

class VelocityTracker {
  public:
    static constexpr double kWindow = 0.1;  // seconds of history that count

    void Reset() { samples_.clear(); }
    void Add(double time, float value) {
        if (!samples_.empty() && samples_.back().time >= time)
            samples_.back().value = value;
        else
            samples_.push_back({time, value});
        while (samples_.size() > 2 && samples_.front().time < time - kWindow) samples_.pop_front();
    }
    // Units per second between the oldest sample in the window and the newest.
    float Velocity() const {
        if (samples_.size() < 2) return 0;
        const Sample& last = samples_.back();
        const Sample* first = &samples_.front();
        for (const Sample& s : samples_)
            if (s.time >= last.time - kWindow - 1e-6) {
                first = &s;
                break;
            }
        double dt = last.time - first->time;
        return dt > 1e-6 ? static_cast<float>((last.value - first->value) / dt) : 0.0f;
    }

  private:
    struct Sample {
        double time;
        float value;
    };
    std::deque<Sample> samples_;
};

}  // namespace engine
