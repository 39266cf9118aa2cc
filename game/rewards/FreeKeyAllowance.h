#pragma once
// The day's allowance of free-key offers (the shop's free-keys pack): four at the first start of
// each UTC day (one free claim, then three by rewarded video), one less per claim, never below
// zero. It keeps its count under "PREF_FREE_ADS_KEY" and the UTC day that count belongs to
// under "PREF_FREE_ADS_KEY_DAY", so the reset needs nothing from the login calendar.
//
// Like the calendar, it looks for a new day when the game starts (`LoadData`), not while it runs.
// A clock set back to an earlier day keeps the count it has: only a later day refills it.

#include <cstdint>

#include "game/core/GameConfigManager.h"
#include "game/core/ISavedController.h"
#include "game/core/PrefKeys.h"

class FreeKeyAllowance : public ISavedController {
  public:
    static constexpr const char* PREF_FREE_ADS_KEY = PrefKeys::PREF_FREE_ADS_KEY;
    static constexpr const char* PREF_FREE_ADS_KEY_DAY = PrefKeys::PREF_FREE_ADS_KEY_DAY;
    // A fresh day's count: the free claim and the video claims.
    static constexpr int kFreshCount = GameConfigManager::LIMITED_KEY_COUNT_ADS + 1;

    int countFreeAdsKey = kFreshCount;
    int day = -1;  // the UTC day (days since 1970-01-01) the count belongs to

    // Reads the stored count and, on a later UTC day than its own, refills it; writes it back.
    void LoadData() override;
    void SaveData() const override;
    // One offer used: the count goes down by one (not below zero) and is saved, then
    // `GameManager::EV_VIEW_ADS_KEY` is raised for the packs and the shop button.
    void ViewAdsKey();

    // The UTC day of `utcMs` (milliseconds since the epoch); days before 1970 count down from -1.
    static int64_t DayOf(int64_t utcMs);
};
