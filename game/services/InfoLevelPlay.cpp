/*
 * Counts hint uses in a level record and reports each accepted use to analytics.
 */
#include "game/services/InfoLevelPlay.h"

#include <algorithm>
#include <limits>

#include "game/services/AnalyticsManager.h"

void InfoLevelPlay::Normalize() {
    item.resize(HelperTool::GetMaxEnum<EItemHint>(), 0);
}

int InfoLevelPlay::SaturatedSum(int a, int b) {
    // Added in 64 bits and then clamped: 2147483647 + 1 stays 2147483647.
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(
        std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void InfoLevelPlay::AddHint(EItemHint ehint, int quantity, EModeGamePlay mode) {
    Normalize();
    const int kind = static_cast<int>(ehint);
    // A kind outside the list is neither counted nor reported.
    if (kind < 0 || kind >= static_cast<int>(item.size())) return;
    item[kind] = SaturatedSum(item[kind], quantity);
    AnalyticsManager::LogItemsUsed(mode, index, ehint, quantity);
}
