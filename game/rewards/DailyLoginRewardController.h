#pragma once
// The seven-day login calendar. Each start of the game on a new UTC day advances the cycle day
// (`RealLoginDay`, 1 to 7) and the total day count; every day of the cycle up to it becomes
// claimable, one claim per press, oldest first. The start after day 7 begins a fresh cycle and
// the old cycle's unclaimed days are gone.
//
// Time: a day is a UTC calendar day of the game's clock (engine::Time::UtcNowMs, pinned by
// `--now`). The record keeps the next UTC midnight, so the day last counted is the one before it.
// Whether a start is a new day is the daily features' shared rule (game/core/DayClock.h): a later
// day counts one (a week away is one day), the same or an earlier day counts none, and a clock
// that reads behind the day counted (set back, or put right after running ahead) counts again
// once it has moved on a day from where it came back ("PREF_INFO_DAILY_LOGIN_BEHIND").
//
// The challenge and the free-key allowances count their own days by the same rule; nothing here
// is handed to them.
//
// Records: "PREF_INFO_DAILY_LOGIN" (`InfoDailyLogin`), "PREF_INFO_DAILY_REWARD" (seven
// `RewardClaim`), "PREF_LOGIN_DAY" (total days), written at each start, each claim and on pause. Impossible
// stored values (a cycle day below 1, a next day that is no UTC midnight, a claim list that is not the seven
// days) give the fresh value for that part, keep what can be kept and say so in one line.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/core/ISavedController.h"
#include "game/core/PrefKeys.h"
#include "game/util/Json.h"

struct DataDailyLoginReward;
class TutorialManager;

struct InfoDailyLogin {
    int RealLoginDay = 1;
    int64_t CurrentNextDay = 0;  // Unix seconds of the next UTC midnight

    // A start at `nowSeconds`: true (and the record moved on by one day) when it is a new day by
    // the shared day rule, the clock's "behind" mark kept under `behindKey`.
    bool CheckNewDay(int64_t nowSeconds, const std::string& behindKey);
};
PW_RECORD(InfoDailyLogin, RealLoginDay, CurrentNextDay)

struct RewardClaim {
    int indexDay = 0;
    bool isLogin = false;  // reached
    bool isClaim = false;  // taken
};
PW_RECORD(RewardClaim, indexDay, isLogin, isClaim)

class DailyLoginRewardController : public ISavedController {
  public:
    static constexpr const char* PREF_INFO_DAILY_LOGIN = PrefKeys::PREF_INFO_DAILY_LOGIN;
    static constexpr const char* PREF_INFO_DAILY_REWARD = PrefKeys::PREF_INFO_DAILY_REWARD;
    static constexpr const char* PREF_LOGIN_DAY = PrefKeys::PREF_LOGIN_DAY;
    // The earliest UTC day the clock has read behind the day last counted (DayClock).
    static constexpr const char* PREF_INFO_DAILY_LOGIN_BEHIND = PrefKeys::PREF_INFO_DAILY_LOGIN_BEHIND;
    static constexpr int kDays = 7;
    static constexpr int64_t kDaySeconds = 86400;

    int RealityLoginDay = 0;  // every day the game was started on
    std::vector<RewardClaim> lstRewardClaim;
    InfoDailyLogin infoLogin;
    bool isResetNewDay = false;  // the new-day actions ran in this run
    // The tutorial whose end lets the popup open by itself (set by the root controller).
    const TutorialManager* tutorial = nullptr;

    // Once per start: reads the records and runs the new-day check against the game's clock.
    void LoadData() override;
    void SaveData() const override;

    // Some day is reached and unclaimed, and the whole tutorial is done.
    bool CanShowPopupDaily() const;
    // Some day is reached and unclaimed.
    bool NotiButtonDaily() const;
    // Marks a reached day claimed and saves at once. False (nothing changes) for a day not
    // reached, already claimed or out of range.
    bool ClaimRewardDay(int indexDay);
    std::optional<RewardClaim> GetRewardDay(int indexDay) const;
    // The oldest reached, unclaimed day, or -1.
    int FirstClaimableDay() const;
    int RealLoginDay() const { return infoLogin.RealLoginDay; }

    bool StartedNewDay() const { return isResetNewDay; }

    static int64_t NextUtcMidnight(int64_t unixSeconds);
    static int64_t NowSeconds();
    static std::vector<RewardClaim> FreshClaims();

  private:
    void RunNewDayActions();
    void MarkReached();
};
