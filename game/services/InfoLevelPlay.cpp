#include "game/services/InfoLevelPlay.h"

#include "game/services/AnalyticsManager.h"

void InfoLevelPlay::Normalize() { item.resize(HelperTool::GetMaxEnum<EItemHint>(), 0); }

void InfoLevelPlay::AddHint(EItemHint ehint, int quantity, EModeGamePlay mode) {
    Normalize();
    const int kind = static_cast<int>(ehint);
    if (kind < 0 || kind >= static_cast<int>(item.size())) return;
    item[kind] += quantity;
    AnalyticsManager::LogItemsUsed(mode, index, ehint, quantity);
}
