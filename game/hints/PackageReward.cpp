/*
 * Hands each positive part of a reward bundle to its inventory, whose add call clamps the count
 * and notifies listeners; saving the result is left to the caller.
 */
#include "game/hints/PackageReward.h"

#include "game/hints/HintItemController.h"
#include "game/hints/KeyItemController.h"

void GrantPackage(const PackageReward& pack, HintItemController& hints, KeyItemController& keys,
                  bool withGems) {
    if (pack.QuantityGlass > 0) hints.AddItem(EItemHint::Glass, pack.QuantityGlass);
    if (pack.QuantityDirection > 0) hints.AddItem(EItemHint::Direction, pack.QuantityDirection);
    if (pack.QuantityKey > 0) keys.AddKey(pack.QuantityKey);
    if (withGems && pack.QuantityGem > 0) keys.AddGem(pack.QuantityGem);
}
