#pragma once
// The ad layer over the mediation client (engine::Sdk::ads()): starts it once the device has a
// network, keeps one rewarded video and one interstitial loaded (retrying failed loads after
// 2, 4, 8 ... 64 s), answers the show requests of `AdsManager`, runs the caller's action when a
// video pays out or an interstitial closes, reports every paid impression to the revenue
// reports, and shows or hides the standard banner. It also holds the app-open ad rule.
//
// A video pays at most once per watch: a reward notification that repeats, or one that arrives
// with no watch going on, runs nothing.

#include <functional>
#include <memory>
#include <string>

#include "game/services/AdsManager.h"
#include "game/services/ImpressionData.h"

namespace engine {
struct AdImpression;
}
class AdsManager;

// The app-open ad: shown when the app comes back from the background and during the start.
struct AppOpenAdManager {
    std::string AppOpenAdUnitId = "peel-app-open";
};

class MediationController : public IAds {
  public:
    // The manager whose IsShowingAd... flags this layer keeps (may be null in tests).
    explicit MediationController(AdsManager* owner = nullptr);
    ~MediationController() override;

    void InitInfo() override;
    AdStatus ShowRewardedAdsStatus(std::function<void()> actionReward, const std::string& placement,
                                   bool flag) override;
    AdStatus ShowInterAdsStatus(std::function<void()> actionClose, const std::string& placement,
                                bool flag) override;
    void ActiveBanner(bool isActive) override;
    bool IsReadyVideoRewards() override;
    bool IsReadyInterstitial() override;

    // The app-open rule: nothing with the test switch on or while another ad is on screen; shows
    // a loaded app-open ad, otherwise loads one. True when one was shown.
    bool ShowAdIfReady();
    bool IsReadyAppOpen() const;

    // The wait before the next load after `attempt` failed loads in a row: 2^min(6, attempt) s.
    static float RetryDelay(int attempt);

    AppOpenAdManager appOpenAdManager;
    int TypeAdsUse = TypeAdsMediation::Inter | TypeAdsMediation::Banner | TypeAdsMediation::Reward;
    std::string sdkKey = "peelworks-local-key";
    std::string InterstitialAdUnitId = "peel-interstitial";
    std::string RewardedAdUnitId = "peel-rewarded";
    std::string BannerAdUnitId = "peel-banner";
    std::string packageName = "com.peelworks.stickers";

    bool _isBannerShowing = false;
    bool isBannerLoaded = false;
    int _interstitialRetryAttempt = 0;
    int _rewardedRetryAttempt = 0;
    std::string attributionId;
    bool _isInited = false;
    // A full-screen ad of this layer is on screen (from the show request until it is hidden).
    bool adOnScreen() const { return onScreen_ > 0; }

  private:
    static bool HasNetwork();
    void WaitForNetwork();
    void Init();
    void OnSdkInitialized();
    void StartRewarded();
    void StartInterstitial();
    void StartBanner();
    void LoadInterstitial();
    void LoadRewardedAd();
    void LoadAppOpen();
    void ReportRevenue(const engine::AdImpression& impression, AdFormat format);
    void SetShowingReward(bool on);
    void SetShowingInter(bool on);
    void ScreenDone();

    AdsManager* owner_;
    std::function<void()> _actionReward;
    std::function<void()> _actionCloseInter;
    bool rewardWatch_ = false;  // a rewarded video is playing and has not paid yet
    int onScreen_ = 0;
    bool waiting_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
