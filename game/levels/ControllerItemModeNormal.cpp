/*
 * Keeps level progress as one table of unlock records per mode, plus the found-item record of the
 * level being played. LoadData fills the tables once, and LoadDataLevelCurrent then picks the
 * level that finds, wins and resets act on. A find is marked in that level, copied as counts into
 * its unlock record, saved and announced, and only then tested for a win. Unlock flags mostly
 * change in memory first and are written by SaveDataUnlock; in the chained modes, loading also
 * reopens the level after each cleared one.
 */
#include "game/levels/ControllerItemModeNormal.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/core/ModeRules.h"
#include "game/core/PrefKeys.h"
#include "game/core/QXPlayerPrefs.h"
#include "game/levels/DataSystem.h"
#include "game/util/HelperTool.h"

namespace {

// Gives 0 while there is no DataSystem, so a table loaded then stays empty. LoadData runs its
// loaders once only, so DataSystem has to exist before the first call.
int LevelCount(EModeGamePlay mode) {
    return DataSystem::Instance ? DataSystem::Instance->LevelModeCount(mode) : 0;
}

const DataConfigLevelInfo* LevelInfo() {
    return DataSystem::Instance ? &DataSystem::Instance->DataConfigLevelInfo : nullptr;
}

}  // namespace

std::string ControllerItemModeNormal::KeyDataLevel(EModeGamePlay mode, int i) {
    return PrefKeys::ModeIndex(PREF_DATA_LEVEL_MODE, mode, i);
}
std::string ControllerItemModeNormal::KeyUnlockLevel(EModeGamePlay mode, int i) {
    return PrefKeys::ModeIndex(PREF_INFOR_UNLOCK_LEVEL_MODE, mode, i);
}
// Watched ads are counted per level index alone; the mode is not part of this key, unlike the two
// keys above.
std::string ControllerItemModeNormal::KeyUnlockByAds(int i) {
    return PrefKeys::Index(PREF_INFOR_UNLOCK_BY_ADS, i);
}

InforUnlockTable* ControllerItemModeNormal::TableOf(EModeGamePlay mode) {
    // Casting const away is sound here: this overload runs only on a non-const controller, and the
    // tables are its own members. The mode-to-table mapping thus stays in one switch.
    return const_cast<InforUnlockTable*>(static_cast<const ControllerItemModeNormal*>(this)->TableOf(mode));
}

const InforUnlockTable* ControllerItemModeNormal::TableOf(EModeGamePlay mode) const {
    switch (ModeRules::Of(mode).unlocks) {
        case ModeUnlocks::Main:
            return &inforUnlockLevelsMain;
        case ModeUnlocks::Collect:
            return &inforUnlockLevelsCollect;
        case ModeUnlocks::Hard:
            return &inforUnlockLevelsHard;
        case ModeUnlocks::Clone:
            return &inforUnlockLevelsClone;
        case ModeUnlocks::Test:
            return &inforUnlockLevelsTestNew;
        case ModeUnlocks::Endless:
            return &inforUnlockLevelsEndless;
        case ModeUnlocks::None:
            break;
    }
    // A mode without unlock records has no table, so callers test the result before they use it.
    return nullptr;
}

// --- Loading -------------------------------------------------------------------------------

void ControllerItemModeNormal::LoadData() {
    // A second load would rebuild the tables from the store and drop unlocks that are so far only
    // in memory.
    if (checkLoadData) return;
    checkLoadData = true;
    LoadDataUnlockLevel();
    LoadDataUnlockLevelCollect();
    LoadDataUnlockLevelHard();
    // Has to follow the main table's load, because whether the first clone level is open depends
    // on the last main level being cleared.
    LoadDataUnlockLevelClone();
    LoadDataUnlockLevelTest();
    LoadDataUnlockLevelEndless();
}

