/*
 * Splits a reward into two independent steps: Grant changes and writes the inventories, and
 * ShowReceived only raises a signal for the screen. Showing a bundle pays nothing, so a caller
 * must have granted it first and should check Grant's result. ShowVideo hands the reward callback
 * to the ads manager and turns two of its refusals into a notice.
 */
#include "game/ui/kit/RewardGrant.h"

#include "engine/core/Transform.h"
#include "engine/prefs/Prefs.h"
#include "game/core/GameContext.h"
#include "game/hints/HintItemController.h"
#include "game/hints/KeyItemController.h"
#include "game/services/AdsManager.h"
#include "game/services/SDKQXManager.h"
#include "game/ui/kit/OpenRegistry.h"

namespace rewardgrant {

PackageReward FromChest(const PackageOpenChest& pack, int multiplier, bool keepGems) {
    // With multiplier 2, a pack of 3 glasses, 1 compass, 0 keys and 5 gems becomes 6, 2, 0 and 5,
    // or 0 gems without `keepGems`.
    return PackageReward(pack.HintGlass * multiplier, pack.HintDirection * multiplier,
                         pack.QuantityKey * multiplier, keepGems ? pack.QuantityGem : 0);
}

bool Grant(const PackageReward& pack, bool withGems) {
    const GameContext context = GameContext::Current();
    if (!context.root || !context.hints || !context.keys) return false;
    // Opened before the grant and alive until the return, so both SaveData calls below fall inside
    // it.
    engine::Prefs::Batch batch;
    GrantPackage(pack, *context.hints, *context.keys, withGems);
    context.hints->SaveData();
    context.keys->SaveData();
    return true;
}

void ShowReceived(const PackageReward& granted, engine::Transform* from) {
    const engine::Vec2 at = from ? from->position() : engine::Vec2{};
    ShowReceived({granted, {at, at, at, at}});
}

void ShowReceived(const Received& received) {
    if (received.granted.IsEmpty()) return;
    EV_REWARD_RECEIVED.Raise(received);
}

AdStatus ShowVideo(const std::string& placement, std::function<void()> onReward) {
    AdsManager* ads = SDKQXManager::Instance() ? SDKQXManager::Instance()->GetAdsManager() : nullptr;
    // Without an ads manager `onReward` is dropped unrun and the result counts as NoVideo, so the
    // notice still opens.
    const AdStatus status =
        ads ? ads->ShowRewardedAdsStatus(std::move(onReward), placement) : AdStatus::NoVideo;
    if (status != AdStatus::NoVideo && status != AdStatus::NoInternet) return status;
    const bool noInternet = status == AdStatus::NoInternet;
    popups::InOpenRegistry([noInternet](auto& registry) { registry.OpenUINoInternet(noInternet); });
    return status;
}

}  // namespace rewardgrant
