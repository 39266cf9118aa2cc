#pragma once
// The lobby entries of every level, one list per mode family, addressed by position (position =
// level index). Hard and random-map levels share the main list.

#include <vector>

#include "game/core/GameVocabulary.h"
#include "game/levels/InfoLevelShow.h"

class DataConfigLevelInfo {
  public:
    std::vector<InfoLevelShow> lstLevelMain;  // MAIN, MODE_HARD, MODE_RANDOM_MAP
    std::vector<InfoLevelShow> lstLevelKey;   // MODE_COLLECT
    std::vector<InfoLevelShow> lstLevelClone;
    std::vector<InfoLevelShow> lstLevelTest;
    std::vector<InfoLevelShow> lstLevelChallenge;
    std::vector<InfoLevelShow> lstLevelEndless;

    // The entry at position `index` of the mode's list; null for index -1 (or any negative), a
    // mode without a list (NONE, MODE_FIND, MODE_DIY) or an index at or beyond the list's count.
    // The challenge's list is a cycle: any index from 0 names the entry index mod its count.
    const InfoLevelShow* GetLevel(EModeGamePlay mode, int index) const;
    // The mode's list, or null for a mode without one.
    const std::vector<InfoLevelShow>* ListOf(EModeGamePlay mode) const;

    // `index` is the last main level and the root's current mode is MAIN.
    bool IsLastestLevelMain(int index) const;
    // `index` is the last test level and the root's current mode is MODE_TEST.
    bool IsLastestLevelTest(int index) const;
    // Clone levels exist, the current mode is MODE_CLONE_LEVEL and `index` is at least the
    // last clone index.
    bool IsEndLeveMain(int index) const;
    // The `index` of the last main entry; 0 when the main list is empty.
    int GestLastestLevelMain() const;
};
