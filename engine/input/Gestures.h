#pragma once
// Pinch and pan from the touches of each frame. Feed it `Input::touches()` (or made-up touches in
// tests) once per frame; it reports the one-finger pan and the two-finger pinch for that frame.
//
// It measures movement against the positions it saw itself the frame before, so it does not
// depend on the touches' own deltas, and a finger that joins or leaves never causes a jump: the
// frame a pinch starts reports scale 1 and no midpoint pan, and when one of two fingers lifts the
// other pans only by its own movement from then on. With more than two fingers the two oldest pinch.

#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace engine {

struct GestureFrame {
    int fingers = 0;            // fingers touching now
    bool panning = false;       // exactly one finger
    Vec2 pan;                   // the one finger's movement this frame, screen pixels
    bool pinching = false;      // two or more fingers
    bool pinchStarted = false;  // the pair formed this frame
    float scale = 1;            // finger distance now / last frame; > 1 while they spread
    Vec2 midpoint;              // between the two pinching fingers
    Vec2 midpointPan;           // the midpoint's movement this frame
};

class GestureRecognizer {
  public:
    const GestureFrame& Update(const std::vector<Touch>& touches);
    const GestureFrame& frame() const { return frame_; }
    void Reset();

  private:
    struct Seen {
        int fingerId;
        Vec2 position;
    };
    const Seen* Previous(int fingerId) const;

    GestureFrame frame_;
    std::vector<Seen> previous_;  // fingers touching last frame
    bool pairValid_ = false;      // last frame pinched with fingers pairA_/pairB_
    int pairA_ = 0, pairB_ = 0;
    float pairDistance_ = 0;
    Vec2 pairMidpoint_;
};

}  // namespace engine
