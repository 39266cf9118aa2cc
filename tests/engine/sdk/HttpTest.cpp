// Real transfers on the network thread against a one-connection server on a loopback port.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "engine/sdk/Http.h"
#include "engine/sdk/Sdk.h"

namespace {

using engine::Http;
using engine::HttpRequest;
using engine::HttpResponse;

// Accepts one connection, reads the request head, then writes `answer` (and waits `holdMs`
// before closing, to play a server that never finishes).
class OneShotServer {
  public:
    // The socket is bound and listening before the constructor returns, so url() is valid at once
    // and a client may connect before the thread reaches accept.
    OneShotServer(std::string answer, int holdMs = 0) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free one, which getsockname reads back below; a fixed port
        // could clash with another process.
        addr.sin_port = 0;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(fd_, 1);
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        // The answer is moved into the thread's own closure, so it does not depend on the
        // constructor's argument staying alive.
        thread_ = std::thread([this, answer = std::move(answer), holdMs] {
            int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) return;
            std::string head;
            char buf[1024];
            // The head may arrive in several pieces, so reading goes on until the blank line that
            // ends it, or until the client closes or an error occurs.
            while (head.find("\r\n\r\n") == std::string::npos) {
                ssize_t n = ::recv(c, buf, sizeof buf, 0);
                if (n <= 0) break;
                head.append(buf, static_cast<size_t>(n));
            }
            // Stored before the answer is sent, so it is in place by the time a client has the
            // response.
            request_ = head;
            (void)!::send(c, answer.data(), answer.size(), MSG_NOSIGNAL);
            // Sleeps in 10 ms slices to notice `stop_` soon; a 5000 ms hold would otherwise delay
            // the destructor by as much.
            for (int waited = 0; waited < holdMs && !stop_; waited += 10)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            ::close(c);
        });
    }
    // The order matters: the flag ends the hold, shutdown wakes a thread still blocked in accept,
    // and the socket is closed only after the join, when the thread can no longer use it.
    ~OneShotServer() {
        stop_ = true;
        ::shutdown(fd_, SHUT_RDWR);
        thread_.join();
        ::close(fd_);
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/settings"; }
    // Read it after the response has arrived; before that the server thread may still be writing
    // it.
    const std::string& request() const { return request_; }

  private:
    // The listening socket; the accepted connection belongs to the thread, which closes it.
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::string request_;
    std::thread thread_;
};

class HttpTest : public ::testing::Test {
  protected:
    // The SDK's state is shared by the process, so each test leaves it reset for the next.
    void TearDown() override { engine::Sdk::Reset(); }
    // Sends and steps Sdk::Update until the answer is handed over (the transfer's own timeout
    // ends every case; the bound here only keeps a broken build from hanging).
    HttpResponse Get(HttpRequest request) {
        HttpResponse got;
        bool answered = false;
        // The callback refers to this function's locals, which works because the loop below stays
        // here until it has run. They need no lock, as the answer is handed over within
        // Sdk::Update on this thread.
        Http::Send(std::move(request), [&](const HttpResponse& r) {
            got = r;
            answered = true;
        });
        // 10000 steps of at least 1 ms allow 10 s or more, far beyond the 200 ms timeout set in
        // the stalling case.
        for (int i = 0; i < 10000 && !answered; ++i) {
            engine::Sdk::Update(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(answered);
        // A transfer no longer counts as in flight once its answer is delivered.
        EXPECT_EQ(Http::inFlight(), 0u);
        return got;
    }
};

TEST_F(HttpTest, AnAnswerArrivesWithItsStatusTypeAndETag) {
    // Content-Length 7 is exactly the body {"A":1}.
    OneShotServer server(
        "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nETag: \"v7\"\r\nContent-Length: 7\r\n"
        "Connection: close\r\n\r\n{\"A\":1}");
    HttpRequest request;
    request.url = server.url();
    request.headers = {"If-None-Match: \"v6\""};
    HttpResponse r = Get(request);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "{\"A\":1}");
    EXPECT_EQ(r.contentType, "application/json");
    // The quotes are part of the tag and are kept, so it can be sent back unchanged in
    // If-None-Match.
    EXPECT_EQ(r.etag, "\"v7\"");
    EXPECT_NE(server.request().find("If-None-Match: \"v6\""), std::string::npos);
}

TEST_F(HttpTest, AnAnswerPastTheLimitIsRefusedWithOrWithoutALength) {
    const std::string body(5000, 'x');
    // With a length the excess is known from the header; without one it shows only as the bytes
    // are counted on arrival. Both must end in the same error.
    for (bool withLength : {true, false}) {
        OneShotServer server("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n" +
                             (withLength ? "Content-Length: 5000\r\n" : std::string()) +
                             "Connection: close\r\n\r\n" + body);
        HttpRequest request;
        request.url = server.url();
        request.maxResponseBytes = 4096;
        HttpResponse r = Get(request);
        EXPECT_EQ(r.error, "the answer is larger than 4096 bytes") << withLength;
        // None of the 5000 bytes are handed over, not even the first 4096.
        EXPECT_TRUE(r.body.empty());
    }
}

TEST_F(HttpTest, AServerThatStallsEndsInTheRequestsTimeout) {
    // Promises 100 bytes, sends one, then holds the connection open for 5 s. The 200 ms timeout is
    // what ends the transfer, long before the server closes.
    OneShotServer server("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 100\r\n\r\n{",
                         5000);
    HttpRequest request;
    request.url = server.url();
    request.timeoutMs = 200;
    HttpResponse r = Get(request);
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.error.find("timed out"), std::string::npos) << r.error;
}

TEST_F(HttpTest, ShutdownAbandonsATransferInFlight) {
    OneShotServer server("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n{", 5000);
    bool called = false;
    HttpRequest request;
    request.url = server.url();
    Http::Send(request, [&](const HttpResponse&) { called = true; });
    // Gives the transfer time to start, so that Shutdown meets one under way.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    Http::Shutdown();
    // A queued answer would be delivered here, so the callback must stay silent through this step
    // as well.
    engine::Sdk::Update(0);
    EXPECT_FALSE(called);
    EXPECT_EQ(Http::inFlight(), 0u);
    // The network starts again for the next request.
    OneShotServer next("HTTP/1.1 204 No Content\r\nConnection: close\r\n\r\n");
    // The request is reused with only its address changed, since the first server takes a single
    // connection.
    request.url = next.url();
    EXPECT_EQ(Get(request).status, 204);
}

}  // namespace
