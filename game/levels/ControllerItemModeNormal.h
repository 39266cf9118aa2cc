#pragma once
// The player's progress in every mode that has levels in order.
//
// Two kinds of record: the level being played (`levelCurrent`: which of its items are found, so
// a level left half-done resumes), and one table per mode of small per-level records (unlocked,
// cleared, items found of items in all). The root controller creates one store, loads the
// tables at start-up and saves them when a level is left, on pause and on quit; the play scene
// loads the current level's record when it opens a level and calls `FindItem` for each correct
// drop.
//
// Everything here is in memory until a save: `SaveData` writes the current level's record,
// `SaveDataUnlock` the unlock records. Saves of more than one record run as one transaction.
// A found item is the exception: `FindItem` saves the level's record and its unlock record at
// once, so a sticker placed stays placed however the game ends next (a phone killing the app
// in the background, a browser tab closed before its page could save).
//
// The catalogue (`DataSystem::Instance`) supplies level counts and item counts; the level being
// played is the context's (`GameContext::level`).

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "game/core/GameVocabulary.h"
#include "game/core/ISavedController.h"
#include "game/core/PrefKeys.h"
#include "game/levels/InforLevel.h"
#include "game/levels/InforUnlockTable.h"

class ControllerItemModeNormal : public ISavedController {
  public:
    static constexpr const char* PREF_DATA_LEVEL_MODE = PrefKeys::PREF_DATA_LEVEL_MODE_;
    static constexpr const char* PREF_INFOR_UNLOCK_LEVEL_MODE = PrefKeys::PREF_INFOR_UNLOCK_LEVEL_MODE_;
    static constexpr const char* PREF_INFOR_UNLOCK_BY_ADS = PrefKeys::PREF_INFOR_UNLOCK_BY_ADS_;

    // Record of the level being played, or of the last one played; none before the first.
    std::optional<InforLevel> levelCurrent;
    // The mode `levelCurrent` was loaded for. The root switches its current mode as soon as a
    // level is chosen, frames before the new record is loaded; a save in between must still
    // write the old record (and its counts) under the mode and index it belongs to.
    EModeGamePlay levelCurrentMode = EModeGamePlay::NONE;
    InforUnlockTable inforUnlockLevelsMain;
    InforUnlockTable inforUnlockLevelsCollect;
    InforUnlockTable inforUnlockLevelsHard;
    InforUnlockTable inforUnlockLevelsClone;
    InforUnlockTable inforUnlockLevelsTestNew;
    InforUnlockTable inforUnlockLevelsEndless;
    bool checkLoadData = false;

    // What a found item and a win set off outside the store, in the order `FindItem` runs
    // them. The play scene raises its own notifications from these.
    engine::Signal<int> onFindItem;              // an item was marked found (its number)
    engine::Signal<> onFind1Item;                // count one item for the daily find-item quest
    engine::Signal<engine::Vec2> onFindItemPos;  // where the item was placed (the quest's gift drop)
    engine::Signal<> onStopCountAds;             // the level is won: stop counting toward ad breaks
    engine::Signal<bool> onWinAction;            // the level is won (always true)
    // The challenge keeps its own cleared state; the challenge controller plugs it in here.
    std::function<bool(int)> IsDoneMapChallenge;
    std::function<void(int, bool)> SetDoneMapChallenge;

    // --- Loading and saving ---------------------------------------------------------------

    // Loads the six tables, once per run.
    void LoadData() override;
    void LoadDataUnlockLevel();         // MAIN
    void LoadDataUnlockLevelCollect();  // MODE_COLLECT
    void LoadDataUnlockLevelHard();     // MODE_HARD
    void LoadDataUnlockLevelClone();    // MODE_CLONE_LEVEL (needs the main table loaded)
    void LoadDataUnlockLevelTest();     // MODE_TEST
    void LoadDataUnlockLevelEndless();  // MODE_ENDLESS

