#include "game/services/AdsManager.h"

#include "engine/sdk/Sdk.h"
#include "game/services/SDKQXManager.h"

namespace {
bool TestNoAds() {
    SDKQXManager* root = SDKQXManager::Instance();
    return root && root->IsTestNoAds();
}
}  // namespace

AdStatus NoAdsAvailable::ShowRewardedAdsStatus(std::function<void()> actionReward, const std::string&, bool) {
    ++requests_;
    if (TestNoAds()) {
        if (actionReward) actionReward();
        return AdStatus::ShowVideoReward;
    }
    if (!engine::Sdk::IsNetworkReachable()) return AdStatus::NoInternet;
    actionReward_ = std::move(actionReward);
    return AdStatus::NoVideo;
}

AdStatus NoAdsAvailable::ShowInterAdsStatus(std::function<void()> actionClose, const std::string&, bool) {
    ++requests_;
    if (TestNoAds()) {
        if (actionClose) actionClose();
        return AdStatus::ShowInterstitial;
    }
    if (!engine::Sdk::IsNetworkReachable()) return AdStatus::NoInternet;
    return AdStatus::NoVideo;
}

AdsManager::AdsManager() : ads_(std::make_unique<NoAdsAvailable>()) {}
AdsManager::~AdsManager() = default;

void AdsManager::SetAds(std::unique_ptr<IAds> ads) {
    if (ads) ads_ = std::move(ads);
}

void AdsManager::InitInfo() { ads_->InitInfo(); }

AdStatus AdsManager::ShowRewardedAdsStatus(std::function<void()> actionReward, const std::string& placement,
                                           bool flag) {
    return ads_->ShowRewardedAdsStatus(std::move(actionReward), placement, flag);
}

AdStatus AdsManager::ShowInterAdsStatus(std::function<void()> actionClose, const std::string& placement, bool flag) {
    return ads_->ShowInterAdsStatus(std::move(actionClose), placement, flag);
}

void AdsManager::ShowVideo(const std::string& placement, std::function<void()> OnRewarded) {
    ShowRewardedAdsStatus(std::move(OnRewarded), placement, true);
}

void AdsManager::ShowInterstitial(const std::string& placement, std::function<void()> adsClosed) {
    ShowInterAdsStatus(std::move(adsClosed), placement, true);
}

void AdsManager::ActiveBanner(bool isActive) { ads_->ActiveBanner(isActive); }
bool AdsManager::IsReadyVideoRewards() { return ads_->IsReadyVideoRewards(); }
bool AdsManager::IsReadyInterstitial() { return ads_->IsReadyInterstitial(); }
