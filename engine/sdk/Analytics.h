#pragma once
// Product analytics: named events with parameters, and user properties.
//
// A client first checks its dependencies (asynchronously), then collection is switched on;
// events and properties given while collection is off are dropped. The installation id is
// answered asynchronously as well.
//
// The local stand-in appends what it is given to the event log (EventLog.h, "analytics.jsonl")
// once collection is on. Its installation id is made once, at random (32 hex digits), and kept
// in "installation_id" in the data folder; without a data folder it lives for the run only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {

struct AnalyticsParameter {
    std::string name;
    std::variant<int64_t, double, std::string> value;

    AnalyticsParameter(std::string n, int v) : name(std::move(n)), value(int64_t{v}) {}
    AnalyticsParameter(std::string n, int64_t v) : name(std::move(n)), value(v) {}
    AnalyticsParameter(std::string n, double v) : name(std::move(n)), value(v) {}
    AnalyticsParameter(std::string n, std::string v) : name(std::move(n)), value(std::move(v)) {}
    AnalyticsParameter(std::string n, const char* v) : name(std::move(n)), value(std::string(v)) {}
};

enum class DependencyStatus { Available, Unavailable };

class AnalyticsService {
  public:
    virtual ~AnalyticsService() = default;

    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual bool collectionEnabled() const = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& params) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    // `done(ok, id)` follows from Sdk::Update.
    virtual void GetInstallationId(std::function<void(bool, const std::string&)> done) = 0;
};

class LocalAnalyticsService : public AnalyticsService {
  public:
    // Settings of the stand-in, kept across instances (Sdk::Reset restores them): how long the
    // dependency check takes (default 0: the next Update) and what it answers (default
    // available).
    static void SetDependencyCheck(float delaySeconds, DependencyStatus answer);
    static void ResetSettings();

    static constexpr const char* kInstallationIdFile = "installation_id";

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void SetCollectionEnabled(bool enabled) override { enabled_ = enabled; }
    bool collectionEnabled() const override { return enabled_; }
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& params) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void GetInstallationId(std::function<void(bool, const std::string&)> done) override;

    // The id, made (and stored) on first call.
    const std::string& installationId();

  private:
    bool enabled_ = false;
    std::string installationId_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace engine
