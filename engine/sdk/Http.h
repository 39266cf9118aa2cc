#pragma once
// HTTP(S) requests for the live services (remote settings, analytics upload), never blocking a
// frame: on the desktop libcurl works them on a network thread of its own (one multi handle,
// started on the first request); in a browser they go to the page's fetch. Either way the answer
// is handed to `done` on the main thread, from Sdk::Update, exactly once per request: a transfer
// error, a timeout or an answer over the size limit arrives as an `error`, never as a hang.
//
// TLS is verified against the system's certificates (peer and host name); only http:// and
// https:// addresses are taken, also for redirects. Each request carries its own bounds: a connect
// timeout, a timeout for the whole transfer, the largest body it takes, how many redirects it
// follows (none by default).

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct HttpRequest {
    std::string method = "GET";  // "GET" or "POST"
    std::string url;
    std::vector<std::string> headers;  // "Name: value"
    std::string body;                  // sent with a POST
    size_t maxResponseBytes = 1u << 20;
    int connectTimeoutMs = 3000;
    int timeoutMs = 8000;
    int maxRedirects = 0;
};

struct HttpResponse {
    std::string error;  // empty when an answer arrived (of any status)
    long status = 0;
    std::string body;
    std::string contentType;  // as sent, e.g. "application/json; charset=utf-8"
    std::string etag;
    bool ok() const { return error.empty(); }
};

class Http {
  public:
    using Done = std::function<void(const HttpResponse&)>;
    // Stands in for the network in tests: called on the main thread in place of a transfer; it
    // answers through the callback, at once or later (the answer still arrives from Sdk::Update).
    using Transport = std::function<void(const HttpRequest&, Done)>;

    // Starts the request; `done` follows from Sdk::Update once it has ended.
    static void Send(HttpRequest request, Done done);
    // Requests sent whose answer has not been handed over yet.
    static size_t inFlight();
    // Hands over the answers that have arrived (Sdk::Update calls this).
    static void Deliver();
    // Abandons what is in flight (no answer will be handed over) and stops the network thread.
    static void Shutdown();

    // True for an http:// or https:// address with a host; else false with the reason.
    static bool IsUsableUrl(const std::string& url, std::string& why);

    static void SetTransport(Transport transport);  // empty: the real network
};

}  // namespace engine
