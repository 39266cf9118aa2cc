/*
 * Simulates an ad network in-process, so loads, fullscreen shows and banners can run through their
 * whole life without a real ad provider. One shared settings object decides whether a request
 * fills, fails or is slow. Listener callbacks are not made inside the call that caused them but
 * posted through Sdk::Post. A fullscreen ad must be loaded before it is shown, and showing uses it
 * up. Banners keep a loaded flag and a wanted flag instead, and retry by themselves after a
 * failure. The mediation service bundles three fullscreen formats and one banner set over the same
 * settings.
 */
#include "engine/sdk/AdMediation.h"

#include <map>
#include <set>

#include "engine/sdk/EventLog.h"
#include "engine/sdk/Sdk.h"

namespace engine {
namespace {

struct Settings {
    AdNetworkMode mode = AdNetworkMode::Fill;
    bool appOpenFill = true;
    // When empty, a shown ad closes itself after its playing time.
    std::function<void(AdPlayback)> presenter;
};

// Built on first use and shared by every ad object here, so a change of mode reaches all formats
// at once.
Settings& S() {
    static Settings settings;
    return settings;
}

bool NetworkUp() {
    return Sdk::IsNetworkReachable() && S().mode != AdNetworkMode::Offline;
}

// How long a load waits for its answer. Without a network the answer is at once.
float AnswerDelay() {
    if (!NetworkUp()) return 0;
    // The delay is fixed when the request is made, while LoadError reads the mode when the answer
    // arrives. A load started in Slow mode keeps its long wait even if the mode changes to Fill
    // meanwhile.
    return S().mode == AdNetworkMode::Slow ? LocalAdNetwork::kSlowAnswer : LocalAdNetwork::kFillAnswer;
}

// The answer to a load, decided when it arrives: going offline meanwhile fails it. Empty: filled.
std::string LoadError() {
    // The network is checked first, so an offline load reports "no network" rather than "no fill".
    // Slow mode falls through to the empty string: it delays the answer but still fills.
    if (!NetworkUp()) return "no network";
    if (S().mode == AdNetworkMode::NoFill) return "no fill";
    return std::string();
}

const char* FormatName(AdKind kind) {
    switch (kind) {
        case AdKind::Rewarded:
            return "rewarded";
        case AdKind::Interstitial:
            return "interstitial";
        case AdKind::AppOpen:
            return "app_open";
    }
    return "interstitial";
}

// What a real network would be sent: each ad asked for, and each one put on screen.
void LogRequest(const char* format, const std::string& adUnit) {
    EventLog::Append("ad_request", {{"format", format}, {"ad_unit", adUnit}});
}

// One fullscreen format. An ad unit moves from loading_ to ready_ when its load fills, and Show
// takes it out again. A failed load leaves it in neither set, and nothing here retries it: the
// caller has to call Load again.
class LocalFullscreenAds : public FullscreenAds {
  public:
    explicit LocalFullscreenAds(AdKind kind) : kind_(kind) {}

    void SetListener(FullscreenAdListener listener) override { listener_ = std::move(listener); }

    void Load(const std::string& adUnit) override {
        // A unit that is already ready or still loading is ignored without a log entry or a
        // callback. The insert doubles as the test: it reports false when the unit was in loading_
        // already.
        if (ready_.count(adUnit) || !loading_.insert(adUnit).second) return;
        LogRequest(FormatName(kind_), adUnit);
        Sdk::Post(AnswerDelay(), alive_, [this, adUnit] {
            // Cleared before any listener runs, so a loadFailed handler can call Load for the same
            // unit without being taken for a duplicate.
            loading_.erase(adUnit);
            std::string error = LoadError();
            if (error.empty() && kind_ == AdKind::AppOpen && !S().appOpenFill) error = "no fill";
            if (!error.empty()) {
                if (listener_.loadFailed) listener_.loadFailed(adUnit, error);
                return;
            }
            // Marked ready before the callback, so a loaded handler can call Show straight away.
            ready_.insert(adUnit);
            if (listener_.loaded) listener_.loaded(adUnit);
        });
    }

    bool IsReady(const std::string& adUnit) const override { return ready_.count(adUnit) > 0; }

