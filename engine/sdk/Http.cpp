/*
 * Gives a request an id, carries it out without blocking the caller and hands the answer back from
 * Deliver. Send files the callback under the id; the transfer (libcurl's thread, the page's fetch
 * or a test transport) then ends in Arrived, which queues the answer under a lock. Deliver takes
 * the queue and matches ids to callbacks. Send, Deliver and Shutdown touch the callback map
 * without a lock, so they belong on one thread. A Send after Shutdown starts the network thread
 * again.
 */
#include "engine/sdk/Http.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

#ifdef __EMSCRIPTEN__
#include <emscripten/fetch.h>
#include <strings.h>

#include <cstring>
#else
#include <curl/curl.h>

#include <thread>
#endif

namespace engine {
namespace {

struct Finished {
    uint64_t id;
    HttpResponse response;
};

// The main thread's side: who waits for which answer, and the answers that came in.
struct Waiting {
    std::mutex mutex;  // guards `finished`, filled from the network thread
    std::vector<Finished> finished;
    std::map<uint64_t, Http::Done> done;  // main thread only
    // Raised before use, so the first id is 1. Ids are not reused, so a late answer abandoned by
    // Shutdown cannot reach a newer request's callback.
    uint64_t lastId = 0;
    Http::Transport transport;
};
Waiting& W() {
    static Waiting waiting;
    return waiting;
}

// Only queues the answer, from whichever thread has it; the callback waits for Deliver.
void Arrived(uint64_t id, HttpResponse response) {
    std::lock_guard<std::mutex> lock(W().mutex);
    W().finished.push_back(Finished{id, std::move(response)});
}

std::string TooLarge(size_t limit) {
    return "the answer is larger than " + std::to_string(limit) + " bytes";
}

#ifndef __EMSCRIPTEN__
// One transfer on the network thread.
struct Transfer {
    uint64_t id = 0;
    HttpRequest request;
    std::string body;
    bool tooLarge = false;
    curl_slist* headers = nullptr;
    // libcurl writes here and also holds the address of the whole struct, so a Transfer must stay
    // where it was made. Run keeps it in a unique_ptr, whose moves leave it in place.
    char error[CURL_ERROR_SIZE] = {};
};

// libcurl hands over the body piece by piece. With a limit of 10 and 8 bytes held, 3 more would
// make 11, so they are dropped and the flag is set. libcurl itself reports just a failed write;
// the flag lets Outcome name the size instead.
size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    if (t->body.size() + n > t->request.maxResponseBytes) {
        t->tooLarge = true;
        return 0;  // ends the transfer with a write error
    }
    t->body.append(data, n);
    return n;
}

// The Transfer must be filled in before this and outlive the handle, which points into it. The
// header list built here is left in t for the caller to free, also when adding the handle fails
// later.
CURL* MakeEasy(Transfer& t) {
    CURL* easy = curl_easy_init();
    if (!easy) return nullptr;
    const HttpRequest& r = t.request;
    curl_easy_setopt(easy, CURLOPT_URL, r.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &t);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t.error);
    // Keeps libcurl from using signals for its timeouts, which do not go together with a second
    // thread.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // With 0 redirects, a 302 is handed over as an answer with that status. Following with a
    // maximum of 0 would make it an error instead.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, r.maxRedirects > 0 ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(r.maxRedirects));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(r.connectTimeoutMs));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(r.timeoutMs));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Peelworks");
    // Refuses early when the declared length is over the limit; WriteBody catches answers that
    // declare none.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.maxResponseBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t);
    for (const std::string& h : r.headers) t.headers = curl_slist_append(t.headers, h.c_str());
    // libcurl uses the list without copying it, so it is freed only after the handle.
    if (t.headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t.headers);
    if (r.method == "POST") {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // The size is given because libcurl would otherwise measure the body up to its first zero
        // byte.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, r.body.data());  // kept alive by the transfer
    }
    return easy;
}

