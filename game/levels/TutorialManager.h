#pragma once
// The first-play tutorial's saved state: one record per step, in step order, saved as a JSON
// list under "PREF_KEY_TUTORIAL". The play HUD draws the hand and the mask; this only knows
// which step runs and which are done. While not every step is done the game starts a new player
// straight in the first main level.

#include <vector>

#include "game/core/GameVocabulary.h"
#include "game/core/ISavedController.h"
#include "game/core/PrefKeys.h"
#include "game/util/Json.h"

struct TutInfo {
    EStateTutorial state = EStateTutorial::SELECT_ITEM_FIRST;
    bool IsActive = false;  // the step is running
    bool IsDone = false;
};
PW_RECORD(TutInfo, state, IsActive, IsDone)

class TutorialManager : public ISavedController {
  public:
    static constexpr const char* PREF_KEY_TUTORIAL = PrefKeys::PREF_KEY_TUTORIAL;

    std::vector<TutInfo> lstTut;
    bool IsDoneAllTut = false;

    // Reads the saved list (an unreadable text counts as none) and adds a fresh record for every
    // step the list lacks, then `CheckDoneTut`.
    void LoadData() override;
    void SaveData() const override;
    void CheckDoneTut();

    bool IsActive(EStateTutorial state) const;        // false for a step without a record
    bool IsDoneTutState(EStateTutorial state) const;  // true for a step without a record
    // The first record of the step becomes active and not done.
    void RunTut(EStateTutorial state);
    // Every record of the step becomes inactive and done.
    void DoneState(EStateTutorial state);
    // The first record not done, or null.
    const TutInfo* GetCurrentState() const;
};
