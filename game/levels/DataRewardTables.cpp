/*
 * Turns the text of two designer tables into plain structs and answers lookups on them. Both
 * readers run the same course: parse the text to a JSON object, fetch each list by name, convert
 * its entries one at a time, and return whatever could be read. Faults become warnings instead of
 * errors, with 0 or an empty list in place of what was bad. Chest and login entries keep their
 * position even when bad, whereas a bad quest rung is dropped. The lookups return copies in an
 * optional, so an empty table or an index out of range yields none.
 */
#include "game/levels/DataRewardTables.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/util/Json.h"

namespace {

void Report(const std::string& source, const std::string& what) {
    engine::Log::Warning("catalogue", "{}: {}", source, what);
}

// An amount of a table entry: a whole number of 0 or more. Anything else is 0 and named in `bad`.
int ReadAmount(const Json& entry, const char* name, std::string& bad) {
    int value = 0;
    const Json* member = json_detail::FindMember(entry, name);
    if (!member) return 0;
    // The sign test looks only at a value that was really converted. An amount of -5 returns 0 and
    // gets its name added to `bad`, while an absent member has already returned 0 without
    // complaint.
    if (!json_detail::Read(*member, value) || value < 0) {
        bad += bad.empty() ? name : std::string(", ") + name;
        return 0;
    }
    return value;
}

std::optional<Json> ParseRoot(std::string_view text, const std::string& source) {
    std::optional<Json> root = json_detail::Parse(text);
    if (!root || !root->is_object()) {
        Report(source, "not a JSON object; using empty tables");
        return std::nullopt;
    }
    return root;
}

// The result points into `root`, so it is valid only while the caller's parsed document lives.
// Null means the fault is already reported, and callers skip the list without a further message.
const Json* List(const Json& root, const char* name, const std::string& source) {
    const Json* list = json_detail::FindMember(root, name);
    if (!list || !list->is_array()) {
        Report(source, std::string(name) + (list ? " is not a list; using none" : " is missing; using none"));
        return nullptr;
    }
    return list;
}

// Every entry is pushed whether or not it read well, so out[i] matches entry i of the JSON list.
// GetPackHintChest relies on this: a broken entry 0 stays the first chest instead of entry 1
// moving into its place.
std::vector<PackageOpenChest> ReadChestTable(const Json& root, const char* name, const std::string& source) {
    std::vector<PackageOpenChest> out;
    const Json* list = List(root, name, source);
    if (!list) return out;
    for (size_t pos = 0; pos < list->size(); ++pos) {
        const Json& entry = (*list)[pos];
        // The position is the entry's identity: a bad entry keeps it, with what could be read.
        PackageOpenChest pack;
        pack.index = static_cast<int>(pos);
        std::string bad;
        if (!entry.is_object()) {
            bad = "not an object";
        } else {
            pack.HintGlass = ReadAmount(entry, "HintGlass", bad);
            pack.HintDirection = ReadAmount(entry, "HintDirection", bad);
            pack.QuantityKey = ReadAmount(entry, "QuantityKey", bad);
            pack.QuantityGem = ReadAmount(entry, "QuantityGem", bad);
        }
        if (!bad.empty())
            Report(source, std::string(name) + "[" + std::to_string(pos) + "]: " + bad +
                               " not a count of 0 or more; using 0");
        out.push_back(pack);
    }
    // A missing list has returned above after its own message, so it is not reported a second time
    // here.
    if (out.empty()) Report(source, std::string(name) + " is empty; no chest can be drawn from it");
    return out;
}

// The empty check must come first, or the subscript would read an element that does not exist.
// With 3 entries the call is Range(0, 3), and the code counts on the upper bound being excluded,
// which leaves 0, 1 or 2.
std::optional<PackageOpenChest> Draw(const std::vector<PackageOpenChest>& table) {
    if (table.empty()) return std::nullopt;
    return table[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(table.size())))];
}

}  // namespace

std::optional<PackageOpenChest> DataConfigShop::GetRandomPackChest() const {
    return Draw(PackOpenChest);
}

std::optional<PackageOpenChest> DataConfigShop::GetRandomPackChestLowRate() const {
    return Draw(PackOpenChestLowRate);
}

std::optional<PackageOpenChest> DataConfigShop::GetPackHintChest() const {
    if (PackOpenChest.empty()) return std::nullopt;
    return PackOpenChest.front();
}

