/*
 * Runs the ad client: waits for a network, initializes the client, then installs listeners for the
 * ad kinds in use and keeps an ad loaded for each. The show methods return a status at once, and
 * the outcome arrives later through the listeners, which run the caller's action, load the next ad
 * and report revenue. Full-screen ads share the onScreen_ counter: each Show adds one and
 * ScreenDone takes it off when the ad closes or fails to display.
 */
#include "game/services/MediationController.h"

#include <algorithm>
#include <functional>
#include <memory>

#include "engine/sdk/AdMediation.h"
#include "engine/sdk/Attribution.h"
#include "engine/sdk/Sdk.h"
#include "game/services/Analytics.h"
#include "game/services/AnalyticsStarter.h"
#include "game/services/SDKQXManager.h"

namespace {

bool TestNoAds() {
    SDKQXManager* root = SDKQXManager::Instance();
    return root && root->IsTestNoAds();
}

engine::AdMediationService& Sdk() {
    return engine::Sdk::ads();
}

// The ad client keeps its listeners after this controller has gone (a scene change, a test's
// end); each one runs only while the controller is alive.
template <class... Args>
void Guard(std::function<void(Args...)>& fn, const std::weak_ptr<int>& alive) {
    // An empty handler stays empty, so it still tests as unset; a wrapper around it would throw
    // std::bad_function_call when called.
    if (!fn) return;
    // The capture takes the old handler out before the assignment puts the wrapper in its place.
    fn = [inner = std::move(fn), alive](Args... args) {
        if (!alive.expired()) inner(args...);
    };
}

// Call it after the handlers are set and before the listener is moved into the client. A handler
// of a new kind must be added here to be guarded.
void GuardAll(engine::FullscreenAdListener& l, const std::weak_ptr<int>& alive) {
    Guard(l.loaded, alive);
    Guard(l.loadFailed, alive);
    Guard(l.displayFailed, alive);
    Guard(l.shown, alive);
    Guard(l.clicked, alive);
    Guard(l.hidden, alive);
    Guard(l.revenuePaid, alive);
    Guard(l.rewardReceived, alive);
}

}  // namespace

MediationController::MediationController(AdsManager* owner) : owner_(owner) {}
MediationController::~MediationController() = default;

float MediationController::RetryDelay(int attempt) {
    // Doubles with each failure: attempt 1 waits 2 s, attempt 3 waits 8 s, attempt 6 and later 64
    // s. The clamp also keeps the shift count in range.
    return static_cast<float>(1 << std::clamp(attempt, 0, 6));
}

bool MediationController::HasNetwork() {
    return engine::Sdk::IsNetworkReachable() && Sdk().reachable();
}

void MediationController::InitInfo() {
    // waiting_ stays true between the one-second looks, so a second call does not start a second
    // chain of them.
    if (_isInited || waiting_) return;
    WaitForNetwork();
}

void MediationController::WaitForNetwork() {
    if (_isInited) return;
    if (!HasNetwork()) {
        // Without a network the client could not start: look again each second.
        waiting_ = true;
        engine::Sdk::Post(1.0f, alive_, [this] { WaitForNetwork(); });
        return;
    }
    waiting_ = false;
    // Means that initialization was begun, not that it has finished; LoadAppOpen therefore also
    // asks the client's initialized().
    _isInited = true;
    Init();
}

void MediationController::Init() {
    // Kept in a member because ReportRevenue passes the same id along with each paid impression.
    attributionId = engine::Sdk::attribution().userId();
    Sdk().SetUserId(attributionId);
    Sdk().SetSdkKey(sdkKey);
    // This callback belongs to no listener, so GuardAll does not cover it and it makes its own
    // check.
    std::weak_ptr<int> alive = alive_;
    Sdk().Initialize([this, alive] {
        if (!alive.expired()) OnSdkInitialized();
    });
}

void MediationController::OnSdkInitialized() {
    // TypeAdsUse is a set of bits, so several kinds can be on together. App-open ads are set up
    // whatever it holds.
    if (TypeAdsUse & TypeAdsMediation::Reward) StartRewarded();
    if (TypeAdsUse & TypeAdsMediation::Inter) StartInterstitial();
    if (TypeAdsUse & TypeAdsMediation::Banner) StartBanner();

    engine::FullscreenAdListener open;
    open.hidden = [this](const std::string&) {
        ScreenDone();
        LoadAppOpen();
    };
    open.displayFailed = [this](const std::string&, const std::string&) {
        ScreenDone();
        LoadAppOpen();
    };
    GuardAll(open, alive_);
    Sdk().appOpen().SetListener(std::move(open));
    LoadAppOpen();
}

