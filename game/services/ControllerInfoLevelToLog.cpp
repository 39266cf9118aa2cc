/*
 * Holds at most one level record in memory, between the preference store and the win report.
 * LoadDataLevel has to come first: without a record, adding, saving and reporting do nothing. It
 * also sets modeCurrent, which is part of the storage key and goes out with the reports.
 */
#include "game/services/ControllerInfoLevelToLog.h"

#include "game/core/GameConfigManager.h"
#include "game/core/PrefKeys.h"
#include "game/core/QXPlayerPrefs.h"
#include "game/services/AnalyticsManager.h"

ControllerInfoLevelToLog::ControllerInfoLevelToLog() {
    LoadDataRemoteSwitch();
}

void ControllerInfoLevelToLog::LoadDataLevel(EModeGamePlay mode, int i) {
    modeCurrent = mode;
    const std::string key = PrefKeys::ModeIndex(PrefKeys::PREF_LEVEL_PLAY_, mode, i);
    InfoLevelPlay record = QXPlayerPrefs::LoadRecord<InfoLevelPlay>(key, [i] {
        InfoLevelPlay fresh;
        fresh.index = i;
        return fresh;
    });
    // SaveData builds its key from this index, so a stored record with a different index would
    // otherwise be saved over another level's.
    record.index = i;
    record.Normalize();
    LevelCurrent = std::move(record);
}

void ControllerInfoLevelToLog::AddTime(int time) {
    if (LevelCurrent) LevelCurrent->timeplay = InfoLevelPlay::SaturatedSum(LevelCurrent->timeplay, time);
}

void ControllerInfoLevelToLog::AddHint(EItemHint ehint, int quantity) {
    if (LevelCurrent) LevelCurrent->AddHint(ehint, quantity, modeCurrent);
}

InfoLevelPlay ControllerInfoLevelToLog::GetDataLevelLog() const {
    if (LevelCurrent) return *LevelCurrent;
    InfoLevelPlay none;
    none.index = -1;
    return none;
}

void ControllerInfoLevelToLog::ResetLevelCurrent() {
    // Clears the counts but keeps the index, so the record still belongs to the same level. The
    // stored copy changes only at the next SaveData.
    if (!LevelCurrent) return;
    LevelCurrent->timeplay = 0;
    LevelCurrent->item.assign(HelperTool::GetMaxEnum<EItemHint>(), 0);
}

void ControllerInfoLevelToLog::SaveData() {
    if (!LevelCurrent || LevelCurrent->index < 0) return;
    QXPlayerPrefs::SaveRecord(
        PrefKeys::ModeIndex(PrefKeys::PREF_LEVEL_PLAY_, modeCurrent, LevelCurrent->index), *LevelCurrent);
}

void ControllerInfoLevelToLog::LoadDataRemoteSwitch() {
    IsLog = GameConfigManager::PRG_CONFIG_LOG_INFOMAP();
}

void ControllerInfoLevelToLog::LogLevelWin() {
    if (!IsLog) return;
    InfoLevelPlay record = GetDataLevelLog();
    // Index -1 is GetDataLevelLog's sign that no record is loaded.
    if (record.index < 0) return;
    AnalyticsManager::LogLevelWin(modeCurrent, record.index, record.timeplay);
    ResetLevelCurrent();
}