// Rebuilds a mode's table with one record for each level index from 0 to n - 1, stored or fresh,
// then applies the mode's opening rules on top. The rules change only the table; nothing is
// written back here.
void ControllerItemModeNormal::LoadTable(EModeGamePlay mode, InforUnlockTable& table, LoaderRules rules) {
    table.Clear();
    const int n = LevelCount(mode);
    for (int i = 0; i < n; ++i) {
        const std::string key = KeyUnlockLevel(mode, i);
        InforUnlockLevel fresh{i, rules.freshUnlocked, false, 0, 0};
        InforUnlockLevel record = fresh;
        if (QXPlayerPrefs::HasKey(key)) {
            const std::string text = QXPlayerPrefs::GetString(key, "");
            std::optional<InforUnlockLevel> stored = HelperTool::JsonToObject<InforUnlockLevel>(text);
            // A record always lies under its own index; one that names another level is damaged
            // and must not replace that level's record.
            if (stored && stored->index == i) {
                record = *stored;
            } else if (!text.empty()) {
                engine::Log::Warning("progress", "unreadable record under {}, using a fresh one", key);
            }
        }
        if (rules.forceLevel0 && record.index == 0) record.isUnlock = true;
        table.Put(record);
    }
    if (rules.forceLevel0)
        if (InforUnlockLevel* first = table.Find(0)) first->isUnlock = true;
    // Opens the level after each cleared one, even if its own record was stored as locked. This
    // matters because saving a single level writes only that level's record: if level 3 was saved
    // as cleared and level 4 as locked, 4 opens here. Only the cleared flag is passed on from, so
    // level 5 stays as stored unless 4 is cleared too.
    if (rules.chain) {
        for (int i = 1; i < n; ++i) {
            const InforUnlockLevel* before = table.Find(i - 1);
            InforUnlockLevel* level = table.Find(i);
            if (before && level && before->isClearLevel) level->isUnlock = true;
        }
    }
}

void ControllerItemModeNormal::LoadDataUnlockLevel() {
    LoadTable(EModeGamePlay::MAIN, inforUnlockLevelsMain, {false, true, true});
}
void ControllerItemModeNormal::LoadDataUnlockLevelCollect() {
    // All loader rules are off, so after loading a collect level is open only if its stored record
    // says so.
    LoadTable(EModeGamePlay::MODE_COLLECT, inforUnlockLevelsCollect, {false, false, false});
}
void ControllerItemModeNormal::LoadDataUnlockLevelHard() {
    LoadTable(EModeGamePlay::MODE_HARD, inforUnlockLevelsHard, {false, true, true});
}
void ControllerItemModeNormal::LoadDataUnlockLevelClone() {
    LoadTable(EModeGamePlay::MODE_CLONE_LEVEL, inforUnlockLevelsClone, {false, false, true});
    // The clone levels continue the main ones: level 0 opens once the last main level is cleared.
    // With no main levels the index is -1.
    const InforUnlockLevel* lastMain = inforUnlockLevelsMain.Find(LevelCount(EModeGamePlay::MAIN) - 1);
    if (lastMain && lastMain->isClearLevel)
        if (InforUnlockLevel* first = inforUnlockLevelsClone.Find(0)) first->isUnlock = true;
}
void ControllerItemModeNormal::LoadDataUnlockLevelTest() {
    LoadTable(EModeGamePlay::MODE_TEST, inforUnlockLevelsTestNew, {false, true, true});
}
void ControllerItemModeNormal::LoadDataUnlockLevelEndless() {
    LoadTable(EModeGamePlay::MODE_ENDLESS, inforUnlockLevelsEndless, {true, true, false});
}

// Makes level i of the mode current, from its stored record or, when that is absent or unreadable,
// as a fresh one. The mode is set first, since saving and win handling pick their key and table by
// it.
void ControllerItemModeNormal::LoadDataLevelCurrent(EModeGamePlay mode, int i) {
    levelCurrentMode = mode;
    const std::string key = KeyDataLevel(mode, i);
    if (QXPlayerPrefs::HasKey(key)) {
        const std::string text = QXPlayerPrefs::GetString(key, "");
        if (std::optional<InforLevel> stored = HelperTool::JsonToObject<InforLevel>(text)) {
            stored->index = i;  // the key says which level this is
            levelCurrent = std::move(*stored);
            return;
        }
        if (!text.empty())
            engine::Log::Warning("progress", "unreadable record under {}, starting the level afresh", key);
    }
    const DataLevelItem* sized =
        DataSystem::Instance ? DataSystem::Instance->GetItemLevelMode(mode, i) : nullptr;
    InforLevel fresh;
    fresh.index = i;
    // Without level data the fresh record starts with no items; FitLevelCurrent can size it later
    // to the map's real count.
    fresh.ResetMap(sized ? sized->countLevel : 0);
    levelCurrent = std::move(fresh);
}

