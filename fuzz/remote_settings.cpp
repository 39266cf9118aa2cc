// The remote-settings reader: the served settings and the cache of the last activated ones are
// files the game does not control. Either may hold any bytes. Fetching, activating and reading
// every key through every getter the game uses must never crash, and what was activated must
// come back from the cache at the next start, key for key. The same bytes as the designer's
// schedule: what it serves is a JSON object, and every window it works out holds the moment or
// lies after it.

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "FuzzSupport.h"
#include "engine/core/JsonReader.h"
#include "engine/sdk/Http.h"
#include "engine/sdk/RemoteConfig.h"
#include "engine/sdk/Sdk.h"
#include "game/core/GameConfigManager.h"
#include "game/core/RemoteConfigRecords.h"
#include "game/modes/EventEndlessController.h"
#include "game/modes/EventGameController.h"
#include "game/services/RemoteConfigReader.h"
#include "game/services/RemoteSchedule.h"

namespace {

std::string g_dir;

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::map<std::string, std::string> ActiveValues() {
    std::map<std::string, std::string> values;
    engine::RemoteConfigService& service = engine::Sdk::remoteConfig();
    for (const std::string& key : service.ActiveKeys()) values[key] = service.GetValue(key).text;
    return values;
}

template <class T>
void ReadJson(const std::string& key) {
    T record;
    RemoteConfigReader::GetJsonConfig(key, record);
}

// Every active key through every typed getter, then the game's own settings.
void ReadEverything() {
    for (const std::string& key : engine::Sdk::remoteConfig().ActiveKeys()) {
        RemoteConfigReader::GetStringConfig(key, "");
        RemoteConfigReader::GetBoolConfig(key, false);
        RemoteConfigReader::GetLongConfig(key, 0);
        RemoteConfigReader::GetDoubleConfig(key, 0);
        RemoteConfigReader::GetIntConfig(key, 0);
        RemoteConfigReader::GetFloatConfig(key, 0);
        ReadJson<AdsConfigTime>(key);
        ReadJson<ConfigRate>(key);
        ReadJson<ConfigEvent>(key);
        ReadJson<AdsConfigRate>(key);
        ReadJson<ConfigRemoteGift>(key);
        ReadJson<ConfigShowObjectFlyInGame>(key);
    }
    GameConfigManager::GetAdsConfigTime();
    GameConfigManager::GetConfigRate();
    GameConfigManager::GetConfigEvent();
    GameConfigManager::GetConfigEventEndless();
    GameConfigManager::GetAdsConfigRate();
    GameConfigManager::GetConfigRemoteGift();
    GameConfigManager::GetConfigShowObjectFlyInGame();
    GameConfigManager::PRG_CONFIG_ADS_LEVEL();
    GameConfigManager::PRG_CONFIG_LOG_INFOMAP();
    GameConfigManager::PRG_CONFIG_SHOW_AOA_RU();
    // The two event windows as the events read them (their length is measured there).
    EventGameController season;
    season.LoadData();
    EventEndlessController endless;
    endless.LoadData();
}

// A fresh start on the data folder: the services reload their files.
void Restart() {
    engine::Sdk::Reset();
    engine::Sdk::SetDataDirectory(g_dir);
    engine::Sdk::SetNetworkCheck([] { return true; });
    engine::LocalRemoteConfigService::SetFetchDelay(0);
    RemoteConfigReader::Reset();
}

void Settle() {
    for (int i = 0; i < 3; ++i) engine::Sdk::Update(0.1f);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    // The cache is written durably (synced) at every fetch: on a memory file system where there is one.
    std::string pattern = std::filesystem::is_directory("/dev/shm") && access("/dev/shm", W_OK) == 0
                              ? "/dev/shm/peelworks_fuzz_remote_XXXXXX"
                              : "/tmp/peelworks_fuzz_remote_XXXXXX";
    if (!mkdtemp(pattern.data())) return 1;
    g_dir = pattern;
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(g_dir, ec);
    });
    RemoteConfigReader::Install();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes = fuzz::Text(data, size);
    const std::string cache = g_dir + "/" + engine::LocalRemoteConfigService::kCacheFile;

    // As the served settings: fetched, activated, read.
    std::filesystem::remove(cache);
    const std::string server = g_dir + "/server.json";
    WriteFile(server, bytes);
    Restart();
    engine::LocalRemoteConfigService::SetServerFile(server);
    RemoteConfigReader::FetchData();
    Settle();
    ReadEverything();
    const std::map<std::string, std::string> activated = ActiveValues();
    Restart();
    if (ActiveValues() != activated) fuzz::Fail("the cache does not give back what was activated", bytes);

    // As the cache an earlier run left.
    WriteFile(cache, bytes);
    Restart();
    RemoteConfigReader::FetchData();
    Settle();
    ReadEverything();

    // As a settings server's answer over HTTP (with an ETag, so it is kept), its windows worked
    // out; then as the kept copy a later run answers a 304 from.
    const std::string kept = g_dir + "/" + engine::LocalRemoteConfigService::kHttpCacheFile;
    std::filesystem::remove(cache);
    std::filesystem::remove(kept);
    for (int round = 0; round < 2; ++round) {
        Restart();
        engine::Http::SetTransport([&bytes, round](const engine::HttpRequest&, engine::Http::Done done) {
            engine::HttpResponse answer;
            answer.status = round == 0 ? 200 : 304;
            answer.contentType = "application/json";
            answer.etag = "\"e\"";
            answer.body = round == 0 ? bytes : std::string();
            done(answer);
        });
        engine::LocalRemoteConfigService::SetServerUrl("http://127.0.0.1/settings");
        RemoteSchedule::InstallAnswerFilter();
        RemoteConfigReader::FetchData();
        Settle();
        ReadEverything();
    }
    // As a damaged kept copy.
    WriteFile(kept, bytes);
    Restart();
    engine::Http::SetTransport([](const engine::HttpRequest&, engine::Http::Done done) {
        engine::HttpResponse answer;
        answer.status = 304;
        done(answer);
    });
    engine::LocalRemoteConfigService::SetServerUrl("http://127.0.0.1/settings");
    RemoteConfigReader::FetchData();
    Settle();
    ReadEverything();

    // As the designer's schedule, at the clock's start, today and near its far end.
    nlohmann::ordered_json input;
    std::string why;
    const bool isObject =
        engine::JsonReader::Parse(bytes, input, why) == engine::JsonParse::Ok && input.is_object();
    for (int64_t now : {int64_t{0}, int64_t{1798279200}, int64_t{253402300000}}) {
        std::vector<std::string> problems;
        nlohmann::ordered_json served;
        if (engine::JsonReader::Parse(RemoteSchedule::Serve(bytes, now, problems), served, why) !=
                engine::JsonParse::Ok ||
            !served.is_object())
            fuzz::Fail("the schedule served something that is not a JSON object", bytes);
        if (!isObject) continue;
        for (auto it = input.begin(); it != input.end(); ++it) {
            if (!it->is_object() || !it->contains("$window")) continue;
            std::optional<RemoteSchedule::Window> w =
                RemoteSchedule::Expand((*it)["$window"].dump(), now, why);
            if (w && (w->end <= w->start || w->end < now || w->end - w->start > 366 * 86400))
                fuzz::Fail("a window that is empty, past or longer than a year", bytes);
        }
    }
    return 0;
}
