/*
 * Turns game modes and animation types into text, and maps each mode to the folder name its maps
 * go by. The functions keep no state, so they can be called in any order. ModeMapFolder reuses
 * ModeName for modes whose folder carries their own name, so changing one of those strings also
 * changes the folder.
 */
#include "game/core/GameVocabulary.h"

std::string ModeName(EModeGamePlay mode) {
    switch (mode) {
        case EModeGamePlay::NONE:
            return "NONE";
        case EModeGamePlay::MAIN:
            return "MAIN";
        case EModeGamePlay::MODE_COLLECT:
            return "MODE_COLLECT";
        case EModeGamePlay::MODE_HARD:
            return "MODE_HARD";
        case EModeGamePlay::MODE_CLONE_LEVEL:
            return "MODE_CLONE_LEVEL";
        case EModeGamePlay::MODE_RANDOM_MAP:
            return "MODE_RANDOM_MAP";
        case EModeGamePlay::MODE_TEST:
            return "MODE_TEST";
        case EModeGamePlay::MODE_FIND:
            return "MODE_FIND";
        case EModeGamePlay::MODE_CHALLENGE:
            return "MODE_CHALLENGE";
        case EModeGamePlay::MODE_ENDLESS:
            return "MODE_ENDLESS";
        case EModeGamePlay::MODE_DIY:
            return "MODE_DIY";
    }
    // Reached only by a value without a case, which comes back as its decimal number: an unlisted
    // 99 gives "99", never an empty string.
    return std::to_string(static_cast<int32_t>(mode));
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
    // As with modes, an unlisted value yields its number, so the result is never empty.
    return std::to_string(static_cast<int32_t>(anim));
}

// Several modes can share one folder: MODE_HARD and MODE_RANDOM_MAP both give "MAIN".
std::string ModeMapFolder(EModeGamePlay mode) {
    switch (mode) {
        case EModeGamePlay::MAIN:
        case EModeGamePlay::MODE_HARD:
        case EModeGamePlay::MODE_RANDOM_MAP:
            return "MAIN";
        case EModeGamePlay::MODE_COLLECT:
        case EModeGamePlay::MODE_CLONE_LEVEL:
        case EModeGamePlay::MODE_TEST:
        case EModeGamePlay::MODE_CHALLENGE:
        case EModeGamePlay::MODE_ENDLESS:
        case EModeGamePlay::MODE_DIY:
            return ModeName(mode);
        case EModeGamePlay::NONE:
        case EModeGamePlay::MODE_FIND:
            // NONE and MODE_FIND have no folder and, like unlisted values, end at the empty
            // string, which callers must be ready for.
            break;
    }
    return "";
}
