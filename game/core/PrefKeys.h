#pragma once
// Preference keys: the fixed literals and the three ways keys are built from them.
//
//   PrefKeys::ModeIndex(PREF_DATA_LEVEL_MODE_, MAIN, 3)   -> "PREF_DATA_LEVEL_MODE_MAIN_3"
//   PrefKeys::Index(PREF_INFOR_UNLOCK_BY_ADS_, 4)         -> "PREF_INFOR_UNLOCK_BY_ADS_4"
//   PrefKeys::Format(MAP_CHALLENGE_FMT, 12)               -> "map_challenge_12"
//
// The texts are saved players' data: never change one.

#include <cstdint>
#include <string>
#include <string_view>

#include "game/core/GameVocabulary.h"

struct PrefKeys {
    // prefix + mode member name + "_" + index.
    static std::string ModeIndex(std::string_view prefix, EModeGamePlay mode, int64_t index);
    // prefix + index.
    static std::string Index(std::string_view prefix, int64_t index);
    // `format` with every "{0}" replaced by the index.
    static std::string Format(std::string_view format, int64_t index);

    // Mode-and-index prefixes.
    static constexpr const char* PREF_DATA_LEVEL_MODE_ = "PREF_DATA_LEVEL_MODE_";  // a level's found items
    static constexpr const char* PREF_INFOR_UNLOCK_LEVEL_MODE_ = "PREF_INFOR_UNLOCK_LEVEL_MODE_";
    static constexpr const char* KEY_SAVE_ = "key_save_";                // + mode + "_" + index (bool)
    static constexpr const char* PREF_LEVEL_PLAY_ = "PREF_LEVEL_PLAY_";  // a level's play log

    // Index prefixes.
    static constexpr const char* PREF_INFOR_UNLOCK_BY_ADS_ = "PREF_INFOR_UNLOCK_BY_ADS_";
    static constexpr const char* KEY_UNLOCK_DIY_ = "KEY_UNLOCK_DIY_";
    static constexpr const char* PREF_SAVE_LEVEL_DIY_ = "PREF_SAVE_LEVEL_DIY_";  // + map id

    // Formats.
    static constexpr const char* MAP_CHALLENGE_FMT = "map_challenge_{0}";
    static constexpr const char* CLAIMED_CHALLENGE_QUEST_FMT = "claimed_challenge_quest_{0}";
    static constexpr const char* FIRST_PLAY_MAP_CHALLENGE_FMT = "1st_play_map_challenge_{0}";
    static constexpr const char* CLAIMED_ENDLESS_QUEST_FMT = "claimed_endless_quest_{0}";

