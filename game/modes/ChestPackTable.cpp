/*
 * Turns the shop configuration's two chest lists into reward packs and draws from them. `Load`
 * fetches the text and hands it to `Read`, which parses it and passes each list through
 * `ReadTable`. Bad input shrinks the result instead of failing: a bad entry costs that entry, a
 * bad list costs that table, and an unreadable document leaves both tables empty.
 */
#include "game/modes/ChestPackTable.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/resources/Resources.h"

namespace {

// Reads one whole-number member, from 0 to 1000000 inclusive. The range is checked on the 64-bit
// value, before the cast to int could change it. On failure `out` keeps what it held.
bool Count(const Json& entry, const char* name, int& out) {
    const Json* member = json_detail::FindMember(entry, name);
    if (!member || !member->is_number_integer()) return false;
    const int64_t value = member->get<int64_t>();
    if (value < 0 || value > 1000000) return false;
    out = static_cast<int>(value);
    return true;
}

std::vector<PackageReward> ReadTable(const Json& root, const char* name, const std::string& source) {
    std::vector<PackageReward> out;
    const Json* list = json_detail::FindMember(root, name);
    if (!list || !list->is_array()) {
        engine::Log::Warning("endless", "{}: {} is missing or not a list; no packs", source, name);
        return out;
    }
    size_t dropped = 0;
    for (const Json& entry : *list) {
        PackageReward pack;
        // The chain stops at the first bad count and may leave `pack` half filled, which does no
        // harm because each entry starts with a new one. `IsEmpty` comes last, as it needs all
        // four counts.
        const bool ok = entry.is_object() && Count(entry, "HintGlass", pack.QuantityGlass) &&
                        Count(entry, "HintDirection", pack.QuantityDirection) &&
                        Count(entry, "QuantityKey", pack.QuantityKey) &&
                        Count(entry, "QuantityGem", pack.QuantityGem) && !pack.IsEmpty();
        if (ok)
            out.push_back(pack);
        else
            ++dropped;
    }
    if (dropped > 0)
        engine::Log::Warning("endless", "{}: {} entr{} of {} left out (not counts of 0 or more, or all 0)",
                             source, dropped, dropped == 1 ? "y" : "ies", name);
    return out;
}

}  // namespace

ChestPackTable ChestPackTable::Read(std::string_view text, const std::string& source) {
    ChestPackTable table;
    std::optional<Json> root = json_detail::Parse(text);
    if (!root || !root->is_object()) {
        engine::Log::Warning("endless", "{}: not a JSON object; no chest packs", source);
        return table;
    }
    table.PackOpenChest = ReadTable(*root, "PackOpenChest", source);
    table.PackOpenChestLowRate = ReadTable(*root, "PackOpenChestLowRate", source);
    return table;
}

ChestPackTable ChestPackTable::Load(const std::string& dataDir) {
    const std::string path = dataDir + "/DataConfigShop";
    auto text = engine::Resources::Load<engine::TextAsset>(path);
    if (!text) return {};
    return Read(text->text, path);
}

PackageReward ChestPackTable::Draw(const std::vector<PackageReward>& table) {
    // Returning here keeps the random index from being asked for over a range of no entries.
    if (table.empty()) return {};
    return table[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(table.size())))];
}
