#pragma once
// The DIY collection: the stickers the player owns (how many copies of each are left to place),
// which DIY backgrounds are bought, and the layouts placed on each background. The root
// controller creates and loads it at start and saves it with everything else; a placement and a
// grant are also written at once, so a sticker placed or received is never lost to a crash.
//
// Stored under "PREF_SAVE_ITEM_DIY" (the inventory, a JSON array of ItemDIY in order of first
// acquisition), "PREF_SAVE_LEVEL_DIY_<index>" (a background's MapDIYSaveKey) and
// "KEY_UNLOCK_DIY_<index>" (bought, 0/1). Stickers won in play that the player has not yet been
// shown wait under "PREF_DIY_NEW_STICKER" (a JSON array of ids) for the next DIY visit.
//
// A placed sticker is never moved or taken back: a layout only grows, one InfoItem a placement.

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "game/core/ISavedController.h"
#include "game/core/PrefKeys.h"
#include "game/util/Json.h"

class DataItemDIY;

struct ItemDIY {
    int ID = 0;        // sticker id
    int Quantity = 0;  // copies owned and not yet placed (0 keeps the entry)
};
PW_RECORD(ItemDIY, ID, Quantity)

struct MapDIYSaveKey {
    // One placed sticker (not the hint inventory's InfoItem).
    struct InfoItem {
        int index = 0;             // its position in LstItem when placed, from 0
        int ID = 0;                // sticker id
        float posX = 0, posY = 0;  // world position of its centre on the background
    };

    int ID = 0;  // background index
    std::vector<InfoItem> LstItem;

    void AddItem(int itemID, float posX, float posY);
};
PW_RECORD(MapDIYSaveKey::InfoItem, index, ID, posX, posY)
PW_RECORD(MapDIYSaveKey, ID, LstItem)

class ControllerItemDIY : public ISavedController {
  public:
    // Stickers one background holds; a drop past it places nothing. Far more than a picture can
    // show, and few enough that a background opens within a frame budget.
    static constexpr int kMaxItemsPerMap = 500;
    // Distinct stickers the inventory keeps (the catalogue has a few dozen).
    static constexpr int kMaxInventoryEntries = 1000;
    static constexpr const char* PREF_DIY_NEW_STICKER = PrefKeys::PREF_DIY_NEW_STICKER;
    static constexpr int kMaxNewStickers = 100;  // a longer queue keeps its latest entries

    // Raised after every change of a sticker count / of a background's bought flag.
    static inline engine::Signal<> EV_ADD_NEW_STICKER;
    static inline engine::Signal<> EV_UNLOCK_LEVEL;

    std::vector<ItemDIY> ListItemDIY;
    MapDIYSaveKey mapCurrent;
    bool hasMapCurrent = false;      // none before the first DIY background opens
    int countSticker = 0;            // the sum of every Quantity
    std::vector<int> lstNewSticker;  // received in play, not yet shown, oldest first

    // Reads the inventory (a bad or hostile record is tidied: entries of one id merged, negative
    // counts read as 0, at most kMaxInventoryEntries kept, with one line), then saves it.
    void LoadData() override;
    // Writes the inventory, then the current layout.
    void SaveData() const override;
    void SaveDataMap() const;

    // Makes the stored layout of background `index` current (an empty one when there is none or
    // it does not parse).
    void LoadDataMap(int index);
    // The current layout, made empty for the level being played when there is none.
    MapDIYSaveKey& GetMapCurrent();
    // Keeps the entries of the current layout that the catalogue knows and that lie inside
    // [leftDown, upRight], the first kMaxItemsPerMap of them, numbered again in order; one line
    // names what was dropped. Returns how many were dropped.
    int FitMapCurrent(const DataItemDIY& catalogue, engine::Vec2 leftDown, engine::Vec2 upRight);

    // Changes the count of sticker `id` by `quantity` (negative uses copies up), adding an entry
    // for a new id. Counts are not clamped here.
    void AddItem(int id, int quantity);
    // Records a placement on the current layout and uses up one copy.
    void AddItemToMap(int itemID, float posX, float posY);
    // A placement as the player makes it: refused (false) without a copy left or on a full
    // layout; otherwise recorded and written at once, inventory and layout together.
    bool PlaceItem(int itemID, float posX, float posY);
    // One copy of `id` received and written at once; `announce` also queues it to be shown.
    void GrantItem(int id, bool announce = false);
    // What a level's first win pays from its picture, which shows the DIY stickers `picture`
    // (each once): half of them, rounded up (kWinShare), those the player never had first, in
    // random order, then others of the picture at random. So a picture's first wins in the main
    // run and in hard mode together bring every sticker of it to the collection.
    static constexpr int kWinShare = 2;
    std::vector<int> PickWinStickers(const std::vector<int>& picture) const;
    // Whether sticker `id` was ever received (its entry stays when its count is 0).
    bool EverOwned(int id) const;
    // The oldest sticker waiting to be shown, taken off the queue (written at once); -1 when none.
    int TakeNewSticker();

    const std::vector<ItemDIY>& GetListItemDIY() const { return ListItemDIY; }
    int GetCountSticker() const { return countSticker; }
    // Copies of `id` left to place (0 for an id never owned).
    int QuantityOf(int id) const;

    bool GetUnlockMapDIY(int index) const;
    void SetUnlockMapDIY(int index, bool check);
    // Whether background `index` can be opened: bought, or free in the catalogue.
    static bool IsMapOpen(int index, const DataItemDIY* catalogue);

    static std::string KeyMap(int index);
    static std::string KeyUnlock(int index);
};
