#pragma once
// The file where the local stand-ins record what a real service would have sent away:
// "analytics.jsonl" in the data folder, one JSON object per line, appended and flushed at once.
// Every line starts with "t" (UTC milliseconds, Time::UtcNowMs) and "type":
//   {"t":..,"type":"event","name":N,"params":{..}}                  analytics event
//   {"t":..,"type":"user_property","name":N,"value":V}              analytics user property
//   {"t":..,"type":"attribution_event","name":N,"values":{..}}      attribution event
//   {"t":..,"type":"ad_revenue","network":N,"mediation":M,"revenue":R,"currency":C,"values":{..}}
//   {"t":..,"type":"review_request"}                                in-app review asked for
//   {"t":..,"type":"ad_request","format":F,"ad_unit":U}             the local ad network asked for an ad
//   {"t":..,"type":"ad_shown","format":F,"ad_unit":U,"placement":P} a loaded full-screen ad shown
// (F: "rewarded", "interstitial", "app_open" or "banner").
// Parameters keep the order they were given in. Without a data folder nothing is written.
// The log is bounded: a line that would take the file past kMaxFileBytes first moves it to
// "analytics.jsonl.1" (replacing the one there), so the two together hold at most about twice
// that, the newest lines kept. Every line also goes to the analytics upload (AnalyticsUpload.h),
// which sends it when an endpoint is set.

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

class EventLog {
  public:
    static constexpr const char* kFileName = "analytics.jsonl";
    static constexpr const char* kOlderFileName = "analytics.jsonl.1";
    static constexpr size_t kMaxFileBytes = 1u << 20;

    // Writes {"t":now,"type":type, ...fields} as one line. A write error is said once on stderr.
    static void Append(const std::string& type, const nlohmann::ordered_json& fields);
    // The same with the time given (a line recorded later than it happened).
    static void Append(const std::string& type, const nlohmann::ordered_json& fields, int64_t utcMs);
    static std::string path();  // empty without a data folder
};

}  // namespace engine