// Must run before the handle is cleaned up, as the content type and ETag it reads belong to the
// handle. An HTTP error such as 404 still counts as an answer: the error stays empty and the
// status tells. The body is moved out of t.
HttpResponse Outcome(CURL* easy, Transfer& t, CURLcode result) {
    HttpResponse out;
    if (t.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        out.error = TooLarge(t.request.maxResponseBytes);
    } else if (result != CURLE_OK) {
        out.error = t.error[0] ? std::string(t.error) : std::string(curl_easy_strerror(result));
    } else {
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &out.status);
        char* type = nullptr;
        if (curl_easy_getinfo(easy, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type) out.contentType = type;
        curl_header* etag = nullptr;
        // The -1 asks for the last request of a redirect chain, so the ETag is the final answer's.
        if (curl_easy_header(easy, "ETag", 0, CURLH_HEADER, -1, &etag) == CURLHE_OK && etag && etag->value)
            out.etag = etag->value;
        out.body = std::move(t.body);
    }
    return out;
}

// The network thread and its multi handle, started with the first request.
class Network {
  public:
    // At exit: the TLS library's state goes with it (also what the network thread left).
    ~Network() {
        Stop();
        if (globalInit_) curl_global_cleanup();
    }

    // A joinable thread means the network is running, so the setup happens on the first request
    // and on the first one after Stop. A failed setup is answered through Arrived, so the callback
    // still runs, and the next request tries again.
    void Start(uint64_t id, HttpRequest request) {
        if (!thread_.joinable()) {
            if (!globalInit_) globalInit_ = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
            multi_ = globalInit_ ? curl_multi_init() : nullptr;
            if (!multi_) {
                Arrived(id, HttpResponse{"the network library could not start", 0, {}, {}, {}});
                return;
            }
            stop_ = false;
            thread_ = std::thread([this] { Run(); });
        }
        {
            std::lock_guard<std::mutex> lock(mutex_);
            incoming_.emplace_back(id, std::move(request));
        }
        // Ends the wait in curl_multi_poll, or a request could lie there for up to a second. A
        // wakeup sent before the wait begins still counts for it.
        curl_multi_wakeup(multi_);
    }

    // Requests queued or under way are dropped without an answer. The join must come before the
    // cleanup, because Run uses the multi handle until it returns.
    void Stop() {
        if (!thread_.joinable()) return;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
            incoming_.clear();
        }
        curl_multi_wakeup(multi_);
        thread_.join();
        curl_multi_cleanup(multi_);
        multi_ = nullptr;
    }

  private:
    // One round takes the new requests, lets libcurl do what it can without blocking, settles the
    // transfers that ended, then sleeps until there is traffic, a wakeup or 1000 ms have passed.
    // While this runs, curl_multi_wakeup is the one call another thread makes on the multi handle.
    void Run() {
        std::map<CURL*, std::unique_ptr<Transfer>> transfers;
        for (;;) {
            std::vector<std::pair<uint64_t, HttpRequest>> taken;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                if (stop_) break;
                // Taking the whole list by a swap keeps the lock short, so Start does not wait
                // while handles are built.
                taken.swap(incoming_);
            }
            for (auto& [id, request] : taken) {
                auto t = std::make_unique<Transfer>();
                t->id = id;
                t->request = std::move(request);
                CURL* easy = MakeEasy(*t);
                if (!easy || curl_multi_add_handle(multi_, easy) != CURLM_OK) {
                    if (easy) curl_easy_cleanup(easy);
                    // This transfer never enters the map, so Finish will not free its list.
                    curl_slist_free_all(t->headers);
                    Arrived(id, HttpResponse{"the request could not be made", 0, {}, {}, {}});
                    continue;
                }
                transfers.emplace(easy, std::move(t));
            }
            int running = 0;
            curl_multi_perform(multi_, &running);
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
                if (msg->msg != CURLMSG_DONE) continue;
                CURL* easy = msg->easy_handle;
                auto it = transfers.find(easy);
                if (it == transfers.end()) continue;
                // The order matters: Outcome reads from the handle, Finish frees it, and only then
                // may the Transfer it points into be erased.
                HttpResponse response = Outcome(easy, *it->second, msg->data.result);
                Arrived(it->second->id, std::move(response));
                Finish(easy, *it->second);
                transfers.erase(it);
            }
            curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
        }
        for (auto& [easy, t] : transfers) Finish(easy, *t);
    }

    void Finish(CURL* easy, Transfer& t) {
        curl_multi_remove_handle(multi_, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(t.headers);
        t.headers = nullptr;
    }

    std::thread thread_;
    // Stays true across Stop, so the library is set up once and cleaned up only by the destructor.
    bool globalInit_ = false;
    CURLM* multi_ = nullptr;
    std::mutex mutex_;  // guards incoming_ and stop_
    std::vector<std::pair<uint64_t, HttpRequest>> incoming_;
    bool stop_ = false;
};

