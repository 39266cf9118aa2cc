/*
 * Reports ad revenue to the attribution and analytics services. SendEvent passes on each
 * impression, and interstitial ones go on to a running sum kept in the prefs.
 * CheckInterstitialThreshold reports that sum once it is large enough or enough days have passed,
 * then clears it and stores the time of the report. That time is saved as local text, so
 * FormatLocalTime and ParseLocalTime have to agree on its layout.
 */
#include "game/services/Analytics.h"

#include <cstdio>
#include <ctime>

#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/sdk/Attribution.h"
#include "engine/sdk/Sdk.h"
#include "game/core/PrefKeys.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/RemoteConfigReader.h"

namespace {

const std::string kFormatName = "interstitial";
const std::string kRevenueKey = PrefKeys::REVENUE_AD_ + kFormatName;
const std::string kTimeKey = PrefKeys::TIME_LOGIN_CHECK_REV_ + kFormatName;
constexpr int64_t kDayMs = 24LL * 60 * 60 * 1000;

AnalyticsManager::Parameters RevenueParameters(const ImpressionData& data, const char* platform,
                                               double value) {
    return {{"ad_platform", platform},
            {"ad_source", data.NetworkName},
            {"ad_unit_name", data.AdUnitIdentifier},
            {"currency", "USD"},
            {"value", value},
            {"placement", data.Placement},
            {"country_code", data.CountryCode},
            {"ad_format", data.AdFormat}};
}

// Midnight (local time) of the day holding `utcMs`.
int64_t LocalMidnightMs(int64_t utcMs) {
    std::time_t seconds = static_cast<std::time_t>(utcMs / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    local.tm_hour = 0;
    local.tm_min = 0;
    local.tm_sec = 0;
    // Lets mktime work out whether daylight saving applies at midnight, which can differ from the
    // hour passed in on a day the clocks change.
    local.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&local)) * 1000;
}

}  // namespace

std::string Analytics::FormatLocalTime(int64_t utcMs) {
    std::time_t seconds = static_cast<std::time_t>(utcMs / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    // ParseLocalTime reads this exact layout; if the two differ, the stored time counts as
    // unreadable and the next interstitial reports at once.
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

bool Analytics::ParseLocalTime(const std::string& text, int64_t& utcMs) {
    std::tm local{};
    int consumed = 0;
    // %n gives the number of characters read, so trailing text is refused: "2024-03-05 07:08:09x"
    // yields all six fields but stops at 19 of 20.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &local.tm_year, &local.tm_mon, &local.tm_mday,
                    &local.tm_hour, &local.tm_min, &local.tm_sec, &consumed) != 6 ||
        consumed != static_cast<int>(text.size()))
        return false;
    if (local.tm_mon < 1 || local.tm_mon > 12 || local.tm_mday < 1 || local.tm_mday > 31 ||
        local.tm_hour > 23 || local.tm_min > 59 || local.tm_sec > 60)
        return false;
    // std::tm counts years from 1900 and months from 0, so March 2024 becomes 124 and 2.
    local.tm_year -= 1900;
    local.tm_mon -= 1;
    local.tm_isdst = -1;
    std::time_t seconds = std::mktime(&local);
    if (seconds == static_cast<std::time_t>(-1)) return false;
    utcMs = static_cast<int64_t>(seconds) * 1000;
    return true;
}

void Analytics::SendEvent(const ImpressionData& data, AdFormat type, const std::string& /*attributionId*/,
                          const std::string& /*analyticsInstallId*/, const std::string& /*package_name*/) {
    // Attribution is told whether or not analytics is ready; only the analytics events wait for
    // that.
    engine::Sdk::attribution().LogAdRevenue(data.NetworkName, kMediationNetwork, data.Revenue, "USD",
                                            {{"af_quantity", "1"}, {"a_rocket", "1"}});
    if (AnalyticsManager::IsReady()) {
        const auto parameters = RevenueParameters(data, kImpressionPlatform, data.Revenue);
        AnalyticsManager::LogEventParam("ad_impression_rocket", parameters);
        AnalyticsManager::LogEventParam("ad_impression", parameters);
        AnalyticsManager::LogEventParam("ad_impression_d14", parameters);
    }
    if (type == AdFormat::interstitial) CheckInterstitialThreshold(data);
}

void Analytics::LogEventByName(const std::string& name) {
    AnalyticsManager::LogEventByName(name);
}

void Analytics::CheckInterstitialThreshold(const ImpressionData& data) {
    if (!AnalyticsManager::IsReady()) return;
    const int64_t now = engine::Time::UtcNowMs();
    const double sum = static_cast<double>(engine::Prefs::GetFloat(kRevenueKey, 0.0f)) + data.Revenue;
    const std::string last =
        engine::Prefs::HasKey(kTimeKey) ? engine::Prefs::GetString(kTimeKey) : FormatLocalTime(now);

    bool due = false;
    int64_t lastMs = 0;
    if (last.empty()) {
        due = false;
    } else if (!ParseLocalTime(last, lastMs)) {
        due = true;  // an unreadable time reports at once
    } else {
        const int days = RemoteConfigReader::GetIntConfig("config_max_day_send_revenue", 1);
        // Days run from local midnight, not from the hour of the report: with a setting of 1, a
        // report at 23:50 makes the next one due ten minutes later, at 00:00.
        due = now - LocalMidnightMs(lastMs) >= static_cast<int64_t>(days) * kDayMs;
    }
    const float minimum = RemoteConfigReader::GetFloatConfig("min_value_revenue", 1.0f);
    // Either condition is enough to report. With a minimum of 1.0 and no time due, 0.4 plus 0.5 is
    // only stored; a further 0.2 makes 1.1 and is sent.
    if (!due && sum < minimum) {
        engine::Prefs::SetFloat(kRevenueKey, static_cast<float>(sum));
        return;
    }
    // The value is the whole sum, while network, placement and country are those of the latest
    // impression alone.
    AnalyticsManager::LogEventParam("Interstitial_threshold",
                                    RevenueParameters(data, kThresholdPlatform, sum));
    engine::Sdk::attribution().LogEvent("Interstitial_threshold", {{"af_quantity", "1"}, {"a_rocket", "1"}});
    engine::Prefs::SetFloat(kRevenueKey, 0.0f);
    engine::Prefs::SetString(kTimeKey, FormatLocalTime(now));
}
