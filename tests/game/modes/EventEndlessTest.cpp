// The endless event's window on the game's UTC clock, its countdown and its close, and the
// milestones' claims.

#include "EndlessFixture.h"
#include "engine/core/World.h"
#include "game/modes/EventEndlessController.h"

namespace endless_test {
namespace {

constexpr int64_t kStart = 1766620800;  // 2025-12-25 00:00 UTC
constexpr int64_t kEnd = kStart + 7 * 86400;

class EventEndless : public EndlessFixture {};

TEST_F(EventEndless, OpenExactlyInsideItsWindow) {
    Window(kStart, kEnd);
    struct Case {
        int64_t now;
        bool open;
    } cases[] = {
        {kStart - 1, false}, {kStart, true},    {kStart + 3 * 86400, true},
        {kEnd, true},        {kEnd + 1, false}, {0, false},  // a clock that lost its battery
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now);
        nowSeconds = c.now;
        EventEndlessController event;
        int closes = 0;
        event.CloseEvent.Subscribe([&] { ++closes; });
        event.LoadData();
        EXPECT_EQ(event.EventOpen(), c.open);
        EXPECT_EQ(closes, c.open ? 0 : 1);
        EXPECT_EQ(event.initTimer, c.open);  // only an open event follows the ticker
    }
    EXPECT_TRUE(lines.empty()) << lines.front();
}

TEST_F(EventEndless, WindowsThatCannotBeMeantKeepItClosedWithOneLine) {
    struct Case {
        const char* text;
        bool open;
        const char* says;
    } cases[] = {
        {R"({"IsOn":true,"StartTime":1767225600,"EndTime":1766620800})", false, "ends before it starts"},
        {R"({"IsOn":true,"StartTime":1577836800,"EndTime":1893456000})", false, "more than 366"},
        {R"({"IsOn":true,"StartTime":"soon"})", false, "no start or end"},
        // Not a window at all: the built-in default (2024-01-31 to 2024-03-01), which holds now.
        {"[1,2]", true, "PRG_CONFIG_EVENT_ENDLESS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        lines.clear();
        remote.texts["PRG_CONFIG_EVENT_ENDLESS"] = c.text;
        EventEndlessController event;
        event.LoadData();
        EXPECT_EQ(event.EventOpen(), c.open);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(c.says), std::string::npos) << lines[0];
    }
}

TEST_F(EventEndless, CountsDownEachTickAndClosesOnceWhenTheEndPasses) {
    Window(kStart, kEnd);
    nowSeconds = kEnd - 90;
    EventEndlessController event;
    int closes = 0;
    event.CloseEvent.Subscribe([&] { ++closes; });
    event.LoadData();
    ASSERT_TRUE(event.EventOpen());
    EXPECT_EQ(event.TimecountDown, std::chrono::seconds{90});

    nowSeconds += 60;
    Step(150);  // more than a second of frames: the ticker has ticked
    EXPECT_EQ(event.TimecountDown, std::chrono::seconds{30});
    EXPECT_TRUE(event.EventOpen());

    nowSeconds = kEnd + 1;
    ticker->Tick();
    EXPECT_FALSE(event.EventOpen());
    ticker->Tick();
    EXPECT_EQ(closes, 1);
}

TEST_F(EventEndless, AClockMovedBackBeforeTheStartClosesItAndForwardReopensItAtTheNextLoad) {
    Window(kStart, kEnd);
    nowSeconds = kStart + 10;
    EventEndlessController event;
    event.LoadData();
    ASSERT_TRUE(event.EventOpen());
    nowSeconds = kStart - 86400;
    ticker->Tick();
    EXPECT_FALSE(event.EventOpen());

    nowSeconds = kStart + 20;
    ticker->Tick();  // a tick never opens: the next load (remote settings, a start) does
    EXPECT_FALSE(event.EventOpen());
    event.LoadData();
    EXPECT_TRUE(event.EventOpen());
    EXPECT_EQ(ticker->OnValueChange.ListenerCount(), 1u);  // followed once however often loaded
}

TEST_F(EventEndless, TheControllerMayOutliveTheTicker) {
    Window(kStart, kEnd);
    nowSeconds = kStart;
    auto event = std::make_unique<EventEndlessController>();
    event->LoadData();
    engine::Destroy(ticker->gameObject());
    engine::World::FlushDestroyed();
    event.reset();  // nothing left to unsubscribe from
}

TEST_F(EventEndless, MilestoneClaimsAreKeptPerIndexAcrossARestart) {
    EventEndlessController event;
    event.SetClaimedQuestIndex(2, true);
    ReopenPrefs();
    EventEndlessController later;
    EXPECT_TRUE(later.IsClaimedQuestIndex(2));
    EXPECT_FALSE(later.IsClaimedQuestIndex(1));
    later.SetClaimedQuestIndex(2, false);
    EXPECT_FALSE(event.IsClaimedQuestIndex(2));
}

}  // namespace
}  // namespace endless_test
