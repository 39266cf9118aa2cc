#pragma once
// Install attribution: milestone events with string values, and ad revenue reports.
//
// The local stand-in records each event and revenue report in the event log (EventLog.h) once
// `Start` has run; what is given before that is kept in order and written at `Start`, as a real
// client would queue it. Conversion data is never answered.

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace engine {

using AttributionValues = std::vector<std::pair<std::string, std::string>>;

class AttributionService {
  public:
    virtual ~AttributionService() = default;

    virtual void SetDebug(bool debug) = 0;
    // `wantConversionData`: the app asks to receive the install's conversion data.
    virtual void Init(const std::string& devKey, const std::string& appId, bool wantConversionData) = 0;
    virtual void Start() = 0;
    virtual bool started() const = 0;
    virtual void StartAdRevenue(bool debug) = 0;
    virtual std::string userId() const = 0;

    virtual void LogEvent(const std::string& name, const AttributionValues& values) = 0;
    virtual void LogAdRevenue(const std::string& network, const std::string& mediation, double revenue,
                              const std::string& currency, const AttributionValues& values) = 0;
};

class LocalAttributionService : public AttributionService {
  public:
    void SetDebug(bool debug) override { debug_ = debug; }
    void Init(const std::string& devKey, const std::string& appId, bool wantConversionData) override;
    void Start() override;
    bool started() const override { return started_; }
    void StartAdRevenue(bool debug) override;
    std::string userId() const override;

    void LogEvent(const std::string& name, const AttributionValues& values) override;
    void LogAdRevenue(const std::string& network, const std::string& mediation, double revenue,
                      const std::string& currency, const AttributionValues& values) override;

    bool debug() const { return debug_; }
    bool initialized() const { return initialized_; }
    bool adRevenueStarted() const { return adRevenueStarted_; }
    bool wantsConversionData() const { return wantConversionData_; }

  private:
    struct Pending {
        std::string type;
        nlohmann::ordered_json fields;  // the line, written at Start
        int64_t t;                      // when it was given
    };
    void Record(const std::string& type, nlohmann::ordered_json fields);

    bool debug_ = false;
    bool initialized_ = false;
    bool started_ = false;
    bool adRevenueStarted_ = false;
    bool wantConversionData_ = false;
    std::vector<Pending> pending_;
};

}  // namespace engine
