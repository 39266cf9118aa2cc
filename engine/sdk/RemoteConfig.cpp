/*
 * Fetches named text values from a local file, a URL or a function and holds them in two maps: a
 * fetch fills the pending one, Activate turns it into the active one, and the getters read only
 * the active one. Fetch posts CompleteFetch, which picks the source; a URL goes on through
 * FetchUrl and CompleteUrl, and the sources meet in EndFetch. Both maps are kept in a cache file
 * that the constructor reads, so a fetch not yet activated survives a restart. A second file keeps
 * the last URL answer with its ETag, to ask the server whether it changed.
 */
#include "engine/sdk/RemoteConfig.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/FileReader.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/core/Printable.h"
#include "engine/platform/Platform.h"
#include "engine/sdk/Http.h"
#include "engine/sdk/Sdk.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;
using ValueMap = std::map<std::string, std::string>;

// Shared by the whole process rather than held by a service, so the settings outlive a service
// that is replaced and can be set before one exists.
struct Settings {
    std::string serverFile;
    std::string serverUrl;
    LocalRemoteConfigService::AnswerFilter answerFilter;
    LocalRemoteConfigService::ServerFunction serverFunction;
    float fetchDelay = 0.5f;
};
Settings& Config() {
    static Settings settings;
    return settings;
}

std::string Trim(const std::string& text) {
    size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
    return text.substr(b, e - b);
}

// A server value as text: strings as they are, anything else as compact JSON.
std::string ValueText(const Json& value) {
    // The string "on" gives on without quotes, while true gives true and [1, 2] gives [1,2]. The
    // type is lost here; the As... methods read it back from the text.
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// The text of a JSON object whose members named in `sets` (or, with no names, the object itself)
// hold at most kMaxKeys keys each.
bool ParseObject(const std::string& text, std::initializer_list<const char*> sets, Json& out,
                 std::string& error) {
    // Parsed into a local, so `out` is left alone unless the text passes.
    Json parsed;
    if (JsonReader::Parse(text, parsed, error) != JsonParse::Ok) return false;
    if (!parsed.is_object()) {
        error = "not a JSON object";
        return false;
    }
    // Anything but an object passes here, as it has no keys to count; callers check the type of a
    // member themselves.
    auto tooMany = [&error](const Json& object, const std::string& what) {
        if (!object.is_object() || object.size() <= LocalRemoteConfigService::kMaxKeys) return false;
        error = what + std::to_string(object.size()) + " keys, more than " +
                std::to_string(LocalRemoteConfigService::kMaxKeys);
        return true;
    };
    // A server answer names no sets and is itself the set of values. The cache names "active" and
    // "pending", so each may hold kMaxKeys.
    if (sets.size() == 0 && tooMany(parsed, "")) return false;
    for (const char* set : sets)
        if (auto it = parsed.find(set); it != parsed.end() && tooMany(*it, std::string(set) + " holds "))
            return false;
    out = std::move(parsed);
    return true;
}

// The same from a file of at most `maxBytes`.
bool ReadObject(const std::string& path, size_t maxBytes, std::initializer_list<const char*> sets, Json& out,
                std::string& error) {
    std::string text;
    if (!FileReader::ReadAll(path, maxBytes, text, error)) {
        error = "cannot read the file (" + error + ")";
        return false;
    }
    return ParseObject(text, sets, out, error);
}

// A non-object gives an empty map. With a repeated key, the later value would win.
ValueMap ToMap(const Json& object) {
    ValueMap map;
    if (object.is_object())
        for (auto it = object.begin(); it != object.end(); ++it) map[it.key()] = ValueText(it.value());
    return map;
}

// Written sorted, as the map holds them: a plain (sorted) object takes each key in log n, where
// the ordered kind would compare it with every key before it.
nlohmann::json ToJson(const ValueMap& map) {
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [k, v] : map) object.emplace(k, v);
    return object;
}

std::string UtcStamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}

