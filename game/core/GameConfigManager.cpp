/*
 * Answers each read of a remote setting by asking the installed source for the key at that moment
 * and falling back on the built-in default. JSON settings then go through ParseSetting, which
 * swaps an unreadable text for the default record, and where numbers have a range here, through
 * Bound, which replaces a single member and keeps the rest. Both helpers remember in static sets
 * what they have reported, so frequent reads do not flood the log. The first-start version stamp
 * is the exception: it lives in the preference store.
 */
#include "game/core/GameConfigManager.h"

#include <memory>
#include <set>
#include <tuple>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/core/IRemoteValues.h"
#include "game/core/PrefKeys.h"

namespace {

// Filled by Init or by the first Instance call. A later Init destroys the object held here, so a
// reference kept from an earlier Instance call is no longer valid after it.
std::unique_ptr<GameConfigManager> g_instance;

// The source is looked up on each call because it can be installed or removed during a run; with
// none, the built-in default is the answer.
std::string RemoteString(const char* key, const char* defaultValue) {
    IRemoteValues* source = IRemoteValues::Current();
    return source ? source->GetStringConfig(key, defaultValue) : std::string(defaultValue);
}

int RemoteInt(const char* key, int defaultValue) {
    IRemoteValues* source = IRemoteValues::Current();
    return source ? source->GetIntConfig(key, defaultValue) : defaultValue;
}

bool RemoteBool(const char* key, bool defaultValue) {
    IRemoteValues* source = IRemoteValues::Current();
    return source ? source->GetBoolConfig(key, defaultValue) : defaultValue;
}

// A member of a remote record held to its documented range: outside it, the key's default for
// that member, said once per bad value (the settings are read every second by some callers).
template <class T>
void Bound(const char* key, const char* member, T& value, T lo, T hi, T fallback) {
    // Both ends belong to the range: with 0..100000 and a fallback of 0, a level of 100000 stays
    // while 100001 or -1 becomes 0.
    if (value >= lo && value <= hi) return;
    // The value is part of the entry, so a setting that changes from one bad number to another is
    // reported again. Each type T has a set of its own.
    static std::set<std::tuple<std::string, std::string, int64_t>> reported;
    if (reported.emplace(key, member, static_cast<int64_t>(value)).second)
        engine::Log::Warning("GameConfigManager", "remote setting {}: {} {} is outside {}..{}; using {}", key,
                             member, value, lo, hi, fallback);
    value = fallback;
}

}  // namespace

GameConfigManager& GameConfigManager::Instance() {
    if (!g_instance) g_instance = std::make_unique<GameConfigManager>();
    return *g_instance;
}

void GameConfigManager::Init() {
    g_instance = std::make_unique<GameConfigManager>();
}

std::string GameConfigManager::VersionText() {
    // UserFirstVersion puts "1." before the same two numbers, so this text and the stamp do not
    // compare equal.
    return fmt::format("Ver.{0}.{1}", VersionDev, Version);
}

