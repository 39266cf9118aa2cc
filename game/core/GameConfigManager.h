#pragma once
// The game's tuning: fixed numbers (prices, reward sizes, limits, the version) and the remote
// settings. Remote values are never cached here: each read asks the installed remote source
// (IRemoteValues) again, with the key's built-in default, so a fresh fetch takes effect at once.
//
// Each remote key has an accessor of the same name returning the served value (text for the JSON
// settings). The Get... accessors also parse a JSON setting into its record; a value that is not
// valid JSON or not an object falls back to the key's default, with one line on stderr per bad
// value, and each number is held to its range (`Range`).

#include <cstdint>
#include <optional>
#include <string>

#include "game/core/RemoteConfigRecords.h"

class GameConfigManager {
  public:
    // The current configuration, made on first use.
    static GameConfigManager& Instance();
    // Makes a fresh configuration the current one (the first step of start-up).
    static void Init();

    int LEVEL_CONFIG_UNLOCK_MODE_HARD = 1;

    static constexpr int VersionDev = 8;
    static constexpr int Version = 24;
    static constexpr int QUANTITY_KEY_OPEN_CHEST = 10;
    static constexpr int QUANTITY_KEY_SHOW_ADS_VIDEO = 3;
    static constexpr int QUANTITY_KEY_SHOW_ADS_INTER = 1;
    static constexpr int QUANTITY_GEM_SHOW_ADS_INTER = 1;
    static constexpr int MULTI_KEY_SHOW_ADS_BREAK = 2;
    static constexpr int MULTI_REWARD_LOGIN_SHOW_ADS = 2;
    static constexpr float TIME_CHECK_HAND_SHOW = 20.0f;
    static constexpr int LIMITED_DAY_LOG_TRACKING_USER = 7;
    static constexpr int LIMITED_KEY_COUNT_ADS = 3;
    static constexpr int QUANTITY_KEY_CHANGE_NAME = 3;
    // The endless popup's `maxItem`: its bar is full when this many stickers are found, so it is
    // the endless map's sticker count (an asset check holds the two together).
    static constexpr int MAX_ITEM_ENDLESS = 62;

    // "Ver.8.24".
    static std::string VersionText();

    // The remote keys.
    struct Key {
        static constexpr const char* PRG_CONFIG_ADS_TIME = "PRG_CONFIG_ADS_TIME";
        static constexpr const char* PRG_CONFIG_RATE_POPUP = "PRG_CONFIG_RATE_POPUP";
        static constexpr const char* PRG_CONFIG_EVENT = "PRG_CONFIG_EVENT";
        static constexpr const char* PRG_CONFIG_EVENT_ENDLESS = "PRG_CONFIG_EVENT_ENDLESS";
        static constexpr const char* PRG_CONFIG_ADS_RATE = "PRG_CONFIG_ADS_RATE";
        static constexpr const char* PRG_CONFIG_GIFT = "PRG_CONFIG_GIFT";
        static constexpr const char* PRG_CONFIG_FLY_BUBBLE = "PRG_CONFIG_FLY_BUBBLE";
        static constexpr const char* PRG_CONFIG_ADS_LEVEL = "PRG_CONFIG_ADS_LEVEL";
        static constexpr const char* PRG_CONFIG_LOG_INFOMAP = "PRG_CONFIG_LOG_INFOMAP";
        static constexpr const char* PRG_CONFIG_SHOW_AOA_RU = "PRG_CONFIG_SHOW_AOA_RU";
    };
    // Their built-in defaults. The event windows are 2023-12-05 to 2023-12-31 (seasonal) and
    // 2024-01-31 to 2024-03-01 (endless), midnight UTC.
    struct Default {
        static constexpr const char* PRG_CONFIG_ADS_TIME =
            R"({"QuantityTimeInter":60,"QuantityTimeMaxWait":200})";
        static constexpr const char* PRG_CONFIG_RATE_POPUP = R"({"IsOn":true,"IndexMap":2})";
        static constexpr const char* PRG_CONFIG_EVENT =
            R"({"IsOn":true,"StartTime":1701734400,"EndTime":1703980800})";
        static constexpr const char* PRG_CONFIG_EVENT_ENDLESS =
            R"({"IsOn":true,"StartTime":1706659200,"EndTime":1709251200})";
        static constexpr const char* PRG_CONFIG_ADS_RATE =
            R"({"rateKey":50,"rateHintGlass":25,"rateHintDirection":25})";
        static constexpr const char* PRG_CONFIG_GIFT =
            R"({"IsOn":false,"countItemToGift":102,"levelConfigStartGift":1,"levelConfigEndGift":3})";
        static constexpr const char* PRG_CONFIG_FLY_BUBBLE = R"({"IsOn":false,"TimeConfig":102})";
        static constexpr int PRG_CONFIG_ADS_LEVEL = 0;
        static constexpr bool PRG_CONFIG_LOG_INFOMAP = true;
        static constexpr bool PRG_CONFIG_SHOW_AOA_RU = false;
    };

