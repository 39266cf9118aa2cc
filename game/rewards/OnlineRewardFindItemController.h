#pragma once
// The daily find-item quest: every sticker placed, in any mode, counts toward today's ladder of
// thresholds (designer data, e.g. 10, 30, 60, 100); each rung reached pays a low-rate chest pack
// once, claimed with a video from the play scene's quest popup. The count and the ladder start
// afresh at the first start on a new UTC day, by the daily features' shared rule
// (game/core/DayClock.h): a game left running across midnight keeps counting into the old day; a
// clock that reads behind the recorded day keeps today's count and claims, and starts a fresh day
// once it has moved on a day from where it came back ("PREF_INFO_ITEM_FIND_BEHIND").
//
// The same controller runs the in-map gift drop of the remote setting "PRG_CONFIG_GIFT": every
// `countItemToGift` items found, within the configured levels, a gift drops where the item was
// placed (a flying one two times in three). The root controller does the dropping (`onDropGift`).
//
// Records: "PREF_INFO_ITEM_FIND" (the rungs), "PREF_INFO_ITEM_FIND_CURRENT_DAY" (today's count
// and next midnight), "PREF_INFO_ITEM_FIND_COUNT" (the gift counter), written on pause and quit
// and with every claim. Impossible stored values (a negative count, a ladder that is not the
// designers' one, a next day that is no midnight) give the fresh value with one line.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "game/core/ISavedController.h"
#include "game/core/PrefKeys.h"
#include "game/core/RemoteConfigRecords.h"
#include "game/util/Json.h"

struct DataDailyLoginReward;

struct InfoItemFindReward {
    int index = 0;
    int QuantityItem = 0;
    bool Claimed = false;
};
PW_RECORD(InfoItemFindReward, index, QuantityItem, Claimed)

struct InfoItemFindCurrentDay {
    int CountItemFind = 0;
    int64_t CurrentNextDay = 0;
};
PW_RECORD(InfoItemFindCurrentDay, CountItemFind, CurrentNextDay)

class OnlineRewardFindItemController : public ISavedController {
  public:
    static constexpr const char* PREF_INFO_ITEM_FIND = PrefKeys::PREF_INFO_ITEM_FIND;
    static constexpr const char* PREF_INFO_ITEM_FIND_CURRENT_DAY = PrefKeys::PREF_INFO_ITEM_FIND_CURRENT_DAY;
    static constexpr const char* PREF_INFO_ITEM_FIND_COUNT = PrefKeys::PREF_INFO_ITEM_FIND_COUNT;
    // The earliest UTC day the clock has read behind today's record (DayClock).
    static constexpr const char* PREF_INFO_ITEM_FIND_BEHIND = PrefKeys::PREF_INFO_ITEM_FIND_BEHIND;

    std::vector<InfoItemFindReward> lstReward;
    const DataDailyLoginReward* cacheData = nullptr;  // the ladder's thresholds
    InfoItemFindCurrentDay infoLoginItem;
    ConfigRemoteGift remoteConfigGift;
    int countItemFind = 0;  // items toward the next in-map gift
    // Drops a gift at a picture position: flying or standing (set by the root controller). The
    // picture is flat: the depth the gifts stand at is their drawing order, not a coordinate.
    std::function<void(engine::Vec2 position, bool flying)> onDropGift;

    // Once per start, with the ladder data (null: the catalogue's, when there is one).
    void LoadData(const DataDailyLoginReward* data);
    void LoadData() override { LoadData(nullptr); }
    void LoadDataRemote();
    void SaveData() const override;

    // One more item found today; raises GameManager::EV_FIND_ITEM_UPDATE_UI.
    void Find1Item();
    // The gift drop step for an item found at (x, y, z).
    void FindItemCountToGift(float x, float y, float z);

    std::optional<InfoItemFindReward> GetItemFindInfo(int index) const;
    bool CanClaimIndex(int index) const;
    bool IsDone(int index) const;  // today's count reaches the rung, claimed or not
    bool IsDoneAll() const;
    // Marks a reachable rung claimed and saves; false (nothing changes) otherwise.
    bool ClaimRewardIndex(int index);
    int GetItemAll() const;  // the last rung's threshold (today's count with no rungs)
    bool NotiButtonDaily() const;
    // The first claimable rung in ladder order, or -1.
    int FirstClaimableIndex() const;
    int CountToday() const { return infoLoginItem.CountItemFind; }

  private:
    std::vector<InfoItemFindReward> FreshLadder() const;
    const InfoItemFindReward* Rung(int index) const;
};
