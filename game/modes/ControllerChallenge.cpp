/*
 * Runs the daily challenge on a saved day counter that starts at 1 and moves on as new calendar
 * days are noticed. Tile states, the progress bar and the milestone rewards are all worked out
 * from that counter plus per-level, per-day and per-milestone flags in the saved preferences.
 * `StartCounter` has to run before `CheckNewDay` can advance anything, because a counter of 0
 * means the challenge has not begun.
 */
#include "game/modes/ControllerChallenge.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "game/core/DayClock.h"
#include "game/core/PrefKeys.h"
#include "game/core/QXPlayerPrefs.h"
#include "game/hints/HintItemController.h"
#include "game/hints/KeyItemController.h"
#include "game/modes/ChestPackTable.h"

int ControllerChallenge::GetCurrentDayMapChallenge() {
    return QXPlayerPrefs::GetInt(PrefKeys::DAY_MAP_CHALLENGE, 0);
}
void ControllerChallenge::SetCurrentDayMapChallenge(int day) {
    QXPlayerPrefs::SetInt(PrefKeys::DAY_MAP_CHALLENGE, day);
}

// A counter of 0 stays 0, so days passing before the challenge is started do not count. At the
// largest int it stops instead of overflowing.
void ControllerChallenge::NextDayMapChallenge() {
    const int day = GetCurrentDayMapChallenge();
    if (day > 0 && day < std::numeric_limits<int>::max()) SetCurrentDayMapChallenge(day + 1);
}

// The current day counts as passed: with the counter at 3, days 1 to 3 pass and day 4 does not.
bool ControllerChallenge::IsPassDay(int day) {
    return GetCurrentDayMapChallenge() >= day;
}

bool ControllerChallenge::IsDoneMapChallenge(int index) {
    return QXPlayerPrefs::GetInt(PrefKeys::Format(PrefKeys::MAP_CHALLENGE_FMT, index), 0) != 0;
}
void ControllerChallenge::SetDoneMapChallenge(int index, bool isDone) {
    QXPlayerPrefs::SetInt(PrefKeys::Format(PrefKeys::MAP_CHALLENGE_FMT, index), isDone ? 1 : 0);
}

bool ControllerChallenge::GetPlayLevelFirst(int day) {
    return QXPlayerPrefs::GetInt(PrefKeys::Format(PrefKeys::FIRST_PLAY_MAP_CHALLENGE_FMT, day), 0) != 0;
}
void ControllerChallenge::SetPlayLevelFirst(int day, bool isPlay) {
    QXPlayerPrefs::SetInt(PrefKeys::Format(PrefKeys::FIRST_PLAY_MAP_CHALLENGE_FMT, day), isPlay ? 1 : 0);
}

bool ControllerChallenge::IsClaimedQuestIndex(int index) {
    return QXPlayerPrefs::GetInt(PrefKeys::Format(PrefKeys::CLAIMED_CHALLENGE_QUEST_FMT, index), 0) != 0;
}
void ControllerChallenge::SetClaimedQuestIndex(int index, bool isClaimed) {
    QXPlayerPrefs::SetInt(PrefKeys::Format(PrefKeys::CLAIMED_CHALLENGE_QUEST_FMT, index), isClaimed ? 1 : 0);
}

bool ControllerChallenge::CheckTut1stSelectMap() {
    return QXPlayerPrefs::GetInt(PrefKeys::FIRST_PLAY_CHALLENGE, 0) != 0;
}
void ControllerChallenge::SetTut1stSelectMap(bool shown) {
    QXPlayerPrefs::SetInt(PrefKeys::FIRST_PLAY_CHALLENGE, shown ? 1 : 0);
}

// Safe to repeat: a counter already at 1 or more is returned unchanged.
int ControllerChallenge::StartCounter() {
    int day = GetCurrentDayMapChallenge();
    if (day <= 0) {
        day = 1;
        SetCurrentDayMapChallenge(day);
    }
    return day;
}

// Days count from 1 but levels from 0, hence `day - 1`, while the first-play flag is keyed by the
// day itself. With `currentDay` 4 and nothing done, day 2 is VIDEO, day 4 is ACTIVE until its
// first-play flag is set and VIDEO afterwards, and day 5 is LOCK. The done test comes first so
// that a finished level shows COMPLETE whatever its day.
StateItemMapChallenge ControllerChallenge::TileState(int day, int currentDay) {
    if (IsDoneMapChallenge(day - 1)) return StateItemMapChallenge::COMPLETE;
    if (day < currentDay) return StateItemMapChallenge::VIDEO;
    if (day == currentDay)
        return GetPlayLevelFirst(day) ? StateItemMapChallenge::VIDEO : StateItemMapChallenge::ACTIVE;
    return StateItemMapChallenge::LOCK;
}

float ControllerChallenge::ProgressFraction(int currentDay) {
    return std::clamp(static_cast<float>(currentDay) / kDaysFullBar, 0.0f, 1.0f);
}

const std::vector<QuestChallenge>& ControllerChallenge::Quests() {
    // A week and a bit: the third day, the fifth, and the bar's end.
    static const std::vector<QuestChallenge> quests = {{0, 3}, {1, 5}, {2, kDaysFullBar}};
    return quests;
}

// With the counter at 4, the day 3 milestone can be claimed once and the day 5 one not yet.
bool ControllerChallenge::CanClaim(const QuestChallenge& quest) {
    return !IsClaimedQuestIndex(quest.index) && IsPassDay(quest.quantityDay);
}

std::optional<PackageReward> ControllerChallenge::ClaimQuest(const QuestChallenge& quest, bool pay,
                                                             const std::vector<PackageReward>& packs,
                                                             HintItemController* hints,
                                                             KeyItemController* keys) {
    if (!CanClaim(quest)) return std::nullopt;
    std::optional<PackageReward> paid;
    if (pay && !packs.empty()) paid = ChestPackTable::Draw(packs);
    // The claim mark and the items go in one transaction: a crash between them can neither pay
    // twice nor leave a milestone claimed that paid nothing.
    engine::Prefs::Batch batch;
    if (paid && hints && keys) {
        GrantPackage(*paid, *hints, *keys, false);
        hints->SaveData();
        keys->SaveData();
    }
    // The milestone is marked even when `pay` is false or `packs` is empty, so an empty result
    // does not mean that the claim was refused.
    SetClaimedQuestIndex(quest.index, true);
    return paid;
}

bool ControllerChallenge::CheckNewDay(int64_t utcMs) {
    const int64_t today = dayclock::UtcDay(utcMs);
    // The first run has no earlier day to compare with, so it just records today.
    if (!QXPlayerPrefs::HasKey(kPrefLastDay)) {
        QXPlayerPrefs::SetInt(kPrefLastDay, static_cast<int>(today));
        return false;
    }
    engine::Prefs::Batch batch;
    if (!dayclock::NewDay(today, QXPlayerPrefs::GetInt(kPrefLastDay, 0), kPrefBehindDay)) return false;
    QXPlayerPrefs::SetInt(kPrefLastDay, static_cast<int>(today));
    // One step however long the player was away: after five days' absence a counter of 4 becomes
    // 5.
    NextDayMapChallenge();
    return true;
}

void ControllerChallenge::LoadData() {
    if (isResetNewDay_) return;
    isResetNewDay_ = true;
    CheckNewDay(engine::Time::UtcNowMs());
}
