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
    for (int i = 0; i < count; ++i) lstItem.push_back({i, false});
}

void InforLevel::ResetData() {
    for (auto& item : lstItem) item.isFound = false;
}

bool InforLevel::FitToCount(int count) {
    if (count < 0) count = 0;
    std::vector<ItemInfoFind> fitted;
    fitted.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) fitted.push_back({i, false});
    for (const auto& item : lstItem)
        if (item.index >= 0 && item.index < count && item.isFound)
            fitted[static_cast<size_t>(item.index)].isFound = true;

    bool same = fitted.size() == lstItem.size();
    for (size_t i = 0; same && i < fitted.size(); ++i)
        same = fitted[i].index == lstItem[i].index && fitted[i].isFound == lstItem[i].isFound;
    if (same) return false;
    lstItem = std::move(fitted);
    return true;
}
