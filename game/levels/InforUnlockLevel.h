#pragma once
// One level's saved unlock state and item counts, kept per mode in the progress tables.

#include "game/util/Json.h"

struct InforUnlockLevel {
    int index = 0;              // level index
    bool isUnlock = false;      // the level can be played
    bool isClearLevel = false;  // every item has been found at least once
    int CountCurrent = 0;       // items found when the level was last saved
    int CountAll = 0;           // items of the level
};
PW_RECORD(InforUnlockLevel, index, isUnlock, isClearLevel, CountCurrent, CountAll)
