#pragma once
// The DIY catalogue (designer data "data/DataItemDIY", format in assets/data/README.md): the
// stickers a player can collect and the backgrounds they can buy with gems, each keyed by its ID.
// Reached through the level catalogue as `DataSystem::DataDIY`.
//
// Pictures are kept as resource paths; whoever shows one loads it at the size it needs.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

struct ItemDIYData {
    int ID = 0;
    std::string Name;
    std::string Icon;  // picture resource path
    // Its height on a DIY background in world units (the background is 20 high): the size the
    // sticker has in the level pictures it comes from. 0: not given (the background's default).
    float Height = 0;
};

struct BackgroundDIYData {
    int ID = 0;
    std::string Name;
    std::string Icon;  // the lobby picture
    int GemUnlock = 0;
};

class DataItemDIY {
  public:
    static constexpr float kMaxHeight = 20;

    std::map<int, ItemDIYData> DictItem;
    std::map<int, BackgroundDIYData> DictBG;

    // The sticker `id`, else the sticker with ID 0, else an empty entry (ID 0, no icon).
    ItemDIYData GetInfo(int id) const;
    // One sticker drawn uniformly from [0, sticker count) until the draw is a sticker's id (so
    // every sticker is equally likely when the ids run 0 .. count - 1, as the composer writes
    // them); with gaps in the ids only the ids below the count can come out. An empty catalogue
    // gives the empty entry.
    ItemDIYData GetRandomItem() const;
    // The DIY stickers a level's map template shows (its items' full pictures that are DIY
    // stickers' icons), each once, in the template's item order.
    std::vector<int> StickersOf(const nlohmann::json& mapTemplate) const;
    // The background `map`, or null.
    const BackgroundDIYData* GetDataLevel(int map) const;

    // Reads the catalogue from its JSON text (`source` names the file in messages). Entries that
    // are not objects, lack an integer ID, repeat an ID, or have a negative price are left out
    // with one line each; a missing list is empty. A sticker's Height that is not a number above
    // 0 and at most kMaxHeight is not given (one line), the sticker kept.
    static DataItemDIY Read(std::string_view text, const std::string& source);
};