    // Makes the stored record of level i of `mode` current, as stored, or a fresh one sized by
    // the catalogue.
    void LoadDataLevelCurrent(EModeGamePlay mode, int i);
    // Fits the current record to the placed map's item count, once, when the map is up: the map
    // is what can be played, whatever the record or the catalogue say (`InforLevel::FitToCount`).
    void FitLevelCurrent(int count);
    // Writes the current level's record under the mode and index it was loaded for (never in
    // the challenge).
    void SaveData() const override;
    // Stores the current level's counts, then writes unlock records: every table for NONE,
    // the whole table of `Emode` for a negative index, else that level's record.
    void SaveDataUnlock(EModeGamePlay Emode, int index);

    int CurrentLevelModeChallenge() const { return _currentLevelModeChallenge; }
    void SetCurrentLevelModeChallenge(int value) { _currentLevelModeChallenge = value; }

    // --- Finding items and winning ----------------------------------------------------------

    // The player found item `index`: mark it, save the level's record and its unlock record (one
    // transaction), announce it, count it for the quest, check the win.
    void FindItem(int index);
    // Called right after FindItem with the found item's picture position.
    void FindItemPos(engine::Vec2 position) { onFindItemPos.Raise(position); }
    // `isFound` of item `index` of the current level; true when it has no entry (or no level).
    bool IsFindItem(int index) const;
    // Item numbers the bar offers: the first (up to) three unfound entries, in list order, for
    // which `isPlaced` says the map holds the item.
    std::vector<int> Get3ItemIndex(const std::function<bool(int)>& isPlaced) const;
    // Sorts the current level's entries by item number.
    void ShortItem();
    int GetCountFoundCurrent() const;
    int GetAllItemCurrent() const;
    int GetCountFoundItem(EModeGamePlay mode, int i) const;
    int GetCountAllItem(EModeGamePlay mode, int i) const;
    void SetCountItem(EModeGamePlay mode, int i, int countCurrent, int countAll);
    // Wins the current level when every item is found.
    void CheckWinMapCurrent();
    // The consequences of a win, without the test.
    void SetWinMapCurrent();
    // Makes the current level unplayed again (replaying a won level) and writes it at once.
    void ResetMapWin();
    void SetClearMap(EModeGamePlay mode, int i, bool isClear);
    bool IsClearMap(EModeGamePlay mode, int i) const;
    // Testing: every item of the current level found.
    void HackWin();

    // --- Unlocking ---------------------------------------------------------------------------

    bool IsUnlockMap(EModeGamePlay mode, int i) const;
    void SetUnlockMap(EModeGamePlay mode, int i);
    void SetNextMapUnlock(EModeGamePlay mode, int i);
    void SeenAdsUnlockMapCollection(EModeGamePlay mode, int i, int quantityRequire);
    int GetQuantityAdsUnlock(EModeGamePlay mode, int i) const;
    int GetIndexLastestLevelMain(EModeGamePlay mode) const;
    // Testing: every main level and every clone level but the last unlocked, in memory.
    void HackAllMap();

    // The table serving `mode`, or null for a mode without one.
    InforUnlockTable* TableOf(EModeGamePlay mode);
    const InforUnlockTable* TableOf(EModeGamePlay mode) const;

    static std::string KeyDataLevel(EModeGamePlay mode, int i);
    static std::string KeyUnlockLevel(EModeGamePlay mode, int i);
    static std::string KeyUnlockByAds(int i);

  private:
    struct LoaderRules {
        bool freshUnlocked;  // a fresh record starts unlocked
        bool forceLevel0;    // level 0 is always unlocked
        bool chain;          // a cleared level unlocks the next one
    };
    void LoadTable(EModeGamePlay mode, InforUnlockTable& table, LoaderRules rules);
    void WriteTable(EModeGamePlay mode, const InforUnlockTable& table) const;
    static void WriteRecord(EModeGamePlay mode, const InforUnlockLevel& record);

    int _currentLevelModeChallenge = 0;
};
