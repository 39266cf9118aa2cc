/*
 * Checks how ParseScript turns script text into a list of commands or into an error that names the
 * line; no command is run here. The kinds share one command type, so the tests look at the fields
 * a kind fills: text, number, and the targets a and b. Conditions for "wait" come from a registry
 * that outlives a single parse, so the test that registers one also removes it.
 */
#include <gtest/gtest.h>

#include "engine/automation/Script.h"

using namespace engine;
using K = ScriptCommand::Kind;

TEST(ScriptParse, AcceptsEveryCommandForm) {
    const char* text =
        "# a comment\n"
        "\n"
        "wait 0.5\n"
        "frames 3\n"
        "press 10,20\n"
        "move @\"Item 3\"\n"
        "release\n"
        "drag @\"Slot 0\" @\"Item 0\" 0.8\n"
        "tap @\"UI Popup Win/Button Next\"\n"
        "wheel 270,480 -2\n"
        "pinch @Map 1.5\n"
        "pause\n"
        "resume\n"
        "screenshot out/shot.png\n"
        "expect scene GamePlay\n"
        "expect visible @\"Slot 1\"\n"
        "expect hidden @\"Miss Cross\"\n"
        "expect text @Caption \"Sticker: 1/10\"\n"
        "locate @Item\n"
        "key Escape\n"
        "type \"Mia <3 Stickers\"\n"
        "section \"Play alone\"\n"
        "quit\n";
    auto r = ParseScript(text);
    ASSERT_TRUE(r.ok()) << r.error;
    std::vector<K> kinds;
    for (auto& c : r.commands) kinds.push_back(c.kind);
    EXPECT_EQ(kinds,
              (std::vector<K>{K::Wait,       K::Frames,     K::Press,       K::Move,          K::Release,
                              K::Drag,       K::Tap,        K::Wheel,       K::Pinch,         K::Pause,
                              K::Resume,     K::Screenshot, K::ExpectScene, K::ExpectVisible, K::ExpectHidden,
                              K::ExpectText, K::Locate,     K::Key,         K::Type,          K::Section,
                              K::Quit}));
    EXPECT_EQ(r.commands[17].text, "Escape");
    EXPECT_EQ(r.commands[18].text, "Mia <3 Stickers");
    EXPECT_EQ(r.commands[19].text, "Play alone");
    const auto& drag = r.commands[5];
    EXPECT_EQ(drag.a.name, "Slot 0");
    EXPECT_EQ(drag.b.name, "Item 0");
    EXPECT_DOUBLE_EQ(drag.number, 0.8);
    // The slash stays part of the name; the parser does not split the path.
    EXPECT_EQ(r.commands[6].a.name, "UI Popup Win/Button Next");
    // A target is either a screen point or an @name, and isPoint tells which.
    EXPECT_TRUE(r.commands[2].a.isPoint);
    EXPECT_EQ(r.commands[2].a.point, (Vec2{10, 20}));
    EXPECT_EQ(r.commands[15].text, "Sticker: 1/10");
    EXPECT_EQ(r.commands[5].line, 8);
    EXPECT_EQ(r.commands[3].a.name, "Item 3");
}

// A scene name that kept a carriage return would never match, and its failure would print the
// raw byte.
TEST(ScriptParse, LineEndsOfOtherSystemsAreNotPartOfTheLastWord) {
    // The last ending has two carriage returns, so stripping just one would leave the other on the
    // word.
    for (const char* end : {"\n", "\r\n", "\r\r\n"}) {
        SCOPED_TRACE(testing::PrintToString(end));
        auto r = ParseScript(std::string("expect scene GamePlay") + end + "quit" + end);
        ASSERT_TRUE(r.ok()) << r.error;
        ASSERT_EQ(r.commands.size(), 2u);
        EXPECT_EQ(r.commands[0].text, "GamePlay");
        EXPECT_EQ(r.commands[0].source, "expect scene GamePlay");
        EXPECT_EQ(r.commands[1].kind, K::Quit);
    }
}

TEST(ScriptParse, WaitForARegisteredCondition) {
    // Names are looked up while parsing, so the condition must be registered before ParseScript
    // sees it.
    RegisterScriptCondition("all-quiet", [](std::string&) { return true; });
    auto r = ParseScript("wait all-quiet\nwait all-quiet 2.5\nwait 1\n");
    ASSERT_TRUE(r.ok()) << r.error;
    ASSERT_EQ(r.commands.size(), 3u);
    EXPECT_EQ(r.commands[0].kind, ScriptCommand::Kind::WaitFor);
    EXPECT_EQ(r.commands[0].text, "all-quiet");
    // Without a number the wait takes the default limit, while a number directly after "wait"
    // makes a plain Wait.
    EXPECT_EQ(r.commands[0].number, kWaitForDefaultSeconds);
    EXPECT_EQ(r.commands[1].number, 2.5);
    EXPECT_EQ(r.commands[2].kind, ScriptCommand::Kind::Wait);
    // In turn: a limit that is no number, a negative one, a word too many, and a name nobody
    // registered.
    for (const char* bad :
         {"wait all-quiet soon", "wait all-quiet -1", "wait all-quiet 1 2", "wait all-loud"})
        EXPECT_FALSE(ParseScript(bad).ok()) << bad;
    // Registering an empty function under a name removes it, which also keeps the condition from
    // reaching other tests.
    RegisterScriptCondition("all-quiet", {});
    EXPECT_FALSE(ParseScript("wait all-quiet").ok()) << "removed";
}

TEST(ScriptParse, RejectsBadLinesNamingTheLine) {
    // Besides missing and surplus words, these cover values of the wrong sort: a fractional frame
    // count, a zero pinch, a point where "expect visible" needs a name, and text that is unquoted
    // or empty.
    struct Case {
        const char* line;
    } cases[] = {
        {"jump"},
        {"wait"},
        {"wait soon"},
        {"wait -1"},
        {"frames 1.5"},
        {"press"},
        {"press 10"},
        {"press @"},
        {"release now"},
        {"drag @A"},
        {"drag @A @B fast"},
        {"pinch @A 0"},
        {"wheel @A"},
        {"screenshot x"},
        {"expect"},
        {"expect scene"},
        {"expect text @A"},
        {"expect text @A unquoted"},
        {"expect visible 10,10"},
        {"tap @\"unterminated"},
        {"key"},
        {"key A B"},
        {"type"},
        {"type unquoted"},
        {"type \"\""},
        {"type \"a\" \"b\""},
        {"section"},
        {"section A B"},
        {"section \"\""},
    };
    for (const auto& c : cases) {
        auto r = ParseScript(std::string("frames 1\n") + c.line + "\n");
        EXPECT_FALSE(r.ok()) << c.line;
        EXPECT_NE(r.error.find("line 2"), std::string::npos) << c.line << " -> " << r.error;
    }
}
