#include "game/rewards/FreeKeyAllowance.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "game/core/QXPlayerPrefs.h"
#include "game/core/RootNotifications.h"

namespace {
constexpr int64_t kMsPerDay = 24LL * 60 * 60 * 1000;
}

int64_t FreeKeyAllowance::DayOf(int64_t utcMs) {
    return utcMs >= 0 ? utcMs / kMsPerDay : -((-utcMs + kMsPerDay - 1) / kMsPerDay);
}

void FreeKeyAllowance::LoadData() {
    countFreeAdsKey = std::clamp(QXPlayerPrefs::GetInt(PREF_FREE_ADS_KEY, kFreshCount), 0, kFreshCount);
    const bool known = QXPlayerPrefs::HasKey(PREF_FREE_ADS_KEY_DAY);
    const int storedDay = QXPlayerPrefs::GetInt(PREF_FREE_ADS_KEY_DAY, -1);
    const int today = static_cast<int>(DayOf(engine::Time::UtcNowMs()));
    if (!known || today > storedDay) {
        countFreeAdsKey = kFreshCount;
        day = today;
    } else {
        day = storedDay;
    }
    SaveData();
}

void FreeKeyAllowance::SaveData() const {
    engine::Prefs::Batch batch;
    QXPlayerPrefs::SetInt(PREF_FREE_ADS_KEY, countFreeAdsKey);
    QXPlayerPrefs::SetInt(PREF_FREE_ADS_KEY_DAY, day);
}

void FreeKeyAllowance::ViewAdsKey() {
    countFreeAdsKey = std::max(0, countFreeAdsKey - 1);
    SaveData();
    RootNotifications::EV_VIEW_ADS_KEY.Raise();
}