    // The documented ranges of the remote numbers (README, "Remote settings"). A served member
    // outside its range takes that member's default, with one line on stderr per bad value.
    struct Range {
        static constexpr int kAdsInterMin = 30;      // PRG_CONFIG_ADS_TIME, both members, seconds
        static constexpr int kAdsInterMax = 3600;    // QuantityTimeInter
        static constexpr int kAdsMaxWaitMax = 7200;  // QuantityTimeMaxWait
        static constexpr int kWeightMax = 1000;      // PRG_CONFIG_ADS_RATE weights, from 0
        static constexpr int kGiftCountMax = 10000;  // PRG_CONFIG_GIFT countItemToGift, from 0 (never)
        static constexpr int kLevelMin = 0;          // level indices: PRG_CONFIG_ADS_LEVEL, the rate
        static constexpr int kLevelMax = 100000;     // popup's IndexMap, the gift's level range
        static constexpr int kFlyMin = 10;           // PRG_CONFIG_FLY_BUBBLE TimeConfig, seconds
        static constexpr int kFlyMax = 3600;
        // Event windows (PRG_CONFIG_EVENT, PRG_CONFIG_EVENT_ENDLESS): Unix seconds from 1970 to
        // the end of 9999, the end not before the start, at most a year long (EventGameController).
        static constexpr int64_t kTimeMax = 253402300799;
    };

    // Served values, or the defaults.
    static std::string PRG_CONFIG_ADS_TIME();
    static std::string PRG_CONFIG_RATE_POPUP();
    static std::string PRG_CONFIG_EVENT();
    static std::string PRG_CONFIG_EVENT_ENDLESS();
    static std::string PRG_CONFIG_ADS_RATE();
    static std::string PRG_CONFIG_GIFT();
    static std::string PRG_CONFIG_FLY_BUBBLE();
    static int PRG_CONFIG_ADS_LEVEL();
    static bool PRG_CONFIG_LOG_INFOMAP();
    static bool PRG_CONFIG_SHOW_AOA_RU();

    // The JSON settings as records.
    static AdsConfigTime GetAdsConfigTime();
    static ConfigRate GetConfigRate();
    static ConfigEvent GetConfigEvent();
    static ConfigEvent GetConfigEventEndless();
    static AdsConfigRate GetAdsConfigRate();
    // The ad-break weights as set, or none when the setting does not read as a record (said
    // once, as for GetAdsConfigRate): the ad break then offers each kind alike.
    static std::optional<AdsConfigRate> ReadAdsConfigRate();
    static ConfigRemoteGift GetConfigRemoteGift();
    static ConfigShowObjectFlyInGame GetConfigShowObjectFlyInGame();

    // The version the player first started the game with, e.g. "1.8.24"; stamped under
    // "first_version" on first call and kept across updates.
    static std::string UserFirstVersion();

  private:
    template <class T>
    static T ParseSetting(const char* key, const std::string& text, const char* defaultText);
};
