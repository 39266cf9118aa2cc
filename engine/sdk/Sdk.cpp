#include "engine/sdk/Sdk.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/AnalyticsUpload.h"
#include "engine/sdk/Attribution.h"
#include "engine/sdk/Consent.h"
#include "engine/sdk/Http.h"
#include "engine/sdk/InAppReview.h"
#include "engine/sdk/RemoteConfig.h"
#include "engine/sdk/SocialSignIn.h"

namespace engine {
namespace {

// `guarded` is stored apart from `owner` because an empty weak_ptr also reports expired; without
// the flag, tasks posted with no owner would be skipped.
struct Task {
    double due;
    uint64_t order;
    bool guarded;
    std::weak_ptr<void> owner;
    std::function<void()> fn;
};

struct State {
    std::string dataDirectory;
    double clock = 0;
    uint64_t lastOrder = 0;
    std::vector<Task> tasks;
    std::function<bool()> networkCheck;
    std::unique_ptr<RemoteConfigService> remoteConfig;
    std::unique_ptr<AnalyticsService> analytics;
    std::unique_ptr<AttributionService> attribution;
    std::unique_ptr<ConsentService> consent;
    std::unique_ptr<AdMediationService> ads;
    std::unique_ptr<BannerAds> collapsibleBanners;
    std::unique_ptr<SocialSignInService> social;
    std::unique_ptr<InAppReviewService> review;
};

// Built on the first call, so it is ready even when used during another file's static
// initialisation.
State& S() {
    static State state;
    return state;
}

// Leaves queued tasks in place: those guarded by an owner that dies here are skipped when due, the
// unguarded ones still run.
void DropServices() {
    State& s = S();
    s.remoteConfig.reset();
    s.analytics.reset();
    s.attribution.reset();
    s.consent.reset();
    s.ads.reset();
    s.collapsibleBanners.reset();
    s.social.reset();
    s.review.reset();
}

// An empty `fn` is ignored and a negative delay counts as 0. At clock 2.0 a delay of 0.5 gives due
// time 2.5.
void Enqueue(float delaySeconds, bool guarded, std::weak_ptr<void> owner, std::function<void()> fn) {
    if (!fn) return;
    State& s = S();
    double delay = delaySeconds > 0 ? delaySeconds : 0;
    s.tasks.push_back(Task{s.clock + delay, ++s.lastOrder, guarded, std::move(owner), std::move(fn)});
}

}  // namespace

void Sdk::SetDataDirectory(const std::string& path) {
    State& s = S();
    if (!path.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(path, ec);
        if (ec) Log::Warning("sdk", "cannot create the data folder {}: {}", path, ec.message());
    }
    // Stored even if creating the folder failed, and before services are dropped, so that
    // instances made later see the new path.
    s.dataDirectory = path;
    DropServices();
    AnalyticsUpload::Forget();
}

const std::string& Sdk::dataDirectory() {
    return S().dataDirectory;
}

std::string Sdk::DataFile(const std::string& name) {
    const std::string& dir = S().dataDirectory;
    if (dir.empty()) return {};
    return (std::filesystem::path(dir) / name).string();
}

void Sdk::Update(float dt) {
    State& s = S();
    if (dt > 0) s.clock += dt;
    // Runs before `lastBefore` is taken, so a task posted during delivery with no delay can still
    // run in this same Update.
    Http::Deliver();
    // Tasks posted while running these wait for a later Update, even with no delay: an answer
    // never arrives inside the call that asked for it.
    const uint64_t lastBefore = s.lastOrder;
    // Searches afresh each round, since a task may change the queue. With tasks due at 1.0 (order
    // 5) and 0.5 (order 6) and the clock at 1.2, order 6 runs first.
    for (;;) {
        auto due = s.tasks.end();
        for (auto it = s.tasks.begin(); it != s.tasks.end(); ++it) {
            if (it->order > lastBefore || it->due > s.clock) continue;
            if (due == s.tasks.end() || it->due < due->due || (it->due == due->due && it->order < due->order))
                due = it;
        }
        if (due == s.tasks.end()) break;
        // Moved out and erased before it runs: `fn` may post, and the vector's growth would
        // invalidate `due`.
        Task task = std::move(*due);
        s.tasks.erase(due);
        // Tested just before running, so a service dropped by an earlier task of this pass is
        // noticed too.
        if (task.guarded && task.owner.expired()) continue;
        task.fn();
    }
    AnalyticsUpload::Update(s.clock);
}

void Sdk::Post(float delaySeconds, std::function<void()> fn) {
    Enqueue(delaySeconds, false, {}, std::move(fn));
}

void Sdk::Post(float delaySeconds, std::weak_ptr<void> owner, std::function<void()> fn) {
    Enqueue(delaySeconds, true, std::move(owner), std::move(fn));
}

size_t Sdk::pendingCount() {
    return S().tasks.size();
}
double Sdk::clock() {
    return S().clock;
}

bool Sdk::IsNetworkReachable() {
    const auto& check = S().networkCheck;
    return check ? check() : Platform::IsNetworkReachable();
}

void Sdk::SetNetworkCheck(std::function<bool()> check) {
    S().networkCheck = std::move(check);
}

// The reference holds only until the slot is replaced or emptied by `SetRemoteConfig`,
// `SetDataDirectory` or `Reset`; fetch it again rather than keeping it. The accessors below work
// alike.
RemoteConfigService& Sdk::remoteConfig() {
    auto& p = S().remoteConfig;
    if (!p) p = std::make_unique<LocalRemoteConfigService>();
    return *p;
}
AnalyticsService& Sdk::analytics() {
    auto& p = S().analytics;
    if (!p) p = std::make_unique<LocalAnalyticsService>();
    return *p;
}
AttributionService& Sdk::attribution() {
    auto& p = S().attribution;
    if (!p) p = std::make_unique<LocalAttributionService>();
    return *p;
}
ConsentService& Sdk::consent() {
    auto& p = S().consent;
    if (!p) p = std::make_unique<LocalConsentService>();
    return *p;
}
AdMediationService& Sdk::ads() {
    auto& p = S().ads;
    if (!p) p = CreateLocalAdMediationService();
    return *p;
}
BannerAds& Sdk::collapsibleBanners() {
    auto& p = S().collapsibleBanners;
    if (!p) p = CreateLocalBannerAds();
    return *p;
}
SocialSignInService& Sdk::socialSignIn() {
    auto& p = S().social;
    if (!p) p = std::make_unique<LocalSocialSignInService>();
    return *p;
}
InAppReviewService& Sdk::review() {
    auto& p = S().review;
    if (!p) p = std::make_unique<LocalInAppReviewService>();
    return *p;
}

void Sdk::SetRemoteConfig(std::unique_ptr<RemoteConfigService> service) {
    S().remoteConfig = std::move(service);
}
void Sdk::SetAnalytics(std::unique_ptr<AnalyticsService> service) {
    S().analytics = std::move(service);
}
void Sdk::SetAttribution(std::unique_ptr<AttributionService> service) {
    S().attribution = std::move(service);
}
void Sdk::SetConsent(std::unique_ptr<ConsentService> service) {
    S().consent = std::move(service);
}
void Sdk::SetAds(std::unique_ptr<AdMediationService> service) {
    S().ads = std::move(service);
}
void Sdk::SetCollapsibleBanners(std::unique_ptr<BannerAds> service) {
    S().collapsibleBanners = std::move(service);
}
void Sdk::SetSocialSignIn(std::unique_ptr<SocialSignInService> service) {
    S().social = std::move(service);
}
void Sdk::SetReview(std::unique_ptr<InAppReviewService> service) {
    S().review = std::move(service);
}

void Sdk::Reset() {
    State& s = S();
    DropServices();
    Http::Shutdown();
    Http::SetTransport(nullptr);
    AnalyticsUpload::Reset();
    // Discards tasks without calling them. `lastOrder` is not rewound, so if a task calls Reset,
    // whatever is posted afterwards still numbers above `lastBefore` and waits for a later Update.
    s.tasks.clear();
    s.clock = 0;
    s.networkCheck = nullptr;
    LocalRemoteConfigService::ResetSettings();
    LocalAnalyticsService::ResetSettings();
    LocalConsentService::ResetSettings();
    LocalAdNetwork::ResetSettings();
}

}  // namespace engine
