// The one-second ticker counts game time frame by frame.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/util/TimerSystem.h"
#include "support/GameTest.h"

namespace {

// Drives a live ticker with hand-picked frame lengths and checks when its signal fires. SetUp
// builds the ticker, then a listener stores the engine frame number of each raise, and TickFrames
// turns those into offsets from the start. The deltas used are exact binary fractions, so their
// sums reach one second without rounding and whole frame lists can be compared.
class TimerSystemTest : public testutil::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        auto* go = engine::GameObject::Create("Timer System");
        timer = go->AddComponent<TimerSystem>();
        // The zero delta adds no game time, so counting begins with the test's own frames.
        testutil::Frame(0);  // wakes and starts it
        handle = timer->OnValueChange.Subscribe([this] { ticks.push_back(engine::Time::frameCount()); });
        // Read after the start-up frame, so a test's first frame has offset 1.
        start = engine::Time::frameCount();
    }
    // Frames after the start at which the ticker fired.
    std::vector<int64_t> TickFrames() const {
        std::vector<int64_t> out;
        for (int64_t f : ticks) out.push_back(f - start);
        return out;
    }
    TimerSystem* timer = nullptr;
    engine::SignalHandle handle;
    std::vector<int64_t> ticks;
    int64_t start = 0;
};

TEST_F(TimerSystemTest, TicksOnTheFrameAWholeSecondHasGathered) {
    for (int i = 0; i < 24; ++i) testutil::Frame(0.125f);
    // Eight frames of 0.125 s make exactly 1 s.
    EXPECT_EQ(TickFrames(), (std::vector<int64_t>{8, 16, 24}));
    EXPECT_EQ(timer->timeCount, 0.0f);
}

TEST_F(TimerSystemTest, TheExcessOfATickIsDropped) {
    // 0.375 s frames: 1.125 s gathered at the third frame; the 0.125 s over is lost.
    for (int i = 0; i < 9; ++i) testutil::Frame(0.375f);
    // Carrying the excess over would give 3, 6, 8 instead.
    EXPECT_EQ(TickFrames(), (std::vector<int64_t>{3, 6, 9}));
}

TEST_F(TimerSystemTest, CountsScaledGameTime) {
    engine::Time::SetTimeScale(2);
    for (int i = 0; i < 8; ++i) testutil::Frame(0.125f);
    // At scale 2 each frame adds 0.25 s, so four fill a second.
    EXPECT_EQ(TickFrames(), (std::vector<int64_t>{4, 8}));
    engine::Time::SetTimeScale(0);
    for (int i = 0; i < 20; ++i) testutil::Frame(0.125f);
    EXPECT_EQ(TickFrames().size(), 2u);
}

TEST_F(TimerSystemTest, AnInactiveTickerDoesNotCount) {
    timer->gameObject()->SetActive(false);
    for (int i = 0; i < 16; ++i) testutil::Frame(0.125f);
    EXPECT_TRUE(ticks.empty());
}

TEST_F(TimerSystemTest, TickRaisesAtOnceAndUnsubscribedListenersHearNothing) {
    timer->Tick();
    EXPECT_EQ(ticks.size(), 1u);
    timer->OnValueChange.Unsubscribe(handle);
    timer->Tick();
    // A full second passes, so the ticker's own tick is covered too.
    for (int i = 0; i < 8; ++i) testutil::Frame(0.125f);
    EXPECT_EQ(ticks.size(), 1u);
}

TEST_F(TimerSystemTest, InstanceIsPublishedWhileTheTickerLives) {
    EXPECT_EQ(TimerSystem::Instance, timer);
    engine::Destroy(timer->gameObject());
    // Destruction is deferred until the end of a frame.
    testutil::Frame(0);
    EXPECT_EQ(TimerSystem::Instance, nullptr);
}

TEST_F(TimerSystemTest, UtcNowFollowsTheEngineClock) {
    engine::Time::SetUtcClock([] { return int64_t{1701734400123}; });
    // Whole seconds only: the 123 ms are cut off.
    EXPECT_EQ(HelperTool::ToUnixTimestamp(TimerSystem::UTCNow()), 1701734400);
    EXPECT_EQ(TimerSystem::UTCNow().time_since_epoch().count(), 1701734400123);
    engine::Time::SetUtcClock({});
}

}  // namespace
