/*
 * Holds the sticker inventory and one background's layout in memory and mirrors both to the
 * preference store. LoadData rebuilds the inventory with one entry per id; LoadDataMap or
 * GetMapCurrent then supplies the layout that placements and FitMapCurrent work on. After loading,
 * counts change through AddItem, which keeps countSticker in step, while PlaceItem and GrantItem
 * put the checks and writes around it. An entry whose count falls to 0 stays in the list, which
 * lets EverOwned tell a used-up sticker from a new one.
 */
#include "game/modes/ControllerItemDIY.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"
#include "game/core/GameContext.h"
#include "game/core/PrefKeys.h"
#include "game/core/QXPlayerPrefs.h"
#include "game/levels/DataItemDIY.h"

void MapDIYSaveKey::AddItem(int itemID, float posX, float posY) {
    // The size is read before the entry goes in, so the first sticker gets index 0 and the third
    // gets 2.
    LstItem.push_back({static_cast<int>(LstItem.size()), itemID, posX, posY});
}

std::string ControllerItemDIY::KeyMap(int index) {
    return PrefKeys::Index(PrefKeys::PREF_SAVE_LEVEL_DIY_, index);
}

std::string ControllerItemDIY::KeyUnlock(int index) {
    return PrefKeys::Index(PrefKeys::KEY_UNLOCK_DIY_, index);
}

void ControllerItemDIY::LoadData() {
    ListItemDIY = QXPlayerPrefs::LoadRecord<std::vector<ItemDIY>>(PrefKeys::PREF_SAVE_ITEM_DIY);
    // A count is a number of copies: one entry per sticker, never below 0.
    std::vector<ItemDIY> tidy;
    std::map<int, size_t> at;
    int merged = 0, negative = 0, dropped = 0;
    for (ItemDIY item : ListItemDIY) {
        // Done before the merge: a negative repeat must not reduce the kept count, and the
        // overflow test below needs both counts to be at least 0.
        if (item.Quantity < 0) {
            ++negative;
            item.Quantity = 0;
        }
        if (auto it = at.find(item.ID); it != at.end()) {
            ++merged;
            ItemDIY& kept = tidy[it->second];
            // Compares with the room left, since adding first could overflow: 2147483640 kept
            // leaves room for 7, so 10 more gives INT32_MAX.
            kept.Quantity =
                item.Quantity > INT32_MAX - kept.Quantity ? INT32_MAX : kept.Quantity + item.Quantity;
            continue;
        }
        // Tested after the merge, so a full inventory still takes more copies of an id it already
        // holds.
        if (static_cast<int>(tidy.size()) >= kMaxInventoryEntries) {
            ++dropped;
            continue;
        }
        at.emplace(item.ID, tidy.size());
        tidy.push_back(item);
    }
    if (merged || negative || dropped)
        engine::Log::Warning("diy",
                             "{}: {} repeated stickers merged, {} negative counts read as 0, {} entries "
                             "past {} left out",
                             PrefKeys::PREF_SAVE_ITEM_DIY, merged, negative, dropped, kMaxInventoryEntries);
    ListItemDIY = std::move(tidy);
    long long sum = 0;
    for (const ItemDIY& item : ListItemDIY) sum += item.Quantity;
    countSticker = static_cast<int>(std::min<long long>(sum, INT32_MAX));
    lstNewSticker = QXPlayerPrefs::LoadRecord<std::vector<int>>(PREF_DIY_NEW_STICKER);
    if (static_cast<int>(lstNewSticker.size()) > kMaxNewStickers)
        lstNewSticker.erase(lstNewSticker.begin(), lstNewSticker.end() - kMaxNewStickers);
    // Stores the tidied inventory. The shortened queue is not part of SaveData; it is written with
    // the next announced grant or TakeNewSticker.
    SaveData();
}

