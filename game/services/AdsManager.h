#pragma once
// The one door to ads for every game feature. Each request answers with an `AdStatus`; a
// rewarded request grants nothing by itself: its reward action runs only when a video has paid
// out. `AdsManager` forwards every call unchanged to `Ads`, the ad layer in use.
//
// The layer in place is `MediationController` over the mediation client; tests may set another.
// With the service root's ads test switch on, rewarded and interstitial requests succeed at once
// without an ad.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"

// The result of a show request. The ad layer answers only the first four.
enum class AdStatus {
    NoInternet = 0,
    ShowVideoReward = 1,
    ShowInterstitial = 2,
    NoVideo = 3,
    NoInterstitialReward = 4,
    NoVideoNoInterstitialReward = 5,
};

// Flags of the ad kinds an ad layer starts.
namespace TypeAdsMediation {
enum : int { Inter = 1, Banner = 2, Reward = 4 };
}

class IAds {
  public:
    virtual ~IAds() = default;
    virtual void InitInfo() = 0;
    virtual AdStatus ShowRewardedAdsStatus(std::function<void()> actionReward, const std::string& placement,
                                           bool flag) = 0;
    // `actionClose` runs when the interstitial closes.
    virtual AdStatus ShowInterAdsStatus(std::function<void()> actionClose, const std::string& placement,
                                        bool flag) = 0;
    virtual void ActiveBanner(bool isActive) = 0;
    virtual bool IsReadyVideoRewards() = 0;
    virtual bool IsReadyInterstitial() = 0;
};

class AdsManager : public engine::Component {
  public:
    // The strip at the bottom of the window that the play and lobby layouts leave free for the
    // banner, in canvas units of the 1080x1920 reference (a 50-point banner on a phone).
    static constexpr float kBannerHeight = 150;

    AdsManager();
    ~AdsManager() override;

    void InitInfo();
    AdStatus ShowRewardedAdsStatus(std::function<void()> actionReward, const std::string& placement,
                                   bool flag = true);
    AdStatus ShowInterAdsStatus(std::function<void()> actionClose, const std::string& placement,
                                bool flag = true);
    // The same requests with the result dropped.
    void ShowVideo(const std::string& placement, std::function<void()> OnRewarded);
    void ShowInterstitial(const std::string& placement, std::function<void()> adsClosed);
    void ActiveBanner(bool isActive);
    bool IsReadyVideoRewards();
    bool IsReadyInterstitial();

    IAds& Ads() { return *ads_; }
    void SetAds(std::unique_ptr<IAds> ads);

    bool IsShowingAdReward = false;
    bool IsShowingAdInter = false;

  private:
    std::unique_ptr<IAds> ads_;
};
