#pragma once
// What every reward feature does the same way: turn a chest pack into a granted bundle, add it
// to the inventory and write the inventory at once (a reward paid and then lost to a killed app
// would be paid again, or not at all), and ask for a rewarded video with the no-connection
// notice on refusal.

#include <functional>
#include <string>

#include "game/hints/PackageReward.h"
#include "game/levels/DataRewardTables.h"

enum class AdStatus;
namespace engine {
class Transform;
}

namespace rewardgrant {

// The four amounts of a chest pack, each multiplied by `multiplier` except the gems, which no
// chest pays (they are kept for showing only when `keepGems`).
PackageReward FromChest(const PackageOpenChest& pack, int multiplier = 1, bool keepGems = true);
// Adds the glass, compass and key parts of `pack` (never gems) to the root's inventory and saves
// it. Nothing without a root.
void Grant(const PackageReward& pack);

// Flies what a popup just granted from `from` to the counters that receive it (the play scene's
// effects; the composition root plugs them in). Unset: nothing flies.
inline std::function<void(const PackageReward& granted, engine::Transform* from)> PlayEarnEffects;

// Restarts the play scene's ad-break count after a video watched for a reward, so no ad break
// follows closely (the composition root plugs it in). Unset: nothing.
inline std::function<void()> RestartAdBreakCount;

// Asks for a rewarded video; `onReward` runs only once it has paid out. A refusal for want of a
// video or a connection opens the notice in the open scene's registry.
AdStatus ShowVideo(const std::string& placement, std::function<void()> onReward);

}  // namespace rewardgrant
