#pragma once
// The daily challenge's records and rules, kept apart from any screen: the day counter, the days
// started for free, the days won, the day-count milestones and the introduction flag, all in the
// preference store (each write durable at once), and what a day tile shows for a given counter.
//
// The counter starts at 1 the first time the challenge page loads and grows by one on a start of
// the game on a new UTC day (`CheckNewDay`), however many days were skipped, by the daily
// features' shared rule (game/core/DayClock.h): a clock put back never moves the counter, one put
// forward moves it once, and one put right after running ahead moves it again once it has moved on
// a day from where it came back. The counter has no end: the page shows the week it falls in, and
// day d plays challenge level d - 1, whose map is the challenge list's map (d - 1) mod its length
// (DataSystem), so every day has a fresh picture to play for free.
//
// Milestones pay a random pack of the low-rate chest table (ChestPackTable's
// `PackOpenChestLowRate`): the glasses, compasses and keys are added; gems are only shown.

#include <cstdint>
#include <optional>
#include <vector>

#include "game/core/ISavedController.h"
#include "game/core/PrefKeys.h"
#include "game/hints/PackageReward.h"

class HintItemController;
class KeyItemController;

// What a day tile shows (the numbers are saved nowhere, but kept as the game names them).
enum class StateItemMapChallenge { LOCK = 0, COMPLETE = 1, VIDEO = 2, ACTIVE = 3 };

// One day-count milestone: its quest key and the day count that unlocks it.
struct QuestChallenge {
    int index = 0;
    int quantityDay = 0;
};

class ControllerChallenge : public ISavedController {
  public:
    // The last UTC day (days since 1970-01-01) a start of the game counted.
    static constexpr const char* kPrefLastDay = PrefKeys::CHALLENGE_LAST_UTC_DAY;
    // The earliest UTC day the clock has read behind it (DayClock).
    static constexpr const char* kPrefBehindDay = PrefKeys::CHALLENGE_BEHIND_UTC_DAY;
    // Nine days fill the milestone bar.
    static constexpr int kDaysFullBar = 9;

    // The persisted values.
    static int GetCurrentDayMapChallenge();
    static void SetCurrentDayMapChallenge(int day);
    // Counts a new day: the stored day + 1, but only once the page has started the counter.
    static void NextDayMapChallenge();
    static bool IsPassDay(int day);
    static bool IsDoneMapChallenge(int index);
    static void SetDoneMapChallenge(int index, bool isDone);
    static bool GetPlayLevelFirst(int day);
    static void SetPlayLevelFirst(int day, bool isPlay);
    static bool IsClaimedQuestIndex(int index);
    static void SetClaimedQuestIndex(int index, bool isClaimed);
    static bool CheckTut1stSelectMap();
    static void SetTut1stSelectMap(bool shown);

    // The counter as the page reads it on its first load: a counter never started (or broken,
    // below 1) becomes 1 and is stored.
    static int StartCounter();

    // The tile of `day` (1-based) while the counter reads `currentDay`.
    static StateItemMapChallenge TileState(int day, int currentDay);
    // The milestone bar's filled share for a counter value, 0..1.
    static float ProgressFraction(int currentDay);

    // The layout's milestones, in the order shown.
    static const std::vector<QuestChallenge>& Quests();
    // Not yet claimed and its day count reached.
    static bool CanClaim(const QuestChallenge& quest);
    // Claims `quest` when it can be claimed. With `pay`, draws a pack from `packs` (uniformly),
    // adds its hint items and keys to the inventories and returns it; without (no lobby to show
    // it in) it is only marked claimed. Returns nothing when the quest was not claimable or there
    // was nothing to draw.
    static std::optional<PackageReward> ClaimQuest(const QuestChallenge& quest, bool pay,
                                                   const std::vector<PackageReward>& packs,
                                                   HintItemController* hints, KeyItemController* keys);

    // The new-day check of a start of the game at `utcMs`: counts a new day (NextDayMapChallenge)
    // when the UTC day is later than the last one counted, and remembers the day. The first start
    // ever only remembers it. Returns whether a day was counted.
    static bool CheckNewDay(int64_t utcMs);

    // Once per run, at start (the root controller calls it), the new-day check against the game's
    // clock. Later calls in the same run do nothing.
    void LoadData() override;

  private:
    bool isResetNewDay_ = false;
};