Network& Net() {
    static Network network;
    return network;
}

}  // namespace

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PEELWORKS_LEAK_CHECKED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(PEELWORKS_LEAK_CHECKED)
// OpenSSL keeps a thread's random generator and error queue until the process ends, not until the
// thread does: not a leak of ours, so the leak checker is told (libcurl gives no way to free them).
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libcrypto.so\n";
}
extern "C" const char* __lsan_default_options() {
    // Stops the leak checker from listing the suppressions it matched.
    return "print_suppressions=0";
}
#endif

namespace {

void StartTransfer(uint64_t id, HttpRequest request) {
    Net().Start(id, std::move(request));
}
void StopTransfers() {
    Net().Stop();
}
#else
// The page's fetch. Its callbacks run on the main thread, between frames. The browser follows
// redirects itself; the ETag of a cross-origin answer is seen only when the server exposes it.
struct PageFetch {
    uint64_t id;
    size_t limit;
    std::vector<std::string> headerText;
    // Name, value, name, value and a closing null, pointing into headerText.
    std::vector<const char*> headers;
    std::string body;
};
std::string HeaderValue(const std::string& all, const char* name) {
    const size_t n = std::strlen(name);
    size_t at = 0;
    while (at < all.size()) {
        size_t end = all.find('\n', at);
        if (end == std::string::npos) end = all.size();
        std::string line = all.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The size test keeps line[n] inside the line, and the colon test keeps "etag" from
        // matching "etag-extra: 1".
        if (line.size() > n && strncasecmp(line.c_str(), name, n) == 0 && line[n] == ':') {
            size_t v = n + 1;
            while (v < line.size() && line[v] == ' ') ++v;
            return line.substr(v);
        }
        at = end + 1;
    }
    return {};
}

// Both fetch callbacks end here, and p is deleted here. A status of 0 means that no HTTP answer
// came; a 404 arrives by way of onerror but is passed on as an answer.
void PageFetchEnded(emscripten_fetch_t* fetch, bool transferred) {
    auto* p = static_cast<PageFetch*>(fetch->userData);
    HttpResponse out;
    if (!transferred && fetch->status == 0) {
        out.error = "the request failed";
    } else if (fetch->numBytes > p->limit) {
        out.error = TooLarge(p->limit);
    } else {
        out.status = fetch->status;
        out.body.assign(fetch->data, static_cast<size_t>(fetch->numBytes));
        const size_t length = emscripten_fetch_get_response_headers_length(fetch);
        // One byte more than the headers need, for the terminator written after them; it is cut
        // off again below.
        std::string all(length + 1, '\0');
        emscripten_fetch_get_response_headers(fetch, all.data(), all.size());
        all.resize(length);
        out.contentType = HeaderValue(all, "content-type");
        out.etag = HeaderValue(all, "etag");
    }
    const uint64_t id = p->id;
    delete p;
    emscripten_fetch_close(fetch);
    Arrived(id, std::move(out));
}

// The fetch reads the header pointers and the body after this returns, so both live in p, which
// belongs to the fetch until PageFetchEnded.
void StartTransfer(uint64_t id, HttpRequest request) {
    auto* p = new PageFetch{id, request.maxResponseBytes, {}, {}, std::move(request.body)};
    for (const std::string& h : request.headers) {
        const size_t colon = h.find(':');
        // "Accept: text/html" becomes "Accept" and "text/html"; an entry without a colon is left
        // out.
        if (colon == std::string::npos) continue;
        size_t v = colon + 1;
        while (v < h.size() && h[v] == ' ') ++v;
        p->headerText.push_back(h.substr(0, colon));
        p->headerText.push_back(h.substr(v));
    }
    // Pointers are taken only once headerText is complete, since a push can move its strings.
    for (const std::string& h : p->headerText) p->headers.push_back(h.c_str());
    p->headers.push_back(nullptr);
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    // The attributes start zeroed, so copying one byte less than the array holds leaves a
    // terminator.
    std::strncpy(attr.requestMethod, request.method.c_str(), sizeof attr.requestMethod - 1);
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = static_cast<unsigned long>(request.timeoutMs);
    attr.requestHeaders = p->headers.data();
    if (!p->body.empty()) {
        attr.requestData = p->body.data();
        attr.requestDataSize = p->body.size();
    }
    attr.userData = p;
    attr.onsuccess = [](emscripten_fetch_t* f) { PageFetchEnded(f, true); };
    attr.onerror = [](emscripten_fetch_t* f) { PageFetchEnded(f, false); };
    emscripten_fetch(&attr, request.url.c_str());
}
void StopTransfers() {
    // A fetch cannot be called back once started; its late answer finds no one waiting.
}
#endif

}  // namespace