    // Fixed keys.
    static constexpr const char* COUNT_PLAY_LEVEL = "Count_Play_Level_";
    static constexpr const char* LEVEL_REACH = "level_reach";
    static constexpr const char* PREF_SHOW_RATE = "Pref_Show_Rate";
    static constexpr const char* PREF_SHOW_POPUP_BONUS_TUT = "Pref_Show_Popup_Bonus_Tut";
    static constexpr const char* FIRST_GIFT_IN_MAP = "First_gift_in_map";
    static constexpr const char* PREF_KEY_TUTORIAL = "PREF_KEY_TUTORIAL";
    static constexpr const char* PREF_SAVE_ITEM_HINT = "PREF_SAVE_ITEM_HINT";
    static constexpr const char* PREF_SAVE_INFO_KEY_ITEM = "PREF_SAVE_INFO_KEY_ITEM";
    static constexpr const char* PREF_SAVE_INFO_GEM_ITEM = "PREF_SAVE_INFO_GEM_ITEM";
    static constexpr const char* FIRST_PLAY_CHALLENGE = "1st_play_challenge";
    static constexpr const char* DAY_MAP_CHALLENGE = "day_map_challenge";
    static constexpr const char* CLAIM_REWARD_ENDLESS = "claimReward_endless";
    static constexpr const char* PREF_SAVE_USER_POINT = "Pref_Save_User_Point";
    static constexpr const char* PREF_SAVE_USER_CHANGE_NAME = "Pref_Save_User_Change_Name";
    static constexpr const char* QUANTITY_CHANGE_NAME = "quantity_change_name";
    static constexpr const char* PREF_SAVE_ITEM_DIY = "PREF_SAVE_ITEM_DIY";
    static constexpr const char* PREF_LOGIN_DAY = "PREF_LOGIN_DAY";
    static constexpr const char* PREF_INFO_DAILY_LOGIN = "PREF_INFO_DAILY_LOGIN";
    static constexpr const char* PREF_INFO_DAILY_REWARD = "PREF_INFO_DAILY_REWARD";
    static constexpr const char* PREF_FREE_ADS_KEY = "PREF_FREE_ADS_KEY";
    // The chest popup's free-key offers, apart from the shop's (FreeKeyAllowance).
    static constexpr const char* PREF_CHEST_ADS_KEY = "PREF_CHEST_ADS_KEY";
    static constexpr const char* PREF_CHEST_ADS_KEY_DAY = "PREF_CHEST_ADS_KEY_DAY";
    // Each daily feature's last counted UTC day has a "behind" mark beside it: the earliest UTC
    // day the clock has read while behind that day (game/core/DayClock.h). Absent when it is not.
    static constexpr const char* PREF_INFO_DAILY_LOGIN_BEHIND = "PREF_INFO_DAILY_LOGIN_BEHIND";
    static constexpr const char* PREF_INFO_ITEM_FIND_BEHIND = "PREF_INFO_ITEM_FIND_BEHIND";
    static constexpr const char* PREF_FREE_ADS_KEY_BEHIND = "PREF_FREE_ADS_KEY_BEHIND";
    static constexpr const char* PREF_CHEST_ADS_KEY_BEHIND = "PREF_CHEST_ADS_KEY_BEHIND";
    static constexpr const char* CHALLENGE_BEHIND_UTC_DAY = "challenge_behind_utc_day";
    static constexpr const char* PREF_INFO_ITEM_FIND = "PREF_INFO_ITEM_FIND";
    static constexpr const char* PREF_INFO_ITEM_FIND_CURRENT_DAY = "PREF_INFO_ITEM_FIND_CURRENT_DAY";
    static constexpr const char* PREF_INFO_ITEM_FIND_COUNT = "PREF_INFO_ITEM_FIND_COUNT";
    static constexpr const char* SHOW_TUT_REWARD_POPUP = "ShowTut_Reward_Popup";
    static constexpr const char* FIRST_OPEN_CHEST = "first_open_chest";
    static constexpr const char* FIRST_INFO = "1st_Info";
    static constexpr const char* FIRST_INTER_RATE = "1st_inter_rate";
    // The UTC day (days since 1970-01-01) the PREF_FREE_ADS_KEY count belongs to; a later day
    // gives the full count again.
    static constexpr const char* PREF_FREE_ADS_KEY_DAY = "PREF_FREE_ADS_KEY_DAY";
    // The last UTC day a start of the game counted toward the challenge calendar.
    static constexpr const char* CHALLENGE_LAST_UTC_DAY = "challenge_last_utc_day";
    // Written by earlier versions (1 from a new login day until the challenge took it); no longer
    // read or written: the challenge counts its own days. Old saves may still hold it.
    static constexpr const char* PREF_CHALLENGE_NEW_DAY = "PREF_CHALLENGE_NEW_DAY";
    // The ids of stickers won in play that the DIY new-sticker popup has not shown yet (a JSON
    // array, in the order won).
    static constexpr const char* PREF_DIY_NEW_STICKER = "PREF_DIY_NEW_STICKER";

    // Written straight to the store, without the facade's save after each write.
    static constexpr const char* FIRST_VERSION = "first_version";
    // The sound settings: volumes as floats, mutes as 0/1 integers.
    static constexpr const char* BG_MUSIC_VOL = "BGMusic_Vol";
    static constexpr const char* FX_SOUND_VOL = "FXSound_Vol";
    static constexpr const char* VIRBRATION_VOL = "Virbration_Vol";
    static constexpr const char* KEY_SAVE_SETTING_SOUND = "Key_Save_Setting_Sound";
    static constexpr const char* KEY_SAVE_SETTING_MUSIC = "Key_Save_Setting_Music";
    static constexpr const char* KEY_SAVE_SETTING_VIBRATION = "Key_Save_Setting_Vibration";
    // Attribution events sent once per installation: prefix + event name (int 1).
    static constexpr const char* AF_ = "af_";
    // Interstitial revenue not yet reported (float) and the time of the last report (text):
    // prefix + the ad format's name ("interstitial").
    static constexpr const char* REVENUE_AD_ = "revenueAd";
    static constexpr const char* TIME_LOGIN_CHECK_REV_ = "time_login_check_rev";
};
