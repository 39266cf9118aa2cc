/*
 * Repairs stored counts and adds to them within 0 to kMaxCount.
 */
#include "game/hints/InventoryCount.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace inventory {

int SaneCount(int count, const std::string& what) {
    if (count >= 0 && count <= kMaxCount) return count;
    engine::Log::Warning("inventory", "stored {} count {} is not a count; reading it as 0", what, count);
    return 0;
}

int AddClamped(int a, int b) {
    // Summed in a wider type so large ints cannot overflow before the clamp.
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(sum, 0, kMaxCount));
}

}  // namespace inventory
