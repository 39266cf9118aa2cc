#pragma once
// A small keyframed curve, as a designer draws it: keys of (time, value) with in/out tangents,
// evaluated with cubic Hermite segments or straight lines. Used as a custom tween ease (time and
// value both run 0..1 there) and anywhere a designer-tuned shape is wanted.
//
// Before the first key the curve holds the first value, after the last key the last value;
// an empty curve evaluates to 0.

#include <vector>

namespace engine {

class AnimationCurve {
  public:
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;   // slope arriving at the key
        float outTangent = 0;  // slope leaving it
    };
    enum class Interpolation { Hermite, Linear };

    AnimationCurve() = default;
    // Keys may come in any order; they are sorted by time.
    explicit AnimationCurve(std::vector<Key> keys, Interpolation mode = Interpolation::Hermite);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // Flat tangents at both ends: a smooth start and stop.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    float Evaluate(float time) const;

    void AddKey(Key key);
    const std::vector<Key>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }
    Interpolation interpolation = Interpolation::Hermite;

  private:
    std::vector<Key> keys_;
};

}  // namespace engine