void MediationController::StartRewarded() {
    engine::FullscreenAdListener l;
    l.loaded = [this](const std::string&) { _rewardedRetryAttempt = 0; };
    l.loadFailed = [this](const std::string&, const std::string&) {
        SetShowingReward(false);
        // Counted before the delay is worked out, so the first failure waits 2 s and the second 4
        // s. A successful load sets the count back to 0.
        ++_rewardedRetryAttempt;
        engine::Sdk::Post(RetryDelay(_rewardedRetryAttempt), alive_, [this] { LoadRewardedAd(); });
    };
    l.displayFailed = [this](const std::string&, const std::string&) {
        rewardWatch_ = false;
        ScreenDone();
        LoadRewardedAd();
    };
    l.hidden = [this](const std::string&) {
        // Closed before the end: the watch is over and can no longer pay.
        rewardWatch_ = false;
        ScreenDone();
        LoadRewardedAd();
    };
    l.rewardReceived = [this](const std::string&) {
        // rewardWatch_ is set by ShowRewardedAdsStatus and allows one payment per video: a
        // repeated notification, or one after the ad has closed, is ignored.
        if (!rewardWatch_) return;
        rewardWatch_ = false;
        SetShowingReward(false);
        if (_actionReward) {
            // Run from a copy because ShowRewardedAdsStatus assigns _actionReward, which could
            // destroy the function while it is still running.
            auto action = _actionReward;  // the action may ask for the next video
            action();
        }
    };
    l.clicked = [](const std::string&) {
        engine::Sdk::attribution().LogEvent("event_video_reward_clicked",
                                            {{"clicked_video", "clicked_video"}});
    };
    l.revenuePaid = [this](const engine::AdImpression& i) { ReportRevenue(i, AdFormat::video_rewarded); };
    GuardAll(l, alive_);
    Sdk().rewarded().SetListener(std::move(l));
    LoadRewardedAd();
}

void MediationController::StartInterstitial() {
    engine::FullscreenAdListener l;
    l.loaded = [this](const std::string&) { _interstitialRetryAttempt = 0; };
    l.loadFailed = [this](const std::string&, const std::string&) {
        ++_interstitialRetryAttempt;
        engine::Sdk::Post(RetryDelay(_interstitialRetryAttempt), alive_, [this] { LoadInterstitial(); });
        SetShowingInter(false);
    };
    l.displayFailed = [this](const std::string&, const std::string&) {
        // The caller's close action does not run for an ad that never showed.
        _actionCloseInter = nullptr;
        SetShowingInter(false);
        ScreenDone();
        LoadInterstitial();
    };
    l.hidden = [this](const std::string&) {
        // Taken out of the member before it runs, so that an action which shows another
        // interstitial can store its own close action. The explicit null is needed because a
        // moved-from std::function may hold anything.
        auto action = std::move(_actionCloseInter);
        _actionCloseInter = nullptr;
        // Ahead of the action, so that this ad no longer counts as on screen when the action asks
        // for another.
        ScreenDone();
        if (action) action();
        LoadInterstitial();
        SetShowingInter(false);
    };
    l.clicked = [this](const std::string&) {
        _interstitialRetryAttempt = 0;
        engine::Sdk::attribution().LogEvent("event_interstitial_ad_clicked",
                                            {{"interstitial_ad_clicked", "interstitial_ad_clicked"}});
    };
    l.shown = [](const std::string&) {
        engine::Sdk::attribution().LogEvent(
            "event_interstitial_ad_impression",
            {{"event_interstitial_ad_impression", "event_interstitial_ad_impression"}});
    };
    l.revenuePaid = [this](const engine::AdImpression& i) { ReportRevenue(i, AdFormat::interstitial); };
    GuardAll(l, alive_);
    Sdk().interstitial().SetListener(std::move(l));
    LoadInterstitial();
}

void MediationController::StartBanner() {
    engine::BannerListener l;
    l.loaded = [this](const std::string&) {
        isBannerLoaded = true;
        // Catches up with an ActiveBanner(true) that came before the banner was loaded.
        if (_isBannerShowing) Sdk().banner().Show(BannerAdUnitId);
    };
    Guard(l.loaded, alive_);
    Guard(l.loadFailed, alive_);
    Sdk().banner().SetListener(std::move(l));
    Sdk().banner().Create(BannerAdUnitId, engine::BannerPosition::BottomCenter, 320);
}

void MediationController::LoadInterstitial() {
    // Asks only when no ad is ready, so calling it again does not replace one that is waiting to
    // be shown.
    if (HasNetwork() && !Sdk().interstitial().IsReady(InterstitialAdUnitId))
        Sdk().interstitial().Load(InterstitialAdUnitId);
}

void MediationController::LoadRewardedAd() {
    if (HasNetwork() && !Sdk().rewarded().IsReady(RewardedAdUnitId)) Sdk().rewarded().Load(RewardedAdUnitId);
}