void ControllerItemModeNormal::FitLevelCurrent(int count) {
    if (!levelCurrent) return;
    // Taken before fitting, because FitToCount changes the list and the warning reports the old
    // length.
    const int stored = levelCurrent->GetAllItem();
    if (levelCurrent->FitToCount(count))
        engine::Log::Warning("progress", "{} {} record held {} items, its map has {}; fitted to the map",
                             ModeName(levelCurrentMode), levelCurrent->index, stored, count);
}

// --- Saving --------------------------------------------------------------------------------

void ControllerItemModeNormal::SaveData() const {
    // Modes that don't keep found items write nothing here, so their levels have no found-item
    // record from this save.
    if (!levelCurrent || !ModeRules::Of(levelCurrentMode).savesFoundItems) return;
    QXPlayerPrefs::SaveRecord(KeyDataLevel(levelCurrentMode, levelCurrent->index), levelCurrent->Saved());
}

// Unlock records are written only inside the batch of `SaveDataUnlock`, straight to the store:
// the facade's save after each write would commit every record on its own. The batch commits
// them together when it closes, so the save is durable when `SaveDataUnlock` returns.
void ControllerItemModeNormal::WriteRecord(EModeGamePlay mode, const InforUnlockLevel& record) {
    engine::Prefs::SetString(KeyUnlockLevel(mode, record.index), HelperTool::ObjectToJson(record));
}

void ControllerItemModeNormal::WriteTable(EModeGamePlay mode, const InforUnlockTable& table) const {
    for (const auto& record : table) WriteRecord(mode, record);
}

// Writes one record, a whole mode (index below 0) or the tables of all modes (NONE). An index
// without a record writes nothing.
void ControllerItemModeNormal::SaveDataUnlock(EModeGamePlay Emode, int index) {
    // The current level's counts go into its unlock record before anything is written, so the
    // stored record carries the latest progress. This can also mark the level cleared and open the
    // next one in memory, see SetCountItem.
    if (levelCurrent)
        SetCountItem(levelCurrentMode, levelCurrent->index, levelCurrent->GetFoundItem(),
                     levelCurrent->GetAllItem());

    engine::Prefs::Batch batch;  // one transaction, however many records (see WriteRecord)
    if (Emode == EModeGamePlay::NONE) {
        for (const ModeRule& rule : ModeRules::All())
            if (const InforUnlockTable* table = TableOf(rule.mode)) WriteTable(rule.mode, *table);
        return;
    }
    const InforUnlockTable* table = TableOf(Emode);
    if (!table) return;
    if (index < 0) {
        WriteTable(Emode, *table);
        return;
    }
    for (const auto& record : *table)
        if (record.index == index) WriteRecord(Emode, record);
}

// --- Finding items and winning -------------------------------------------------------------

void ControllerItemModeNormal::FindItem(int index) {
    // The find is stored before listeners hear of it. The outer batch joins the found-item record
    // and the unlock record, so the two don't disagree in the store. Without a current level the
    // signals are still raised.
    if (levelCurrent) {
        levelCurrent->FoundItem(index);
        engine::Prefs::Batch batch;
        SaveData();
        SaveDataUnlock(levelCurrentMode, levelCurrent->index);
    }
    onFindItem.Raise(index);
    onFind1Item.Raise();
    // Comes last, so listeners have handled the final item before the win is announced.
    CheckWinMapCurrent();
}

bool ControllerItemModeNormal::IsFindItem(int index) const {
    // With no level, or an index the level doesn't hold, the answer is true: there is nothing left
    // to find under it.
    if (!levelCurrent) return true;
    for (const auto& item : levelCurrent->lstItem)
        if (item.index == index) return item.isFound;
    return true;
}

// Collects up to three unfound items that are on the map, in list order. With items 0 to 5, where
// 0 and 2 are found and 3 is not placed, it gives 1, 4, 5. An empty isPlaced gives an empty list.
std::vector<int> ControllerItemModeNormal::Get3ItemIndex(const std::function<bool(int)>& isPlaced) const {
    std::vector<int> result;
    if (!levelCurrent) return result;
    for (const auto& item : levelCurrent->lstItem) {
        if (result.size() >= 3) break;
        if (!item.isFound && isPlaced && isPlaced(item.index)) result.push_back(item.index);
    }
    return result;
}

