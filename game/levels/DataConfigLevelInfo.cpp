#include "game/levels/DataConfigLevelInfo.h"

#include "game/core/GameContext.h"

const std::vector<InfoLevelShow>* DataConfigLevelInfo::ListOf(EModeGamePlay mode) const {
    switch (mode) {
        case EModeGamePlay::MAIN:
        case EModeGamePlay::MODE_HARD:
        case EModeGamePlay::MODE_RANDOM_MAP:
            return &lstLevelMain;
        case EModeGamePlay::MODE_COLLECT:
            return &lstLevelKey;
        case EModeGamePlay::MODE_CLONE_LEVEL:
            return &lstLevelClone;
        case EModeGamePlay::MODE_TEST:
            return &lstLevelTest;
        case EModeGamePlay::MODE_CHALLENGE:
            return &lstLevelChallenge;
        case EModeGamePlay::MODE_ENDLESS:
            return &lstLevelEndless;
        case EModeGamePlay::NONE:
        case EModeGamePlay::MODE_FIND:
        case EModeGamePlay::MODE_DIY:
            break;
    }
    return nullptr;
}

const InfoLevelShow* DataConfigLevelInfo::GetLevel(EModeGamePlay mode, int index) const {
    const auto* list = ListOf(mode);
    if (!list || index < 0 || static_cast<size_t>(index) >= list->size()) return nullptr;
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
    return !lstLevelClone.empty() && GameContext::Current().level.mode == EModeGamePlay::MODE_CLONE_LEVEL &&
           static_cast<long>(index) >= static_cast<long>(lstLevelClone.size()) - 1;
}

int DataConfigLevelInfo::GestLastestLevelMain() const {
    return lstLevelMain.empty() ? 0 : lstLevelMain.back().index;
}
