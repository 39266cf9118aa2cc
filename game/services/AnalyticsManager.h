#pragma once
// The game's analytics reports: events with named parameters and user properties, sent only
// while analytics is running (the service root's analytics start-up has finished); otherwise
// they are dropped, not queued. Attribution milestones go out whatever the analytics state.

#include <string>
#include <vector>

#include "engine/sdk/Analytics.h"
#include "game/core/GameVocabulary.h"

class AnalyticsManager {
  public:
    using Parameters = std::vector<engine::AnalyticsParameter>;

    // Analytics is running: a service root exists and its analytics start-up has finished.
    static bool IsReady();

    static void LogEventParam(const std::string& name, const Parameters& parameters);
    static void LogEventByName(const std::string& nameEvent);
    static void SetUserProperty(const std::string& key, const std::string& value);
    // "days_playing", "install_version" and "level_reach".
    static void InitProperty();

    // "level_start" with "level", "mode_play", "count_play".
    static void LogLevelStart(EModeGamePlay mode, int index, int countPlay);
    // "level_win" with "level", "mode_play", "time_play".
    static void LogLevelWin(EModeGamePlay mode, int index, int timePlay);
    // "items_used" with "level", "mode_play", "type_hint" ("Glass"/"Direction"), "quantity".
    static void LogItemsUsed(EModeGamePlay mode, int index, EItemHint hint, int quantity);

    // The attribution event "pgr_firstwin_" + map, once per installation.
    static void LogFirstWinMap(int map);
    // The attribution event `key` with {"af_quantity": "1"}, unless "af_" + key is stored;
    // then "af_" + key = 1 is stored (and saved at once).
    static void LogEventByNameFilter(const std::string& key);

    // "Glass", "Direction"; a value that names no member gives its decimal text.
    static std::string HintName(EItemHint hint);
};
