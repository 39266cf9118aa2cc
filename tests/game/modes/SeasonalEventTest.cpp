// The seasonal event's window against the game's UTC clock: open and closed around it, closing
// on the tick once its end passes, bad windows falling back to the built-in one with a line, and
// the art theme the catalogue hands out switching with it.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/GameConfigManager.h"
#include "game/core/IRemoteValues.h"
#include "game/levels/DataSystem.h"
#include "game/modes/EventGameController.h"
#include "game/util/TimerSystem.h"
#include "support/GameTest.h"

namespace {

class Remote : public IRemoteValues {
  public:
    std::map<std::string, std::string> values;
    std::string GetStringConfig(const std::string& key, const std::string& d) override {
        // Looked up with find, because operator[] would insert an empty string for a missing key
        // and hide the caller's default.
        auto it = values.find(key);
        return it == values.end() ? d : it->second;
    }
    int GetIntConfig(const std::string&, int d) override { return d; }
    bool GetBoolConfig(const std::string&, bool d) override { return d; }
};

constexpr int64_t kStart = 1798156800;  // 2026-12-25 00:00 UTC
constexpr int64_t kEnd = kStart + 10 * 86400;

// Writes the setting as JSON text, in Unix seconds. The bounds go in unchecked, so a test can also
// ask for a reversed or empty window.
std::string Window(int64_t start, int64_t end) {
    return R"({"IsOn":true,"StartTime":)" + std::to_string(start) + R"(,"EndTime":)" + std::to_string(end) +
           "}";
}

class SeasonalEvent : public testutil::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        // The fixture lends its own member, so TearDown has to take the pointer back before the
        // fixture dies.
        IRemoteValues::Install(&remote);
        engine::Log::SetSink([this](engine::LogLevel, std::string_view tag, std::string_view text) {
            lines += std::string(tag) + ": " + std::string(text) + "\n";
        });
        timer = engine::GameObject::Create("Timer System")->AddComponent<TimerSystem>();
    }
    void TearDown() override {
        controller.reset();  // leaves the ticker before the objects go
        IRemoteValues::Install(nullptr);
        engine::Time::SetUtcClock({});
        engine::Log::Reset();
        GameTest::TearDown();
    }
    // The clock reads now at every call, in milliseconds, so Seconds can move time on without
    // installing it again.
    void At(int64_t unixSeconds) {
        now = unixSeconds * 1000;
        engine::Time::SetUtcClock([this] { return now; });
    }
    // Game time and the UTC clock advance together, a second a step.
    void Seconds(int n) {
        for (int i = 0; i < n; ++i) {
            // The clock moves before the 90 frames run, so a tick inside this second already sees
            // the new time.
            now += 1000;
            Step(90);
        }
    }
    Remote remote;
    std::string lines;
    int64_t now = 0;
    TimerSystem* timer = nullptr;
    std::unique_ptr<EventGameController> controller = std::make_unique<EventGameController>();
};

TEST_F(SeasonalEvent, OpenOnlyWithinItsWindow) {
    remote.values[GameConfigManager::Key::PRG_CONFIG_EVENT] = Window(kStart, kEnd);
    struct Case {
        int64_t at;
        bool open;
    };
    // Both ends belong to the window: kEnd itself is open and kEnd + 1 is closed. The last case
    // lies more than a year before the start.
    for (Case c : {Case{kStart - 1, false}, Case{kStart, true}, Case{kStart + 5 * 86400, true},
                   Case{kEnd, true}, Case{kEnd + 1, false}, Case{kStart - 400 * 86400, false}}) {
        SCOPED_TRACE(c.at);
        At(c.at);
        int closed = 0;
        // Subscribed before loading, because a load outside the window raises CloseEvent at once.
        // The handler refers to this pass's counter, so it is removed before the next pass.
        auto handle = controller->CloseEvent.Subscribe([&] { ++closed; });
        controller->LoadData();
        EXPECT_EQ(controller->EventOpen(), c.open);
        EXPECT_EQ(closed, c.open ? 0 : 1);
        if (c.open) {
            // The countdown is in milliseconds: 864,000,000 at kStart, half of that five days in,
            // and 0 at kEnd, where the event is still open.
            EXPECT_EQ(controller->TimecountDown.count(), (kEnd - c.at) * 1000);
        }
        controller->CloseEvent.Unsubscribe(handle);
    }
    // Being outside a valid window is normal and writes no line, unlike a bad setting.
    EXPECT_EQ(lines, "");
}

TEST_F(SeasonalEvent, ClosesWithinASecondOfItsEnd) {
    remote.values[GameConfigManager::Key::PRG_CONFIG_EVENT] = Window(kStart, kEnd);
    // Three seconds before the end, two steps leave 1000 ms. Two more reach kEnd + 1, the first
    // whole second outside the window, and the tick closes it.
    At(kEnd - 3);
    controller->LoadData();
    ASSERT_TRUE(controller->EventOpen());
    int closed = 0;
    controller->CloseEvent.Subscribe([&] { ++closed; });
    Seconds(2);
    EXPECT_TRUE(controller->EventOpen());
    EXPECT_EQ(controller->TimecountDown.count(), 1000);
    Seconds(2);
    EXPECT_FALSE(controller->EventOpen());
    EXPECT_EQ(closed, 1);
    Seconds(3);
    EXPECT_EQ(closed, 1) << "closed once; the tick stops";

    // A clock put back into the window opens it again at the next load, and it closes again.
    At(kEnd - 1);
    // The handler from above is still subscribed, so this second closing takes the same counter
    // from 1 to 2.
    controller->LoadData();
    EXPECT_TRUE(controller->EventOpen());
    Seconds(3);
    EXPECT_FALSE(controller->EventOpen());
    EXPECT_EQ(closed, 2);
}

