/*
 * Counts down a day's free offers in the prefs and refills them at a start on a new day. LoadData
 * must run first, as it settles count and day together; ViewAdsKey then lowers and saves the
 * count.
 */
#include "game/rewards/FreeKeyAllowance.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "game/core/DayClock.h"
#include "game/core/QXPlayerPrefs.h"
#include "game/core/RootNotifications.h"

int64_t FreeKeyAllowance::DayOf(int64_t utcMs) {
    return dayclock::UtcDay(utcMs);
}

void FreeKeyAllowance::LoadData() {
    engine::Prefs::Batch batch;
    countFreeAdsKey = std::clamp(QXPlayerPrefs::GetInt(kind_.countKey, kind_.fresh), 0, kind_.fresh);
    const bool known = QXPlayerPrefs::HasKey(kind_.dayKey);
    const int storedDay = QXPlayerPrefs::GetInt(kind_.dayKey, -1);
    const int today = static_cast<int>(DayOf(engine::Time::UtcNowMs()));
    if (!known || dayclock::NewDay(today, storedDay, kind_.behindKey)) {
        countFreeAdsKey = kind_.fresh;
        day = today;
    } else {
        // Keeps the recorded day even if today reads earlier: with 20000 stored and 19999 read,
        // 20000 stays.
        day = storedDay;
    }
    SaveData();
}

void FreeKeyAllowance::SaveData() const {
    engine::Prefs::Batch batch;
    QXPlayerPrefs::SetInt(kind_.countKey, countFreeAdsKey);
    QXPlayerPrefs::SetInt(kind_.dayKey, day);
}

void FreeKeyAllowance::ViewAdsKey() {
    countFreeAdsKey = std::max(0, countFreeAdsKey - 1);
    SaveData();
    RootNotifications::EV_VIEW_ADS_KEY.Raise();
}
