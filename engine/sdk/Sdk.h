#pragma once
// The outside services the game talks to (remote configuration, analytics, attribution, consent,
// ads with a second banner network, social sign-in, in-app review), each behind an interface a
// real client library could implement. On this platform every service is a local stand-in: files in the data
// folder play the part of servers and logs, and answers arrive after short simulated delays.
//
// Everything runs on the main thread. Asynchronous answers are queued with `Post` and delivered
// by `Update(dt)`, which the owner of the services calls once a frame; nothing happens between
// two calls. The data folder must be set (`SetDataDirectory`) before the services write files;
// without it they keep working in memory.

#include <functional>
#include <memory>
#include <string>

namespace engine {

class RemoteConfigService;
class AnalyticsService;
class AttributionService;
class ConsentService;
class AdMediationService;
class BannerAds;
class SocialSignInService;
class InAppReviewService;

class Sdk {
  public:
    // The folder for the services' files (caches, the installation id, analytics.jsonl).
    // Created when missing. Setting it drops the current service instances so they reload
    // their files from the new place.
    static void SetDataDirectory(const std::string& path);
    static const std::string& dataDirectory();
    // `dataDirectory()/name`, or empty while no folder is set.
    static std::string DataFile(const std::string& name);

    // Delivers the answers whose time has come. `dt` is in seconds.
    static void Update(float dt);
    // Queues `fn` to run from `Update` once `delaySeconds` more have passed (0: the next Update).
    // Tasks run in the order of their due time, then of posting.
    static void Post(float delaySeconds, std::function<void()> fn);
    // The same, skipped when `owner` has expired by then (a service replaced meanwhile).
    static void Post(float delaySeconds, std::weak_ptr<void> owner, std::function<void()> fn);
    static size_t pendingCount();
    // Seconds passed to Update since the start (or the last Reset).
    static double clock();

    // Whether the device can reach the network; by default the platform's answer.
    static bool IsNetworkReachable();
    static void SetNetworkCheck(std::function<bool()> check);  // tests; empty = platform

    // The current services, made on first use as the local stand-ins.
    static RemoteConfigService& remoteConfig();
    static AnalyticsService& analytics();
    static AttributionService& attribution();
    static ConsentService& consent();
    static AdMediationService& ads();
    // The second banner network, that of the collapsible banner.
    static BannerAds& collapsibleBanners();
    static SocialSignInService& socialSignIn();
    static InAppReviewService& review();

    // Replace a service (a real client, or a test double).
    static void SetRemoteConfig(std::unique_ptr<RemoteConfigService> service);
    static void SetAnalytics(std::unique_ptr<AnalyticsService> service);
    static void SetAttribution(std::unique_ptr<AttributionService> service);
    static void SetConsent(std::unique_ptr<ConsentService> service);
    static void SetAds(std::unique_ptr<AdMediationService> service);
    static void SetCollapsibleBanners(std::unique_ptr<BannerAds> service);
    static void SetSocialSignIn(std::unique_ptr<SocialSignInService> service);
    static void SetReview(std::unique_ptr<InAppReviewService> service);

    // Drops every service, queued task and setting except the data folder (tests, shutdown).
    static void Reset();
};

}  // namespace engine
