/*
 * Evaluates a keyframed curve by finding the two keys around a time and blending them. The
 * constructor's sort and AddKey's insertion keep the time order that the binary search needs.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Key> keys, Interpolation mode)
    : interpolation(mode), keys_(std::move(keys)) {
    // Stable, so keys sharing a time keep their given order; AddKey likewise inserts after its
    // equals.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}}, Interpolation::Linear);
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}}, Interpolation::Hermite);
}

void AnimationCurve::AddKey(Key key) {
    auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                               [](float t, const Key& k) { return t < k.time; });
    keys_.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    // Written as a negation so that a NaN time also ends here.
    if (!(time > keys_.front().time)) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The time is now inside the range, so `next` has a key before it and is not the end.
    auto next =
        std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Key& k) { return t < k.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    float span = b.time - a.time;
    if (span <= 0) return b.value;
    float s = (time - a.time) / span;
    if (interpolation == Interpolation::Linear) return a.value + (b.value - a.value) * s;
    // Cubic Hermite; tangents are slopes per unit of time, so they scale with the segment length.
    float s2 = s * s, s3 = s2 * s;
    // For EaseInOut(0, 0, 1, 1) at 0.25, h01 is 0.15625, which is the result.
    float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace engine
