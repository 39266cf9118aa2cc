#pragma once
// Ad mediation: full-screen ads (rewarded, interstitial, app-open) loaded per ad unit and shown
// with a placement, and banners. Every answer is a notification in `FullscreenAdListener` (or
// `BannerListener`), delivered on the main thread from Sdk::Update.
//
// The local network stands in for a real one so every placement can be seen without the
// internet. How it answers is chosen with `LocalAdNetwork::SetMode`:
//   Fill     loads succeed after a short moment; shown ads play to their end unless closed early.
//   NoFill   every load answers "no fill"; nothing is ever ready.
//   Slow     as Fill, but each load answers only after `kSlowAnswer` seconds.
//   Offline  the network cannot be reached (`reachable()` is false) and every load fails.
// A loaded ad shows through the presenter the game installs (it draws the ad and tells when the
// viewer closed it); without one the ad plays out unseen for its countdown. Showing reports
// `shown` and one paid impression; closing reports the reward (rewarded ads watched to the end
// only) and then `hidden`. Every ad asked of the network and every full-screen ad shown is
// written to the event log ("ad_request", "ad_shown"; see EventLog.h), as a real network would
// see them.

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

struct BannerListener {
    std::function<void(const std::string& adUnit)> loaded;
    std::function<void(const std::string& adUnit, const std::string& error)> loadFailed;
};

class BannerAds {
  public:
    virtual ~BannerAds() = default;
    virtual void SetListener(BannerListener listener) = 0;
    // Creates the banner and loads its first ad.
    virtual void Create(const std::string& adUnit, BannerPosition position, int width) = 0;
    virtual void Show(const std::string& adUnit) = 0;
    virtual void Hide(const std::string& adUnit) = 0;
    virtual void Destroy(const std::string& adUnit) = 0;
    // On screen: created, loaded and asked to show.
    virtual bool IsVisible(const std::string& adUnit) const = 0;
    // A request parameter of the banner's next loads (e.g. "collapsible" = "bottom"); a banner
    // network that knows none ignores them. Destroying the banner drops them.
    virtual void SetExtraParameter(const std::string&, const std::string&, const std::string&) {}
    virtual std::string ExtraParameter(const std::string&, const std::string&) const { return std::string(); }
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
    // Whether the ad network answers at all (the device's network is asked separately).
    virtual bool reachable() const = 0;

    virtual FullscreenAds& rewarded() = 0;
    virtual FullscreenAds& interstitial() = 0;
    virtual FullscreenAds& appOpen() = 0;
    virtual BannerAds& banner() = 0;
};

enum class AdNetworkMode { Fill, NoFill, Slow, Offline };

// "fill", "nofill", "slow", "offline"; false for anything else.
bool ParseAdNetworkMode(const std::string& text, AdNetworkMode& out);
const char* AdNetworkModeName(AdNetworkMode mode);

enum class AdKind { Rewarded, Interstitial, AppOpen };

// One full-screen ad on screen. The viewer calls `close(watchedToEnd)`; only the first call
// counts. `close` may outlive the network that made it (it then does nothing).
struct AdPlayback {
    AdKind kind = AdKind::Interstitial;
    std::string adUnit;
    std::string placement;
    float seconds = 0;  // how long it plays before it can be closed
    std::function<void(bool watchedToEnd)> close;
};

// Settings of the local network, kept across instances; Sdk::Reset restores the defaults.
class LocalAdNetwork {
  public:
    static constexpr float kFillAnswer = 0.5f;  // seconds before a load answers
    static constexpr float kSlowAnswer = 4.0f;  // the same with the Slow mode
    static constexpr float kRewardedSeconds = 5.0f;
    static constexpr float kInterstitialSeconds = 3.0f;
    static constexpr const char* kNetworkName = "peel_local";

    static void SetMode(AdNetworkMode mode);
    static AdNetworkMode mode();
    // Whether app-open ads fill at all (on by default). Off, every app-open load answers "no
    // fill" whatever the mode, while the other kinds follow the mode.
    static void SetAppOpenFill(bool fill);
    static bool appOpenFill();
    // Draws each shown ad; empty: ads play out unseen.
    static void SetPresenter(std::function<void(AdPlayback)> presenter);
    static void ResetSettings();
    // The simulated revenue of one impression of `kind`.
    static double RevenueOf(AdKind kind);
};

std::unique_ptr<AdMediationService> CreateLocalAdMediationService();
// The local network's banners alone: the stand-in for a second banner network (the collapsible
// banner's), answering by the same mode.
std::unique_ptr<BannerAds> CreateLocalBannerAds();

}  // namespace engine
