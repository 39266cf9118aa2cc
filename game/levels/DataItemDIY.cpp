/*
 * Builds the sticker and background tables from JSON text and answers lookups in them. Read parses
 * the text once and passes each list through ForEachEntry, whose callback validates one entry and
 * adds it to a map keyed by ID, so a bad entry costs only itself and one warning. The lookups only
 * read those maps. GetInfo falls back to another entry when an ID is unknown, while GetDataLevel
 * returns null and a pointer into the map otherwise.
 */
#include "game/levels/DataItemDIY.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/util/Json.h"

namespace {

void Report(const std::string& source, const std::string& what) {
    engine::Log::Warning("catalogue", "{}: {}", source, what);
}

// Calls `take(entry, where)` for each object of list `name`; reports what it cannot use.
template <class Take>
void ForEachEntry(const Json& root, const char* name, const std::string& source, Take take) {
    // A missing list and a member of the wrong type differ only in the warning; either way `take`
    // is not called and the table stays empty.
    const Json* list = json_detail::FindMember(root, name);
    if (!list || !list->is_array()) {
        Report(source, std::string(name) + (list ? " is not a list; using none" : " is missing; using none"));
        return;
    }
    for (size_t pos = 0; pos < list->size(); ++pos) {
        const std::string where = std::string(name) + "[" + std::to_string(pos) + "]";
        const Json& entry = (*list)[pos];
        if (!entry.is_object()) {
            Report(source, where + ": not an object; left out");
            continue;
        }
        take(entry, where);
    }
}

// The integer ID of an entry, or false (with the entry's line) when it has none.
bool ReadId(const Json& entry, const std::string& where, const std::string& source, int& id) {
    const Json* member = json_detail::FindMember(entry, "ID");
    if (member && json_detail::Read(*member, id)) return true;
    Report(source, where + ": no integer ID; left out");
    return false;
}

// An absent member leaves `out` at its default without a warning, so names and icons are optional.
void ReadText(const Json& entry, const char* name, std::string& out) {
    if (const Json* member = json_detail::FindMember(entry, name)) json_detail::Read(*member, out);
}

}  // namespace

ItemDIYData DataItemDIY::GetInfo(int id) const {
    if (auto it = DictItem.find(id); it != DictItem.end()) return it->second;
    if (auto it = DictItem.find(0); it != DictItem.end()) return it->second;
    return {};
}

ItemDIYData DataItemDIY::GetRandomItem() const {
    // The two lower bounds are equal when no id lies in [0, count). Ids 7 and 8 give count 2, both
    // bounds land on 7, and GetInfo(0) answers; ids 0, 1 and 5 give count 3, so a draw of 2 is
    // repeated and 5 never comes out.
    const int count = static_cast<int>(DictItem.size());
    // Only ids below the count can be drawn; with none of those the loop would never end.
    if (count == 0 || DictItem.lower_bound(0) == DictItem.lower_bound(count)) return GetInfo(0);
    for (;;) {
        const int drawn = engine::Random::Range(0, count);
        if (auto it = DictItem.find(drawn); it != DictItem.end()) return it->second;
    }
}

std::vector<int> DataItemDIY::StickersOf(const nlohmann::json& mapTemplate) const {
    std::vector<int> out;
    const auto items = mapTemplate.is_object() ? mapTemplate.find("items") : mapTemplate.end();
    if (items == mapTemplate.end() || !items->is_array()) return out;
    std::map<std::string, int> byIcon;
    // DictItem runs in ascending id order and emplace keeps the first value, so when stickers
    // share an icon the lowest id stands for it.
    for (const auto& [id, item] : DictItem) byIcon.emplace(item.Icon, id);
    for (const nlohmann::json& item : *items) {
        const auto icon = item.is_object() ? item.find("IconFull") : item.end();
        if (icon == item.end() || !icon->is_string()) continue;
        auto it = byIcon.find(icon->get<std::string>());
        // The linear search drops repeats while keeping template order, which a set of ids would
        // lose.
        if (it != byIcon.end() && std::find(out.begin(), out.end(), it->second) == out.end())
            out.push_back(it->second);
    }
    return out;
}

const BackgroundDIYData* DataItemDIY::GetDataLevel(int map) const {
    auto it = DictBG.find(map);
    return it == DictBG.end() ? nullptr : &it->second;
}

DataItemDIY DataItemDIY::Read(std::string_view text, const std::string& source) {
    DataItemDIY out;
    std::optional<Json> root = json_detail::Parse(text);
    if (!root || !root->is_object()) {
        Report(source, "not a JSON object; using empty data");
        return out;
    }
    ForEachEntry(*root, "DictItem", source, [&](const Json& entry, const std::string& where) {
        ItemDIYData item;
        // This return leaves only the callback; ForEachEntry carries on with the next entry.
        if (!ReadId(entry, where, source, item.ID)) return;
        // The first entry with an ID wins. The test comes before the other members are read, so a
        // repeat gives just this one warning.
        if (out.DictItem.count(item.ID)) {
            Report(source, where + ": ID " + std::to_string(item.ID) + " is listed twice; left out");
            return;
        }
        ReadText(entry, "Name", item.Name);
        ReadText(entry, "Icon", item.Icon);
        if (const Json* height = json_detail::FindMember(entry, "Height")) {
            // A Height of 0 or 25 is reported and leaves the field at 0, while 20 itself is
            // accepted. The message spells the limit out, so it has to change together with
            // kMaxHeight.
            if (!height->is_number() || !(height->get<double>() > 0) || height->get<double>() > kMaxHeight)
                Report(source, where + ": Height is not a number above 0 and at most 20; not given");
            else
                item.Height = height->get<float>();
        }
        out.DictItem.emplace(item.ID, std::move(item));
    });
    ForEachEntry(*root, "DictBG", source, [&](const Json& entry, const std::string& where) {
        BackgroundDIYData bg;
        if (!ReadId(entry, where, source, bg.ID)) return;
        if (out.DictBG.count(bg.ID)) {
            Report(source, where + ": ID " + std::to_string(bg.ID) + " is listed twice; left out");
            return;
        }
        ReadText(entry, "Name", bg.Name);
        ReadText(entry, "Icon", bg.Icon);
        const Json* price = json_detail::FindMember(entry, "GemUnlock");
        // An absent price means 0, but one that is present and unusable drops the whole
        // background, so GetDataLevel returns null for it instead of an entry with a price of 0.
        if (price && (!json_detail::Read(*price, bg.GemUnlock) || bg.GemUnlock < 0)) {
            Report(source, where + ": GemUnlock is not a count of 0 or more; left out");
            return;
        }
        out.DictBG.emplace(bg.ID, std::move(bg));
    });
    return out;
}