// Renames a damaged cache to "<path>.corrupt-<stamp>" (never over an earlier one), so that it
// is neither read again at every start nor lost; empty when it could not be moved.
std::string MoveAside(const std::string& path) {
    // The stamp is exact to the second, so a second damaged file within one second gets "-2", the
    // next "-3". symlink_status looks at a link itself, so even a dangling link counts as a name
    // taken.
    std::error_code ec;
    const std::string stem = path + ".corrupt-" + UtcStamp();
    std::string aside = stem;
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(aside, ec)); ++n)
        aside = stem + "-" + std::to_string(n);
    std::filesystem::rename(path, aside, ec);
    return ec ? std::string() : aside;
}

// "application/json", "application/problem+json", with or without parameters, in any case.
bool IsJsonType(const std::string& contentType) {
    // For "Application/JSON; charset=utf-8" this leaves "Application/JSON", lowered on the next
    // line. Without a semicolon, find gives npos and substr keeps the whole text.
    std::string type = Trim(contentType.substr(0, contentType.find(';')));
    std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return std::tolower(c); });
    if (type == "application/json") return true;
    // "application/problem+json" has 24 characters, so the last five, from index 19, are compared
    // with "+json".
    return type.rfind("application/", 0) == 0 && type.size() > 5 &&
           type.compare(type.size() - 5, 5, "+json") == 0;
}

}  // namespace

// Spaces around the word and its case do not matter: " Yes " is true. Other text, such as "2" or
// an empty value, gives nothing, so the caller can tell it from false.
std::optional<bool> RemoteValue::AsBool() const {
    std::string t = Trim(text);
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* yes : {"true", "t", "yes", "y", "on", "1"})
        if (t == yes) return true;
    for (const char* no : {"false", "f", "no", "n", "off", "0"})
        if (t == no) return false;
    return std::nullopt;
}

