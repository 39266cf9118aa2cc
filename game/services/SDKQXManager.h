#pragma once
// The service root: one object, made in the first scene and kept across scene loads, that holds
// the service components (ads, analytics with the remote settings, attribution, consent) and
// starts them in a fixed order when it is created: attribution, then analytics and the remote
// settings, then the consent step. The ad layer starts only when the consent step has ended.
//
// It also drives the service clients (engine::Sdk::Update) once a frame with real time, makes
// the remote-settings reader the game core's remote source while it lives, and offers an
// app-open ad each time the app comes back from the background (once the ads have started).

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "game/util/Singletons.h"

class AdsManager;
class AnalyticsStarter;
class CollapsibleBanner;
class AttributionStarter;
class RequestConsent;

class SDKQXManager : public engine::Component {
  public:
    // The live service root, or null.
    static SDKQXManager* Instance() { return instance_.Get(); }

    // Starts attribution, analytics with the remote settings, and the consent step.
    void InitInfo();
    // The consent step has ended: start the ad layer.
    void InitInfoAds();

    AnalyticsStarter* GetAnalyticsStarter() const;
    AdsManager* GetAdsManager() const;
    AttributionStarter* GetAttributionStarter() const;
    RequestConsent* GetRequestConsent() const;
    CollapsibleBanner* GetCollapsibleBanner() const;
    // The fake loading screen, made from `_templateUIFakeLoading` on first use and kept across
    // scene loads (hidden until shown); null when no template is registered there.
    engine::GameObject* GetUIFakeLoading();
    bool IsTestNoAds() const { return _isTestNoAds; }

    // The ads test switch (a layout setting): rewarded and interstitial requests succeed at once.
    bool _isTestNoAds = false;
    bool IsInitConsent = false;
    std::string _templateUIFakeLoading = "UI/UI Fake Loading";

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    static inline engine::Ref<SDKQXManager> instance_;
    static inline const bool instanceRegistered_ = singletons::Register(
        "SDKQXManager", [] { return Instance() != nullptr; }, [] { instance_.Reset(); });
    engine::Ref<AdsManager> _adsManager;
    engine::Ref<AnalyticsStarter> _analyticsStarter;
    engine::Ref<AttributionStarter> _attributionStarter;
    engine::Ref<RequestConsent> RequestConsent_;
    engine::Ref<CollapsibleBanner> _collapsibleBanner;
    engine::Ref<engine::GameObject> _uiFakeLoading;
    engine::SignalHandle consentHandle_, pauseHandle_;
    bool duplicate_ = false;
};
