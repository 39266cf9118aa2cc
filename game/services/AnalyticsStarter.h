#pragma once
// Starts analytics and the remote settings. It waits for the analytics client's dependency
// check (polled once a second, for at most about 5 seconds), then switches collection on, starts
// the remote-settings fetch and announces both on the event bus: "EV_INIT_REMOTE_CONFIG_SUCCESS"
// (from the fetch) and then "EV_INIT_ANALYTICS_SUCCESS". A check that fails or answers too late
// leaves analytics off and the remote settings at their defaults for the whole run.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

enum class VerifyAnalytics { Verifying = 0, Done = 1, Error = 2 };

class AnalyticsStarter : public engine::Component {
  public:
    void InitInfo();
    engine::Routine InitAnalytics();
    void InitializeAnalytics();
    void GetAnalyticsInstallId();

    VerifyAnalytics analyticsReady = VerifyAnalytics::Verifying;
    // Called once analytics has started, before the bus event.
    std::function<void()> OnInitSuccess;
    bool AnalyticsInitialized() const { return _analyticsInitialized; }

    // The analytics installation id, once known (passed along with revenue reports).
    static inline std::string AnalyticsInstallId;

    static constexpr int kMaxWaits = 5;

  private:
    bool _analyticsInitialized = false;
};