void MediationController::LoadAppOpen() {
    // ShowAdIfReady can get here before the client has started, so the state is checked first.
    if (!_isInited || !Sdk().initialized()) return;
    if (HasNetwork() && !Sdk().appOpen().IsReady(appOpenAdManager.AppOpenAdUnitId))
        Sdk().appOpen().Load(appOpenAdManager.AppOpenAdUnitId);
}

void MediationController::ReportRevenue(const engine::AdImpression& impression, AdFormat format) {
    ImpressionData data;
    data.CountryCode = Sdk().countryCode();
    data.NetworkName = impression.networkName;
    data.AdUnitIdentifier = impression.adUnitIdentifier;
    data.Placement = impression.placement;
    data.Revenue = impression.revenue;
    // Every format other than interstitial gets the rewarded label here; the exact format travels
    // separately as SendEvent's second argument.
    data.AdFormat = format == AdFormat::interstitial ? "interstitial" : "video_reward";
    Analytics::SendEvent(data, format, attributionId, AnalyticsStarter::AnalyticsInstallId, packageName);
}

AdStatus MediationController::ShowRewardedAdsStatus(std::function<void()> actionReward,
                                                    const std::string& placement, bool) {
    // In the no-ads test mode the reward is paid before the method returns, and neither the
    // network nor the ad state is touched.
    if (TestNoAds()) {
        if (actionReward) actionReward();
        return AdStatus::ShowVideoReward;
    }
    if (!HasNetwork()) return AdStatus::NoInternet;
    _actionReward = std::move(actionReward);
    if (!IsReadyVideoRewards() || adOnScreen()) return AdStatus::NoVideo;
    // The flags and the counter are set before Show, so that a callback arriving during that call
    // finds them in place and can undo them.
    SetShowingReward(true);
    rewardWatch_ = true;
    ++onScreen_;
    Sdk().rewarded().Show(RewardedAdUnitId, placement);
    return AdStatus::ShowVideoReward;
}

AdStatus MediationController::ShowInterAdsStatus(std::function<void()> actionClose,
                                                 const std::string& placement, bool) {
    if (TestNoAds()) {
        if (actionClose) actionClose();
        return AdStatus::ShowInterstitial;
    }
    if (!HasNetwork()) return AdStatus::NoInternet;
    // Tested before the close action is stored, so a refused call leaves the action of an ad
    // already on screen alone.
    if (!IsReadyInterstitial() || adOnScreen()) return AdStatus::NoVideo;
    SetShowingInter(true);
    _actionCloseInter = std::move(actionClose);
    ++onScreen_;
    Sdk().interstitial().Show(InterstitialAdUnitId, placement);
    return AdStatus::ShowInterstitial;
}

bool MediationController::ShowAdIfReady() {
    if (TestNoAds() || adOnScreen()) return false;
    // A miss starts a load and returns false, so this call shows nothing but a later one may.
    if (!IsReadyAppOpen()) {
        LoadAppOpen();
        return false;
    }
    ++onScreen_;
    Sdk().appOpen().Show(appOpenAdManager.AppOpenAdUnitId, "app_open");
    return true;
}

bool MediationController::IsReadyAppOpen() const {
    return _isInited && Sdk().appOpen().IsReady(appOpenAdManager.AppOpenAdUnitId);
}

void MediationController::ActiveBanner(bool isActive) {
    if (!_isInited) {
        // Remembered, so the banner appears once it can.
        _isBannerShowing = isActive;
        return;
    }
    if (isActive) {
        if (_isBannerShowing && isBannerLoaded) return;
        Sdk().banner().Show(BannerAdUnitId);
        _isBannerShowing = true;  // the loaded notification shows it if it has not loaded yet
    } else {
        // Cleared as well as hidden, so that a load finishing later does not bring the banner
        // back.
        _isBannerShowing = false;
        Sdk().banner().Hide(BannerAdUnitId);
    }
}

bool MediationController::IsReadyVideoRewards() {
    // The _isInited test comes first, so the client is not asked about ads before its start.
    return _isInited && Sdk().rewarded().IsReady(RewardedAdUnitId);
}
bool MediationController::IsReadyInterstitial() {
    return _isInited && Sdk().interstitial().IsReady(InterstitialAdUnitId);
}

void MediationController::SetShowingReward(bool on) {
    // The showing flags live in the owner, which may be null.
    if (owner_) owner_->IsShowingAdReward = on;
}
void MediationController::SetShowingInter(bool on) {
    if (owner_) owner_->IsShowingAdInter = on;
}
void MediationController::ScreenDone() {
    // Held at zero in case one ad reports two endings: at -1, the next Show would bring the count
    // only to 0 with an ad on screen.
    onScreen_ = std::max(0, onScreen_ - 1);
}
