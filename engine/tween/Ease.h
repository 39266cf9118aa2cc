#pragma once
// Easing functions: map a tween's progress t in [0, 1] to the eased progress. Every ease gives
// exactly 0 at t = 0 and exactly 1 at t = 1; Back and Elastic overshoot in between.

#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};
inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

float EaseValue(Ease ease, float t);

// "OutBack" -> Ease::OutBack; false (and `out` untouched) for an unknown name.
bool ParseEase(std::string_view name, Ease& out);
std::string_view EaseName(Ease ease);

}  // namespace engine
