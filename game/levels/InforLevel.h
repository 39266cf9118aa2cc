#pragma once
// The saved record of one level's found items, so a level left half-done resumes where it
// stopped. One entry per item of the level, in item-number order.

#include <vector>

#include "game/util/Json.h"

struct ItemInfoFind {
    int index = 0;  // the item's number in the map, from 0
    bool isFound = false;
};
PW_RECORD(ItemInfoFind, index, isFound)

struct InforLevel {
    int index = 0;  // level index
    std::vector<ItemInfoFind> lstItem;

    // Marks the first entry with that item number found; nothing when there is none.
    void FoundItem(int itemIndex);
    // Every entry found (true for an empty list).
    bool IsWin() const;
    int GetFoundItem() const;
    int GetAllItem() const { return static_cast<int>(lstItem.size()); }
    // Replaces the list by `count` fresh entries 0..count-1, none found.
    void ResetMap(int count);
    // Every entry back to not found, keeping the list.
    void ResetData();

    // Brings a stored list in line with a map that now has `count` items: entries whose item
    // number is still in 0..count-1 keep their found flag (a number listed twice counts as
    // found if either says so), missing numbers are added as not found, and the list ends up in
    // item-number order. Found entries for numbers the map no longer has leave the list (the
    // level must stay winnable) but are held in `lstItemBeyond`, so a save never writes fewer
    // finds than were stored unless the player replays the level. Returns whether the list
    // changed.
    bool FitToCount(int count);
    // The record as it is written: the list plus the finds held aside by `FitToCount`.
    InforLevel Saved() const;

    // Not part of the saved field list; see FitToCount.
    std::vector<ItemInfoFind> lstItemBeyond = {};
};
PW_RECORD(InforLevel, index, lstItem)
