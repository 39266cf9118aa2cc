#pragma once
// The records held as JSON in the remote settings. A member missing from the served JSON keeps
// the value given here, which is the key's documented default (ConfigEvent serves two keys, so
// it starts switched off with zero times).

#include <cstdint>

#include "game/util/HelperTool.h"
#include "game/util/Json.h"

// Pacing of the in-play ad break (seconds).
struct AdsConfigTime {
    int QuantityTimeInter = 60;
    int QuantityTimeMaxWait = 200;
};
PW_RECORD(AdsConfigTime, QuantityTimeInter, QuantityTimeMaxWait)

// When the rate popup may be offered: from level index IndexMap on, if on.
struct ConfigRate {
    bool IsOn = true;
    int IndexMap = 2;
};
PW_RECORD(ConfigRate, IsOn, IndexMap)

// A timed event's window, in Unix seconds (UTC).
struct ConfigEvent {
    bool IsOn = false;
    int64_t StartTime = 0;
    int64_t EndTime = 0;

    UtcDateTime TimeStart() const { return HelperTool::ParseUnixTimestamp(StartTime); }
    UtcDateTime TimeEnd() const { return HelperTool::ParseUnixTimestamp(EndTime); }
};
PW_RECORD(ConfigEvent, IsOn, StartTime, EndTime)

// Relative weights of the ad-break rewards: key, magnifying glass, compass.
struct AdsConfigRate {
    int rateKey = 50;
    int rateHintGlass = 25;
    int rateHintDirection = 25;
};
PW_RECORD(AdsConfigRate, rateKey, rateHintGlass, rateHintDirection)

// Gifts dropped by the find-item quest.
struct ConfigRemoteGift {
    bool IsOn = false;
    int countItemToGift = 102;
    int levelConfigStartGift = 1;
    int levelConfigEndGift = 3;
};
PW_RECORD(ConfigRemoteGift, IsOn, countItemToGift, levelConfigStartGift, levelConfigEndGift)

// The floating in-play reward: whether it shows, and every how many seconds.
struct ConfigShowObjectFlyInGame {
    bool IsOn = false;
    int TimeConfig = 102;
};
PW_RECORD(ConfigShowObjectFlyInGame, IsOn, TimeConfig)