// The callback is filed before anything can answer. A refused address and a test transport that
// answers at once also go through Arrived, so `done` is not run from inside Send.
void Http::Send(HttpRequest request, Done done) {
    Waiting& w = W();
    const uint64_t id = ++w.lastId;
    w.done.emplace(id, std::move(done));
    std::string why;
    if (!IsUsableUrl(request.url, why)) {
        Arrived(id, HttpResponse{why, 0, {}, {}, {}});
        return;
    }
    if (w.transport) {
        w.transport(request, [id](const HttpResponse& response) { Arrived(id, response); });
        return;
    }
    StartTransfer(id, std::move(request));
}

size_t Http::inFlight() {
    return W().done.size();
}

void Http::Deliver() {
    Waiting& w = W();
    std::vector<Finished> finished;
    {
        std::lock_guard<std::mutex> lock(w.mutex);
        // The callbacks run without the lock, because one that calls Send with a bad address gets
        // back to Arrived, which takes it. Answers queued meanwhile wait for the next Deliver.
        finished.swap(w.finished);
    }
    for (Finished& f : finished) {
        auto it = w.done.find(f.id);
        if (it == w.done.end()) continue;  // abandoned meanwhile
        // Taken out of the map before the call, so the callback may send again or shut down
        // without disturbing the entry in use, and inFlight no longer counts it.
        Done done = std::move(it->second);
        w.done.erase(it);
        if (done) done(f.response);
    }
}

// The network thread is stopped first; otherwise it could queue an answer after the list was
// cleared.
void Http::Shutdown() {
    StopTransfers();
    Waiting& w = W();
    w.done.clear();
    std::lock_guard<std::mutex> lock(w.mutex);
    w.finished.clear();
}

bool Http::IsUsableUrl(const std::string& url, std::string& why) {
    size_t host = 0;
    if (url.rfind("https://", 0) == 0)
        host = 8;
    else if (url.rfind("http://", 0) == 0)
        host = 7;
    else {
        why = "not an http:// or https:// address";
        return false;
    }
    if (host >= url.size() || url[host] == '/' || url[host] == '?' || url[host] == '#') {
        why = "the address has no host";
        return false;
    }
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7f) {
            why = "the address holds a space or a control character";
            return false;
        }
    return true;
}

void Http::SetTransport(Transport transport) {
    W().transport = std::move(transport);
}

}  // namespace engine