void ControllerItemDIY::SaveData() const {
    engine::Prefs::Batch batch;
    QXPlayerPrefs::SaveRecord(PrefKeys::PREF_SAVE_ITEM_DIY, ListItemDIY);
    SaveDataMap();
}

void ControllerItemDIY::SaveDataMap() const {
    // Before a background opens, mapCurrent is an empty layout with ID 0, and writing it would
    // wipe the stored layout of background 0.
    if (hasMapCurrent) QXPlayerPrefs::SaveRecord(KeyMap(mapCurrent.ID), mapCurrent);
}

// Replaces mapCurrent without writing the old one, so a placement made by AddItemToMap alone has
// to be saved before this call.
void ControllerItemDIY::LoadDataMap(int index) {
    mapCurrent = QXPlayerPrefs::LoadRecord<MapDIYSaveKey>(KeyMap(index), [index] {
        return MapDIYSaveKey{index, {}};
    });
    hasMapCurrent = true;
    // A stored record keeps the ID it holds; one that names another background would then be
    // written over that background's own layout.
    if (mapCurrent.ID != index) {
        engine::Log::Warning("diy", "{}: the layout names background {}; read as background {}",
                             KeyMap(index), mapCurrent.ID, index);
        mapCurrent.ID = index;
    }
}

MapDIYSaveKey& ControllerItemDIY::GetMapCurrent() {
    // Starts empty without reading the store, so a background with a stored layout has to go
    // through LoadDataMap first.
    if (!hasMapCurrent) {
        mapCurrent = MapDIYSaveKey{GameContext::Current().level.index, {}};
        hasMapCurrent = true;
    }
    return mapCurrent;
}

int ControllerItemDIY::FitMapCurrent(const DataItemDIY& catalogue, engine::Vec2 leftDown,
                                     engine::Vec2 upRight) {
    MapDIYSaveKey& map = GetMapCurrent();
    std::vector<MapDIYSaveKey::InfoItem> kept;
    int unknown = 0, outside = 0, tooMany = 0;
    for (const MapDIYSaveKey::InfoItem& item : map.LstItem) {
        if (!catalogue.DictItem.count(item.ID)) {
            ++unknown;
        } else if (!(item.posX >= leftDown.x && item.posX <= upRight.x && item.posY >= leftDown.y &&
                     item.posY <= upRight.y)) {  // written so that NaN lies outside
            ++outside;
        } else if (static_cast<int>(kept.size()) >= kMaxItemsPerMap) {
            ++tooMany;
        } else {
            kept.push_back(item);
            // AddItem numbers by list size, so gaps must close: when entry 1 of 0, 1, 2 is
            // dropped, the old 2 becomes 1 and the next placement gets 2.
            kept.back().index = static_cast<int>(kept.size()) - 1;
        }
    }
    const int dropped = unknown + outside + tooMany;
    if (dropped > 0)
        engine::Log::Warning("diy",
                             "{}: kept {} stickers, left out {} ({} not in the catalogue, {} outside the "
                             "background, {} past {})",
                             KeyMap(map.ID), kept.size(), dropped, unknown, outside, tooMany,
                             kMaxItemsPerMap);
    map.LstItem = std::move(kept);
    return dropped;
}

void ControllerItemDIY::AddItem(int id, int quantity) {
    auto it =
        std::find_if(ListItemDIY.begin(), ListItemDIY.end(), [id](const ItemDIY& e) { return e.ID == id; });
    if (it != ListItemDIY.end())
        it->Quantity += quantity;
    else
        ListItemDIY.push_back({id, quantity});
    // Adjusted by the difference, not summed again, so a count changed elsewhere would leave the
    // total wrong.
    countSticker += quantity;
    EV_ADD_NEW_STICKER.Raise();
}

void ControllerItemDIY::AddItemToMap(int itemID, float posX, float posY) {
    GetMapCurrent().AddItem(itemID, posX, posY);
    AddItem(itemID, -1);
}

