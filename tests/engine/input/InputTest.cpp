/*
 * Feeds pointer, wheel, touch and key events to the static Input service and checks what a frame
 * then reports. Each test queues events, calls BeginFrame to take them in, and reads the
 * accessors; another BeginFrame with nothing queued shows which values last one frame and which
 * carry on. Touches also drive the pointer, so several tests read both views of the same events.
 * The state is shared by the whole process, so it is reset around each test.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"

using namespace engine;

namespace {

// Input holds static state, so a finger or button left down by one test would show in the next.
// Resetting on both sides also protects tests outside this fixture.
class InputTest : public ::testing::Test {
  protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

TEST_F(InputTest, MouseClickInsideOneFrameIsBothDownAndUp) {
    Input::QueuePointerDown({10, 20});
    Input::QueuePointerUp({12, 21});
    Input::BeginFrame();
    // Both edges must survive in one frame, or a fast click would be lost. Held reflects the state
    // after the last event, so it is false here.
    EXPECT_TRUE(Input::pointerDown());
    EXPECT_TRUE(Input::pointerUp());
    EXPECT_FALSE(Input::pointerHeld());
    // The position comes from the last event of the frame, the release at (12,21), not from the
    // press at (10,20).
    EXPECT_EQ(Input::pointerPosition(), (Vec2{12, 21}));

    Input::BeginFrame();
    EXPECT_FALSE(Input::pointerDown());
    EXPECT_FALSE(Input::pointerUp()) << "edges last one frame";
}

TEST_F(InputTest, MouseDragHoldsAndReportsPerFrameDeltas) {
    // Puts the pointer at a known place in a frame of its own, so that the next delta is measured
    // from (0,0).
    Input::QueuePointerMove({0, 0});
    Input::BeginFrame();
    Input::QueuePointerDown({0, 0});
    Input::QueuePointerMove({3, 0});
    Input::QueuePointerMove({5, 2});
    Input::BeginFrame();
    EXPECT_TRUE(Input::pointerDown());
    EXPECT_TRUE(Input::pointerHeld());
    // The delta covers the whole frame: from (0,0) through (3,0) to (5,2) gives (5,2), not the
    // last step of (2,2).
    EXPECT_EQ(Input::pointerDelta(), (Vec2{5, 2}));

    Input::BeginFrame();
    EXPECT_TRUE(Input::pointerHeld());
    EXPECT_FALSE(Input::pointerDown());
    EXPECT_EQ(Input::pointerDelta(), (Vec2{0, 0})) << "no events: no movement";

    Input::QueuePointerUp({5, 2});
    Input::BeginFrame();
    EXPECT_TRUE(Input::pointerUp());
    EXPECT_FALSE(Input::pointerHeld());
    EXPECT_EQ(Input::touchCount(), 0) << "the mouse is not a touch";
}

TEST_F(InputTest, WheelStepsAreSummedPerFrame) {
    Input::QueueWheel({40, 50}, 1);
    Input::QueueWheel({41, 50}, 2);
    Input::QueueWheel({42, 50}, -0.5f);
    Input::BeginFrame();
    // 1 + 2 - 0.5 = 2.5, while the position is simply that of the last step.
    EXPECT_FLOAT_EQ(Input::wheelDelta(), 2.5f);
    EXPECT_EQ(Input::wheelPosition(), (Vec2{42, 50}));
    Input::BeginFrame();
    EXPECT_FLOAT_EQ(Input::wheelDelta(), 0);
}

TEST_F(InputTest, TouchPhasesDeltasAndOneFrameOfEnded) {
    Input::QueueTouch(7, TouchPhase::Began, {100, 100});
    Input::BeginFrame();
    // Stops the test here if there is no touch, since GetTouch(0) would then return a blank touch
    // and the checks below would mislead.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{0, 0}));

    Input::QueueTouch(7, TouchPhase::Moved, {104, 100});
    Input::QueueTouch(7, TouchPhase::Moved, {110, 95});
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // (100,100) to (104,100) to (110,95): steps of (4,0) and (6,-5) add up to (10,-5).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{10, -5})) << "summed over the frame";

    // A finger that is down but sends no event stays in the list and turns Stationary, with its
    // delta cleared.
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{0, 0}));

    Input::QueueTouch(7, TouchPhase::Ended, {111, 95});
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1) << "an ended touch is reported for its last frame";
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // The ending event may carry a last movement: 111 - 110 = 1 along x.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{1, 0}));
    EXPECT_TRUE(Input::pointerUp());

    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0) << "out of range reads a blank touch";
}

TEST_F(InputTest, CanceledTouchIsReportedAndReleasesThePointer) {
    Input::QueueTouch(1, TouchPhase::Began, {5, 5});
    Input::BeginFrame();
    Input::QueueTouch(1, TouchPhase::Canceled, {5, 5});
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    // A cancel counts as a release for the pointer, so code that waits for pointerUp is not left
    // with a held pointer.
    EXPECT_TRUE(Input::pointerUp());
    EXPECT_FALSE(Input::pointerHeld());
}

TEST_F(InputTest, TapWithinOneFrameIsAnEndedTouchAndAClick) {
    Input::QueueTouch(3, TouchPhase::Began, {30, 40});
    Input::QueueTouch(3, TouchPhase::Ended, {30, 40});
    Input::BeginFrame();
    // The touch list shows one phase per finger, here the last one, so the Began of a tap can be
    // seen only through pointerDown.
    EXPECT_TRUE(Input::pointerDown());
    EXPECT_TRUE(Input::pointerUp());
    EXPECT_FALSE(Input::pointerHeld());
    EXPECT_EQ(Input::pointerPosition(), (Vec2{30, 40}));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(InputTest, PointerFollowsTheOldestFingerAndMovesOverWithoutAJump) {
    Input::QueueTouch(1, TouchPhase::Began, {10, 10});
    Input::BeginFrame();
    EXPECT_TRUE(Input::pointerDown());

    Input::QueueTouch(2, TouchPhase::Began, {200, 200});
    Input::QueueTouch(1, TouchPhase::Moved, {12, 10});
    Input::BeginFrame();
    EXPECT_FALSE(Input::pointerDown()) << "a second finger is not a new press";
    // Finger 1 still leads although finger 2 sent the earlier event of this frame; age decides,
    // not the order of events.
    EXPECT_EQ(Input::pointerPosition(), (Vec2{12, 10}));
    EXPECT_EQ(Input::pointerDelta(), (Vec2{2, 0}));
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1) << "oldest first";

    // The first finger lifts; the second keeps the pointer held.
    Input::QueueTouch(1, TouchPhase::Ended, {12, 10});
    Input::QueueTouch(2, TouchPhase::Moved, {205, 200});
    Input::BeginFrame();
    // The pointer goes up only when no finger is left, so handing over from finger 1 to finger 2
    // raises neither edge.
    EXPECT_FALSE(Input::pointerUp());
    EXPECT_FALSE(Input::pointerDown());
    EXPECT_TRUE(Input::pointerHeld());
    EXPECT_EQ(Input::pointerPosition(), (Vec2{205, 200}));
    // A plain difference of positions would be (205,200) - (12,10) = (193,190) and would fling
    // whatever is being dragged.
    EXPECT_EQ(Input::pointerDelta(), (Vec2{0, 0})) << "moving over to another finger is not movement";

    Input::QueueTouch(2, TouchPhase::Moved, {207, 201});
    Input::BeginFrame();
    // After the handover the delta is measured from finger 2's own last position: (207,201) -
    // (205,200) = (2,1).
    EXPECT_EQ(Input::pointerDelta(), (Vec2{2, 1}));

    Input::QueueTouch(2, TouchPhase::Ended, {207, 201});
    Input::BeginFrame();
    EXPECT_TRUE(Input::pointerUp());
    EXPECT_FALSE(Input::pointerHeld());
    Input::BeginFrame();
    EXPECT_EQ(Input::pointerPosition(), (Vec2{207, 201})) << "the pointer stays where the finger left";
}

TEST_F(InputTest, EventsOfUnknownFingersAreIgnored) {
    // Finger 9 never began, so its events must neither create a touch nor release a pointer that
    // was not pressed.
    Input::QueueTouch(9, TouchPhase::Moved, {1, 1});
    Input::QueueTouch(9, TouchPhase::Ended, {1, 1});
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::pointerUp());
    EXPECT_FALSE(Input::pointerDown());
}

TEST_F(InputTest, OverUIAsksTheInstalledQuery) {
    EXPECT_FALSE(Input::IsPointerOverUI()) << "no UI event system: never over UI";
    // The query stands in for a user interface that covers everything with y below 100.
    Input::SetOverUIQuery([](Vec2 p) { return p.y < 100; });
    Input::QueuePointerMove({50, 50});
    Input::BeginFrame();
    EXPECT_TRUE(Input::IsPointerOverUI());
    // IsPointOverUI tests the point it is given, while IsPointerOverUI uses the current pointer
    // position, still (50,50) here.
    EXPECT_FALSE(Input::IsPointOverUI({50, 150}));
    Input::QueuePointerMove({50, 150});
    Input::BeginFrame();
    EXPECT_FALSE(Input::IsPointerOverUI());
    Input::SetOverUIQuery(nullptr);
    // The same point was over the UI while the query was installed; without one the answer falls
    // back to false.
    EXPECT_FALSE(Input::IsPointOverUI({50, 50}));
}

}  // namespace

// Key names match without regard to case. This test does not use the fixture, so it resets Input
// itself at both ends.
TEST(InputKeys, APressIsDownForOneFrameByAnyCaseOfItsName) {
    engine::Input::Reset();
    engine::Input::QueueKeyDown("Escape");
    engine::Input::QueueKeyDown("Escape");              // twice in a frame reads as one press
    EXPECT_FALSE(engine::Input::GetKeyDown("Escape"));  // not before the frame begins
    engine::Input::BeginFrame();
    EXPECT_TRUE(engine::Input::GetKeyDown("Escape"));
    EXPECT_TRUE(engine::Input::GetKeyDown("escape"));
    EXPECT_FALSE(engine::Input::GetKeyDown("Return"));
    // No key-up event is queued: the down edge goes away with the next frame by itself.
    engine::Input::BeginFrame();
    EXPECT_FALSE(engine::Input::GetKeyDown("Escape"));
    engine::Input::Reset();
}
