#pragma once
// A bundle of rewards granted at once (a login day, a quest rung, a chest, an ad reward): the
// granting code adds each part to its inventory, then shows the bundle in the reward popup, which
// only shows and grants nothing.

#include "game/util/Json.h"

struct PackageReward {
    int QuantityGlass = 0;
    int QuantityDirection = 0;
    int QuantityKey = 0;
    int QuantityGem = 0;

    PackageReward() = default;
    PackageReward(int glass, int direct, int key, int gem)
        : QuantityGlass(glass), QuantityDirection(direct), QuantityKey(key), QuantityGem(gem) {}

    bool IsEmpty() const {
        return QuantityGlass <= 0 && QuantityDirection <= 0 && QuantityKey <= 0 && QuantityGem <= 0;
    }
};
PW_RECORD(PackageReward, QuantityGlass, QuantityDirection, QuantityKey, QuantityGem)

class HintItemController;
class KeyItemController;

// Adds every part of `pack` that is positive to its inventory: hint items always, gems only where
// the source grants them (`withGems`). A negative part is a broken table entry and is skipped.
void GrantPackage(const PackageReward& pack, HintItemController& hints, KeyItemController& keys,
                  bool withGems);
