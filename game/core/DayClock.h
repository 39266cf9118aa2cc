#pragma once
// The rule every daily feature (login calendar, find-item quest, challenge day, free-key
// allowances) uses to decide whether a start of the game begins a new day.
//
// A feature keeps the last UTC day it counted. A start on a later day counts a new day (however
// many days have passed: a week away is one day). A start on the same day counts nothing. A start
// on an earlier day (the clock reads behind the day already counted: it was set back, or it was
// ahead before and has been put right) counts nothing either, and the feature remembers the
// earliest day the clock has read while behind, under its own key. Once the clock reads a later
// day than that (a day has passed on it since it came back), the feature counts a new day from
// there: its last day becomes today.
//
// So a clock moved back gains nothing by itself (the same day, or an earlier one, pays nothing),
// every day counted needs the clock to have moved on by a day, and a clock that was wrong once
// (ahead by months) costs the player at most one day after it is put right, instead of freezing
// every daily feature until the wrong date comes round.
//
// The "behind" key holds a UTC day number and is deleted once the clock is no longer behind.

#include <cstdint>
#include <optional>
#include <string>

namespace dayclock {

// Days since 1970-01-01 UTC of `utcMs`; floor division, so moments before 1970 count down from -1.
int64_t UtcDay(int64_t utcMs);
// The same for Unix seconds.
int64_t UtcDayOfSeconds(int64_t unixSeconds);
// Today on the game's clock (engine::Time::UtcNowMs).
int64_t Today();

// The pure rule: for a start on `today` against `lastDay` (the last day counted) and the earliest
// day the clock read while behind (`behindSince`, updated in place), whether a new day begins.
bool NewDay(int64_t today, int64_t lastDay, std::optional<int64_t>& behindSince);

// The rule with `behindSince` kept under `behindKey` in the preference store (written only when
// it changes; the caller opens the batch that also writes its own day).
bool NewDay(int64_t today, int64_t lastDay, const std::string& behindKey);

}  // namespace dayclock
