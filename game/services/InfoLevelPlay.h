#pragma once
// The play record of one level: seconds played and hints used since the level was last won.
// Saved as JSON under "PREF_LEVEL_PLAY_" + mode + "_" + index.

#include <vector>

#include "game/core/GameVocabulary.h"
#include "game/util/HelperTool.h"
#include "game/util/Json.h"

struct InfoLevelPlay {
    int index = -1;
    int timeplay = 0;
    // Hints used, one entry per EItemHint.
    std::vector<int> item = std::vector<int>(HelperTool::GetMaxEnum<EItemHint>(), 0);

    // Counts `quantity` uses of `ehint` and reports them ("items_used") as played in `mode`.
    void AddHint(EItemHint ehint, int quantity, EModeGamePlay mode);
    // Makes `item` one entry per hint kind (a saved record may hold fewer or more).
    void Normalize();
    // a + b held to the range of int: a count stored near INT_MAX (a long idle, an edited save)
    // stays there instead of wrapping negative.
    static int SaturatedSum(int a, int b);
};
PW_RECORD(InfoLevelPlay, index, timeplay, item)
