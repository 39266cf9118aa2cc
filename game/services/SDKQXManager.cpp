#include "game/services/SDKQXManager.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/sdk/Sdk.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsStarter.h"
#include "game/services/AttributionStarter.h"
#include "game/services/RemoteConfigReader.h"
#include "game/services/RequestConsent.h"

void SDKQXManager::Awake() {
    if (SDKQXManager* other = Instance(); other && other != this) {
        // The start-up scene made a second root (it was loaded again): the first one stays.
        duplicate_ = true;
        engine::Destroy(gameObject());
        return;
    }
    instance_ = this;
    IsInitConsent = false;
    engine::DontDestroyOnLoad(gameObject());

    // The service components sit on this object; the layout may have added them already.
    engine::GameObject* go = gameObject();
    _adsManager = go->GetOrAddComponent<AdsManager>();
    _analyticsStarter = go->GetOrAddComponent<AnalyticsStarter>();
    _attributionStarter = go->GetOrAddComponent<AttributionStarter>();
    RequestConsent_ = go->GetOrAddComponent<RequestConsent>();

    RemoteConfigReader::Install();
    engine::Ref<SDKQXManager> self(this);
    consentHandle_ = RequestConsent::InitSuccess().Subscribe([self] {
        if (SDKQXManager* root = self.Get()) root->InitInfoAds();
    });
    InitInfo();
}

AnalyticsStarter* SDKQXManager::GetAnalyticsStarter() const {
    return _analyticsStarter.Get();
}
AdsManager* SDKQXManager::GetAdsManager() const {
    return _adsManager.Get();
}
AttributionStarter* SDKQXManager::GetAttributionStarter() const {
    return _attributionStarter.Get();
}
RequestConsent* SDKQXManager::GetRequestConsent() const {
    return RequestConsent_.Get();
}

void SDKQXManager::InitInfo() {
    if (auto* attribution = _attributionStarter.Get()) attribution->InitInfo();
    if (auto* analytics = _analyticsStarter.Get()) analytics->InitInfo();
    if (auto* consent = RequestConsent_.Get()) consent->InitInfo();
}

void SDKQXManager::InitInfoAds() {
    if (auto* ads = _adsManager.Get()) ads->InitInfo();
    IsInitConsent = true;
}

void SDKQXManager::Update() {
    // Real time: the services' answers do not wait for a paused game.
    engine::Sdk::Update(engine::Time::unscaledDeltaTime());
}

void SDKQXManager::OnDestroy() {
    if (duplicate_) return;
    RequestConsent::InitSuccess().Unsubscribe(consentHandle_);
    RemoteConfigReader::Uninstall();
    if (Instance() == this) instance_.Reset();
}
