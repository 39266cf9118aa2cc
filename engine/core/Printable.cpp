/*
 * Walks the text one UTF-8 sequence at a time, copying printable characters and escaping other
 * bytes one by one. ASCII is decided directly, and the rest is measured by Utf8SequenceLength.
 */
#include "engine/core/Printable.h"

#include <cstdint>

#include "engine/core/Utf8.h"

namespace engine {

std::string Printable(std::string_view text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    auto escape = [&](uint8_t b) {
        out += "\\x";
        out += kHex[b >> 4];
        out += kHex[b & 0xF];
    };
    for (size_t i = 0; i < text.size();) {
        const auto b = static_cast<uint8_t>(text[i]);
        if (b < 0x80) {
            if (b < 0x20 || b == 0x7F) {
                escape(b);
            } else {
                out += static_cast<char>(b);
            }
            ++i;
            continue;
        }
        size_t n = Utf8SequenceLength(text, i);
        // The C1 controls are as good as an escape to a terminal.
        if (n == 0 || Utf8IsControl(text, i, n)) {
            // One byte is escaped, then scanning resumes at the next. The C1 control C2 85 comes
            // out as \xC2\x85, because the leftover 85 starts no valid sequence.
            escape(b);
            ++i;
            continue;
        }
        out.append(text.substr(i, n));
        i += n;
    }
    return out;
}

}  // namespace engine