std::optional<RewardLogin> DataDailyLoginReward::GetRewardDay(int index) const {
    // The range test runs on the signed value, because a negative index cast to size_t would
    // become a huge position.
    if (index < 0 || index >= static_cast<int>(lstReward.size())) return std::nullopt;
    return lstReward[static_cast<size_t>(index)];
}

DataConfigShop ReadDataConfigShop(std::string_view text, const std::string& source) {
    DataConfigShop shop;
    std::optional<Json> root = ParseRoot(text, source);
    if (!root) return shop;
    shop.PackOpenChest = ReadChestTable(*root, "PackOpenChest", source);
    shop.PackOpenChestLowRate = ReadChestTable(*root, "PackOpenChestLowRate", source);
    std::string bad;
    // Gathers the icons that are present but unreadable, so they share one warning below. An
    // absent icon is no fault and leaves its path empty.
    auto icon = [&](const char* name, std::string& out) {
        const Json* member = json_detail::FindMember(*root, name);
        if (member && !json_detail::Read(*member, out)) bad += bad.empty() ? name : std::string(", ") + name;
    };
    icon("IconHintGlass", shop.IconHintGlass);
    icon("IconHintDirection", shop.IconHintDirection);
    icon("IconKey", shop.IconKey);
    icon("IconGift", shop.IconGift);
    icon("IconGem", shop.IconGem);
    if (!bad.empty()) Report(source, bad + " not a picture path; using none");
    return shop;
}

DataDailyLoginReward ReadDataDailyLoginReward(std::string_view text, const std::string& source) {
    DataDailyLoginReward data;
    std::optional<Json> root = ParseRoot(text, source);
    if (!root) return data;
    if (const Json* days = List(*root, "lstReward", source)) {
        for (size_t pos = 0; pos < days->size(); ++pos) {
            const Json& entry = (*days)[pos];
            RewardLogin day;
            day.indexDay = static_cast<int>(pos);
            std::string bad;
            // FindMember is called only on an object; any other entry gives null and is treated
            // like a day without a packReward.
            const Json* pack = entry.is_object() ? json_detail::FindMember(entry, "packReward") : nullptr;
            if (!pack || !pack->is_object()) {
                bad = "no packReward object";
            } else {
                day.packReward.QuantityGlass = ReadAmount(*pack, "QuantityGlass", bad);
                day.packReward.QuantityDirection = ReadAmount(*pack, "QuantityDirection", bad);
                day.packReward.QuantityKey = ReadAmount(*pack, "QuantityKey", bad);
                day.packReward.QuantityGem = ReadAmount(*pack, "QuantityGem", bad);
                if (!bad.empty()) bad += " not a count of 0 or more";
            }
            if (!bad.empty()) Report(source, "lstReward[" + std::to_string(pos) + "]: " + bad + "; using 0");
            data.lstReward.push_back(day);
        }
        // The list is neither padded nor cut. With 5 days read, GetRewardDay(5) and
        // GetRewardDay(6) return none.
        if (data.lstReward.size() != 7)
            Report(source, "lstReward holds " + std::to_string(data.lstReward.size()) +
                               " days, not 7; the days it lacks pay nothing");
    }
    if (const Json* rungs = List(*root, "questFindItem", source)) {
        // Quantity of the last rung kept. A dropped rung does not move it, so from 5, 3, 5, 10 the
        // ladder keeps 5 and 10: the 3 and the second 5 are not above 5.
        int last = 0;
        for (size_t pos = 0; pos < rungs->size(); ++pos) {
            const Json& entry = (*rungs)[pos];
            int quantity = 0;
            const Json* member = entry.is_object() ? json_detail::FindMember(entry, "quantityItem") : nullptr;
            // A ladder climbs: a rung that is not above the one before can never be the next goal.
            if (!member || !json_detail::Read(*member, quantity) || quantity < 1 || quantity <= last) {
                Report(source, "questFindItem[" + std::to_string(pos) +
                                   "]: not a count above the rung before; rung dropped");
                continue;
            }
            last = quantity;
            data.questFindItem.push_back({quantity});
        }
        if (data.questFindItem.empty())
            Report(source, "questFindItem holds no rung; the quest has nothing to give");
    }
    return data;
}
