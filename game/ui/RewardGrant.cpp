/*
 * Builds reward bundles from chest packs, pays bundles into the root's inventory and asks for
 * rewarded videos. ShowVideo grants nothing itself; paying is left to the callback it is given.
 */
#include "game/ui/RewardGrant.h"

#include "engine/prefs/Prefs.h"
#include "game/core/GameContext.h"
#include "game/hints/HintItemController.h"
#include "game/hints/KeyItemController.h"
#include "game/services/AdsManager.h"
#include "game/services/SDKQXManager.h"
#include "game/ui/UIGameplayController.h"
#include "game/ui/UILobbyController.h"

namespace rewardgrant {

// With a multiplier of 3, a pack of 2 glasses and 5 gems becomes 6 glasses and still 5 gems, or 0
// gems without `keepGems`.
PackageReward FromChest(const PackageOpenChest& pack, int multiplier, bool keepGems) {
    return PackageReward(pack.HintGlass * multiplier, pack.HintDirection * multiplier,
                         pack.QuantityKey * multiplier, keepGems ? pack.QuantityGem : 0);
}

void Grant(const PackageReward& pack) {
    const GameContext context = GameContext::Current();
    // Checked before anything is added, so a bundle is never paid in part.
    if (!context.root || !context.hints || !context.keys) return;
    engine::Prefs::Batch batch;
    GrantPackage(pack, *context.hints, *context.keys, false);
    context.hints->SaveData();
    context.keys->SaveData();
}

AdStatus ShowVideo(const std::string& placement, std::function<void()> onReward) {
    AdsManager* ads = SDKQXManager::Instance() ? SDKQXManager::Instance()->GetAdsManager() : nullptr;
    // A missing ads manager counts as NoVideo, so the player still gets the notice.
    const AdStatus status =
        ads ? ads->ShowRewardedAdsStatus(std::move(onReward), placement) : AdStatus::NoVideo;
    if (status != AdStatus::NoVideo && status != AdStatus::NoInternet) return status;
    const bool noInternet = status == AdStatus::NoInternet;
    if (UIGameplayController::Instance)
        UIGameplayController::Instance->OpenUINoInternet(noInternet);
    else if (UILobbyController::Instance)
        UILobbyController::Instance->OpenUINoInternet(noInternet);
    return status;
}

}  // namespace rewardgrant