// A run that started before the window opens the event when the clock reaches its start, once,
// and still closes it at its end; a window already over is not watched.
TEST_F(SeasonalEvent, OpensOnTheClockWhenItsStartComes) {
    remote.values[GameConfigManager::Key::PRG_CONFIG_EVENT] = Window(kStart, kStart + 4);
    At(kStart - 3);
    controller->LoadData();
    ASSERT_FALSE(controller->EventOpen());
    int opened = 0, closed = 0;
    controller->OpenEvent.Subscribe([&] { ++opened; });
    controller->CloseEvent.Subscribe([&] { ++closed; });
    Seconds(2);
    EXPECT_FALSE(controller->EventOpen());
    EXPECT_EQ(opened, 0);
    Seconds(1);  // the clock at the start
    EXPECT_TRUE(controller->EventOpen());
    EXPECT_EQ(opened, 1);
    Seconds(3);
    EXPECT_TRUE(controller->EventOpen());
    EXPECT_EQ(opened, 1) << "opened once";
    Seconds(2);
    EXPECT_FALSE(controller->EventOpen());
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(controller->initTimer) << "a window that has ended is no longer watched";

    At(kStart + 100);
    controller->LoadData();
    Seconds(2);
    EXPECT_FALSE(controller->initTimer);
    EXPECT_EQ(opened, 1);
}

TEST_F(SeasonalEvent, UnusableWindowsFallBackToTheBuiltInOne) {
    const int64_t defaultStart = 1701734400, defaultEnd = 1703980800;
    struct Case {
        const char* what;
        std::string setting;
        const char* line;  // in the message, or empty for none expected here
    };
    const Case cases[] = {
        {"reversed", Window(kStart + 100, kStart), "ends before it starts"},
        {"years long", Window(kStart - 3 * 365 * 86400, kStart + 3 * 365 * 86400), "longer than a year"},
        {"the whole int64 range", Window(INT64_MIN, INT64_MAX), "outside 1970..9999"},
        {"ends past 9999", Window(kStart, 300000000000), "outside 1970..9999"},
        {"starts before 1970", Window(-86400, kStart), "outside 1970..9999"},
        {"not JSON", "{\"IsOn\":tru", "not a valid record"},
        {"not an object", "[1,2]", "not a valid record"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lines.clear();
        remote.values[GameConfigManager::Key::PRG_CONFIG_EVENT] = c.setting;
        At(kStart + 50);
        controller->LoadData();
        EXPECT_FALSE(controller->EventOpen()) << "the built-in window is long past";
        EXPECT_EQ(controller->EventConfig.StartTime, defaultStart);
        EXPECT_EQ(controller->EventConfig.EndTime, defaultEnd);
        EXPECT_NE(lines.find(c.line), std::string::npos) << lines;
        EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 1) << lines;
        // Inside the built-in window the fallback is open.
        At(defaultStart + 60);
        controller->LoadData();
        EXPECT_TRUE(controller->EventOpen());
    }
    // A window of exactly a year (and one of no length) is a window.
    lines.clear();
    remote.values[GameConfigManager::Key::PRG_CONFIG_EVENT] =
        Window(kStart, kStart + EventGameController::kMaxWindowSeconds);
    At(kStart + 200 * 86400);
    controller->LoadData();
    EXPECT_TRUE(controller->EventOpen());
    remote.values[GameConfigManager::Key::PRG_CONFIG_EVENT] = Window(kStart, kStart);
    At(kStart);
    controller->LoadData();
    EXPECT_TRUE(controller->EventOpen());
    EXPECT_EQ(lines, "");
}

TEST_F(SeasonalEvent, TheCataloguesThemeFollowsTheEvent) {
    DataSystem* data = engine::GameObject::Create("Data System")->AddComponent<DataSystem>();
    data->LoadData();
    data->LoadDesignerData();
    // The catalogue asks the controller through this callback, so the theme can change without the
    // catalogue being loaded again.
    data->EventOpen = [this] { return controller->EventOpen(); };
    // Guards the test itself: if both themes were the same record, the comparisons below could not
    // tell them apart.
    ASSERT_NE(data->DataEventDefault.BannerEvent, data->DataEventSeason.BannerEvent);
    remote.values[GameConfigManager::Key::PRG_CONFIG_EVENT] = Window(kStart, kEnd);

    At(kStart - 10);
    controller->LoadData();
    EXPECT_EQ(data->GetEventCurrent().nameEvent, data->DataEventDefault.nameEvent);
    At(kStart + 10);
    controller->LoadData();
    EXPECT_EQ(data->GetEventCurrent().nameEvent, data->DataEventSeason.nameEvent);
    EXPECT_EQ(data->GetEventCurrent().BGLoading, "THEME/Season/BGLoading");
    // Loaded at the last open second. Nothing is loaded after the end passes, so the return to the
    // default theme has to come from the tick.
    At(kEnd);
    controller->LoadData();
    Seconds(2);  // the end passes on the tick
    EXPECT_EQ(data->GetEventCurrent().nameEvent, data->DataEventDefault.nameEvent);
}

}  // namespace