std::string GameConfigManager::PRG_CONFIG_ADS_TIME() {
    return RemoteString(Key::PRG_CONFIG_ADS_TIME, Default::PRG_CONFIG_ADS_TIME);
}
std::string GameConfigManager::PRG_CONFIG_RATE_POPUP() {
    return RemoteString(Key::PRG_CONFIG_RATE_POPUP, Default::PRG_CONFIG_RATE_POPUP);
}
std::string GameConfigManager::PRG_CONFIG_EVENT() {
    return RemoteString(Key::PRG_CONFIG_EVENT, Default::PRG_CONFIG_EVENT);
}
std::string GameConfigManager::PRG_CONFIG_EVENT_ENDLESS() {
    return RemoteString(Key::PRG_CONFIG_EVENT_ENDLESS, Default::PRG_CONFIG_EVENT_ENDLESS);
}
std::string GameConfigManager::PRG_CONFIG_ADS_RATE() {
    return RemoteString(Key::PRG_CONFIG_ADS_RATE, Default::PRG_CONFIG_ADS_RATE);
}
std::string GameConfigManager::PRG_CONFIG_GIFT() {
    return RemoteString(Key::PRG_CONFIG_GIFT, Default::PRG_CONFIG_GIFT);
}
std::string GameConfigManager::PRG_CONFIG_FLY_BUBBLE() {
    return RemoteString(Key::PRG_CONFIG_FLY_BUBBLE, Default::PRG_CONFIG_FLY_BUBBLE);
}
int GameConfigManager::PRG_CONFIG_ADS_LEVEL() {
    // A plain number, so there is no record to parse and the range check is the only one needed.
    int level = RemoteInt(Key::PRG_CONFIG_ADS_LEVEL, Default::PRG_CONFIG_ADS_LEVEL);
    Bound(Key::PRG_CONFIG_ADS_LEVEL, "level", level, Range::kLevelMin, Range::kLevelMax,
          Default::PRG_CONFIG_ADS_LEVEL);
    return level;
}
bool GameConfigManager::PRG_CONFIG_LOG_INFOMAP() {
    return RemoteBool(Key::PRG_CONFIG_LOG_INFOMAP, Default::PRG_CONFIG_LOG_INFOMAP);
}
bool GameConfigManager::PRG_CONFIG_SHOW_AOA_RU() {
    return RemoteBool(Key::PRG_CONFIG_SHOW_AOA_RU, Default::PRG_CONFIG_SHOW_AOA_RU);
}

template <class T>
T GameConfigManager::ParseSetting(const char* key, const std::string& text, const char* defaultText) {
    std::string why;
    // A record that parses is returned as read. Its numbers are still unchecked here, which is why
    // the callers with ranges pass them to Bound afterwards.
    if (std::optional<T> record = HelperTool::JsonToObject<T>(text, &why)) return std::move(*record);
    // Said once per bad value: the settings are read every second by some callers. Only the
    // start of the text is echoed: a hostile value can be megabytes long.
    static std::set<std::pair<std::string, std::string>> reported;
    constexpr size_t kEcho = 80;
    if (reported.emplace(key, text).second)
        engine::Log::Warning("GameConfigManager",
                             "remote setting {} is not a valid record ({}{}: {}); using its default", key,
                             text.substr(0, kEcho), text.size() > kEcho ? "..." : "", why);
    // The default text takes the same parser; the empty T covers a default that does not parse, so
    // the caller gets a record in either case.
    return HelperTool::JsonToObject<T>(defaultText).value_or(T{});
}

