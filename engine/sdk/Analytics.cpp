/*
 * Writes analytics events and user properties to the shared event log while collection is on, and
 * keeps a random installation id in the data folder. Callbacks go through Sdk::Post with a weak
 * pointer to `alive_`, which ties them to the service's lifetime. The dependency check's settings
 * are static, shared by all instances. The id is looked for in memory, then in its file, and made
 * anew if neither has it.
 */
#include "engine/sdk/Analytics.h"

#include <cctype>
#include <fstream>
#include <random>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/sdk/EventLog.h"
#include "engine/sdk/Sdk.h"

namespace engine {
namespace {

struct Settings {
    float dependencyDelay = 0;
    DependencyStatus dependencyAnswer = DependencyStatus::Available;
};
Settings& Config() {
    static Settings settings;
    return settings;
}

// Exactly 32 hex digits, in either case. The cast is needed because isxdigit is undefined for
// negative char values.
bool IsInstallationId(const std::string& id) {
    if (id.size() != 32) return false;
    for (char c : id)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

std::string NewInstallationId() {
    std::random_device device;
    std::mt19937_64 rng((static_cast<uint64_t>(device()) << 32) ^ device());
    static const char* kHex = "0123456789abcdef";
    std::string id;
    // The low four bits of a draw pick one digit: a draw ending in 0x2b gives 11, so 'b'.
    for (int i = 0; i < 32; ++i) id += kHex[rng() & 15];
    return id;
}

}  // namespace

void LocalAnalyticsService::SetDependencyCheck(float delaySeconds, DependencyStatus answer) {
    Config().dependencyDelay = delaySeconds;
    Config().dependencyAnswer = answer;
}

void LocalAnalyticsService::ResetSettings() {
    Config() = Settings{};
}

void LocalAnalyticsService::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    DependencyStatus answer = Config().dependencyAnswer;
    std::weak_ptr<int> alive = alive_;
    Sdk::Post(Config().dependencyDelay, alive, [answer, done = std::move(done)] {
        if (done) done(answer);
    });
}

void LocalAnalyticsService::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& params) {
    if (!enabled_) return;
    nlohmann::ordered_json fields;
    fields["name"] = name;
    // Starts as an object so that an event without parameters logs {} and not null. A repeated
    // name keeps its first place but takes the last value.
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& p : params) std::visit([&](const auto& v) { values[p.name] = v; }, p.value);
    fields["params"] = std::move(values);
    EventLog::Append("event", fields);
}

void LocalAnalyticsService::SetUserProperty(const std::string& name, const std::string& value) {
    if (!enabled_) return;
    nlohmann::ordered_json fields;
    fields["name"] = name;
    fields["value"] = value;
    EventLog::Append("user_property", fields);
}

const std::string& LocalAnalyticsService::installationId() {
    if (!installationId_.empty()) return installationId_;
    const std::string path = Sdk::DataFile(kInstallationIdFile);
    if (!path.empty()) {
        std::ifstream in(path);
        std::string stored;
        // Reading one token leaves out the newline; text that is not a valid id is replaced below.
        if (in >> stored && IsInstallationId(stored)) {
            installationId_ = stored;
            return installationId_;
        }
    }
    installationId_ = NewInstallationId();
    if (!path.empty()) {
        std::ofstream out(path, std::ios::trunc);
        out << installationId_ << '\n';
        // Closing first flushes the buffer, so a failed write shows in the check. The id still
        // serves this run.
        out.close();
        if (!out) Log::Warning("analytics", "cannot store the installation id in {}", path);
        Platform::SyncDataFiles();
    }
    return installationId_;
}

void LocalAnalyticsService::GetInstallationId(std::function<void(bool, const std::string&)> done) {
    std::weak_ptr<int> alive = alive_;
    Sdk::Post(0, alive, [this, done = std::move(done)] {
        const std::string& id = installationId();
        if (done) done(true, id);
    });
}

}  // namespace engine
