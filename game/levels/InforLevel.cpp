/*
 * Tracks which items of a level have been found and keeps that record usable when the map's item
 * count changes. Play sets flags in `lstItem`, and the win check and both counts read that list
 * alone. Finds the map has no place for wait in `lstItemBeyond`, which `FitToCount` fills, both
 * resets empty and `Saved` joins to the list again for writing.
 */
#include "game/levels/InforLevel.h"

#include <algorithm>

void InforLevel::FoundItem(int itemIndex) {
    for (auto& item : lstItem) {
        if (item.index == itemIndex) {
            item.isFound = true;
            return;
        }
    }
}

bool InforLevel::IsWin() const {
    return std::all_of(lstItem.begin(), lstItem.end(), [](const ItemInfoFind& i) { return i.isFound; });
}

int InforLevel::GetFoundItem() const {
    return static_cast<int>(
        std::count_if(lstItem.begin(), lstItem.end(), [](const ItemInfoFind& i) { return i.isFound; }));
}

void InforLevel::ResetMap(int count) {
    lstItem.clear();
    lstItemBeyond.clear();
    for (int i = 0; i < count; ++i) lstItem.push_back({i, false});
}

void InforLevel::ResetData() {
    for (auto& item : lstItem) item.isFound = false;
    lstItemBeyond.clear();
}

// Stored items 0, 1 and 5 with 1 and 5 found, fitted to 3, become 0, 1, 2 with only 1 found, while
// 5 is held aside. A later fit to 6 lists 5 again as found.
bool InforLevel::FitToCount(int count) {
    if (count < 0) count = 0;
    std::vector<ItemInfoFind> fitted;
    fitted.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) fitted.push_back({i, false});
    std::vector<ItemInfoFind> beyond = lstItemBeyond;
    auto holdAside = [&beyond](const ItemInfoFind& item) {
        for (const auto& held : beyond)
            if (held.index == item.index) return;
        beyond.push_back({item.index, true});
    };
    for (const auto& item : lstItem) {
        if (!item.isFound) continue;
        if (item.index >= 0 && item.index < count)
            fitted[static_cast<size_t>(item.index)].isFound = true;
        else if (item.index >= 0)
            holdAside(item);
    }
    // A find held aside earlier comes back when its item is in the map again.
    std::erase_if(beyond, [&fitted, count](const ItemInfoFind& held) {
        if (held.index >= count) return false;
        fitted[static_cast<size_t>(held.index)].isFound = true;
        return true;
    });
    std::sort(beyond.begin(), beyond.end(),
              [](const ItemInfoFind& a, const ItemInfoFind& b) { return a.index < b.index; });
    lstItemBeyond = std::move(beyond);

    bool same = fitted.size() == lstItem.size();
    for (size_t i = 0; same && i < fitted.size(); ++i)
        same = fitted[i].index == lstItem[i].index && fitted[i].isFound == lstItem[i].isFound;
    // The result speaks for the list alone; `lstItemBeyond` has already been replaced at this
    // point.
    if (same) return false;
    lstItem = std::move(fitted);
    return true;
}

InforLevel InforLevel::Saved() const {
    InforLevel saved;
    saved.index = index;
    saved.lstItem = lstItem;
    // The joined list can name items the map lacks, so a record read back needs `FitToCount`
    // before its entries are counted.
    saved.lstItem.insert(saved.lstItem.end(), lstItemBeyond.begin(), lstItemBeyond.end());
    return saved;
}
