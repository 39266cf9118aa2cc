/*
 * Builds the service root and ties the services' start-up together. Awake settles which root
 * stays, gathers the components on its object, subscribes to the consent and pause signals and
 * then calls InitInfo. The ad layer waits for the consent signal, which leads to InitInfoAds and
 * sets the flag that the pause handler checks. OnDestroy undoes the subscriptions and the reader's
 * installation, but only for the root that made them.
 */
#include "game/services/SDKQXManager.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/loop/Engine.h"
#include "engine/resources/Prefabs.h"
#include "engine/sdk/Sdk.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsStarter.h"
#include "game/services/AttributionStarter.h"
#include "game/services/CollapsibleBanner.h"
#include "game/services/MediationController.h"
#include "game/services/RemoteConfigReader.h"
#include "game/services/RequestConsent.h"

void SDKQXManager::Awake() {
    if (SDKQXManager* other = Instance(); other && other != this) {
        // The start-up scene made a second root (it was loaded again): the first one stays.
        duplicate_ = true;
        // `duplicate_` is set before this so that OnDestroy skips its clean-up; otherwise the
        // second root would uninstall the reader that the first one still uses.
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
    _collapsibleBanner = go->GetOrAddComponent<CollapsibleBanner>();

    RemoteConfigReader::Install();
    engine::Ref<SDKQXManager> self(this);
    // Subscribed before InitInfo below starts the consent step, so that its end cannot be missed
    // even if it comes at once.
    consentHandle_ = RequestConsent::InitSuccess().Subscribe([self] {
        if (SDKQXManager* root = self.Get()) root->InitInfoAds();
    });
    pauseHandle_ = engine::Engine::onApplicationPause().Subscribe([self](bool paused) {
        SDKQXManager* root = self.Get();
        // The signal comes for both directions, and only the return to the foreground passes.
        // Before the consent step has ended there is no started ad layer to ask.
        if (paused || !root || !root->IsInitConsent) return;
        AdsManager* ads = root->GetAdsManager();
        // Only a MediationController offers this call, so with any other ad layer the cast gives
        // null and nothing is shown.
        if (auto* layer = ads ? dynamic_cast<MediationController*>(&ads->Ads()) : nullptr)
            layer->ShowAdIfReady();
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
CollapsibleBanner* SDKQXManager::GetCollapsibleBanner() const {
    return _collapsibleBanner.Get();
}

engine::GameObject* SDKQXManager::GetUIFakeLoading() {
    // If the screen has been destroyed since, the Ref gives null and a new one is made below.
    if (engine::GameObject* screen = _uiFakeLoading.Get()) return screen;
    if (!engine::Prefabs::Has(_templateUIFakeLoading)) return nullptr;
    engine::GameObject* screen = engine::Prefabs::Instantiate(_templateUIFakeLoading, nullptr);
    if (!screen) return nullptr;
    engine::DontDestroyOnLoad(screen);
    _uiFakeLoading = screen;
    return screen;
}

void SDKQXManager::InitInfo() {
    // The consent step goes last, since its end starts the ads. A component that is gone is
    // skipped without holding up the others.
    if (auto* attribution = _attributionStarter.Get()) attribution->InitInfo();
    if (auto* analytics = _analyticsStarter.Get()) analytics->InitInfo();
    if (auto* consent = RequestConsent_.Get()) consent->InitInfo();
}

void SDKQXManager::InitInfoAds() {
    if (auto* ads = _adsManager.Get()) ads->InitInfo();
    // Set after the ads' own start, so the pause handler does not reach them earlier.
    IsInitConsent = true;
}

void SDKQXManager::Update() {
    // Real time: the services' answers do not wait for a paused game.
    engine::Sdk::Update(engine::Time::unscaledDeltaTime());
}

void SDKQXManager::OnDestroy() {
    // A duplicate left Awake before subscribing or installing anything, so it has nothing to undo.
    if (duplicate_) return;
    RequestConsent::InitSuccess().Unsubscribe(consentHandle_);
    engine::Engine::onApplicationPause().Unsubscribe(pauseHandle_);
    RemoteConfigReader::Uninstall();
    if (Instance() == this) instance_.Reset();
}
