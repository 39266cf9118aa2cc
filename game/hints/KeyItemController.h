#pragma once
// Keys and gems, the game's two currencies. `AddKey`/`AddGem` are the only way a count changes (a
// negative amount spends; a count never falls below zero) and each raises the root's notification
// (`GameManager::EV_ADD_KEY_ITEM`, `EV_ADD_GEM_ITEM`) that the counters follow. Keys are saved as
// a JSON object under "PREF_SAVE_INFO_KEY_ITEM", gems as an integer under
// "PREF_SAVE_INFO_GEM_ITEM", at load and whenever the root saves every controller.

#include "game/core/ISavedController.h"
#include "game/core/PrefKeys.h"
#include "game/util/Json.h"

struct InforItemBonus {
    int QuantityKey = 0;
};
PW_RECORD(InforItemBonus, QuantityKey)

class KeyItemController : public ISavedController {
  public:
    static constexpr const char* PREF_SAVE_INFO_KEY_ITEM = PrefKeys::PREF_SAVE_INFO_KEY_ITEM;
    static constexpr const char* PREF_SAVE_INFO_GEM_ITEM = PrefKeys::PREF_SAVE_INFO_GEM_ITEM;

    InforItemBonus inforItemBonus;
    int quantityGem = 0;

    void LoadData() override;
    void SaveData() const override;
    void AddKey(int quantity);
    void AddGem(int quantity);
    int QuantityKey();
    int QuantityGem() const { return quantityGem; }

    // Spends `price` keys when the player holds that many; otherwise changes nothing. Returns
    // whether it spent. The caller that buys something with them writes the purchase in the same
    // store transaction (see ControllerItemModeNormal::UnlockMapForKeys).
    bool TrySpendKeys(int price);

  private:
    bool loaded_ = false;
};
