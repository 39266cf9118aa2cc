/*
 * Keeps today's count of found items, a ladder of thresholds with claim marks, and a separate
 * counter for gift drops. LoadData comes first: it builds the ladder from the designer data, lays
 * the stored claims over it, then starts count and ladder afresh if the day has changed. Find1Item
 * and FindItemCountToGift advance the two counters in memory and leave the saving to others, while
 * a claim saves at once. The query methods work from the ladder and today's count without changing
 * either.
 */
#include "game/rewards/OnlineRewardFindItemController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"
#include "game/core/DayClock.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameContext.h"
#include "game/core/QXPlayerPrefs.h"
#include "game/core/RootNotifications.h"
#include "game/levels/DataSystem.h"
#include "game/rewards/DailyLoginRewardController.h"
#include "game/util/HelperTool.h"

namespace {

void Report(const std::string& what) {
    engine::Log::Warning("rewards", "find-item quest: {}", what);
}

}  // namespace

std::vector<InfoItemFindReward> OnlineRewardFindItemController::FreshLadder() const {
    std::vector<InfoItemFindReward> ladder;
    if (!cacheData) return ladder;
    for (size_t i = 0; i < cacheData->questFindItem.size(); ++i)
        ladder.push_back({static_cast<int>(i), cacheData->questFindItem[i].quantityItem, false});
    return ladder;
}

void OnlineRewardFindItemController::LoadData(const DataDailyLoginReward* data) {
    // The caller's data wins, then the catalogue's. With neither, cacheData is null and
    // FreshLadder returns an empty ladder, so no rung can be claimed.
    cacheData = data ? data : (DataSystem::Instance ? &DataSystem::Instance->DataConfigRewardLogin : nullptr);
    const int64_t now = DailyLoginRewardController::NowSeconds();

    lstReward = FreshLadder();
    if (QXPlayerPrefs::HasKey(PREF_INFO_ITEM_FIND)) {
        auto stored = QXPlayerPrefs::LoadRecord<std::vector<InfoItemFindReward>>(PREF_INFO_ITEM_FIND);
        // Today's claims are kept for the rungs the stored list names by a valid position; the
        // thresholds are always the designers'.
        bool odd = !stored.empty() && stored.size() != lstReward.size();  // unreadable: already said
        // Only the claim mark is taken from a stored rung. If rung 1 was stored claimed at 25 and
        // the data now says 30, it stays claimed with threshold 30. Claims are merged with "or",
        // so a duplicate index can't clear one already set.
        for (const InfoItemFindReward& rung : stored) {
            if (rung.index < 0 || rung.index >= static_cast<int>(lstReward.size()) || rung.QuantityItem < 1) {
                odd = true;
                continue;
            }
            InfoItemFindReward& mine = lstReward[static_cast<size_t>(rung.index)];
            if (mine.QuantityItem != rung.QuantityItem) odd = true;
            mine.Claimed = mine.Claimed || rung.Claimed;
        }
        if (odd) Report("the stored ladder is not today's; keeping the claims of the rungs it names");
    }

    // A missing record starts as today's, with count 0 and the coming midnight, so the day check
    // below sees the same day and counts nothing new.
    infoLoginItem = QXPlayerPrefs::LoadRecord<InfoItemFindCurrentDay>(PREF_INFO_ITEM_FIND_CURRENT_DAY, [now] {
        return InfoItemFindCurrentDay{0, DailyLoginRewardController::NextUtcMidnight(now)};
    });
    if (infoLoginItem.CountItemFind < 0) {
        Report("stored count " + std::to_string(infoLoginItem.CountItemFind) + " is below 0; using 0");
        infoLoginItem.CountItemFind = 0;
    }
    // The day check derives the last counted day from this value, so it has to be a positive whole
    // multiple of 86400 before that.
    if (infoLoginItem.CurrentNextDay <= 0 ||
        infoLoginItem.CurrentNextDay % DailyLoginRewardController::kDaySeconds != 0) {
        Report("stored next day " + std::to_string(infoLoginItem.CurrentNextDay) +
               " is not a UTC midnight; using the next midnight");
        infoLoginItem.CurrentNextDay = DailyLoginRewardController::NextUtcMidnight(now);
    }

    {
        engine::Prefs::Batch batch;
        // The midnight that ends the counted day belongs to the next one, hence the minus one:
        // 172800 starts day 2, so the day counted is 1.
        const int64_t lastDay = dayclock::UtcDayOfSeconds(infoLoginItem.CurrentNextDay) - 1;
        if (dayclock::NewDay(dayclock::UtcDayOfSeconds(now), lastDay, PREF_INFO_ITEM_FIND_BEHIND)) {
            infoLoginItem = {0, DailyLoginRewardController::NextUtcMidnight(now)};
            // Drops the claims merged above, since they belong to the old day.
            lstReward = FreshLadder();
            SaveData();  // the new day is written at once, as the login calendar's is
        }
    }

    countItemFind = QXPlayerPrefs::GetInt(PREF_INFO_ITEM_FIND_COUNT, 0);
    if (countItemFind < 0) {
        Report("stored gift counter " + std::to_string(countItemFind) + " is below 0; using 0");
        countItemFind = 0;
    }
    LoadDataRemote();
}

