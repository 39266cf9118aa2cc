/*
 * Brings analytics up in stages that hand over through two fields. The dependency callback writes
 * analyticsReady, the InitAnalytics routine polls it, and InitializeAnalytics raises
 * _analyticsInitialized, which AnalyticsInitialized() exposes. Exceptions from the client calls
 * are logged here and do not reach the caller.
 */
#include "game/services/AnalyticsStarter.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/Sdk.h"
#include "game/core/GameVocabulary.h"
#include "game/services/QXEventManager.h"
#include "game/services/RemoteConfigReader.h"

void AnalyticsStarter::InitInfo() {
    // The answer may come later, so the callback goes through this reference and gives up when
    // Get() returns null.
    engine::Ref<AnalyticsStarter> self(this);
    try {
        engine::Sdk::analytics().CheckAndFixDependencies([self](engine::DependencyStatus status) {
            AnalyticsStarter* starter = self.Get();
            if (!starter) return;
            if (status == engine::DependencyStatus::Available) {
                starter->analyticsReady = VerifyAnalytics::Done;
            } else {
                starter->analyticsReady = VerifyAnalytics::Error;
                engine::Log::Warning("analytics", "could not resolve the client's dependencies");
            }
        });
    } catch (const std::exception& e) {
        analyticsReady = VerifyAnalytics::Error;
        engine::Log::Warning("analytics", "dependency check failed: {}", e.what());
    }
    // Also started after a failed check: analyticsReady is then Error, so the routine skips its
    // loop and ends.
    StartRoutine(InitAnalytics());
}

engine::Routine AnalyticsStarter::InitAnalytics() {
    int waits = 0;
    // An answer after 2.4 s is noticed at the third wait, about 3 s in. After the fifth wait the
    // routine ends, and a later Done is no longer acted on.
    while (analyticsReady == VerifyAnalytics::Verifying && waits < kMaxWaits) {
        co_await engine::WaitSeconds(1.0f);
        ++waits;
    }
    if (analyticsReady == VerifyAnalytics::Verifying)
        engine::Log::Warning("analytics", "the dependency check did not answer in time; analytics is off");
    if (analyticsReady != VerifyAnalytics::Done) co_return;

    InitializeAnalytics();
    co_await engine::WaitSeconds(1.0f);
    if (_analyticsInitialized) GetAnalyticsInstallId();
}

void AnalyticsStarter::InitializeAnalytics() {
    // Raised before the two calls so that code running inside them already sees analytics as
    // started; the catch block takes it back.
    _analyticsInitialized = true;
    try {
        RemoteConfigReader::FetchData();
        engine::Sdk::analytics().SetCollectionEnabled(true);
    } catch (const std::exception& e) {
        engine::Log::Warning("analytics", "start failed: {}", e.what());
        _analyticsInitialized = false;
        return;
    }
    // Outside the try block, so an exception thrown by a listener is not taken for a failed start.
    if (OnInitSuccess) OnInitSuccess();
    QXEventManager::EmitEvent(EventName::EV_INIT_ANALYTICS_SUCCESS);
}

void AnalyticsStarter::GetAnalyticsInstallId() {
    try {
        // The id is static, so the callback captures nothing and does not need the starter to be
        // alive. On failure the id keeps its former value.
        engine::Sdk::analytics().GetInstallationId([](bool ok, const std::string& id) {
            if (ok)
                AnalyticsInstallId = id;
            else
                engine::Log::Warning("analytics", "could not get the installation id");
        });
    } catch (const std::exception& e) {
        engine::Log::Warning("analytics", "installation id failed: {}", e.what());
    }
}
