#pragma once
// Remote configuration: key -> value settings served from outside the app.
//
// The usual client cycle: `Fetch` downloads the server's values into a pending set; `Activate`
// makes the pending set the active one; reads see only active values. Active values are cached
// in the data folder, so what an earlier run activated is active from the start of the next.
//
// The local stand-in's "server" is a JSON object file (`SetServerFile`): each member is a key,
// and its value is kept as text (strings as they are, other values as compact JSON, so
// {"A":"x","B":5,"C":true,"D":{"n":1}} gives "x", "5", "true" and {"n":1}). A fetch takes
// `fetchDelay()` seconds of Sdk::Update time and fails when the network is unreachable or the
// file is unreadable or not a JSON object (one line on stderr says which). With no server file
// set, a fetch asks the server function (`SetServerFunction`) for the object's text instead, which
// lets the game serve values it works out at fetch time; with neither, the fetch fails quietly.
// A server reached over HTTP(S) (`SetServerUrl`, after a server file and before a server function)
// is asked with a GET at each fetch; its answer must be a JSON object sent as application/json
// (`+json` types too), within the same bounds, else the fetch fails. The answer goes through the
// answer filter (`SetAnswerFilter`; the game works out its event windows there) before it is taken.
// An answer with an ETag is kept in "remote_config_http.json" ({"url":..,"etag":..,"answer":{..}},
// damaged copies moved aside like the cache below), and the next fetch of the same address sends
// If-None-Match: a 304 then costs one small answer and the kept copy is filtered afresh. The GET
// connects within kConnectTimeoutMs, ends within kFetchTimeoutMs and follows at most
// kMaxRedirects redirects; it never starts while the network is unreachable. A failed fetch
// (no answer, a timeout, another status, another type, too large) says why in one line and leaves
// the values as they were.
// Cache file: "remote_config.json" in the data folder, holding
// {"active":{...},"pending":{...}}; a damaged cache (unreadable, not such an object, too large
// or too deep) is moved aside as "remote_config.json.corrupt-<UTC stamp>" and ignored, said in
// one line, so that it cannot fail every start.
//
// Bounds: a server file of at most kMaxServerBytes holding at most kMaxKeys keys (a fetch of
// more fails, saying so), values nested at most engine::JsonReader::kMaxDepth deep.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct HttpResponse;

enum class RemoteValueSource { Static, Default, Remote };

// One active value as the client reports it. `source` is Static when the key is unknown.
struct RemoteValue {
    std::string text;
    RemoteValueSource source = RemoteValueSource::Static;

    // The client's conversions, nullopt when the text is not of that kind. Bool: "true", "t",
    // "yes", "y", "on", "1" and "false", "f", "no", "n", "off", "0" in any case. Long/double: the
    // whole text must be a number (surrounding spaces allowed); a point is the decimal separator
    // whatever the user's locale.
    std::optional<bool> AsBool() const;
    std::optional<int64_t> AsLong() const;
    std::optional<double> AsDouble() const;
};

enum class RemoteFetchStatus { NoFetchYet, Success, Failure, Throttled, Pending };

class RemoteConfigService {
  public:
    virtual ~RemoteConfigService() = default;

    // Starts a fetch; values at most `maxCacheAgeSeconds` old may be served from a cache.
    // `done(taskSucceeded)` is called from Sdk::Update when it ends; `lastFetchStatus()` then
    // tells success or failure.
    virtual void Fetch(double maxCacheAgeSeconds, std::function<void(bool)> done) = 0;
    virtual RemoteFetchStatus lastFetchStatus() const = 0;
    // Makes the fetched values active. `done(changed)` follows from Sdk::Update.
    virtual void Activate(std::function<void(bool)> done) = 0;

    virtual std::vector<std::string> ActiveKeys() const = 0;
    virtual bool HasActiveKey(const std::string& key) const = 0;
    virtual RemoteValue GetValue(const std::string& key) const = 0;
};

// The local stand-in (see the top of this file).
class LocalRemoteConfigService : public RemoteConfigService {
  public:
    LocalRemoteConfigService();  // loads the cache from the data folder, if any
    ~LocalRemoteConfigService() override;

    // Settings of the stand-in, kept across instances (Sdk::Reset restores them).
    // The "server"; empty means there is none.
    static void SetServerFile(const std::string& path);
    static const std::string& serverFile();
    // Asked at each fetch when there is no server file: true with the text of a JSON object (read
    // with the server file's bounds), or false with the reason, and the fetch fails.
    using ServerFunction = std::function<bool(std::string& objectText, std::string& error)>;
    static void SetServerFunction(ServerFunction answer);
    // The HTTP(S) server; empty means there is none.
    static void SetServerUrl(const std::string& url);
    static const std::string& serverUrl();
    // Turns the server's answer (the text of a JSON object) into the object taken; empty: as it is.
    using AnswerFilter = std::function<std::string(const std::string& answerText)>;
    static void SetAnswerFilter(AnswerFilter filter);
    static void SetFetchDelay(float seconds);
    static float fetchDelay();
    static void ResetSettings();

    void Fetch(double maxCacheAgeSeconds, std::function<void(bool)> done) override;
    RemoteFetchStatus lastFetchStatus() const override { return status_; }
    void Activate(std::function<void(bool)> done) override;
    std::vector<std::string> ActiveKeys() const override;
    bool HasActiveKey(const std::string& key) const override;
    RemoteValue GetValue(const std::string& key) const override;

    // The name of the cache file inside the data folder.
    static constexpr const char* kCacheFile = "remote_config.json";
    static constexpr size_t kMaxServerBytes = 4u << 20;
    static constexpr size_t kMaxKeys = 10000;
    static constexpr const char* kHttpCacheFile = "remote_config_http.json";
    static constexpr int kConnectTimeoutMs = 3000;
    static constexpr int kFetchTimeoutMs = 8000;
    static constexpr int kMaxRedirects = 3;

  private:
    struct Values;
    struct HttpCopy;
    void CompleteFetch(std::function<void(bool)> done);
    void FetchUrl(const std::string& url, std::function<void(bool)> done);
    void CompleteUrl(const std::string& url, const HttpResponse& answer, std::function<void(bool)> done);
    // Ends a fetch: a failure saying `error` when it is not empty, else the pending values from the
    // text of an answer within the size bound (`what` names it when it is no usable object).
    void EndFetch(const std::string& answerText, const std::string& error, const std::string& what,
                  std::function<void(bool)> done);
    void LoadHttpCopy();
    void SaveHttpCopy() const;
    void LoadCache();
    void SaveCache() const;

    std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // guards queued answers
    RemoteFetchStatus status_ = RemoteFetchStatus::NoFetchYet;
    std::unique_ptr<Values> values_;
    std::unique_ptr<HttpCopy> httpCopy_;
};

}  // namespace engine
