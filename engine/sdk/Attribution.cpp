/*
 * Sends attribution events and ad revenue reports to the event log through one gate, Record. Until
 * Start has run, Record queues each line with the time it was given; Start writes the queue in
 * order, and from then on lines go straight out. Init and StartAdRevenue set flags that do not
 * affect this.
 */
#include "engine/sdk/Attribution.h"

#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/EventLog.h"
#include "engine/sdk/Sdk.h"

namespace engine {
namespace {

nlohmann::ordered_json ValuesJson(const AttributionValues& values) {
    // No values gives {} rather than null; a repeated key keeps the last value.
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [k, v] : values) object[k] = v;
    return object;
}

}  // namespace

void LocalAttributionService::Init(const std::string& /*devKey*/, const std::string& /*appId*/,
                                   bool wantConversionData) {
    initialized_ = true;
    wantConversionData_ = wantConversionData;
}

void LocalAttributionService::Start() {
    if (started_) return;
    started_ = true;
    // The stored time is passed on, so a line given at t=1000 and written at 5000 still says 1000.
    for (const auto& p : pending_) EventLog::Append(p.type, p.fields, p.t);
    pending_.clear();
}

void LocalAttributionService::StartAdRevenue(bool debug) {
    adRevenueStarted_ = true;
    // Can switch debug on but not off; SetDebug(false) does that.
    debug_ = debug_ || debug;
}

std::string LocalAttributionService::userId() const {
    // The attribution user id is the installation's: the same file the analytics stand-in keeps.
    if (auto* local = dynamic_cast<LocalAnalyticsService*>(&Sdk::analytics())) return local->installationId();
    // Reached when the analytics service is not the local one.
    return {};
}

void LocalAttributionService::Record(const std::string& type, nlohmann::ordered_json fields) {
    if (started_) {
        EventLog::Append(type, fields);
        return;
    }
    pending_.push_back(Pending{type, std::move(fields), Time::UtcNowMs()});
}

void LocalAttributionService::LogEvent(const std::string& name, const AttributionValues& values) {
    nlohmann::ordered_json fields;
    fields["name"] = name;
    fields["values"] = ValuesJson(values);
    Record("attribution_event", std::move(fields));
}

void LocalAttributionService::LogAdRevenue(const std::string& network, const std::string& mediation,
                                           double revenue, const std::string& currency,
                                           const AttributionValues& values) {
    nlohmann::ordered_json fields;
    fields["network"] = network;
    fields["mediation"] = mediation;
    fields["revenue"] = revenue;
    fields["currency"] = currency;
    fields["values"] = ValuesJson(values);
    Record("ad_revenue", std::move(fields));
}

}  // namespace engine
