#include "game/core/DayClock.h"

#include <algorithm>
#include <limits>

#include "engine/core/Time.h"
#include "game/core/QXPlayerPrefs.h"

namespace dayclock {

namespace {
constexpr int64_t kMsPerDay = 86'400'000;
constexpr int64_t kSecondsPerDay = 86'400;

int64_t FloorDiv(int64_t value, int64_t unit) {
    int64_t q = value / unit;
    if (value % unit < 0) --q;
    return q;
}
}  // namespace

int64_t UtcDay(int64_t utcMs) {
    return FloorDiv(utcMs, kMsPerDay);
}

int64_t UtcDayOfSeconds(int64_t unixSeconds) {
    return FloorDiv(unixSeconds, kSecondsPerDay);
}

int64_t Today() {
    return UtcDay(engine::Time::UtcNowMs());
}

bool NewDay(int64_t today, int64_t lastDay, std::optional<int64_t>& behindSince) {
    if (today >= lastDay) {
        behindSince.reset();
        return today > lastDay;
    }
    // Behind the day already counted: wait for the clock to move on a day from where it came back.
    if (behindSince && today > *behindSince) {
        behindSince.reset();
        return true;
    }
    behindSince = behindSince ? std::min(*behindSince, today) : today;
    return false;
}

bool NewDay(int64_t today, int64_t lastDay, const std::string& behindKey) {
    std::optional<int64_t> since;
    if (QXPlayerPrefs::HasKey(behindKey)) since = QXPlayerPrefs::GetInt(behindKey, 0);
    const std::optional<int64_t> before = since;
    const bool fresh = NewDay(today, lastDay, since);
    if (since != before) {
        // Day numbers fit an int for every date the game's clock can show (years 1970 +- 5 million).
        if (since && *since >= std::numeric_limits<int>::min() && *since <= std::numeric_limits<int>::max())
            QXPlayerPrefs::SetInt(behindKey, static_cast<int>(*since));
        else
            QXPlayerPrefs::DeleteKey(behindKey);
    }
    return fresh;
}

}  // namespace dayclock