    void Show(const std::string& adUnit, const std::string& placement) override {
        // Erasing is both the check and the consumption: a second Show without a new Load in
        // between ends in displayFailed.
        if (!ready_.erase(adUnit)) {
            Sdk::Post(0, alive_, [this, adUnit] {
                if (listener_.displayFailed) listener_.displayFailed(adUnit, "no ad loaded");
            });
            return;
        }
        EventLog::Append("ad_shown",
                         {{"format", FormatName(kind_)}, {"ad_unit", adUnit}, {"placement", placement}});
        // Revenue is reported along with the display, not at the close, so an ad closed early
        // still counts as paid.
        Sdk::Post(0, alive_, [this, adUnit, placement] {
            if (listener_.shown) listener_.shown(adUnit);
            AdImpression impression{LocalAdNetwork::kNetworkName, adUnit, placement,
                                    LocalAdNetwork::RevenueOf(kind_)};
            if (listener_.revenuePaid) listener_.revenuePaid(impression);
        });

        AdPlayback playback;
        playback.kind = kind_;
        playback.adUnit = adUnit;
        playback.placement = placement;
        playback.seconds = kind_ == AdKind::Rewarded ? LocalAdNetwork::kRewardedSeconds
                                                     : LocalAdNetwork::kInterstitialSeconds;
        // Shared by all copies of the close function, so only the first close has an effect,
        // whichever copy makes it.
        auto closed = std::make_shared<bool>(false);
        // The presenter may keep the close function longer than this object lives. The weak
        // pointer lets it notice that without touching `this` and without prolonging the object's
        // life.
        std::weak_ptr<int> alive = alive_;
        playback.close = [this, alive, closed, adUnit](bool watchedToEnd) {
            if (*closed || alive.expired()) return;
            *closed = true;
            Sdk::Post(0, alive, [this, adUnit, watchedToEnd] {
                // The reward comes before hidden, so a hidden handler already knows whether one
                // was earned. An interstitial watched to the end gives hidden alone.
                if (watchedToEnd && kind_ == AdKind::Rewarded && listener_.rewardReceived)
                    listener_.rewardReceived(adUnit);
                if (listener_.hidden) listener_.hidden(adUnit);
            });
        };
        if (S().presenter) {
            S().presenter(playback);
        } else {
            // Without a presenter the ad counts as watched to the end, so a rewarded ad pays its
            // reward after kRewardedSeconds. The close function is copied because `playback` ends
            // with this call.
            Sdk::Post(playback.seconds, [close = playback.close] { close(true); });
        }
    }

  private:
    AdKind kind_;
    FullscreenAdListener listener_;
    std::set<std::string> ready_;
    std::set<std::string> loading_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

class LocalBanners : public BannerAds {
  public:
    // A banner that could not load tries again after this long, as long as it exists.
    static constexpr float kRetry = 10.0f;

    void SetListener(BannerListener listener) override { listener_ = std::move(listener); }
    void Create(const std::string& adUnit, BannerPosition, int) override {
        // Reuses an existing entry, so extras and the wanted flag set earlier survive a repeated
        // Create; only the loaded state starts over.
        Unit& unit = units_[adUnit];
        ++unit.generation;
        unit.loaded = false;
        Load(adUnit, unit.generation);
    }
    void Show(const std::string& adUnit) override {
        // May come before the load has finished: the banner then becomes visible as soon as it is
        // filled. Unknown units are ignored.
        if (auto it = units_.find(adUnit); it != units_.end()) it->second.wanted = true;
    }
    void Hide(const std::string& adUnit) override {
        if (auto it = units_.find(adUnit); it != units_.end()) it->second.wanted = false;
    }
    void Destroy(const std::string& adUnit) override { units_.erase(adUnit); }
    void SetExtraParameter(const std::string& adUnit, const std::string& key,
                           const std::string& value) override {
        // Adds the entry if there is none, so parameters can be set before Create. No load starts
        // from here.
        units_[adUnit].extras[key] = value;
    }
    std::string ExtraParameter(const std::string& adUnit, const std::string& key) const override {
        auto it = units_.find(adUnit);
        if (it == units_.end()) return std::string();
        auto extra = it->second.extras.find(key);
        return extra == it->second.extras.end() ? std::string() : extra->second;
    }
    bool IsVisible(const std::string& adUnit) const override {
        auto it = units_.find(adUnit);
        return it != units_.end() && it->second.loaded && it->second.wanted;
    }

  private:
    struct Unit {
        int generation = 0;  // a load answering for a destroyed or re-created banner is dropped
        bool loaded = false;
        bool wanted = false;
        std::map<std::string, std::string> extras;
    };

