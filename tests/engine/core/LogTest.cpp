/*
 * Sends messages through Log and checks what arrives at the sink. The fixture installs a sink that
 * stores level, tag and text, so tests can look at entries instead of output; Line then joins tag
 * and text into the printed form. The last test goes without the fixture to watch the default sink
 * write to stderr.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"

#include <string>
#include <vector>

namespace {

struct Entry {
    engine::LogLevel level;
    std::string tag;
    std::string text;
};

class LogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view tag, std::string_view text) {
            // The views are copied into strings, since the text they point to need not outlive the
            // call.
            entries.push_back({level, std::string(tag), std::string(text)});
        });
    }
    // The sink holds a pointer to this fixture, so it has to be removed before the fixture is
    // destroyed.
    void TearDown() override { engine::Log::Reset(); }
    std::vector<Entry> entries;
};

TEST_F(LogTest, FormatsWithTagAndLevel) {
    engine::Log::Warning("map", "{}: {}", "Map_3.json", "no items");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].level, engine::LogLevel::Warning);
    EXPECT_EQ(engine::Log::Line(entries[0].tag, entries[0].text), "map: Map_3.json: no items");
    // An empty tag drops the separator too, leaving the bare text.
    EXPECT_EQ(engine::Log::Line("", "plain"), "plain");
}

TEST_F(LogTest, DropsLinesBelowTheMinimumLevel) {
    engine::Log::Debug("core", "hidden by default");
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    engine::Log::Warning("core", "hidden");
    engine::Log::Error("core", "shown");
    engine::Log::SetMinLevel(engine::LogLevel::Debug);
    engine::Log::Debug("core", "now shown");
    // Four messages were sent: the first Debug falls below the default level and the Warning below
    // Error, which leaves two.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].text, "shown");
    EXPECT_EQ(entries[1].text, "now shown");
}

// The engine's own messages come through the sink with their subsystem as the tag, and the
// stderr form of the line is the wording people and scripts already know.
TEST_F(LogTest, EngineMessagesReachTheSinkWithTheirTag) {
    EXPECT_EQ(engine::SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].level, engine::LogLevel::Error);
    EXPECT_EQ(entries[0].tag, "error");
    EXPECT_EQ(engine::Log::Line(entries[0].tag, entries[0].text),
              "error: no scene named \"Nowhere\" is registered");
}

TEST(LogDefaultSink, WritesTheLineToStderr) {
    // Reset brings back the default sink, which adds the newline itself.
    engine::Log::Reset();
    testing::internal::CaptureStderr();
    engine::Log::Error("prefs", "could not {}", "store");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "prefs: could not store\n");
}

}  // namespace
