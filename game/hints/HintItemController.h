#pragma once
// The hint inventory: how many magnifying glasses and compasses the player holds. Every gain and
// spending goes through `AddItem` (a negative amount spends), which never lets a count fall below
// zero and raises `EV_ADD_ITEM_HINT` for the counters on screen. Saved as a JSON list under
// "PREF_SAVE_ITEM_HINT" at load and whenever the root saves every controller (pause, quit).

#include <vector>

#include "engine/core/Signal.h"
#include "game/core/GameVocabulary.h"
#include "game/core/ISavedController.h"
#include "game/core/PrefKeys.h"
#include "game/util/Json.h"

struct InfoItem {
    EItemHint EHint = EItemHint::Glass;
    int quantityHint = 0;
};
PW_RECORD(InfoItem, EHint, quantityHint)

class HintItemController : public ISavedController {
  public:
    static constexpr const char* PREF_SAVE_ITEM_HINT = PrefKeys::PREF_SAVE_ITEM_HINT;

    engine::Signal<EItemHint> EV_ADD_ITEM_HINT;
    std::vector<InfoItem> lstItemHint;

    // Reads the saved list (an unreadable one counts as none), completes it with a zero entry for
    // every kind it lacks, and writes it back.
    void LoadData() override;
    void SaveData() const override;
    void AddItem(EItemHint Eitem, int quantity);
    int GetQuantityHint(EItemHint Eitem) const;
    bool CanUseItem(EItemHint Eitem) const { return GetQuantityHint(Eitem) > 0; }
};
