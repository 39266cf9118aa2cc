/*
 * Turns a mode and a level index into the lobby entry to show. ListOf asks ModeRules which list
 * the mode uses, and GetLevel checks the index against that list, wrapping it first for modes
 * whose levels repeat. The last-level tests compare an index with a list's length and also need
 * the right mode in the current GameContext. Returned pointers point into this object's vectors,
 * so refilling the lists invalidates them.
 */
#include "game/levels/DataConfigLevelInfo.h"

#include "game/core/GameContext.h"
#include "game/core/ModeRules.h"

const std::vector<InfoLevelShow>* DataConfigLevelInfo::ListOf(EModeGamePlay mode) const {
    switch (ModeRules::Of(mode).list) {
        case ModeList::Main:
            return &lstLevelMain;
        case ModeList::Collect:
            return &lstLevelKey;
        case ModeList::Clone:
            return &lstLevelClone;
        case ModeList::Test:
            return &lstLevelTest;
        case ModeList::Challenge:
            return &lstLevelChallenge;
        case ModeList::Endless:
            return &lstLevelEndless;
        case ModeList::None:
            break;
    }
    return nullptr;
}

const InfoLevelShow* DataConfigLevelInfo::GetLevel(EModeGamePlay mode, int index) const {
    const auto* list = ListOf(mode);
    if (!list || index < 0) return nullptr;
    // The challenge's days cycle through its list (DataSystem::MapIndexOf).
    if (ModeRules::Of(mode).levelsWrap && !list->empty()) index %= static_cast<int>(list->size());
    // An empty list ends here for any index, including that of a wrapping mode, whose modulo by
    // zero was skipped above.
    if (static_cast<size_t>(index) >= list->size()) return nullptr;
    return &(*list)[static_cast<size_t>(index)];
}

bool DataConfigLevelInfo::IsLastestLevelMain(int index) const {
    return static_cast<long>(lstLevelMain.size()) == static_cast<long>(index) + 1 &&
           GameContext::Current().level.mode == EModeGamePlay::MAIN;
}

bool DataConfigLevelInfo::IsLastestLevelTest(int index) const {
    return static_cast<long>(lstLevelTest.size()) == static_cast<long>(index) + 1 &&
           GameContext::Current().level.mode == EModeGamePlay::MODE_TEST;
}

bool DataConfigLevelInfo::IsEndLeveMain(int index) const {
    // The emptiness test keeps index 0 from passing against 0 - 1; with three clone levels, index
    // 2 and anything above it pass.
    return !lstLevelClone.empty() && GameContext::Current().level.mode == EModeGamePlay::MODE_CLONE_LEVEL &&
           static_cast<long>(index) >= static_cast<long>(lstLevelClone.size()) - 1;
}

int DataConfigLevelInfo::GestLastestLevelMain() const {
    return lstLevelMain.empty() ? 0 : lstLevelMain.back().index;
}
