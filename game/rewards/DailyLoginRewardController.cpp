/*
 * Keeps a seven-day login cycle in stored preferences, with a reached flag and a claimed flag for
 * each day. LoadData has to run first: it reads the records, repairs what cannot be used, moves
 * the cycle on when a new UTC day has begun, marks the days reached and saves the result. The
 * queries and ClaimRewardDay then work on that list in memory, and a claim is saved as soon as it
 * is made. A separate running total of login days goes on growing when the cycle restarts.
 */
#include "game/rewards/DailyLoginRewardController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "game/core/DayClock.h"
#include "game/core/QXPlayerPrefs.h"
#include "game/levels/TutorialManager.h"
#include "game/util/HelperTool.h"

namespace {

void Report(const std::string& what) {
    engine::Log::Warning("rewards", "daily login: {}", what);
}

}  // namespace

// A time exactly on midnight gives the following one, so the result is later than the input.
int64_t DailyLoginRewardController::NextUtcMidnight(int64_t unixSeconds) {
    return (dayclock::UtcDayOfSeconds(unixSeconds) + 1) * kDaySeconds;
}

// Rounds down for times before 1970 too: -1 ms gives -1 and -1001 ms gives -2, where plain
// division would give 0 and -1.
int64_t DailyLoginRewardController::NowSeconds() {
    int64_t ms = engine::Time::UtcNowMs();
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

bool InfoDailyLogin::CheckNewDay(int64_t nowSeconds, const std::string& behindKey) {
    // CurrentNextDay is the midnight that ends the recorded day, so a value of 10 * kDaySeconds
    // means day 9 was the last one counted.
    const int64_t lastDay = dayclock::UtcDayOfSeconds(CurrentNextDay) - 1;
    if (!dayclock::NewDay(dayclock::UtcDayOfSeconds(nowSeconds), lastDay, behindKey)) return false;
    CurrentNextDay = DailyLoginRewardController::NextUtcMidnight(nowSeconds);
    // One step however many days were missed, so a gap delays the cycle but does not break it.
    RealLoginDay += 1;
    return true;
}

// Position i holds day i, which lets the other methods index the list by day.
std::vector<RewardClaim> DailyLoginRewardController::FreshClaims() {
    std::vector<RewardClaim> claims(kDays);
    for (int i = 0; i < kDays; ++i) claims[static_cast<size_t>(i)].indexDay = i;
    return claims;
}

void DailyLoginRewardController::LoadData() {
    const int64_t now = NowSeconds();

    // The seven claims, by day: a stored list that is not exactly the seven days keeps the days
    // it does name and starts the others fresh.
    lstRewardClaim = FreshClaims();
    if (QXPlayerPrefs::HasKey(PREF_INFO_DAILY_REWARD)) {
        auto stored = QXPlayerPrefs::LoadRecord<std::vector<RewardClaim>>(PREF_INFO_DAILY_REWARD);
        std::vector<bool> seen(kDays, false);
        bool odd =
            !stored.empty() && stored.size() != static_cast<size_t>(kDays);  // unreadable: already said
        for (const RewardClaim& claim : stored) {
            // Of two claims naming the same day the first is kept.
            if (claim.indexDay < 0 || claim.indexDay >= kDays || seen[static_cast<size_t>(claim.indexDay)]) {
                odd = true;
                continue;
            }
            seen[static_cast<size_t>(claim.indexDay)] = true;
            lstRewardClaim[static_cast<size_t>(claim.indexDay)] = claim;
        }
        if (odd) Report("the stored claims are not the seven days; keeping the days they name");
    }

    // A missing or unreadable record is a first start.
    infoLogin = QXPlayerPrefs::LoadRecord<InfoDailyLogin>(PREF_INFO_DAILY_LOGIN, [now] {
        return InfoDailyLogin{1, NextUtcMidnight(now)};
    });
    if (infoLogin.RealLoginDay < 1) {
        Report("stored cycle day " + std::to_string(infoLogin.RealLoginDay) +
               " is below 1; starting a new cycle");
        infoLogin = {1, NextUtcMidnight(now)};
        lstRewardClaim = FreshClaims();
    }
    if (infoLogin.RealLoginDay > kDays) {
        Report("stored cycle day " + std::to_string(infoLogin.RealLoginDay) +
               " is past day 7; starting a new cycle");
        // Stays above kDays even if CheckNewDay adds one, so the restart below happens on either
        // path.
        infoLogin.RealLoginDay = kDays + 1;  // past the cycle, and far from the top of the range
    }
    if (infoLogin.CurrentNextDay <= 0 || infoLogin.CurrentNextDay % kDaySeconds != 0) {
        // Not a midnight: no moment to compare with. Today counts as the day already recorded.
        Report("stored next day " + std::to_string(infoLogin.CurrentNextDay) +
               " is not a UTC midnight; using the next midnight");
        infoLogin.CurrentNextDay = NextUtcMidnight(now);
    }

    // Read before CheckNewDay raises the cycle day; otherwise a total taken from it would count a
    // new day twice.
    RealityLoginDay = QXPlayerPrefs::HasKey(PREF_LOGIN_DAY) ? QXPlayerPrefs::GetInt(PREF_LOGIN_DAY, 0)
                                                            : infoLogin.RealLoginDay;
    if (RealityLoginDay < 0) {
        Report("stored day count " + std::to_string(RealityLoginDay) + " is below 0; using 0");
        RealityLoginDay = 0;
    }

    // The day is written at once: a start killed before its first save must neither count the
    // same day again at the next start nor forget that this day was reached.
    engine::Prefs::Batch batch;
    const bool newDay = infoLogin.CheckNewDay(now, PREF_INFO_DAILY_LOGIN_BEHIND);
    // Also the normal end of a cycle: a new day after day 7 makes 8, which becomes day 1 with no
    // claims.
    if (infoLogin.RealLoginDay > kDays) {
        infoLogin = {1, NextUtcMidnight(now)};
        lstRewardClaim = FreshClaims();
    }
    // Must follow the restart, which replaces both the cycle day and the list.
    MarkReached();
    if (newDay) RunNewDayActions();
    SaveData();
}

void DailyLoginRewardController::RunNewDayActions() {
    if (isResetNewDay) return;
    isResetNewDay = true;
    RealityLoginDay = HelperTool::SaturatingAdd(RealityLoginDay, 1);
    QXPlayerPrefs::SetInt(PREF_LOGIN_DAY, RealityLoginDay);
}

// Cycle days count from 1 and indexDay from 0, so cycle day 3 marks indexes 0 to 2.
void DailyLoginRewardController::MarkReached() {
    for (RewardClaim& claim : lstRewardClaim)
        if (claim.indexDay < infoLogin.RealLoginDay) claim.isLogin = true;
}

void DailyLoginRewardController::SaveData() const {
    engine::Prefs::Batch batch;
    QXPlayerPrefs::SaveRecord(PREF_INFO_DAILY_LOGIN, infoLogin);
    QXPlayerPrefs::SaveRecord(PREF_INFO_DAILY_REWARD, lstRewardClaim);
}

// Returns the earliest unclaimed day as a zero-based index, or -1 when nothing is waiting.
int DailyLoginRewardController::FirstClaimableDay() const {
    for (const RewardClaim& claim : lstRewardClaim)
        if (claim.isLogin && !claim.isClaim) return claim.indexDay;
    return -1;
}

bool DailyLoginRewardController::NotiButtonDaily() const {
    return FirstClaimableDay() >= 0;
}

bool DailyLoginRewardController::CanShowPopupDaily() const {
    return NotiButtonDaily() && tutorial && tutorial->IsDoneAllTut;
}

// Only records the claim; true comes back once per day and cycle, so the caller can hand out the
// reward on it.
bool DailyLoginRewardController::ClaimRewardDay(int indexDay) {
    if (indexDay < 0 || indexDay >= static_cast<int>(lstRewardClaim.size())) return false;
    RewardClaim& claim = lstRewardClaim[static_cast<size_t>(indexDay)];
    if (!claim.isLogin || claim.isClaim) return false;
    claim.isClaim = true;
    SaveData();
    return true;
}

// Returns a copy, so changing it leaves the stored claim as it was.
std::optional<RewardClaim> DailyLoginRewardController::GetRewardDay(int indexDay) const {
    if (indexDay < 0 || indexDay >= static_cast<int>(lstRewardClaim.size())) return std::nullopt;
    return lstRewardClaim[static_cast<size_t>(indexDay)];
}
