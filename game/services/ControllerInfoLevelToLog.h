#pragma once
// The play log of the level being played: its record is loaded when a map starts, counts
// seconds (one-second ticks, also after the win) and hints, is saved with the root controller's
// saves, and is reported as "level_win" when the win popup shows; a reported win starts the
// record over. Play time therefore adds up over visits until the level is won.
//
// Logging can be switched off remotely ("PRG_CONFIG_LOG_INFOMAP"): then no win is reported and
// the record is not reset.

#include <optional>

#include "game/core/GameVocabulary.h"
#include "game/services/InfoLevelPlay.h"

class ControllerInfoLevelToLog {
  public:
    ControllerInfoLevelToLog();

    // The stored record of level `i` of `mode` (its index forced to i), or a fresh one.
    void LoadDataLevel(EModeGamePlay mode, int i);
    void AddTime(int time);
    // One use of a hint on the current record, reported with the current mode.
    void AddHint(EItemHint ehint, int quantity = 1);
    // A copy of the current record; index -1 when there is none.
    InfoLevelPlay GetDataLevelLog() const;
    void ResetLevelCurrent();
    // No level is being logged (a cleared level is only being looked at).
    void DropLevelCurrent() { LevelCurrent.reset(); }
    // Stores the current record under the mode it was loaded for and its index; nothing without
    // a record.
    void SaveData();
    // Re-reads the remote switch into IsLog.
    void LoadDataRemoteSwitch();
    // The win popup shows: if IsLog and there is a record, send "level_win" for the level the
    // record belongs to and reset it.
    void LogLevelWin();

    std::optional<InfoLevelPlay> LevelCurrent;
    EModeGamePlay modeCurrent = EModeGamePlay::NONE;
    bool IsLog = true;
};