void OnlineRewardFindItemController::LoadDataRemote() {
    remoteConfigGift = GameConfigManager::GetConfigRemoteGift();
}

void OnlineRewardFindItemController::SaveData() const {
    engine::Prefs::Batch batch;
    QXPlayerPrefs::SaveRecord(PREF_INFO_ITEM_FIND, lstReward);
    QXPlayerPrefs::SaveRecord(PREF_INFO_ITEM_FIND_CURRENT_DAY, infoLoginItem);
    QXPlayerPrefs::SetInt(PREF_INFO_ITEM_FIND_COUNT, countItemFind);
}

void OnlineRewardFindItemController::Find1Item() {
    infoLoginItem.CountItemFind = HelperTool::SaturatingAdd(infoLoginItem.CountItemFind, 1);
    RootNotifications::EV_FIND_ITEM_UPDATE_UI.Raise();
}

void OnlineRewardFindItemController::FindItemCountToGift(float x, float y, float) {
    if (!remoteConfigGift.IsOn) return;
    countItemFind = HelperTool::SaturatingAdd(countItemFind, 1);
    // The zero check must come before the remainder, which would otherwise divide by zero. The
    // remainder also copes with a saved counter beyond a lowered setting: at 7 with a setting of
    // 5, the next gift is due at 10.
    if (remoteConfigGift.countItemToGift <= 0 || countItemFind % remoteConfigGift.countItemToGift != 0)
        return;
    const int level = GameContext::Current().level.index;
    if (level >= remoteConfigGift.levelConfigStartGift && level <= remoteConfigGift.levelConfigEndGift) {
        const bool flying = engine::Random::Range(0, 3) != 0;
        if (onDropGift) onDropGift({x, y}, flying);
    }
    // Reached at each due count, even when the level is out of range or no drop handler is set, so
    // a due gift isn't carried over to a later level.
    countItemFind = 0;
}

// The pointer leads into lstReward and holds only until that list is rebuilt, as LoadData does;
// GetItemFindInfo hands callers a copy instead.
const InfoItemFindReward* OnlineRewardFindItemController::Rung(int index) const {
    for (const InfoItemFindReward& rung : lstReward)
        if (rung.index == index) return &rung;
    return nullptr;
}

std::optional<InfoItemFindReward> OnlineRewardFindItemController::GetItemFindInfo(int index) const {
    if (const InfoItemFindReward* rung = Rung(index)) return *rung;
    return std::nullopt;
}

bool OnlineRewardFindItemController::IsDone(int index) const {
    const InfoItemFindReward* rung = Rung(index);
    return rung && infoLoginItem.CountItemFind >= rung->QuantityItem;
}

bool OnlineRewardFindItemController::CanClaimIndex(int index) const {
    const InfoItemFindReward* rung = Rung(index);
    return rung && !rung->Claimed && IsDone(index);
}

// Compares counts and ignores claims, so it can be true with rewards still waiting. An empty
// ladder gives true.
bool OnlineRewardFindItemController::IsDoneAll() const {
    for (const InfoItemFindReward& rung : lstReward)
        if (infoLoginItem.CountItemFind < rung.QuantityItem) return false;
    return true;
}

bool OnlineRewardFindItemController::ClaimRewardIndex(int index) {
    if (!CanClaimIndex(index)) return false;
    for (InfoItemFindReward& rung : lstReward)
        if (rung.index == index) rung.Claimed = true;
    // Written at once: a claim lost to a killed app would be paid a second time.
    SaveData();
    return true;
}

int OnlineRewardFindItemController::GetItemAll() const {
    return lstReward.empty() ? infoLoginItem.CountItemFind : lstReward.back().QuantityItem;
}

int OnlineRewardFindItemController::FirstClaimableIndex() const {
    for (const InfoItemFindReward& rung : lstReward)
        if (CanClaimIndex(rung.index)) return rung.index;
    return -1;
}

bool OnlineRewardFindItemController::NotiButtonDaily() const {
    return FirstClaimableIndex() >= 0;
}
