/*
 * Checks how coroutine routines owned by a component wait, nest and stop, by stepping the world
 * one logic frame at a time. The routines note the frame number as they pass each step, and the
 * tests compare those notes with the number of frames stepped. A routine's first step runs inside
 * StartRoutine, so its first mark carries the frame in which it was started.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "support/LogicFrame.h"

using namespace engine;

namespace {

class Host : public Component {
  public:
    std::vector<int64_t> marks;  // frame numbers at which steps ran
    int childDone = 0;

    Routine Frames(int n) {
        marks.push_back(Time::frameCount());
        co_await WaitFrames(n);
        marks.push_back(Time::frameCount());
    }
    Routine Seconds(float s) {
        marks.push_back(Time::frameCount());
        co_await WaitSeconds(s);
        marks.push_back(Time::frameCount());
    }
    Routine Child() {
        co_await NextFrame();
        ++childDone;
    }
    // Each child waits one frame, and the parent resumes in the frame in which the child ends. The
    // marks therefore land at start + 1 and start + 2, with no frame lost in handing control back.
    Routine Parent() {
        co_await Child();
        marks.push_back(Time::frameCount());
        co_await Child();
        marks.push_back(Time::frameCount());
    }
    Routine Forever() {
        for (;;) {
            marks.push_back(Time::frameCount());
            co_await NextFrame();
        }
    }
};

class RoutineTest : public testutil::CleanWorld {};

TEST_F(RoutineTest, WaitsExactlyTheGivenFramesAndSeconds) {
    Host* h = GameObject::Create("H")->AddComponent<Host>();
    h->StartRoutine(h->Frames(3));
    // Two frames more than the wait, so an extra mark would show up in the size check.
    for (int i = 0; i < 5; ++i) testutil::LogicFrame();
    ASSERT_EQ(h->marks.size(), 2u);
    EXPECT_EQ(h->marks[1] - h->marks[0], 3);

    h->marks.clear();
    h->StartRoutine(h->Seconds(1.0f));  // 90 frames at 1/90 s
    for (int i = 0; i < 89; ++i) testutil::LogicFrame();
    EXPECT_EQ(h->marks.size(), 1u) << "not yet after 89 frames";
    testutil::LogicFrame();
    ASSERT_EQ(h->marks.size(), 2u);
    EXPECT_EQ(h->marks[1] - h->marks[0], 90);
}

TEST_F(RoutineTest, ScaledTimeStopsSecondsButNotFrames) {
    Host* h = GameObject::Create("H")->AddComponent<Host>();
    Time::SetTimeScale(0);
    h->StartRoutine(h->Seconds(0.1f));
    for (int i = 0; i < 30; ++i) testutil::LogicFrame();
    EXPECT_EQ(h->marks.size(), 1u);
    Time::SetTimeScale(1);
    // 0.1 s is nine frames at 1/90 s; the tenth leaves room for rounding.
    for (int i = 0; i < 10; ++i) testutil::LogicFrame();
    EXPECT_EQ(h->marks.size(), 2u);
}

TEST_F(RoutineTest, AwaitingARoutineContinuesWhenItEnds) {
    Host* h = GameObject::Create("H")->AddComponent<Host>();
    int64_t start = Time::frameCount();
    h->StartRoutine(h->Parent());
    for (int i = 0; i < 4; ++i) testutil::LogicFrame();
    ASSERT_EQ(h->marks.size(), 2u);
    EXPECT_EQ(h->childDone, 2);
    EXPECT_EQ(h->marks[0], start + 1);
    EXPECT_EQ(h->marks[1], start + 2);
}

TEST_F(RoutineTest, DeactivationAndDestructionStopRoutines) {
    GameObject* go = GameObject::Create("H");
    Host* h = go->AddComponent<Host>();
    h->StartRoutine(h->Forever());
    testutil::LogicFrame();
    go->SetActive(false);
    // Counted after the deactivation, so a later mark could come only from a routine that went on
    // running.
    size_t before = h->marks.size();
    testutil::LogicFrame();
    go->SetActive(true);
    testutil::LogicFrame();
    EXPECT_EQ(h->marks.size(), before) << "a stopped routine does not come back on reactivation";
    EXPECT_EQ(Routines::RunningCount(), 0u);

    go->SetActive(false);
    EXPECT_FALSE(h->StartRoutine(h->Forever())) << "an inactive object cannot start routines";
    go->SetActive(true);

    h->StartRoutine(h->Forever());
    // Neither go nor h is touched after this; the running count is the evidence that is left.
    Destroy(go);
    testutil::LogicFrame();
    EXPECT_EQ(Routines::RunningCount(), 0u);
}

TEST_F(RoutineTest, ARoutineMayDeactivateItsOwnObject) {
    struct SelfStop : Component {
        int after = 0;
        Routine Run() {
            co_await NextFrame();
            // Stops the routine from inside its own body, so its frame has to outlive this call
            // for the next line to run.
            gameObject()->SetActive(false);
            ++after;  // still runs to the next suspension point
            co_await NextFrame();
            ++after;
        }
    };
    auto* s = GameObject::Create("S")->AddComponent<SelfStop>();
    s->StartRoutine(s->Run());
    // One frame reaches the deactivation; the other two would reach the second increment if the
    // routine were still scheduled.
    for (int i = 0; i < 3; ++i) testutil::LogicFrame();
    EXPECT_EQ(s->after, 1);
    EXPECT_EQ(Routines::RunningCount(), 0u);
}

}  // namespace
