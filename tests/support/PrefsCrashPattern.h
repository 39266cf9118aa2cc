#pragma once
// What the prefs crash child writes, shared with the test that checks it after a kill: key i is
// "k<i>", its kind cycles int, float, string, and every third group of four keys is written in
// one batch.

#include <string>

namespace prefs_crash {

constexpr int kGroup = 4;

inline std::string Key(int i) {
    return "k" + std::to_string(i);
}
inline int Kind(int i) {
    return i % 3;
}  // 0 int, 1 float, 2 string
inline int IntValue(int i) {
    return i * 7 + 3;
}
inline float FloatValue(int i) {
    return static_cast<float>(i) + 0.25f;
}
inline std::string StringValue(int i) {
    return "value " + std::to_string(i) + std::string(i % 50, 'x');
}
// Whether the group starting at i (a multiple of kGroup) is written in one batch.
inline bool Batched(int groupStart) {
    return (groupStart / kGroup) % 3 == 2;
}

}  // namespace prefs_crash