// The whole text must be a number: "42" gives 42, while "42.0" stops at the point and gives
// nothing. So do a leading plus sign, which from_chars does not take, and a value beyond 64 bits.
std::optional<int64_t> RemoteValue::AsLong() const {
    std::string t = Trim(text);
    int64_t value = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (t.empty() || ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
    return value;
}

// from_chars ignores the locale, so the decimal sign is a point everywhere: "1e3" gives 1000, and
// "1,5" stops at the comma and gives nothing.
std::optional<double> RemoteValue::AsDouble() const {
    std::string t = Trim(text);
    double value = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (t.empty() || ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
    return value;
}

struct LocalRemoteConfigService::Values {
    ValueMap active;
    ValueMap pending;
    // Tells a fetched empty set from no fetch at all. After the answer {} this is true with an
    // empty map, and activating it clears the active values.
    bool hasPending = false;
};

// The HTTP server's last answer that came with an ETag, as it was sent (before the filter).
struct LocalRemoteConfigService::HttpCopy {
    // Set at the first attempt to read the file, found or not, so the disk is asked once per
    // service.
    bool loaded = false;
    std::string url;
    std::string etag;
    Json answer;  // an object when there is a copy
};

void LocalRemoteConfigService::SetServerFile(const std::string& path) {
    Config().serverFile = path;
}
void LocalRemoteConfigService::SetServerFunction(ServerFunction answer) {
    Config().serverFunction = std::move(answer);
}
const std::string& LocalRemoteConfigService::serverFile() {
    return Config().serverFile;
}
void LocalRemoteConfigService::SetServerUrl(const std::string& url) {
    Config().serverUrl = url;
}
const std::string& LocalRemoteConfigService::serverUrl() {
    return Config().serverUrl;
}
void LocalRemoteConfigService::SetAnswerFilter(AnswerFilter filter) {
    Config().answerFilter = std::move(filter);
}
void LocalRemoteConfigService::SetFetchDelay(float seconds) {
    Config().fetchDelay = seconds;
}
float LocalRemoteConfigService::fetchDelay() {
    return Config().fetchDelay;
}
void LocalRemoteConfigService::ResetSettings() {
    Config() = Settings{};
}

LocalRemoteConfigService::LocalRemoteConfigService()
    : values_(std::make_unique<Values>()), httpCopy_(std::make_unique<HttpCopy>()) {
    // Needs values_ to exist already, which the initializer list sees to.
    LoadCache();
}
LocalRemoteConfigService::~LocalRemoteConfigService() = default;

void LocalRemoteConfigService::Fetch(double /*maxCacheAgeSeconds*/, std::function<void(bool)> done) {
    // The stand-in's server is a local file, cheap to read: every fetch goes to it, so an edited
    // file is seen at the next fetch whatever cache age the caller accepts.
    status_ = RemoteFetchStatus::Pending;
    // Held weakly, so a waiting fetch does not keep the service's marker alive.
    std::weak_ptr<int> alive = alive_;
    Sdk::Post(fetchDelay(), alive,
              [this, done = std::move(done)]() mutable { CompleteFetch(std::move(done)); });
}

// The file goes before the URL and the URL before the function. An unreachable network fails them
// all, even the local file, as it stands in for a server.
void LocalRemoteConfigService::CompleteFetch(std::function<void(bool)> done) {
    const std::string& file = serverFile();
    const std::string& url = serverUrl();
    const ServerFunction& answer = Config().serverFunction;
    if (file.empty() && url.empty() && !answer) {
        // No server at all: the fetch fails quietly.
        status_ = RemoteFetchStatus::Failure;
        if (done) done(false);
        return;
    }
    std::string error;
    std::string text;
    std::string what = "the server's answer: ";
    if (!Sdk::IsNetworkReachable()) {
        error = "the network is unreachable";
    } else if (!file.empty()) {
        // Put before a parse error in EndFetch; a read error carries the file name itself.
        what = file + ": ";
        if (!FileReader::ReadAll(file, kMaxServerBytes, text, error))
            error = file + ": cannot read the file (" + error + ")";
    } else if (!url.empty()) {
        // The answer comes later through CompleteUrl, so `done` goes along and the status stays
        // Pending.
        return FetchUrl(url, std::move(done));
    } else if (!answer(text, error)) {
        if (error.empty()) error = "the server gave no answer";
    } else if (text.size() > kMaxServerBytes) {
        error = "the server's answer is " + std::to_string(text.size()) + " bytes, more than " +
                std::to_string(kMaxServerBytes);
    }
    EndFetch(text, error, what, std::move(done));
}

// A fetch with a source ends here. A non-empty `failure` means it failed already; otherwise the
// text must parse as an object within the key limit, and `what` introduces the error if it does
// not. A failure leaves the pending and active values as they were.
void LocalRemoteConfigService::EndFetch(const std::string& answerText, const std::string& failure,
                                        const std::string& what, std::function<void(bool)> done) {
    std::string error = failure;
    Json object;
    if (error.empty() && !ParseObject(answerText, {}, object, error)) error = what + error;
    if (!error.empty()) {
        Log::Warning("remote config", "fetch failed: {}", error);
        status_ = RemoteFetchStatus::Failure;
        if (done) done(false);
        return;
    }
    // Replaces an earlier fetch that was not activated; the two are not merged.
    values_->pending = ToMap(object);
    values_->hasPending = true;
    status_ = RemoteFetchStatus::Success;
    // Saved before the callback, which may itself go on to fetch or activate.
    SaveCache();
    if (done) done(true);
}

void LocalRemoteConfigService::FetchUrl(const std::string& url, std::function<void(bool)> done) {
    LoadHttpCopy();
    HttpRequest request;
    request.url = url;
    request.maxResponseBytes = kMaxServerBytes;
    request.connectTimeoutMs = kConnectTimeoutMs;
    request.timeoutMs = kFetchTimeoutMs;
    request.maxRedirects = kMaxRedirects;
    request.headers.push_back("Accept: application/json");
    const HttpCopy& copy = *httpCopy_;
    // The ETag is sent only with its answer in hand and for the same address; otherwise a 304
    // would leave nothing to use.
    if (copy.url == url && !copy.etag.empty() && copy.answer.is_object())
        request.headers.push_back("If-None-Match: " + copy.etag);
    std::weak_ptr<int> alive = alive_;
    Http::Send(std::move(request),
               [this, alive, url, done = std::move(done)](const HttpResponse& answer) mutable {
                   // Http calls back even after the service is gone, so this must be checked
                   // before `this` is touched.
                   if (alive.expired()) return;  // the service was replaced meanwhile
                   CompleteUrl(url, answer, std::move(done));
               });
}

// A 200 brings a new answer and a 304 confirms the kept one; other statuses fail. Both good cases
// end with the text of an object, which goes through the filter and on to EndFetch.
void LocalRemoteConfigService::CompleteUrl(const std::string& url, const HttpResponse& answer,
                                           std::function<void(bool)> done) {
    std::string error;
    std::string text;
    HttpCopy& copy = *httpCopy_;
    if (!answer.ok()) {
        error = answer.error;
    } else if (answer.status == 304) {
        if (copy.url == url && copy.answer.is_object())
            text = copy.answer.dump(-1, ' ', false, Json::error_handler_t::replace);
        else
            error = "answered 304 (not modified) but no copy is kept";
    } else if (answer.status != 200) {
        error = "answered HTTP " + std::to_string(answer.status);
    } else if (!IsJsonType(answer.contentType)) {
        error = "the answer is " +
                (answer.contentType.empty() ? std::string("of no content type") : answer.contentType) +
                ", not application/json";
    } else {
        Json object;
        // Parsed before it is kept, so a broken answer does not replace a good copy. EndFetch
        // parses again, because the filter may change the text.
        if (!ParseObject(answer.body, {}, object, error)) {
            error = "the answer: " + error;
        } else {
            text = answer.body;
            copy.url = url;
            copy.etag = answer.etag;
            // Without an ETag the copy could not be confirmed later, so it becomes null, and
            // SaveHttpCopy then removes the file.
            copy.answer = answer.etag.empty() ? Json() : std::move(object);
            SaveHttpCopy();
        }
    }
    const std::string where = Printable(url) + ": ";
    if (!error.empty()) return EndFetch({}, where + error, {}, std::move(done));
    // The copy is kept unfiltered, so after a 304 the filter set at that moment applies, even if
    // it has changed since.
    if (const AnswerFilter& filter = Config().answerFilter) text = filter(text);
    EndFetch(text, {}, where + "the answer: ", std::move(done));
}

void LocalRemoteConfigService::LoadHttpCopy() {
    HttpCopy& copy = *httpCopy_;
    if (copy.loaded) return;
    copy.loaded = true;
    const std::string path = Sdk::DataFile(kHttpCacheFile);
    std::error_code ec;
    if (path.empty() || !std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return;
    Json kept;
    std::string error;
    // The 65536 bytes on top of an answer's limit leave room for the address, the ETag and the
    // wrapping object.
    if (ReadObject(path, kMaxServerBytes + (64u << 10), {"answer"}, kept, error)) {
        const auto url = kept.find("url"), etag = kept.find("etag"), answer = kept.find("answer");
        if (url != kept.end() && url->is_string() && etag != kept.end() && etag->is_string() &&
            answer != kept.end() && answer->is_object()) {
            copy.url = url->get<std::string>();
            copy.etag = etag->get<std::string>();
            copy.answer = std::move(*answer);
            return;
        }
        // Valid JSON without the three members in their right types is moved aside like unreadable
        // text.
        error = "not a kept answer";
    }
    const std::string aside = MoveAside(path);
    if (aside.empty())
        Log::Warning("remote config", "ignoring the kept answer {}: {}", path, error);
    else
        Log::Warning("remote config", "ignoring the kept answer {}: {}; moved it to {}", path, error, aside);
}

void LocalRemoteConfigService::SaveHttpCopy() const {
    const std::string path = Sdk::DataFile(kHttpCacheFile);
    if (path.empty()) return;
    const HttpCopy& copy = *httpCopy_;
    std::string why;
    if (!copy.answer.is_object()) {
        // No ETag this time: a copy kept from before must not be asked for again.
        std::error_code ec;
        std::filesystem::remove(path, ec);
        return;
    }
    Json kept = Json::object();
    kept["url"] = copy.url;
    kept["etag"] = copy.etag;
    kept["answer"] = copy.answer;
    // Invalid UTF-8, say in the ETag, is replaced; by default dump would throw.
    if (!Platform::WriteFileReplacing(path, kept.dump(-1, ' ', false, Json::error_handler_t::replace), why))
        Log::Warning("remote config", "cannot keep the answer in {}: {}", path, why);
}

// `done` gets whether the active values changed, not whether this worked: with nothing pending, or
// with pending equal to active, it gets false.
void LocalRemoteConfigService::Activate(std::function<void(bool)> done) {
    std::weak_ptr<int> alive = alive_;
    Sdk::Post(0, alive, [this, done = std::move(done)] {
        // Compared before the move below empties the pending map. With {"a": "1"} in both maps
        // this is false, yet the pending set is still used up.
        bool changed = values_->hasPending && values_->pending != values_->active;
        if (values_->hasPending) {
            values_->active = std::move(values_->pending);
            values_->pending.clear();
            values_->hasPending = false;
            // Saved at once, or a restart would find the old active set with this one still
            // pending.
            SaveCache();
        }
        if (done) done(changed);
    });
}

// In sorted order, as the map holds them.
std::vector<std::string> LocalRemoteConfigService::ActiveKeys() const {
    std::vector<std::string> keys;
    for (const auto& [k, v] : values_->active) keys.push_back(k);
    return keys;
}

bool LocalRemoteConfigService::HasActiveKey(const std::string& key) const {
    return values_->active.count(key) > 0;
}

RemoteValue LocalRemoteConfigService::GetValue(const std::string& key) const {
    auto it = values_->active.find(key);
    // An unknown key gives a default RemoteValue, while a key with empty text is still found and
    // marked Remote.
    if (it == values_->active.end()) return {};
    return RemoteValue{it->second, RemoteValueSource::Remote};
}

void LocalRemoteConfigService::LoadCache() {
    const std::string path = Sdk::DataFile(kCacheFile);
    std::error_code ec;
    // The link itself is tested, so a dangling link counts as present, fails to read and is moved
    // aside. A missing file is the normal first start and logs nothing.
    if (path.empty() || !std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return;
    Json cache;
    std::string error;
    // Both sets of a full cache: twice what one server file may hold.
    if (!ReadObject(path, 2 * kMaxServerBytes, {"active", "pending"}, cache, error)) {
        // Moved aside, so that a damaged cache costs one line once instead of at every start.
        const std::string aside = MoveAside(path);
        if (aside.empty())
            Log::Warning("remote config", "ignoring the cache {}: {}", path, error);
        else
            Log::Warning("remote config", "ignoring the cache {}: {}; moved it to {}", path, error, aside);
        return;
    }
    if (cache.contains("active")) values_->active = ToMap(cache["active"]);
    // Only an object counts as pending. Anything else would become an empty map here, and the next
    // Activate would wipe the active values.
    if (cache.contains("pending") && cache["pending"].is_object()) {
        values_->pending = ToMap(cache["pending"]);
        values_->hasPending = true;
    }
}

// Writes both sets in full each time. A failed write is only logged; the values in memory stay in
// use.
void LocalRemoteConfigService::SaveCache() const {
    const std::string path = Sdk::DataFile(kCacheFile);
    if (path.empty()) return;
    nlohmann::json cache = nlohmann::json::object();
    cache["active"] = ToJson(values_->active);
    // Left out when nothing is pending, which LoadCache reads back as hasPending false; an empty
    // object would mean a fetched empty set.
    if (values_->hasPending) cache["pending"] = ToJson(values_->pending);
    // Written beside and renamed over, so a crash leaves the old cache or the new one.
    std::string why;
    if (!Platform::WriteFileReplacing(
            path, cache.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), why)) {
        Log::Warning("remote config", "cannot write the cache {}: {}", path, why);
    }
}

}  // namespace engine
