#pragma once
// Ad-revenue reports. Every paid impression goes to the attribution client's ad-revenue module,
// and (while analytics runs) as "ad_impression_rocket", "ad_impression" and "ad_impression_d14"
// to analytics. Interstitial revenue is also added up and reported as "Interstitial_threshold"
// in batches: once the sum reaches "min_value_revenue" US dollars (remote, default 1), or at the
// first interstitial impression after "config_max_day_send_revenue" days (remote, default 1)
// counted from midnight of the day of the last batch.
//
// The running sum and the time of the last batch are kept in the preference store:
// "revenueAd" + "interstitial" (float) and "time_login_check_rev" + "interstitial" (the local
// date-time as "YYYY-MM-DD HH:MM:SS"; none is stored before the first batch).

#include <cstdint>
#include <string>

#include "game/services/ImpressionData.h"

class Analytics {
  public:
    static void SendEvent(const ImpressionData& data, AdFormat type, const std::string& attributionId,
                          const std::string& analyticsInstallId, const std::string& package_name);
    static void LogEventByName(const std::string& name);

    // The "ad_platform" labels of the impression events and of the threshold event.
    static constexpr const char* kImpressionPlatform = "peel_mediation";
    static constexpr const char* kThresholdPlatform = "peel_mediation_batch";
    // The mediation kind given to the attribution client's ad-revenue module.
    static constexpr const char* kMediationNetwork = "local_mediation";

    // The local date-time texts kept under "time_login_check_rev...".
    static std::string FormatLocalTime(int64_t utcMs);
    // Parses FormatLocalTime's text; false when it does not parse.
    static bool ParseLocalTime(const std::string& text, int64_t& utcMs);

  private:
    static void CheckInterstitialThreshold(const ImpressionData& data);
};
