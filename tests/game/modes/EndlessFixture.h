/*
 * Puts the outside inputs of the endless mode under a test's control: stored preferences, remote
 * settings and the UTC clock. SetUp wires them in and adds the ticker; a test then changes
 * remote.texts or nowSeconds and loads a controller or ticks to see the effect. Log lines gather
 * in lines as "tag: text", and a test clears them itself between cases.
 */
#pragma once
// A clean game with a real preference file, a remote-settings source the test fills, the game's
// UTC clock under the test's hand, a one-second ticker, a progress store and the stderr lines.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "game/core/IRemoteValues.h"
#include "game/levels/ControllerItemModeNormal.h"
#include "game/util/TimerSystem.h"
#include "support/GameTest.h"
#include "support/TempDir.h"

namespace endless_test {

// Only text settings can be filled in; number and switch settings give back the caller's default.
class FakeRemote : public IRemoteValues {
  public:
    std::map<std::string, std::string> texts;
    std::string GetStringConfig(const std::string& key, const std::string& defaultValue) override {
        auto it = texts.find(key);
        return it == texts.end() ? defaultValue : it->second;
    }
    int GetIntConfig(const std::string&, int defaultValue) override { return defaultValue; }
    bool GetBoolConfig(const std::string&, bool defaultValue) override { return defaultValue; }
};

// 2024-02-10 00:00 UTC, inside the endless event's default window.
constexpr int64_t kInDefaultWindow = 1707523200;

class EndlessFixture : public testutil::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        ReopenPrefs();
        IRemoteValues::Install(&remote);
        // The hook wants milliseconds. It reads nowSeconds at each call, so assigning a new value
        // moves the game's clock at once.
        engine::Time::SetUtcClock([this] { return nowSeconds * 1000; });
        engine::Log::SetSink([this](engine::LogLevel, std::string_view tag, std::string_view text) {
            lines.push_back(std::string(tag) + ": " + std::string(text));
        });
        ticker = engine::GameObject::Create("Timer System")->AddComponent<TimerSystem>();
    }
    void TearDown() override {
        // The installed pointer refers to a member of this fixture and must not outlive it.
        IRemoteValues::Install(nullptr);
        GameTest::TearDown();
    }
    void ReopenPrefs() {
        engine::Prefs::Close();
        ASSERT_TRUE(engine::Prefs::Open(temp.str() + "/prefs.db"));
    }
    // Both bounds are Unix seconds. Call it before the event controller loads its settings.
    void Window(int64_t start, int64_t end) {
        remote.texts["PRG_CONFIG_EVENT_ENDLESS"] = R"({"IsOn":true,"StartTime":)" + std::to_string(start) +
                                                   R"(,"EndTime":)" + std::to_string(end) + "}";
    }

    testutil::TempDir temp{"endless_test"};
    FakeRemote remote;
    int64_t nowSeconds = kInDefaultWindow;
    TimerSystem* ticker = nullptr;
    std::vector<std::string> lines;
};

}  // namespace endless_test
