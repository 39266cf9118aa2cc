#pragma once
// The one path of every reward: the source grants the bundle (`Grant`: added to the inventory and
// written at once, in the caller's store transaction when it has one, so what was paid for or
// won is on disk with its payment or its claim), then hands it over on screen (`ShowReceived`,
// when the popup that shows it closes): that raises EV_REWARD_RECEIVED, which the earn effect
// listens to, flying each part's icons to the counter registered as its flight target
// (FlightTarget) with the receive sound. The counters' numbers follow the inventories' own
// notifications. Also here: asking for a rewarded video with the no-connection notice on
// refusal.

#include <array>
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "game/hints/PackageReward.h"
#include "game/levels/DataRewardTables.h"

enum class AdStatus;
namespace engine {
class Transform;
}

namespace rewardgrant {

// A granted bundle as it is handed over: what, and where each part's icons start (UI world
// positions of the glass, compass, key and gem rows).
struct Received {
    PackageReward granted;
    std::array<engine::Vec2, 4> from{};
};

// Raised by ShowReceived; the earn effect flies the icons.
inline engine::Signal<const Received&> EV_REWARD_RECEIVED;

// The four amounts of a chest pack, each multiplied by `multiplier` except the gems, which no
// chest pays (they are kept for showing only when `keepGems`).
PackageReward FromChest(const PackageOpenChest& pack, int multiplier = 1, bool keepGems = true);
// Adds the positive parts of `pack` to the root's inventory (gems only `withGems`: chest packs
// are shown with their gems but never pay them) and writes both inventories in one transaction.
// False without a root.
bool Grant(const PackageReward& pack, bool withGems = false);

// Hands a granted bundle over on screen: icons fly from `from` (every part from one place) or
// from each part's own origin.
void ShowReceived(const PackageReward& granted, engine::Transform* from);
void ShowReceived(const Received& received);

// Restarts the play scene's ad-break count after a video watched for a reward, so no ad break
// follows closely (the composition root plugs it in). Unset: nothing.
inline std::function<void()> RestartAdBreakCount;

// Asks for a rewarded video; `onReward` runs only once it has paid out. A refusal for want of a
// video or a connection opens the notice in the open scene's registry.
AdStatus ShowVideo(const std::string& placement, std::function<void()> onReward);

}  // namespace rewardgrant