void ControllerItemModeNormal::ShortItem() {
    if (!levelCurrent) return;
    std::stable_sort(levelCurrent->lstItem.begin(), levelCurrent->lstItem.end(),
                     [](const ItemInfoFind& a, const ItemInfoFind& b) { return a.index < b.index; });
}

int ControllerItemModeNormal::GetCountFoundCurrent() const {
    return levelCurrent ? levelCurrent->GetFoundItem() : 0;
}
int ControllerItemModeNormal::GetAllItemCurrent() const {
    return levelCurrent ? levelCurrent->GetAllItem() : 0;
}

int ControllerItemModeNormal::GetCountFoundItem(EModeGamePlay mode, int i) const {
    const InforUnlockTable* table = TableOf(mode);
    const InforUnlockLevel* record = table ? table->Find(i) : nullptr;
    return record ? record->CountCurrent : 0;
}

int ControllerItemModeNormal::GetCountAllItem(EModeGamePlay mode, int i) const {
    // Modes that don't show item counts in the lobby report 0 here even when their record holds a
    // total.
    if (!ModeRules::Of(mode).countsItemsInLobby) return 0;
    const InforUnlockTable* table = TableOf(mode);
    const InforUnlockLevel* record = table ? table->Find(i) : nullptr;
    return record ? record->CountAll : 0;
}

// Stores the counts and treats a full count as a clear: 8 of 8 sets isClearLevel and, where the
// mode's rule allows, opens level i + 1 if it has a record. 5 of 8 changes only the counts; a
// clear flag set earlier stays.
void ControllerItemModeNormal::SetCountItem(EModeGamePlay mode, int i, int countCurrent, int countAll) {
    InforUnlockTable* table = TableOf(mode);
    InforUnlockLevel* record = table ? table->Find(i) : nullptr;
    if (!record) return;
    record->CountCurrent = countCurrent;
    record->CountAll = countAll;
    if (countCurrent != countAll) return;
    record->isClearLevel = true;
    if (ModeRules::Of(mode).fullCountUnlocksNext)
        if (InforUnlockLevel* next = table->Find(i + 1)) next->isUnlock = true;
}

void ControllerItemModeNormal::CheckWinMapCurrent() {
    if (levelCurrent && levelCurrent->IsWin()) SetWinMapCurrent();
}

void ControllerItemModeNormal::SetWinMapCurrent() {
    if (levelCurrent) {
        SetClearMap(levelCurrentMode, levelCurrent->index, true);
        SetNextMapUnlock(levelCurrentMode, levelCurrent->index);
    }
    // Both signals go out after the flags are set, so a listener that asks about this level or the
    // next sees the result of the win.
    onStopCountAds.Raise();
    onWinAction.Raise(true);
}

void ControllerItemModeNormal::ResetMapWin() {
    if (!levelCurrent) return;
    // The record has been fitted to the placed map, so its length is the map's item count.
    levelCurrent->ResetMap(levelCurrent->GetAllItem());
    SetClearMap(levelCurrentMode, levelCurrent->index, false);
    SaveData();
}

void ControllerItemModeNormal::SetClearMap(EModeGamePlay mode, int i, bool isClear) {
    if (ModeRules::Of(mode).clearedByChallengeDays) {
        if (SetDoneMapChallenge) SetDoneMapChallenge(i, true);
        return;
    }
    InforUnlockTable* table = TableOf(mode);
    if (InforUnlockLevel* record = table ? table->Find(i) : nullptr) record->isClearLevel = isClear;
}

bool ControllerItemModeNormal::IsClearMap(EModeGamePlay mode, int i) const {
    // Challenge levels have their done state outside the unlock tables, behind a callback. While
    // none is set, they count as not cleared.
    if (ModeRules::Of(mode).clearedByChallengeDays) return IsDoneMapChallenge && IsDoneMapChallenge(i);
    const InforUnlockTable* table = TableOf(mode);
    const InforUnlockLevel* record = table ? table->Find(i) : nullptr;
    return record && record->isClearLevel;
}

