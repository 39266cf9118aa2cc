/*
 * Turns one frame's touch list into a fresh GestureFrame, choosing pan or pinch by how many
 * fingers are still down. Update drops lifted touches, measures the rest against the positions and
 * pair kept from the last call, then overwrites both. A second call with the same touches
 * therefore reports no movement.
 */
#include "engine/input/Gestures.h"

namespace engine {

namespace {
// Below this finger distance (pixels) a ratio means nothing: the scale stays 1.
constexpr float kMinPinchDistance = 1.0f;
}  // namespace

const GestureRecognizer::Seen* GestureRecognizer::Previous(int fingerId) const {
    for (const Seen& s : previous_)
        if (s.fingerId == fingerId) return &s;
    return nullptr;
}

const GestureFrame& GestureRecognizer::Update(const std::vector<Touch>& touches) {
    std::vector<const Touch*> down;
    for (const Touch& t : touches)
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) down.push_back(&t);

    frame_ = GestureFrame{};
    frame_.fingers = static_cast<int>(down.size());
    if (down.size() == 1) {
        frame_.panning = true;
        if (const Seen* before = Previous(down[0]->fingerId))
            frame_.pan = down[0]->position - before->position;
        // Forgetting the pair makes the next second finger start a new pinch, even with the same
        // two ids.
        pairValid_ = false;
    } else if (down.size() >= 2) {
        const Touch& a = *down[0];
        const Touch& b = *down[1];
        float distance = Vec2::Distance(a.position, b.position);
        Vec2 mid = (a.position + b.position) * 0.5f;
        frame_.pinching = true;
        frame_.midpoint = mid;
        bool samePair = pairValid_ && a.fingerId == pairA_ && b.fingerId == pairB_;
        if (samePair) {
            // From 100 to 150 pixels gives scale 1.5. If either distance is under the minimum the
            // scale stays 1, yet the new distance is still stored below for the next frame.
            if (pairDistance_ >= kMinPinchDistance && distance >= kMinPinchDistance)
                frame_.scale = distance / pairDistance_;
            frame_.midpointPan = mid - pairMidpoint_;
        } else {
            frame_.pinchStarted = true;
        }
        pairValid_ = true;
        pairA_ = a.fingerId;
        pairB_ = b.fingerId;
        pairDistance_ = distance;
        pairMidpoint_ = mid;
    } else {
        pairValid_ = false;
    }

    previous_.clear();
    for (const Touch* t : down) previous_.push_back({t->fingerId, t->position});
    return frame_;
}

void GestureRecognizer::Reset() {
    frame_ = GestureFrame{};
    previous_.clear();
    pairValid_ = false;
}

}  // namespace engine
