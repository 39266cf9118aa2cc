/*
 * Feeds hand-made touch frames to GestureRecognizer and checks the pan and pinch it derives. Each
 * Update call stands for one frame and is compared with the one before, so the order of calls
 * within a test matters. One finger pans, two pinch, and a change in which fingers are down must
 * start from rest rather than produce a jump.
 */
#include <gtest/gtest.h>

#include "engine/input/Gestures.h"

using namespace engine;

namespace {

// The third member is left empty, so the expected pans have to come from positions in successive
// frames.
Touch T(int id, Vec2 p, TouchPhase phase = TouchPhase::Moved) {
    return Touch{id, p, {}, phase};
}

TEST(GesturesTest, OneFingerPansByItsMovement) {
    GestureRecognizer g;
    auto f = g.Update({T(1, {100, 100}, TouchPhase::Began)});
    EXPECT_TRUE(f.panning);
    EXPECT_EQ(f.pan, (Vec2{0, 0})) << "a landing finger has not moved";
    f = g.Update({T(1, {110, 97})});
    EXPECT_EQ(f.pan, (Vec2{10, -3}));
    EXPECT_FALSE(f.pinching);
    // A finger reported as Ended is already left out of the count in that same frame.
    f = g.Update({T(1, {110, 97}, TouchPhase::Ended)});
    EXPECT_EQ(f.fingers, 0);
    EXPECT_FALSE(f.panning);
}

TEST(GesturesTest, PinchReportsScaleMidpointAndItsPan) {
    GestureRecognizer g;
    g.Update({T(1, {100, 100}, TouchPhase::Began), T(2, {200, 100}, TouchPhase::Began)});
    // Spread to twice the distance while the pair moves down by 10.
    auto f = g.Update({T(1, {50, 110}), T(2, {250, 110})});
    EXPECT_TRUE(f.pinching);
    EXPECT_FALSE(f.panning);
    EXPECT_FLOAT_EQ(f.scale, 2.0f);
    EXPECT_EQ(f.midpoint, (Vec2{150, 110}));
    EXPECT_EQ(f.midpointPan, (Vec2{0, 10}));

    // The factor is relative to the previous frame, not to the start of the pinch: the distance
    // goes from 200 back to 100, giving 0.5 rather than 1.
    f = g.Update({T(1, {100, 110}), T(2, {200, 110})});
    EXPECT_FLOAT_EQ(f.scale, 0.5f) << "closing fingers give a factor below 1";
}

TEST(GesturesTest, SecondFingerJoiningOrLeavingCausesNoJump) {
    GestureRecognizer g;
    g.Update({T(1, {100, 100}, TouchPhase::Began)});
    g.Update({T(1, {105, 100})});

    // A far-away second finger lands: the pinch starts from rest.
    auto f = g.Update({T(1, {105, 100}), T(2, {400, 500}, TouchPhase::Began)});
    EXPECT_TRUE(f.pinchStarted);
    EXPECT_FLOAT_EQ(f.scale, 1.0f);
    EXPECT_EQ(f.midpointPan, (Vec2{0, 0}));
    EXPECT_EQ(f.pan, (Vec2{0, 0}));

    f = g.Update({T(1, {105, 100}), T(2, {400, 500})});
    EXPECT_FALSE(f.pinchStarted);
    EXPECT_FLOAT_EQ(f.scale, 1.0f);

    // The first finger lifts: the remaining one does not pan by the distance to the old midpoint.
    f = g.Update({T(1, {105, 100}, TouchPhase::Ended), T(2, {402, 500})});
    // The pan is the finger's own move from 400 to 402. Measured from the old midpoint (252.5,300)
    // it would have been (149.5,200).
    EXPECT_TRUE(f.panning);
    EXPECT_EQ(f.pan, (Vec2{2, 0}));

    // And lands again: the new pair starts from rest too.
    f = g.Update({T(2, {402, 500}), T(3, {0, 0}, TouchPhase::Began)});
    EXPECT_TRUE(f.pinchStarted);
    EXPECT_FLOAT_EQ(f.scale, 1.0f);
}

TEST(GesturesTest, FingersOnOnePointGiveNoScale) {
    GestureRecognizer g;
    // The distance starts at 0, so the step to 50 has no usable ratio and reports 1. The next
    // step, from 50 to 100, gives 2.
    g.Update({T(1, {10, 10}), T(2, {10, 10})});
    auto f = g.Update({T(1, {10, 10}), T(2, {60, 10})});
    EXPECT_FLOAT_EQ(f.scale, 1.0f) << "no ratio from a zero distance";
    f = g.Update({T(1, {10, 10}), T(2, {110, 10})});
    EXPECT_FLOAT_EQ(f.scale, 2.0f);
}

TEST(GesturesTest, ThirdFingerDoesNotDisturbTheOldestPair) {
    GestureRecognizer g;
    g.Update({T(1, {0, 0}), T(2, {100, 0})});
    auto f = g.Update({T(1, {0, 0}), T(2, {100, 0}), T(3, {500, 500}, TouchPhase::Began)});
    EXPECT_FALSE(f.pinchStarted);
    EXPECT_FLOAT_EQ(f.scale, 1.0f);
    // The pair is still fingers 1 and 2, halfway between 0 and 100; the third finger shows up in
    // the count alone.
    EXPECT_EQ(f.midpoint, (Vec2{50, 0}));
    EXPECT_EQ(f.fingers, 3);
}

TEST(GesturesTest, ResetForgetsThePreviousFrame) {
    GestureRecognizer g;
    g.Update({T(1, {0, 0})});
    // Without the reset the same finger would pan by (50,50) in the next frame.
    g.Reset();
    auto f = g.Update({T(1, {50, 50})});
    EXPECT_EQ(f.pan, (Vec2{0, 0}));
}

}  // namespace
