#pragma once
// A designer entry of a level's item count: how many stickers level `indexLevel` of its mode
// holds. It sizes the level's progress record.

struct DataLevelItem {
    int indexLevel = 0;  // the level index within its mode
    int countLevel = 0;  // items to find in that level
};