AdsConfigTime GameConfigManager::GetAdsConfigTime() {
    AdsConfigTime config = ParseSetting<AdsConfigTime>(Key::PRG_CONFIG_ADS_TIME, PRG_CONFIG_ADS_TIME(),
                                                       Default::PRG_CONFIG_ADS_TIME);
    // Out-of-range members fall back to a default-constructed record, not to the default JSON
    // text, so a change to one of the two needs the same change in the other.
    const AdsConfigTime fallback;
    Bound(Key::PRG_CONFIG_ADS_TIME, "QuantityTimeInter", config.QuantityTimeInter, Range::kAdsInterMin,
          Range::kAdsInterMax, fallback.QuantityTimeInter);
    Bound(Key::PRG_CONFIG_ADS_TIME, "QuantityTimeMaxWait", config.QuantityTimeMaxWait, Range::kAdsInterMin,
          Range::kAdsMaxWaitMax, fallback.QuantityTimeMaxWait);
    return config;
}
ConfigRate GameConfigManager::GetConfigRate() {
    ConfigRate config = ParseSetting<ConfigRate>(Key::PRG_CONFIG_RATE_POPUP, PRG_CONFIG_RATE_POPUP(),
                                                 Default::PRG_CONFIG_RATE_POPUP);
    Bound(Key::PRG_CONFIG_RATE_POPUP, "IndexMap", config.IndexMap, Range::kLevelMin, Range::kLevelMax,
          ConfigRate{}.IndexMap);
    return config;
}
// Only the shape of the record is settled here. The start and end times come back without a range
// check, so the user of the window has to judge them.
ConfigEvent GameConfigManager::GetConfigEvent() {
    return ParseSetting<ConfigEvent>(Key::PRG_CONFIG_EVENT, PRG_CONFIG_EVENT(), Default::PRG_CONFIG_EVENT);
}
ConfigEvent GameConfigManager::GetConfigEventEndless() {
    return ParseSetting<ConfigEvent>(Key::PRG_CONFIG_EVENT_ENDLESS, PRG_CONFIG_EVENT_ENDLESS(),
                                     Default::PRG_CONFIG_EVENT_ENDLESS);
}
AdsConfigRate GameConfigManager::GetAdsConfigRate() {
    AdsConfigRate config = ParseSetting<AdsConfigRate>(Key::PRG_CONFIG_ADS_RATE, PRG_CONFIG_ADS_RATE(),
                                                       Default::PRG_CONFIG_ADS_RATE);
    const AdsConfigRate fallback;
    Bound(Key::PRG_CONFIG_ADS_RATE, "rateKey", config.rateKey, 0, Range::kWeightMax, fallback.rateKey);
    Bound(Key::PRG_CONFIG_ADS_RATE, "rateHintGlass", config.rateHintGlass, 0, Range::kWeightMax,
          fallback.rateHintGlass);
    Bound(Key::PRG_CONFIG_ADS_RATE, "rateHintDirection", config.rateHintDirection, 0, Range::kWeightMax,
          fallback.rateHintDirection);
    return config;
}
// Differs from GetAdsConfigRate in two ways: the weights are returned as served, with no range
// check, and an unreadable text gives nullopt instead of the default record.
std::optional<AdsConfigRate> GameConfigManager::ReadAdsConfigRate() {
    const std::string text = PRG_CONFIG_ADS_RATE();
    if (std::optional<AdsConfigRate> record = HelperTool::JsonToObject<AdsConfigRate>(text)) return record;
    // Called for its warning alone, and the default record it returns is dropped. Going through
    // the same function shares its set of reported texts, so one bad value gives one line
    // whichever accessor meets it first.
    ParseSetting<AdsConfigRate>(Key::PRG_CONFIG_ADS_RATE, text, Default::PRG_CONFIG_ADS_RATE);  // says why
    return std::nullopt;
}
ConfigRemoteGift GameConfigManager::GetConfigRemoteGift() {
    ConfigRemoteGift config =
        ParseSetting<ConfigRemoteGift>(Key::PRG_CONFIG_GIFT, PRG_CONFIG_GIFT(), Default::PRG_CONFIG_GIFT);
    const ConfigRemoteGift fallback;
    Bound(Key::PRG_CONFIG_GIFT, "countItemToGift", config.countItemToGift, 0, Range::kGiftCountMax,
          fallback.countItemToGift);
    Bound(Key::PRG_CONFIG_GIFT, "levelConfigStartGift", config.levelConfigStartGift, Range::kLevelMin,
          Range::kLevelMax, fallback.levelConfigStartGift);
    Bound(Key::PRG_CONFIG_GIFT, "levelConfigEndGift", config.levelConfigEndGift, Range::kLevelMin,
          Range::kLevelMax, fallback.levelConfigEndGift);
    return config;
}
ConfigShowObjectFlyInGame GameConfigManager::GetConfigShowObjectFlyInGame() {
    ConfigShowObjectFlyInGame config = ParseSetting<ConfigShowObjectFlyInGame>(
        Key::PRG_CONFIG_FLY_BUBBLE, PRG_CONFIG_FLY_BUBBLE(), Default::PRG_CONFIG_FLY_BUBBLE);
    Bound(Key::PRG_CONFIG_FLY_BUBBLE, "TimeConfig", config.TimeConfig, Range::kFlyMin, Range::kFlyMax,
          ConfigShowObjectFlyInGame{}.TimeConfig);
    return config;
}

std::string GameConfigManager::UserFirstVersion() {
    // Straight to the store, without the facade's save: the stamp is not worth a write of its own.
    if (engine::Prefs::HasKey(PrefKeys::FIRST_VERSION))
        return engine::Prefs::GetString(PrefKeys::FIRST_VERSION);
    std::string version = fmt::format("1.{0}.{1}", VersionDev, Version);
    engine::Prefs::SetString(PrefKeys::FIRST_VERSION, version);
    return version;
}
