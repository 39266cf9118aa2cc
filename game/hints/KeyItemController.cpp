/*
 * Loads, changes and saves the two currency counts in memory. A change through AddKey or AddGem is
 * clamped and announced at once, but reaches the store only when SaveData next runs.
 */
#include "game/hints/KeyItemController.h"

#include "game/core/QXPlayerPrefs.h"
#include "game/core/RootNotifications.h"
#include "game/hints/InventoryCount.h"

void KeyItemController::LoadData() {
    inforItemBonus = QXPlayerPrefs::LoadRecord<InforItemBonus>(PREF_SAVE_INFO_KEY_ITEM);
    inforItemBonus.QuantityKey = inventory::SaneCount(inforItemBonus.QuantityKey, "key");
    quantityGem = inventory::SaneCount(QXPlayerPrefs::GetInt(PREF_SAVE_INFO_GEM_ITEM, 0), "gem");
    loaded_ = true;
    SaveData();
}

void KeyItemController::SaveData() const {
    QXPlayerPrefs::SaveRecord(PREF_SAVE_INFO_KEY_ITEM, inforItemBonus);
    QXPlayerPrefs::SetInt(PREF_SAVE_INFO_GEM_ITEM, quantityGem);
}

void KeyItemController::AddKey(int quantity) {
    inforItemBonus.QuantityKey = inventory::AddClamped(inforItemBonus.QuantityKey, quantity);
    RootNotifications::EV_ADD_KEY_ITEM.Raise();
}

void KeyItemController::AddGem(int quantity) {
    quantityGem = inventory::AddClamped(quantityGem, quantity);
    RootNotifications::EV_ADD_GEM_ITEM.Raise();
}

int KeyItemController::QuantityKey() {
    if (!loaded_) LoadData();
    return inforItemBonus.QuantityKey;
}

bool KeyItemController::TrySpendKeys(int price) {
    // QuantityKey() loads the saved keys first if need be. A negative price is refused because
    // -price would add keys; with 5 keys, a price of 3 leaves 2.
    if (price < 0 || QuantityKey() < price) return false;
    AddKey(-price);
    return true;
}
