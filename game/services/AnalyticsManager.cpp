/*
 * Turns gameplay moments into reports and sends them by two separate paths. Level, hint and plain
 * events end in LogEventParam and user properties in SetUserProperty; both ask IsReady on each
 * call, so nothing sent too early is made up for later. Milestones go through
 * LogEventByNameFilter, which skips that gate and relies on a stored flag to avoid repeats.
 */
#include "game/services/AnalyticsManager.h"

#include "engine/prefs/Prefs.h"
#include "engine/sdk/Attribution.h"
#include "engine/sdk/Sdk.h"
#include "game/core/GameConfigManager.h"
#include "game/core/PrefKeys.h"
#include "game/core/QXPlayerPrefs.h"
#include "game/services/AnalyticsStarter.h"
#include "game/services/SDKQXManager.h"

// Looks up the root and its starter afresh on each call; either may be null, which counts as not
// running.
bool AnalyticsManager::IsReady() {
    SDKQXManager* root = SDKQXManager::Instance();
    AnalyticsStarter* starter = root ? root->GetAnalyticsStarter() : nullptr;
    return starter && starter->AnalyticsInitialized();
}

void AnalyticsManager::LogEventParam(const std::string& name, const Parameters& parameters) {
    if (!IsReady()) return;
    engine::Sdk::analytics().LogEvent(name, parameters);
}

void AnalyticsManager::LogEventByName(const std::string& nameEvent) {
    LogEventParam(nameEvent, {});
}

void AnalyticsManager::SetUserProperty(const std::string& key, const std::string& value) {
    if (!IsReady()) return;
    engine::Sdk::analytics().SetUserProperty(key, value);
}

// Has an effect only once IsReady is true, since each property passes that check by itself.
void AnalyticsManager::InitProperty() {
    SetUserProperty("days_playing", std::to_string(QXPlayerPrefs::GetInt(PrefKeys::PREF_LOGIN_DAY, 1)));
    SetUserProperty("install_version", GameConfigManager::UserFirstVersion());
    SetUserProperty("level_reach", std::to_string(QXPlayerPrefs::GetInt(PrefKeys::LEVEL_REACH, 1)));
}

void AnalyticsManager::LogLevelStart(EModeGamePlay mode, int index, int countPlay) {
    LogEventParam("level_start",
                  {{"level", index}, {"mode_play", ModeName(mode)}, {"count_play", countPlay}});
}

void AnalyticsManager::LogLevelWin(EModeGamePlay mode, int index, int timePlay) {
    LogEventParam("level_win", {{"level", index}, {"mode_play", ModeName(mode)}, {"time_play", timePlay}});
}

void AnalyticsManager::LogItemsUsed(EModeGamePlay mode, int index, EItemHint hint, int quantity) {
    LogEventParam("items_used", {{"level", index},
                                 {"mode_play", ModeName(mode)},
                                 {"type_hint", HintName(hint)},
                                 {"quantity", quantity}});
}

void AnalyticsManager::LogFirstWinMap(int map) {
    LogEventByNameFilter("pgr_firstwin_" + std::to_string(map));
}

void AnalyticsManager::LogEventByNameFilter(const std::string& key) {
    // Map 3 gives the key "pgr_firstwin_3" and the flag "af_pgr_firstwin_3".
    const std::string flag = PrefKeys::AF_ + key;
    if (engine::Prefs::HasKey(flag)) return;
    // Sent before the flag is stored, so a crash in between can repeat the milestone but not lose
    // its flag-free retry.
    engine::Sdk::attribution().LogEvent(key, {{"af_quantity", "1"}});
    engine::Prefs::SetInt(flag, 1);
    engine::Prefs::Save();
}

std::string AnalyticsManager::HintName(EItemHint hint) {
    // Without a default case, compiler switch warnings can point out a new member that has no name
    // here.
    switch (hint) {
        case EItemHint::Glass:
            return "Glass";
        case EItemHint::Direction:
            return "Direction";
    }
    return std::to_string(static_cast<int>(hint));
}
