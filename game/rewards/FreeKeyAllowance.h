#pragma once
// A day's allowance of free-key offers, each worth QUANTITY_KEY_SHOW_ADS_VIDEO keys. There are
// two, kept apart so that one never uses up the other:
//   - the shop's free-keys pack (`kShop`): four at the first start of each UTC day (one free
//     claim, then three by rewarded video), under "PREF_FREE_ADS_KEY" and "PREF_FREE_ADS_KEY_DAY";
//   - the chest popup's "Keys Free" offer (`kChest`): three by rewarded video a day, under
//     "PREF_CHEST_ADS_KEY" and "PREF_CHEST_ADS_KEY_DAY". A player who watches a video at the chest
//     still finds the shop's free claim waiting.
// One less per claim, never below zero.
//
// Like the calendar, it looks for a new day when the game starts (`LoadData`), not while it runs,
// by the daily features' shared rule (game/core/DayClock.h): a clock set back keeps the count it
// has; one put right after running ahead refills once it has moved on a day from where it came
// back (the "..._BEHIND" key).

#include <cstdint>

#include "game/core/GameConfigManager.h"
#include "game/core/ISavedController.h"
#include "game/core/PrefKeys.h"

class FreeKeyAllowance : public ISavedController {
  public:
    static constexpr const char* PREF_FREE_ADS_KEY = PrefKeys::PREF_FREE_ADS_KEY;
    static constexpr const char* PREF_FREE_ADS_KEY_DAY = PrefKeys::PREF_FREE_ADS_KEY_DAY;
    static constexpr const char* PREF_FREE_ADS_KEY_BEHIND = PrefKeys::PREF_FREE_ADS_KEY_BEHIND;
    static constexpr const char* PREF_CHEST_ADS_KEY = PrefKeys::PREF_CHEST_ADS_KEY;
    static constexpr const char* PREF_CHEST_ADS_KEY_DAY = PrefKeys::PREF_CHEST_ADS_KEY_DAY;
    static constexpr const char* PREF_CHEST_ADS_KEY_BEHIND = PrefKeys::PREF_CHEST_ADS_KEY_BEHIND;
    // A fresh day's count of the shop's pack: the free claim and the video claims.
    static constexpr int kFreshCount = GameConfigManager::LIMITED_KEY_COUNT_ADS + 1;

    // Where an allowance keeps itself and how many offers a fresh day brings.
    struct Kind {
        const char* countKey;
        const char* dayKey;
        const char* behindKey;
        int fresh;
    };
    static constexpr Kind kShop{PREF_FREE_ADS_KEY, PREF_FREE_ADS_KEY_DAY, PREF_FREE_ADS_KEY_BEHIND,
                                kFreshCount};
    static constexpr Kind kChest{PREF_CHEST_ADS_KEY, PREF_CHEST_ADS_KEY_DAY, PREF_CHEST_ADS_KEY_BEHIND,
                                 GameConfigManager::LIMITED_KEY_COUNT_ADS};

    explicit FreeKeyAllowance(Kind kind = kShop) : countFreeAdsKey(kind.fresh), kind_(kind) {}

    int countFreeAdsKey;
    int day = -1;  // the UTC day (days since 1970-01-01) the count belongs to

    int FreshCount() const { return kind_.fresh; }
    // Reads the stored count and, on a new UTC day, refills it; writes it back.
    void LoadData() override;
    void SaveData() const override;
    // One offer used: the count goes down by one (not below zero) and is saved, then
    // `GameManager::EV_VIEW_ADS_KEY` is raised for the packs and the shop button.
    void ViewAdsKey();

    // The UTC day of `utcMs` (milliseconds since the epoch); days before 1970 count down from -1.
    static int64_t DayOf(int64_t utcMs);

  private:
    Kind kind_;
};
