/*
 * Feeds control characters, valid UTF-8 and broken byte sequences to Printable, expecting escapes
 * in upper-case hex for the bytes a terminal could act on or not decode, and other text unchanged.
 */
#include "engine/core/Printable.h"

#include <gtest/gtest.h>

namespace {

TEST(Printable, EscapesWhatATerminalWouldActOnAndKeepsText) {
    // Inputs are std::string so that the row with a NUL keeps all 7 bytes. Some literals are split
    // because a hex escape would otherwise swallow the digit 2 that follows.
    struct Case {
        std::string in, out;
    } cases[] = {
        {"plain text, \"quoted\" \\ ok", "plain text, \"quoted\" \\ ok"},
        {"\x1b[31mred\x1b[0m", "\\x1B[31mred\\x1B[0m"},
        {"line\nbreak\r\tand bell\a", "line\\x0Abreak\\x0D\\x09and bell\\x07"},
        {std::string("nul\0end", 7), "nul\\x00end"},
        {"del\x7f", "del\\x7F"},
        {"\xC2\x9B"
         "2J",
         "\\xC2\\x9B2J"},  // C1 control (CSI) in UTF-8
        {"\x9b"
         "2J",
         "\\x9B2J"},  // the same as a lone byte
        {"Ñandú \xE2\x82\xAC \xF0\x9F\x8D\x8C \xC2\xA0", "Ñandú \xE2\x82\xAC \xF0\x9F\x8D\x8C \xC2\xA0"},
        {"\xC3", "\\xC3"},                             // cut short
        {"\xC0\xAF", "\\xC0\\xAF"},                    // overlong "/"
        {"\xED\xA0\x80", "\\xED\\xA0\\x80"},           // a surrogate
        {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},  // past U+10FFFF
        {"\xff\xfe", "\\xFF\\xFE"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::Printable(c.in), c.out) << c.out;
    }
}

}  // namespace
