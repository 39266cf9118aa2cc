/*
 * Owns the current ad layer and passes each request on to it, so features need not know which
 * layer is in use.
 */
#include "game/services/AdsManager.h"

#include "game/services/MediationController.h"

// The layer receives this pointer while ads_ is still unset, so its constructor must not call back
// into the forwarding methods.
AdsManager::AdsManager() : ads_(std::make_unique<MediationController>(this)) {}
AdsManager::~AdsManager() = default;

void AdsManager::SetAds(std::unique_ptr<IAds> ads) {
    // Null is ignored, which keeps ads_ filled and lets the other methods dereference it
    // unchecked. A replaced layer is destroyed here.
    if (ads) ads_ = std::move(ads);
}

void AdsManager::InitInfo() {
    ads_->InitInfo();
}

AdStatus AdsManager::ShowRewardedAdsStatus(std::function<void()> actionReward, const std::string& placement,
                                           bool flag) {
    return ads_->ShowRewardedAdsStatus(std::move(actionReward), placement, flag);
}

AdStatus AdsManager::ShowInterAdsStatus(std::function<void()> actionClose, const std::string& placement,
                                        bool flag) {
    return ads_->ShowInterAdsStatus(std::move(actionClose), placement, flag);
}

void AdsManager::ShowVideo(const std::string& placement, std::function<void()> OnRewarded) {
    // With the status dropped, a caller learns of success only through OnRewarded.
    ShowRewardedAdsStatus(std::move(OnRewarded), placement, true);
}

void AdsManager::ShowInterstitial(const std::string& placement, std::function<void()> adsClosed) {
    ShowInterAdsStatus(std::move(adsClosed), placement, true);
}

void AdsManager::ActiveBanner(bool isActive) {
    ads_->ActiveBanner(isActive);
}
bool AdsManager::IsReadyVideoRewards() {
    return ads_->IsReadyVideoRewards();
}
bool AdsManager::IsReadyInterstitial() {
    return ads_->IsReadyInterstitial();
}