// Marks the items found in memory only, with no save, signal or win check; the win follows at the
// next CheckWinMapCurrent, for instance through FindItem.
void ControllerItemModeNormal::HackWin() {
    if (!levelCurrent) return;
    for (auto& item : levelCurrent->lstItem) item.isFound = true;
}

// --- Unlocking -----------------------------------------------------------------------------

bool ControllerItemModeNormal::IsUnlockMap(EModeGamePlay mode, int i) const {
    if (i == -1) return false;
    const InforUnlockTable* table = TableOf(mode);
    const InforUnlockLevel* record = table ? table->Find(i) : nullptr;
    return record && record->isUnlock;
}

void ControllerItemModeNormal::SetUnlockMap(EModeGamePlay mode, int i) {
    InforUnlockTable* table = TableOf(mode);
    if (!table) return;
    if (InforUnlockLevel* record = table->Find(i)) {
        record->isUnlock = true;  // written with the mode's next unlock save
        return;
    }
    // A level that had no record gets one and is stored at once, unlike the case above, which
    // waits for a later save.
    table->Put({i, true, false, 0, 0});
    SaveDataUnlock(mode, i);
}

void ControllerItemModeNormal::SetNextMapUnlock(EModeGamePlay mode, int i) {
    if (!ModeRules::Of(mode).winUnlocksNext) return;
    const DataConfigLevelInfo* info = LevelInfo();
    // The last main level leads on to clone level 0. Otherwise, or without level data, the next
    // index opens: a win on level 4 opens level 5.
    if (info && info->IsLastestLevelMain(i))
        SetUnlockMap(EModeGamePlay::MODE_CLONE_LEVEL, 0);
    else
        SetUnlockMap(mode, i + 1);
}

void ControllerItemModeNormal::SeenAdsUnlockMapCollection(EModeGamePlay mode, int i, int quantityRequire) {
    const std::string key = KeyUnlockByAds(i);
    // A stored count below 0 is no count; one at the top of the range stays there.
    const int seen = HelperTool::SaturatingAdd(std::max(0, QXPlayerPrefs::GetInt(key, 0)), 1);
    // The watched count and the unlock it earns land together or not at all.
    engine::Prefs::Batch batch;
    if (seen >= quantityRequire) {
        SetUnlockMap(mode, i);
        // Needed because SetUnlockMap changes an existing record in memory only. With 3 ads
        // required and 2 stored, seen is 3, so the unlock is written here and the count just
        // below, in the same batch.
        SaveDataUnlock(mode, i);
    }
    QXPlayerPrefs::SetInt(key, seen);
}

int ControllerItemModeNormal::GetQuantityAdsUnlock(EModeGamePlay, int i) const {
    return QXPlayerPrefs::GetInt(KeyUnlockByAds(i), 0);
}

// Gives the furthest open level as one running index over the main levels followed by the clone
// levels. The clone part counts only when the last main level is both open and cleared.
int ControllerItemModeNormal::GetIndexLastestLevelMain(EModeGamePlay mode) const {
    if (mode != EModeGamePlay::MAIN) return 0;
    int last = 0;
    for (const auto& record : inforUnlockLevelsMain)
        if (record.isUnlock) last = record.index;
    const DataConfigLevelInfo* info = LevelInfo();
    const int lastMain = info ? info->GestLastestLevelMain() : 0;
    if (last != lastMain) return last;
    const InforUnlockLevel* lastRecord = inforUnlockLevelsMain.Find(last);
    if (!lastRecord || !lastRecord->isClearLevel) return last;
    int lastClone = -1;
    for (const auto& record : inforUnlockLevelsClone)
        if (record.isUnlock) lastClone = record.index;
    // Clone indexes start at 0 again, so they are shifted past the main ones: with lastMain 9 and
    // clone level 2 open, the result is 2 + 9 + 1 = 12. With no clone level open it stays 9.
    return lastClone >= 0 ? lastClone + lastMain + 1 : last;
}

// Opens the levels in memory without saving. The last clone level is left as it is: with 5 clone
// levels, index 4 keeps its state.
void ControllerItemModeNormal::HackAllMap() {
    for (auto& record : inforUnlockLevelsMain) record.isUnlock = true;
    const int cloneCount = LevelCount(EModeGamePlay::MODE_CLONE_LEVEL);
    for (auto& record : inforUnlockLevelsClone)
        if (record.index != cloneCount - 1) record.isUnlock = true;
}
