#pragma once
// The chest tables of "data/DataConfigShop" as reward packs, for the endless event's payouts: the
// top-three chest draws from `PackOpenChest`, the milestones from `PackOpenChestLowRate`, each
// uniformly. The chest popups themselves are the chests' business; the endless event pays a
// chest's contents straight away as a reward pack.
//
// A missing table leaves it empty (nothing can be drawn: the caller pays nothing); an entry whose
// counts are not whole numbers of 0 or more, or all 0, is left out. One line on stderr each.

#include <string>
#include <string_view>
#include <vector>

#include "game/hints/PackageReward.h"

struct ChestPackTable {
    std::vector<PackageReward> PackOpenChest;
    std::vector<PackageReward> PackOpenChestLowRate;

    // Reads "<dataDir>/DataConfigShop".
    static ChestPackTable Load(const std::string& dataDir = "data");
    static ChestPackTable Read(std::string_view text, const std::string& source);
    // One pack drawn uniformly, or none (an empty pack) from an empty table.
    static PackageReward Draw(const std::vector<PackageReward>& table);
};
