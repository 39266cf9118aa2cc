/*
 * Turns the remote-config service's active values into typed settings, giving back the caller's
 * default whenever one cannot be used. The plain getters go through Usable, which needs both the
 * init flag and an active key, and then convert what they get; the JSON path goes through
 * ActiveText, which asks about the key alone. FetchData sets the shared flag, starts the fetch and
 * raises the success event, and a second event follows if activation reports a change.
 * ReaderSource forwards the game core's virtual calls to the same static getters, so both routes
 * give the same answers.
 */
#include "game/services/RemoteConfigReader.h"

#include <cxxabi.h>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <memory>

#include "engine/core/Log.h"
#include "engine/sdk/RemoteConfig.h"
#include "engine/sdk/Sdk.h"
#include "game/core/GameVocabulary.h"
#include "game/services/QXEventManager.h"

namespace {

constexpr double kMaxCacheAgeSeconds = 6 * 60 * 60;

// The game core's view of the reader.
class ReaderSource : public IRemoteValues {
  public:
    std::string GetStringConfig(const std::string& key, const std::string& defaultValue) override {
        return RemoteConfigReader::GetStringConfig(key, defaultValue);
    }
    int GetIntConfig(const std::string& key, int defaultValue) override {
        return RemoteConfigReader::GetIntConfig(key, defaultValue);
    }
    bool GetBoolConfig(const std::string& key, bool defaultValue) override {
        return RemoteConfigReader::GetBoolConfig(key, defaultValue);
    }
};

// The function-local static gives one object with a fixed address, which Uninstall compares
// against to see whether this reader is still the installed source.
ReaderSource& Source() {
    static ReaderSource source;
    return source;
}

// The returned view points into `text`, so it must not outlive that string. The casts to unsigned
// char matter because std::isspace is undefined for negative char values.
std::string_view Trimmed(const std::string& text) {
    size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
    return std::string_view(text).substr(b, e - b);
}

// Whole-text number parse; a leading '+' is allowed, as the usual number readers allow it.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    std::string_view t = Trimmed(text);
    // std::from_chars accepts a leading '-' but not '+', so one '+' is taken off here: "+7" parses
    // as 7, while "++7" fails.
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    if (t.empty()) return false;
    T value{};
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    // Both tests are needed: "12abc" parses as 12 without an error but stops at 'a', and a number
    // too large for T sets an error code. `out` is written only after both pass.
    if (ec != std::errc() || end != t.data() + t.size()) return false;
    out = value;
    return true;
}

// The active value of `key`, or nothing while the reader is not usable or the key is unknown.
bool Usable(const std::string& key, engine::RemoteValue& value) {
    if (!RemoteConfigReader::IsInitSuccess()) return false;
    engine::RemoteConfigService& service = engine::Sdk::remoteConfig();
    if (!service.HasActiveKey(key)) return false;
    value = service.GetValue(key);
    return true;
}

}  // namespace

void RemoteConfigReader::FetchData() {
    // Set before the event below is raised, so that a listener reading a setting from its handler
    // gets the active value and not its default.
    _isInitSuccess = true;
    engine::Sdk::remoteConfig().Fetch(kMaxCacheAgeSeconds, [](bool taskSucceeded) {
        // A throttled, failed or still pending fetch leaves the active values as they are.
        if (!taskSucceeded) return;
        engine::RemoteConfigService& service = engine::Sdk::remoteConfig();
        if (service.lastFetchStatus() != engine::RemoteFetchStatus::Success) return;
        // Values that changed are announced again, so that what reads them at the start-up
        // announcement (the event windows) sees this run's values in this run, not the next.
        service.Activate([](bool changed) {
            // The flag is read again when activation ends, because Reset may have cleared it since
            // the fetch began; in that case no event is raised.
            if (changed && _isInitSuccess)
                QXEventManager::EmitEvent(EventName::EV_INIT_REMOTE_CONFIG_SUCCESS);
        });
    });
    QXEventManager::EmitEvent(EventName::EV_INIT_REMOTE_CONFIG_SUCCESS);
}

std::string RemoteConfigReader::GetStringConfig(const std::string& key, const std::string& defaultValue) {
    engine::RemoteValue value;
    return Usable(key, value) ? value.text : defaultValue;
}

bool RemoteConfigReader::GetBoolConfig(const std::string& key, bool defaultValue) {
    engine::RemoteValue value;
    if (!Usable(key, value)) return defaultValue;
    // An active key whose text is no boolean gives an empty result, so the default covers that
    // case as well as a missing key.
    return value.AsBool().value_or(defaultValue);
}

long RemoteConfigReader::GetLongConfig(const std::string& key, long defaultValue) {
    engine::RemoteValue value;
    if (!Usable(key, value)) return defaultValue;
    auto parsed = value.AsLong();
    return parsed ? static_cast<long>(*parsed) : defaultValue;
}

double RemoteConfigReader::GetDoubleConfig(const std::string& key, double defaultValue) {
    engine::RemoteValue value;
    if (!Usable(key, value)) return defaultValue;
    return value.AsDouble().value_or(defaultValue);
}

int RemoteConfigReader::GetIntConfig(const std::string& key, int defaultValue) {
    engine::RemoteValue value;
    int parsed = 0;
    // Parses the text itself, so the whole of it must be an int: " 42 " gives 42, while "4.5" and
    // "3000000000" (with a 32-bit int) give the default.
    if (!Usable(key, value) || !ParseNumber(value.text, parsed)) return defaultValue;
    return parsed;
}

float RemoteConfigReader::GetFloatConfig(const std::string& key, float defaultValue) {
    engine::RemoteValue value;
    float parsed = 0;
    if (!Usable(key, value) || !ParseNumber(value.text, parsed)) return defaultValue;
    return parsed;
}

void RemoteConfigReader::Install() {
    IRemoteValues::Install(&Source());
}

void RemoteConfigReader::Uninstall() {
    // A source that someone else installed after this one is left in place.
    if (IRemoteValues::Current() == &Source()) IRemoteValues::Install(nullptr);
}

// Does not look at the init flag, unlike Usable. On false `text` is left untouched.
bool RemoteConfigReader::ActiveText(const std::string& key, std::string& text) {
    engine::RemoteConfigService& service = engine::Sdk::remoteConfig();
    if (!service.HasActiveKey(key)) return false;
    text = service.GetValue(key).text;
    return true;
}

std::string RemoteConfigReader::TypeName(const char* mangled) {
    int status = 0;
    // The demangler returns a buffer from malloc, so the pointer must release it with std::free
    // and not delete. If demangling fails, the mangled name is returned, so the message still
    // names the type.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

void RemoteConfigReader::ReportJsonError(const std::string& typeName, const std::string& key,
                                         const std::string& why) {
    engine::Log::Warning("", "GetJsonConfig {} , key {}, exception: {}", typeName, key, why);
}
