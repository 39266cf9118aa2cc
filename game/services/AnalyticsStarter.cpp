#include "game/services/AnalyticsStarter.h"

#include <cstdio>
#include <exception>

#include "engine/core/Object.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/Sdk.h"
#include "game/core/GameVocabulary.h"
#include "game/services/QXEventManager.h"
#include "game/services/RemoteConfigReader.h"

void AnalyticsStarter::InitInfo() {
    engine::Ref<AnalyticsStarter> self(this);
    try {
        engine::Sdk::analytics().CheckAndFixDependencies([self](engine::DependencyStatus status) {
            AnalyticsStarter* starter = self.Get();
            if (!starter) return;
            if (status == engine::DependencyStatus::Available) {
                starter->analyticsReady = VerifyAnalytics::Done;
            } else {
                starter->analyticsReady = VerifyAnalytics::Error;
                std::fprintf(stderr, "analytics: could not resolve the client's dependencies\n");
            }
        });
    } catch (const std::exception& e) {
        analyticsReady = VerifyAnalytics::Error;
        std::fprintf(stderr, "analytics: dependency check failed: %s\n", e.what());
    }
    StartRoutine(InitAnalytics());
}

engine::Routine AnalyticsStarter::InitAnalytics() {
    int waits = 0;
    while (analyticsReady == VerifyAnalytics::Verifying && waits < kMaxWaits) {
        co_await engine::WaitSeconds(1.0f);
        ++waits;
    }
    if (analyticsReady == VerifyAnalytics::Verifying)
        std::fprintf(stderr, "analytics: the dependency check did not answer in time; analytics is off\n");
    if (analyticsReady != VerifyAnalytics::Done) co_return;

    InitializeAnalytics();
    co_await engine::WaitSeconds(1.0f);
    if (_analyticsInitialized) GetAnalyticsInstallId();
}

void AnalyticsStarter::InitializeAnalytics() {
    _analyticsInitialized = true;
    try {
        RemoteConfigReader::FetchData();
        engine::Sdk::analytics().SetCollectionEnabled(true);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "analytics: start failed: %s\n", e.what());
        _analyticsInitialized = false;
        return;
    }
    if (OnInitSuccess) OnInitSuccess();
    QXEventManager::EmitEvent(EventName::EV_INIT_ANALYTICS_SUCCESS);
}

void AnalyticsStarter::GetAnalyticsInstallId() {
    try {
        engine::Sdk::analytics().GetInstallationId([](bool ok, const std::string& id) {
            if (ok)
                AnalyticsInstallId = id;
            else
                std::fprintf(stderr, "analytics: could not get the installation id\n");
        });
    } catch (const std::exception& e) {
        std::fprintf(stderr, "analytics: installation id failed: %s\n", e.what());
    }
}