    void Load(const std::string& adUnit, int generation) {
        LogRequest("banner", adUnit);
        Sdk::Post(AnswerDelay(), alive_, [this, adUnit, generation] {
            auto it = units_.find(adUnit);
            // Calling Create twice on one entry raises its generation from 1 to 2, so the answer
            // to the first load stops here and starts no retry chain of its own.
            if (it == units_.end() || it->second.generation != generation) return;
            std::string error = LoadError();
            if (error.empty()) {
                it->second.loaded = true;
                if (listener_.loaded) listener_.loaded(adUnit);
                return;
            }
            if (listener_.loadFailed) listener_.loadFailed(adUnit, error);
            Sdk::Post(kRetry, alive_, [this, adUnit, generation] {
                // Looked up again rather than reusing `it`, because Destroy may have erased the
                // entry during the wait. Each retry is a full Load, with its own log entry and its
                // own next retry on failure.
                auto again = units_.find(adUnit);
                if (again != units_.end() && again->second.generation == generation) Load(adUnit, generation);
            });
        });
    }

    BannerListener listener_;
    std::map<std::string, Unit> units_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

class LocalAdMediation : public AdMediationService {
  public:
    void SetUserId(const std::string& id) override { userId_ = id; }
    void SetSdkKey(const std::string& key) override { sdkKey_ = key; }
    void Initialize(std::function<void()> done) override {
        Sdk::Post(0, alive_, [this, done = std::move(done)] {
            // Set before `done` runs, so the callback already sees initialized() as true.
            initialized_ = true;
            if (done) done();
        });
    }
    bool initialized() const override { return initialized_; }
    std::string countryCode() const override { return "US"; }
    bool reachable() const override { return S().mode != AdNetworkMode::Offline; }
    FullscreenAds& rewarded() override { return rewarded_; }
    FullscreenAds& interstitial() override { return interstitial_; }
    FullscreenAds& appOpen() override { return appOpen_; }
    BannerAds& banner() override { return banner_; }

  private:
    std::string userId_;
    std::string sdkKey_;
    bool initialized_ = false;
    // Each format has its own loading and ready sets, so the same ad unit id used in two formats
    // does not collide.
    LocalFullscreenAds rewarded_{AdKind::Rewarded};
    LocalFullscreenAds interstitial_{AdKind::Interstitial};
    LocalFullscreenAds appOpen_{AdKind::AppOpen};
    LocalBanners banner_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace

// Matches the exact lower-case names; for other text it returns false and leaves `out` untouched.
bool ParseAdNetworkMode(const std::string& text, AdNetworkMode& out) {
    static const std::pair<const char*, AdNetworkMode> kModes[] = {{"fill", AdNetworkMode::Fill},
                                                                   {"nofill", AdNetworkMode::NoFill},
                                                                   {"slow", AdNetworkMode::Slow},
                                                                   {"offline", AdNetworkMode::Offline}};
    for (const auto& [name, mode] : kModes) {
        if (text == name) {
            out = mode;
            return true;
        }
    }
    return false;
}

const char* AdNetworkModeName(AdNetworkMode mode) {
    switch (mode) {
        case AdNetworkMode::Fill:
            return "fill";
        case AdNetworkMode::NoFill:
            return "nofill";
        case AdNetworkMode::Slow:
            return "slow";
        case AdNetworkMode::Offline:
            return "offline";
    }
    return "fill";
}

// Also decides loads still waiting for their answer, but ads that are already loaded stay ready.
void LocalAdNetwork::SetMode(AdNetworkMode mode) {
    S().mode = mode;
}
AdNetworkMode LocalAdNetwork::mode() {
    return S().mode;
}
void LocalAdNetwork::SetPresenter(std::function<void(AdPlayback)> presenter) {
    S().presenter = std::move(presenter);
}
void LocalAdNetwork::SetAppOpenFill(bool fill) {
    S().appOpenFill = fill;
}

bool LocalAdNetwork::appOpenFill() {
    return S().appOpenFill;
}

// Drops the presenter too, and returns to Fill with app-open ads filling.
void LocalAdNetwork::ResetSettings() {
    S() = Settings{};
}

double LocalAdNetwork::RevenueOf(AdKind kind) {
    // Typical effective prices per thousand impressions, per impression.
    switch (kind) {
        // 0.012 per impression is 12 per thousand.
        case AdKind::Rewarded:
            return 0.012;
        case AdKind::Interstitial:
            return 0.006;
        case AdKind::AppOpen:
            return 0.004;
    }
    return 0;
}

// A banner set of its own: its units are separate from those of a mediation service, though both
// follow the same network mode.
std::unique_ptr<BannerAds> CreateLocalBannerAds() {
    return std::make_unique<LocalBanners>();
}

std::unique_ptr<AdMediationService> CreateLocalAdMediationService() {
    return std::make_unique<LocalAdMediation>();
}

}  // namespace engine
