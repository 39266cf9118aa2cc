/*
 * Turns modes and item animations into texts, taking mode names and map folders from the mode
 * table and animation names from a switch.
 */
#include "game/core/GameVocabulary.h"

#include "game/core/ModeRules.h"

std::string ModeName(EModeGamePlay mode) {
    // ModeRules::Of answers an out-of-range value with NONE's row, so without this test 42 would
    // come out as "NONE" instead of "42".
    if (!ModeRules::Known(mode)) return std::to_string(static_cast<int32_t>(mode));
    return ModeRules::Of(mode).name;
}

std::string TypeAnimName(TypeAnim anim) {
    switch (anim) {
        case TypeAnim::None:
            return "None";
        case TypeAnim::Vertical:
            return "Vertical";
        case TypeAnim::Horizontal:
            return "Horizontal";
        case TypeAnim::Car:
            return "Car";
        case TypeAnim::Kite:
            return "Kite";
        case TypeAnim::HintColor:
            return "HintColor";
        case TypeAnim::HintColor1:
            return "HintColor1";
        case TypeAnim::HintColor2:
            return "HintColor2";
        case TypeAnim::HintColor3:
            return "HintColor3";
        case TypeAnim::NghiengNguoi:
            return "NghiengNguoi";
    }
    return std::to_string(static_cast<int32_t>(anim));
}

std::string ModeMapFolder(EModeGamePlay mode) {
    const ModeRule& rule = ModeRules::Of(mode);
    if (!rule.hasMaps) return "";
    // MODE_HARD gives "MAIN" and MODE_COLLECT gives its own name.
    return rule.mapsInMainFolder ? ModeName(EModeGamePlay::MAIN) : ModeName(mode);
}