bool ControllerItemDIY::PlaceItem(int itemID, float posX, float posY) {
    // These checks belong here because AddItemToMap makes none. A layout of 499 takes one more;
    // one of 500 refuses.
    if (QuantityOf(itemID) <= 0 || static_cast<int>(GetMapCurrent().LstItem.size()) >= kMaxItemsPerMap)
        return false;
    AddItemToMap(itemID, posX, posY);
    SaveData();
    return true;
}

void ControllerItemDIY::GrantItem(int id, bool announce) {
    AddItem(id, 1);
    engine::Prefs::Batch batch;
    QXPlayerPrefs::SaveRecord(PrefKeys::PREF_SAVE_ITEM_DIY, ListItemDIY);
    if (!announce) return;
    lstNewSticker.push_back(id);
    // One removal is enough: the queue was cut to the limit at load and grows by one per call.
    if (static_cast<int>(lstNewSticker.size()) > kMaxNewStickers) lstNewSticker.erase(lstNewSticker.begin());
    QXPlayerPrefs::SaveRecord(PREF_DIY_NEW_STICKER, lstNewSticker);
}

bool ControllerItemDIY::EverOwned(int id) const {
    return std::any_of(ListItemDIY.begin(), ListItemDIY.end(),
                       [id](const ItemDIY& item) { return item.ID == id; });
}

std::vector<int> ControllerItemDIY::PickWinStickers(const std::vector<int>& picture) const {
    // Rounds up: five stickers give (5 + 2 - 1) / 2 = 3. If all five are new, the first call picks
    // three; once those are granted, the next picks the other two and one already known.
    const size_t count = (picture.size() + kWinShare - 1) / kWinShare;
    std::vector<int> fresh, known;
    for (int id : picture) (EverOwned(id) ? known : fresh).push_back(id);
    auto shuffle = [](std::vector<int>& v) {
        // Fisher-Yates from the end: each step settles slot i - 1 and leaves the earlier slots for
        // later steps.
        for (size_t i = v.size(); i > 1; --i)
            std::swap(v[i - 1], v[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(i)))]);
    };
    shuffle(fresh);
    shuffle(known);
    std::vector<int> out(fresh.begin(),
                         fresh.begin() + static_cast<std::ptrdiff_t>(std::min(count, fresh.size())));
    // Runs only when new stickers fall short: with a count of 3 and one new sticker, two known
    // ones are added.
    for (size_t i = 0; out.size() < count && i < known.size(); ++i) out.push_back(known[i]);
    return out;
}

int ControllerItemDIY::TakeNewSticker() {
    if (lstNewSticker.empty()) return -1;
    const int id = lstNewSticker.front();
    lstNewSticker.erase(lstNewSticker.begin());
    QXPlayerPrefs::SaveRecord(PREF_DIY_NEW_STICKER, lstNewSticker);
    return id;
}

int ControllerItemDIY::QuantityOf(int id) const {
    for (const ItemDIY& item : ListItemDIY)
        if (item.ID == id) return item.Quantity;
    return 0;
}

bool ControllerItemDIY::GetUnlockMapDIY(int index) const {
    return QXPlayerPrefs::GetBool(KeyUnlock(index), false);
}

void ControllerItemDIY::SetUnlockMapDIY(int index, bool check) {
    QXPlayerPrefs::SetBool(KeyUnlock(index), check);
    // Raised for either value, even when the flag did not change.
    EV_UNLOCK_LEVEL.Raise();
}

bool ControllerItemDIY::IsMapOpen(int index, const DataItemDIY* catalogue) {
    // The bought flag comes first, so a bought background opens even without a catalogue; an
    // unbought one then stays shut.
    if (QXPlayerPrefs::GetBool(KeyUnlock(index), false)) return true;
    const BackgroundDIYData* bg = catalogue ? catalogue->GetDataLevel(index) : nullptr;
    return bg && bg->GemUnlock == 0;
}
