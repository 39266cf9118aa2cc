#pragma once
// The designers' reward tables, read with the level catalogue: the shop configuration's chest
// tables and reward icons (`DataConfigShop`, assets/data/DataConfigShop.json) and the login
// calendar with the find-item quest ladder (`DataDailyLoginReward`,
// assets/data/DataDailyLoginReward.json). The formats and their defaults are in
// assets/data/README.md.
//
// The catalogue sits below the inventory, so a login day's bundle is read here as a `LoginPack`
// of the same four amounts as the inventory's `PackageReward`; the login controller turns one
// into the other.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One entry of a chest table.
struct PackageOpenChest {
    int index = 0;
    int HintGlass = 0;
    int HintDirection = 0;
    int QuantityKey = 0;
    int QuantityGem = 0;
};

struct DataConfigShop {
    std::vector<PackageOpenChest> PackOpenChest;         // chest contents; entry 0 is the first chest
    std::vector<PackageOpenChest> PackOpenChestLowRate;  // the milestone rewards' smaller table
    std::string IconHintGlass;
    std::string IconHintDirection;
    std::string IconKey;
    std::string IconGift;
    std::string IconGem;

    // One entry drawn uniformly (engine::Random); none when the table is empty.
    std::optional<PackageOpenChest> GetRandomPackChest() const;
    std::optional<PackageOpenChest> GetRandomPackChestLowRate() const;
    // Entry 0, the first chest's pack; none when the table is empty.
    std::optional<PackageOpenChest> GetPackHintChest() const;
};

struct LoginPack {
    int QuantityGlass = 0;
    int QuantityDirection = 0;
    int QuantityKey = 0;
    int QuantityGem = 0;
};

struct RewardLogin {
    int indexDay = 0;
    LoginPack packReward;
};

struct QuestFindItem {
    int quantityItem = 0;
};

struct DataDailyLoginReward {
    std::vector<RewardLogin> lstReward;  // day i at position i
    std::vector<QuestFindItem> questFindItem;

    // The day at position `index`; none outside the list.
    std::optional<RewardLogin> GetRewardDay(int index) const;
};

// Readers of the two files' text; `source` names the file in the one-line messages. A text that
// is not a JSON object gives empty tables.
DataConfigShop ReadDataConfigShop(std::string_view text, const std::string& source);
DataDailyLoginReward ReadDataDailyLoginReward(std::string_view text, const std::string& source);
