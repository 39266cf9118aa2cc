/*
 * Keeps the hint counts in one list, which loading repairs and writes back and AddItem then
 * changes. A kind is looked up by scanning for its first entry, and changes stay in memory until
 * SaveData.
 */
#include "game/hints/HintItemController.h"

#include "game/core/QXPlayerPrefs.h"
#include "game/hints/InventoryCount.h"
#include "game/util/HelperTool.h"

void HintItemController::LoadData() {
    lstItemHint = QXPlayerPrefs::LoadRecord<std::vector<InfoItem>>(PREF_SAVE_ITEM_HINT);
    for (auto& item : lstItemHint) item.quantityHint = inventory::SaneCount(item.quantityHint, "hint item");
    // A list saved before a kind existed gains it; a saved list is never shortened.
    const int kinds = HelperTool::GetMaxEnum<EItemHint>();
    // The list's length serves as the next kind's number, so saved entries must stand in enum
    // order without gaps.
    for (int kind = static_cast<int>(lstItemHint.size()); kind < kinds; ++kind)
        lstItemHint.push_back({static_cast<EItemHint>(kind), 0});
    SaveData();
}

void HintItemController::SaveData() const {
    QXPlayerPrefs::SaveRecord(PREF_SAVE_ITEM_HINT, lstItemHint);
}

void HintItemController::AddItem(EItemHint Eitem, int quantity) {
    for (auto& item : lstItemHint) {
        if (item.EHint != Eitem) continue;
        item.quantityHint = inventory::AddClamped(item.quantityHint, quantity);
        // Raised after the count has changed, so listeners can read the new one. A kind missing
        // from the list raises nothing.
        EV_ADD_ITEM_HINT.Raise(Eitem);
        return;
    }
}

int HintItemController::GetQuantityHint(EItemHint Eitem) const {
    for (const auto& item : lstItemHint)
        if (item.EHint == Eitem) return item.quantityHint;
    return 0;
}
