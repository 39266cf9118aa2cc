#pragma once
// The words every part of the game shares: modes, game states, hint items, tutorial steps, event
// states, item animations, ad placement names and event-bus names.
//
// The numeric values are saved inside JSON records and sent to analytics, and a mode's member
// name is part of preference keys and resource paths: never renumber or rename a member.

#include <cstdint>
#include <string>

enum class EModeGamePlay : int32_t {
    NONE = 0,  // no mode; as the mode of a save it stands for every mode
    MAIN = 1,
    MODE_COLLECT = 2,
    MODE_HARD = 3,
    MODE_CLONE_LEVEL = 4,
    MODE_RANDOM_MAP = 5,
    MODE_TEST = 6,
    MODE_FIND = 7,  // reserved
    MODE_CHALLENGE = 8,
    MODE_ENDLESS = 9,
    MODE_DIY = 10,
};

enum class EStateGame : int32_t {
    InLobby = 0,
    InGame = 1,
    PauseGame = 2,  // reserved
};

enum class EItemHint : int32_t {
    Glass = 0,      // magnifying glass
    Direction = 1,  // compass
};

enum class EStateTutorial : int32_t {
    SELECT_ITEM_FIRST = 0,
    USE_HINT = 1,
};

enum class EStateEvent : int32_t {
    CLOSE = 0,
    WAITING = 1,
    OPEN = 2,
};

// The idle motion of a found item; the names are also its animation trigger names.
enum class TypeAnim : int32_t {
    None = 0,
    Vertical = 1,
    Horizontal = 2,
    Car = 3,
    Kite = 4,
    HintColor = 5,
    HintColor1 = 6,
    HintColor2 = 7,
    HintColor3 = 8,
    NghiengNguoi = 9,
};

// The member name ("MAIN", "MODE_HARD", ...) as used in keys, paths and analytics; a value
// that names no member gives its decimal text.
std::string ModeName(EModeGamePlay mode);
// The member name ("Vertical", "Car", ...); a value that names no member gives its decimal text.
std::string TypeAnimName(TypeAnim anim);
// The folder under "MAP/" holding the mode's pictures: hard and random-map levels use the main
// maps. Empty for modes without maps (NONE, MODE_FIND).
std::string ModeMapFolder(EModeGamePlay mode);

// Largest members, for HelperTool::GetMaxEnum.
constexpr int EnumMaxValue(EModeGamePlay) {
    return static_cast<int>(EModeGamePlay::MODE_DIY);
}
constexpr int EnumMaxValue(EStateGame) {
    return static_cast<int>(EStateGame::PauseGame);
}
constexpr int EnumMaxValue(EItemHint) {
    return static_cast<int>(EItemHint::Direction);
}
constexpr int EnumMaxValue(EStateTutorial) {
    return static_cast<int>(EStateTutorial::USE_HINT);
}
constexpr int EnumMaxValue(EStateEvent) {
    return static_cast<int>(EStateEvent::OPEN);
}
constexpr int EnumMaxValue(TypeAnim) {
    return static_cast<int>(TypeAnim::NghiengNguoi);
}

// Ad placement names (rewarded and interstitial requests, and picture downloads).
struct ConstantString {
    static constexpr const char* rw_hint_glass = "rw_hint_glass";
    static constexpr const char* inter_break_ads = "inter_break_ads";
    static constexpr const char* rw_break_ads = "rw_break_ads";
    static constexpr const char* rw_ads_unlock_map = "rw_ads_unlock_map";
    static constexpr const char* rw_ads_add_key = "rw_ads_add_key";
    static constexpr const char* rw_ads_x2_chest = "rw_ads_x2_chest";
    static constexpr const char* rw_ads_x2_daily_login = "rw_ads_x2_daily_login";
    static constexpr const char* rw_ads_x2_find_item = "rw_ads_x2_find_item";
    static constexpr const char* rw_claim_gift = "rw_claim_gift";
    static constexpr const char* rw_image_download = "rw_image_download";
    static constexpr const char* inter_play_again = "inter_play_again";
    static constexpr const char* inter_win_game = "inter_win_game";
    static constexpr const char* rw_revive_challenge = "rw_revive_challenge";
    static constexpr const char* rw_replay_challenge = "rw_replay_challenge";
    static constexpr const char* inter_view_challenge = "inter_view_challenge";
    // Picture downloads.
    static constexpr const char* image_win = "image_win";
    static constexpr const char* ui_ingame = "ui_ingame";
    static constexpr const char* ui_home = "ui_home";
};

// Names of the service start-up events on the event bus.
struct EventName {
    static constexpr const char* EV_INIT_ANALYTICS_SUCCESS = "EV_INIT_ANALYTICS_SUCCESS";
    static constexpr const char* EV_INIT_REMOTE_CONFIG_SUCCESS = "EV_INIT_REMOTE_CONFIG_SUCCESS";
};

struct EventConstant {
    // A slot of the items bar was pressed.
    static constexpr const char* SELECT_ITEM_IN_BAR = "SELECT_ITEM_IN_BAR";
};
