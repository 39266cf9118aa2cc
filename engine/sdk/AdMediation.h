#pragma once
// Ad mediation: full-screen ads (rewarded, interstitial, app-open) loaded per ad unit and shown
// with a placement, and banners. Every answer is a notification in `FullscreenAdListener`,
// delivered on the main thread from Sdk::Update.
//
// The local stand-in has no ads: initialisation succeeds, every load fails with "no fill",
// nothing is ever ready, a show request fails to display, and banner calls do nothing.

#include <functional>
#include <memory>
#include <string>

namespace engine {

// One paid impression, as the mediation reports it.
struct AdImpression {
    std::string networkName;
    std::string adUnitIdentifier;
    std::string placement;
    double revenue = 0;  // US dollars
};

struct FullscreenAdListener {
    std::function<void(const std::string& adUnit)> loaded;
    std::function<void(const std::string& adUnit, const std::string& error)> loadFailed;
    std::function<void(const std::string& adUnit, const std::string& error)> displayFailed;
    std::function<void(const std::string& adUnit)> shown;
    std::function<void(const std::string& adUnit)> clicked;
    std::function<void(const std::string& adUnit)> hidden;
    std::function<void(const AdImpression& impression)> revenuePaid;
    std::function<void(const std::string& adUnit)> rewardReceived;  // rewarded ads only
};

class FullscreenAds {
public:
    virtual ~FullscreenAds() = default;
    virtual void SetListener(FullscreenAdListener listener) = 0;
    virtual void Load(const std::string& adUnit) = 0;
    virtual bool IsReady(const std::string& adUnit) const = 0;
    virtual void Show(const std::string& adUnit, const std::string& placement) = 0;
};

enum class BannerPosition { BottomCenter, TopCenter };

class BannerAds {
public:
    virtual ~BannerAds() = default;
    virtual void Create(const std::string& adUnit, BannerPosition position, int width) = 0;
    virtual void Show(const std::string& adUnit) = 0;
    virtual void Hide(const std::string& adUnit) = 0;
    virtual void Destroy(const std::string& adUnit) = 0;
};

class AdMediationService {
public:
    virtual ~AdMediationService() = default;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetSdkKey(const std::string& key) = 0;
    // `done()` follows from Sdk::Update once the client is ready.
    virtual void Initialize(std::function<void()> done) = 0;
    virtual bool initialized() const = 0;
    virtual std::string countryCode() const = 0;

    virtual FullscreenAds& rewarded() = 0;
    virtual FullscreenAds& interstitial() = 0;
    virtual FullscreenAds& appOpen() = 0;
    virtual BannerAds& banner() = 0;
};

std::unique_ptr<AdMediationService> CreateLocalAdMediationService();

}  // namespace engine
