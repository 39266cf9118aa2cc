/*
 * Validates UTF-8 sequences and builds the string operations on their lengths. Functions that
 * carry on past a malformed byte step over just that byte, so their loops always advance, and
 * counting and taking a prefix agree on what one character is. Utf8PreviousBoundary looks only at
 * continuation bits, which is why it needs well-formed text.
 */
#include "engine/core/Utf8.h"

#include <cstdint>

namespace engine {

namespace {
uint8_t At(std::string_view s, size_t k) {
    // char may be signed; the cast makes bytes from 0x80 up compare as 128 to 255.
    return static_cast<uint8_t>(s[k]);
}
}  // namespace

size_t Utf8SequenceLength(std::string_view s, size_t i) {
    if (i >= s.size()) return 0;
    const uint8_t b = At(s, i);
    if (b < 0x80) return 1;
    size_t n;
    uint8_t lo = 0x80, hi = 0xBF;  // the allowed range of the second byte
    // C0 and C1 are left out because they could only encode values that fit in one byte.
    if (b >= 0xC2 && b <= 0xDF) {
        n = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 3;
        // The second byte settles the remaining limits. Below A0 after E0, or below 90 after F0,
        // the form is longer than needed; above 9F after ED lies a surrogate; above 8F after F4
        // the value passes U+10FFFF.
        if (b == 0xE0) lo = 0xA0;
        if (b == 0xED) hi = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4;
        if (b == 0xF0) lo = 0x90;
        if (b == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    // The length test comes first, so a sequence cut off at the end is rejected without reading
    // past it.
    if (i + n > s.size() || At(s, i + 1) < lo || At(s, i + 1) > hi) return 0;
    for (size_t k = 2; k < n; ++k) {
        if ((At(s, i + k) & 0xC0) != 0x80) return 0;
    }
    return n;
}

bool Utf8IsControl(std::string_view s, size_t i, size_t n) {
    // Expects a non-zero n from Utf8SequenceLength at the same i, since s is read without a bounds
    // check.
    const uint8_t b = At(s, i);
    if (n == 1) return b < 0x20 || b == 0x7F;
    // U+0080..U+009F are the C1 controls (0xC2 0x80..0x9F).
    return n == 2 && b == 0xC2 && At(s, i + 1) < 0xA0;
}

std::string Utf8DropControls(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const size_t n = Utf8SequenceLength(s, i);
        if (n == 0) {
            ++i;
            continue;
        }
        if (!Utf8IsControl(s, i, n)) out.append(s.substr(i, n));
        i += n;
    }
    return out;
}

bool Utf8IsClean(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        const size_t n = Utf8SequenceLength(s, i);
        if (n == 0 || Utf8IsControl(s, i, n)) return false;
        i += n;
    }
    return true;
}

size_t Utf8Length(std::string_view s) {
    size_t count = 0;
    for (size_t i = 0; i < s.size(); ++count) {
        const size_t n = Utf8SequenceLength(s, i);
        i += n == 0 ? 1 : n;
    }
    return count;
}

// The result is a view into s and lives no longer than its storage. Two characters of "héllo" make
// 3 bytes.
std::string_view Utf8Prefix(std::string_view s, size_t count) {
    size_t i = 0;
    for (size_t taken = 0; taken < count && i < s.size(); ++taken) {
        const size_t n = Utf8SequenceLength(s, i);
        i += n == 0 ? 1 : n;
    }
    return s.substr(0, i);
}

size_t Utf8PreviousBoundary(std::string_view s, size_t i) {
    if (i > s.size()) i = s.size();
    if (i == 0) return 0;
    // Steps back one byte, then over continuation bytes: from offset 3, just after E2 82 AC, it
    // reaches 0.
    --i;
    while (i > 0 && (At(s, i) & 0xC0) == 0x80) --i;
    return i;
}

size_t Utf8NextBoundary(std::string_view s, size_t i) {
    if (i >= s.size()) return s.size();
    const size_t n = Utf8SequenceLength(s, i);
    return i + (n == 0 ? 1 : n);
}

}  // namespace engine
