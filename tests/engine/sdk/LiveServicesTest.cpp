// The live services' client side, with the network replaced by a transport the test answers:
// remote settings over HTTP (statuses, types, the ETag copy), the analytics upload (batches,
// back-off, consent, the queue's bound, what a kill leaves behind) and the event log's bound.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/sdk/AnalyticsUpload.h"
#include "engine/sdk/Consent.h"
#include "engine/sdk/EventLog.h"
#include "engine/sdk/Http.h"
#include "engine/sdk/RemoteConfig.h"
#include "engine/sdk/Sdk.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::AnalyticsUpload;
using engine::HttpRequest;
using engine::HttpResponse;
using engine::Sdk;

// Each test plays both the game and the server. The transport stores requests without answering
// them, so a request stays in flight until the test calls Answer, and time passes by the seconds
// given to Sdk::Update. Setting the same data directory again stands for a new run of the game,
// which has to pick up from the files in it.
class LiveServicesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Sdk::Reset();
        Sdk::SetDataDirectory(temp_.str());
        // The UTC clock stands still, so the waits tested here, such as the back-off, are driven
        // by Sdk::Update and not by real time.
        engine::Time::SetUtcClock([] { return int64_t{1700000000000}; });
        engine::Log::SetSink([this](engine::LogLevel, std::string_view tag, std::string_view text) {
            lines_.push_back(std::string(tag) + ": " + std::string(text));
        });
        // The callback is kept instead of called, which lets a test look at a request, log more
        // events or simulate a kill before any answer exists.
        engine::Http::SetTransport([this](const HttpRequest& request, engine::Http::Done done) {
            requests_.push_back(request);
            pending_.push_back(std::move(done));
        });
    }
    void TearDown() override {
        // The log sink and the transport capture this fixture, so neither may be called once it is
        // destroyed.
        Sdk::Reset();
        Sdk::SetDataDirectory("");
        engine::Time::SetUtcClock(nullptr);
        engine::Log::Reset();
    }

    std::string Path(const std::string& name) const { return (fs::path(temp_.str()) / name).string(); }
    // A file that can't be opened reads as an empty string, so a missing file shows up in the
    // checks on the content, not here. Binary mode keeps the length equal to the size on disk,
    // which the log's bound is compared with.
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(Path(name), std::ios::binary) << text;
    }
    // Answers the oldest request still waiting, then lets Sdk::Update hand the answer over.
    void Answer(HttpResponse response) {
        // A failed ASSERT leaves only this helper; the calling test carries on after it.
        ASSERT_FALSE(pending_.empty());
        // The callback is moved out and its entry erased before it runs, because the transport
        // appends to pending_ when a new request goes out, and that could invalidate a reference
        // into the vector.
        auto done = std::move(pending_.front());
        pending_.erase(pending_.begin());
        done(response);
        // Zero seconds deliver the answer without using up any of a back-off wait, so tests can
        // count the full delay from here.
        Sdk::Update(0);
    }
    static HttpResponse Status(long status, std::string body = {}, std::string type = "application/json",
                               std::string etag = {}) {
        HttpResponse r;
        r.status = status;
        r.body = std::move(body);
        r.contentType = std::move(type);
        r.etag = std::move(etag);
        return r;
    }
    // Only the error text is set and the status keeps its default, which is how a request that got
    // no HTTP answer looks.
    static HttpResponse Broken(std::string why) {
        HttpResponse r;
        r.error = std::move(why);
        return r;
    }
    // Counts log lines, not occurrences: a line holding the text twice counts once. The count runs
    // from the start of the test unless lines_ is cleared.
    size_t Said(const std::string& part) const {
        size_t n = 0;
        for (const auto& l : lines_) n += l.find(part) != std::string::npos;
        return n;
    }
    // Headers are stored as whole "Name: value" strings. The match is case-sensitive and anchored
    // at the start, and the two extra characters skipped are the colon and the space. An absent
    // header gives an empty string, which the ETag tests use to show that none was sent.
    static std::string Header(const HttpRequest& r, const std::string& name) {
        for (const auto& h : r.headers)
            if (h.rfind(name + ": ", 0) == 0) return h.substr(name.size() + 2);
        return {};
    }
    // Reads one JSON object per line and returns the numbers in the order sent. Blank lines are
    // skipped; a line that is cut short or has no "seq" throws and so fails the test.
    static std::vector<uint64_t> Seqs(const std::string& body) {
        std::vector<uint64_t> seqs;
        std::istringstream in(body);
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) seqs.push_back(nlohmann::json::parse(line)["seq"].get<uint64_t>());
        return seqs;
    }
    // The policy is set before the form is loaded, so the service answers by itself with no form
    // to tap. Any answer other than Given is turned into Denied.
    static void Consent(engine::ConsentAnswer answer) {
        auto* consent = dynamic_cast<engine::LocalConsentService*>(&Sdk::consent());
        ASSERT_NE(consent, nullptr);
        engine::LocalConsentService::SetPolicy(answer == engine::ConsentAnswer::Given
                                                   ? engine::ConsentPolicy::Given
                                                   : engine::ConsentPolicy::Denied);
        consent->LoadAndShowFormIfRequired(nullptr);
    }
    // Sequence numbers start at 1 in a fresh directory while i starts at 0 in these tests, so
    // Event(3) after three others is the line with seq 4.
    static void Event(int i) { engine::EventLog::Append("event", {{"name", "e" + std::to_string(i)}}); }

    // One fetch of the settings URL, answered with `answer`; true when it succeeded.
    bool FetchAnswered(const HttpResponse& answer) {
        auto& rc = Sdk::remoteConfig();
        bool result = false;
        // Activation happens inside the callback and only on success, so a failed fetch can't
        // change the values a test reads afterwards.
        rc.Fetch(0, [&](bool ok) {
            result = ok;
            if (ok) rc.Activate(nullptr);
        });
        Sdk::Update(1);  // the fetch delay
        // No request reached the transport, as happens offline. The prepared answer is then left
        // unused and the fetch counts as failed.
        if (pending_.empty()) return false;
        Answer(answer);
        Sdk::Update(0);  // the activation
        return result;
    }

    testutil::TempDir temp_;
    std::vector<std::string> lines_;
    // Holds every request of the test in the order sent and isn't trimmed when one is answered, so
    // requests_[n] keeps its meaning, even across a simulated kill.
    std::vector<HttpRequest> requests_;
    // Callbacks of the requests still unanswered, oldest first.
    std::vector<engine::Http::Done> pending_;
};

const char* kUrl = "https://settings.example/live";

TEST_F(LiveServicesTest, RemoteSettingsTakeOnlyAGoodJsonAnswerAndKeepTheValuesOtherwise) {
    engine::LocalRemoteConfigService::SetServerUrl(kUrl);
    // Sets the value that each bad answer below must leave alone. It has no ETag, so no copy is
    // kept, and the 304 case relies on that.
    ASSERT_TRUE(FetchAnswered(Status(200, R"({"A":"good"})")));
    ASSERT_EQ(requests_.back().url, kUrl);
    ASSERT_EQ(requests_.back().maxResponseBytes, engine::LocalRemoteConfigService::kMaxServerBytes);
    ASSERT_EQ(Sdk::remoteConfig().GetValue("A").text, "good");

    // Where a body could be mistaken for settings it carries "bad", so wrongly accepting it would
    // change A. The last field is the part of the log line that tells this failure from the
    // others.
    struct Case {
        const char* name;
        HttpResponse answer;
        const char* said;
    } cases[] = {
        {"500", Status(500, R"({"A":"bad"})"), "answered HTTP 500"},
        {"html", Status(200, R"({"A":"bad"})", "text/html"), "text/html, not application/json"},
        {"no type", Status(200, R"({"A":"bad"})", ""), "of no content type"},
        {"not an object", Status(200, "[1,2]"), "not a JSON object"},
        {"cut", Status(200, R"({"A":"ba)"), "the answer:"},
        {"transport", Broken("Operation timed out after 8000 milliseconds"), "timed out"},
        {"304 with nothing kept", Status(304), "no copy is kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so that the counts below prove one line per failure and not a
        // total.
        lines_.clear();
        EXPECT_FALSE(FetchAnswered(c.answer));
        EXPECT_EQ(Sdk::remoteConfig().GetValue("A").text, "good");
        EXPECT_EQ(Said("fetch failed: "), 1u);
        EXPECT_EQ(Said(c.said), 1u) << (lines_.empty() ? "" : lines_.front());
    }
    // A +json type with parameters is JSON too.
    EXPECT_TRUE(FetchAnswered(Status(200, R"({"A":"also"})", "application/vnd.live+json; charset=utf-8")));
    EXPECT_EQ(Sdk::remoteConfig().GetValue("A").text, "also");
}

TEST_F(LiveServicesTest, AnUnchangedAnswerCostsA304AndIsFilteredAfresh) {
    engine::LocalRemoteConfigService::SetServerUrl(kUrl);
    int filtered = 0;
    // The filter stamps its own call count into the settings, so the value of Run tells how often
    // an answer has been filtered: 1 after the first fetch and 2 after the 304.
    engine::LocalRemoteConfigService::SetAnswerFilter([&](const std::string& text) {
        ++filtered;
        auto object = nlohmann::json::parse(text);
        object["Run"] = filtered;
        return object.dump();
    });
    ASSERT_TRUE(FetchAnswered(Status(200, R"({"A":"x"})", "application/json", "\"v1\"")));
    EXPECT_EQ(Header(requests_[0], "If-None-Match"), "");
    EXPECT_EQ(Sdk::remoteConfig().GetValue("Run").text, "1");

    // A later run: the kept copy is asked for by its ETag, and a 304 serves it through the filter.
    Sdk::SetDataDirectory(temp_.str());
    // The 304 has neither body nor content type, so A can come only from the kept copy, and the
    // type check that refuses an untyped 200 must not apply here.
    ASSERT_TRUE(FetchAnswered(Status(304, "", "")));
    EXPECT_EQ(Header(requests_[1], "If-None-Match"), "\"v1\"");
    EXPECT_EQ(Sdk::remoteConfig().GetValue("A").text, "x");
    EXPECT_EQ(Sdk::remoteConfig().GetValue("Run").text, "2");

    // Another address never sends the first one's ETag; an answer without one drops the copy.
    engine::LocalRemoteConfigService::SetServerUrl("https://other.example/live");
    ASSERT_TRUE(FetchAnswered(Status(200, R"({"A":"y"})")));
    EXPECT_EQ(Header(requests_[2], "If-None-Match"), "");
    EXPECT_FALSE(fs::exists(Path(engine::LocalRemoteConfigService::kHttpCacheFile)));
}

TEST_F(LiveServicesTest, ADamagedKeptAnswerIsMovedAsideAndNotAskedFor) {
    // The cut text names the very address fetched below, so only the damage can be the reason that
    // no ETag is sent.
    Write(engine::LocalRemoteConfigService::kHttpCacheFile,
          R"({"url":"https://settings.example/live","etag":)");
    engine::LocalRemoteConfigService::SetServerUrl(kUrl);
    ASSERT_TRUE(FetchAnswered(Status(200, R"({"A":"x"})")));
    EXPECT_EQ(Header(requests_[0], "If-None-Match"), "");
    EXPECT_EQ(Said("ignoring the kept answer"), 1u);
    // The name gets a suffix after "corrupt-", so the directory is searched by prefix.
    bool aside = false;
    for (const auto& e : fs::directory_iterator(temp_.str()))
        aside |= e.path().filename().string().rfind("remote_config_http.json.corrupt-", 0) == 0;
    EXPECT_TRUE(aside);
}

TEST_F(LiveServicesTest, TheSettingsServerIsNeverAskedWhileOffline) {
    engine::LocalRemoteConfigService::SetServerUrl(kUrl);
    Sdk::SetNetworkCheck([] { return false; });
    // False here comes from the helper finding nothing to answer; the good answer passed in is
    // never delivered.
    EXPECT_FALSE(FetchAnswered(Status(200, R"({"A":"x"})")));
    EXPECT_TRUE(requests_.empty());
    EXPECT_EQ(Said("the network is unreachable"), 1u);
}

TEST_F(LiveServicesTest, BatchesWaitForConsentAndGoOneAtATimeWithBackOff) {
    AnalyticsUpload::SetEndpoint("https://collect.example/batch");
    for (int i = 0; i < 3; ++i) Event(i);
    // Ten seconds are ample for a batch to go, as the later steps show, so the silence is due to
    // the missing consent answer.
    Sdk::Update(10);
    EXPECT_TRUE(requests_.empty()) << "sent before any consent answer";
    Consent(engine::ConsentAnswer::Given);
    Sdk::Update(0);
    ASSERT_EQ(requests_.size(), 1u);
    EXPECT_EQ(requests_[0].method, "POST");
    EXPECT_EQ(Header(requests_[0], "Content-Type"), "application/x-ndjson");
    EXPECT_EQ(Seqs(requests_[0].body), (std::vector<uint64_t>{1, 2, 3}));
    const std::string firstId = Header(requests_[0], "X-Peelworks-Batch");

    // Lines logged meanwhile wait: at most one request in flight.
    Event(3);
    Sdk::Update(10);
    EXPECT_EQ(requests_.size(), 1u);

    // A failure: the same batch again after 5 s, then 10 s; said once.
    Answer(Status(503));
    // The waits are tested from both sides with a margin for float rounding: 4.9 s is too early
    // and 4.9 + 0.2 = 5.1 s is enough. The second wait does the same with 9.8 and 10.1 s.
    Sdk::Update(4.9f);
    EXPECT_EQ(requests_.size(), 1u);
    Sdk::Update(0.2f);
    ASSERT_EQ(requests_.size(), 2u);
    // A retry must keep its id, since that is what lets a receiver recognise a batch it has
    // already stored when just the answer was lost.
    EXPECT_EQ(Header(requests_[1], "X-Peelworks-Batch"), firstId);
    Answer(Broken("Couldn't connect to server"));
    Sdk::Update(9.8f);
    EXPECT_EQ(requests_.size(), 2u);
    Sdk::Update(0.3f);
    ASSERT_EQ(requests_.size(), 3u);
    EXPECT_EQ(Said("analytics upload: sending to"), 1u);

    // Acknowledged: the next batch carries what waited, under a new id.
    Answer(Status(204));
    Sdk::Update(0);
    ASSERT_EQ(requests_.size(), 4u);
    EXPECT_EQ(Seqs(requests_[3].body), (std::vector<uint64_t>{4}));
    EXPECT_NE(Header(requests_[3], "X-Peelworks-Batch"), firstId);
    Answer(Status(200));
    // Both counts matter: a line leaves the queue when its batch is formed but stays
    // unacknowledged until the server accepts it.
    EXPECT_EQ(AnalyticsUpload::queuedCount() + AnalyticsUpload::unacknowledgedCount(), 0u);
}

TEST_F(LiveServicesTest, AKillLeavesNothingLostAndNothingSentTwice) {
    Consent(engine::ConsentAnswer::Given);
    AnalyticsUpload::SetEndpoint("https://collect.example/batch");
    for (int i = 0; i < 3; ++i) Event(i);
    Sdk::Update(5);
    ASSERT_EQ(requests_.size(), 1u);
    const std::string id = Header(requests_[0], "X-Peelworks-Batch");
    // Logged while the batch is out, so it must survive the kill in the queue and not slip into
    // the resent batch.
    Event(3);
    // Killed while the batch waits for its answer: nothing of this run's memory survives.
    engine::Http::Shutdown();
    // Dropping the callbacks makes sure the dead run's answer can't arrive in the new one.
    pending_.clear();
    Sdk::SetDataDirectory(temp_.str());
    Sdk::Update(0);
    ASSERT_EQ(requests_.size(), 2u);
    EXPECT_EQ(Header(requests_[1], "X-Peelworks-Batch"), id);
    EXPECT_EQ(Seqs(requests_[1].body), (std::vector<uint64_t>{1, 2, 3}));
    Answer(Status(200));
    Sdk::Update(0);
    ASSERT_EQ(requests_.size(), 3u);
    EXPECT_EQ(Seqs(requests_[2].body), (std::vector<uint64_t>{4}));
    Answer(Status(200));

    // The numbering goes on in the next run.
    Sdk::SetDataDirectory(temp_.str());
    // Everything has been acknowledged by now, so no waiting line shows the last number used, yet
    // the count must go on at 5 and not restart at 1.
    Event(4);
    Sdk::Update(5);
    ASSERT_EQ(requests_.size(), 4u);
    EXPECT_EQ(Seqs(requests_[3].body), (std::vector<uint64_t>{5}));
}

TEST_F(LiveServicesTest, AKillBetweenTheBatchAndTheQueueRewriteSendsEachLineOnce) {
    // What a kill leaves after the batch file was written and before the queue lost those lines,
    // with the last queued line cut short.
    Write(AnalyticsUpload::kSendingFile, "{\"batch\":\"b-1\",\"last_seq\":2}\n{\"seq\":1}\n{\"seq\":2}\n");
    Write(AnalyticsUpload::kQueueFile, "{\"seq\":1}\n{\"seq\":2}\n{\"seq\":3}\n{\"seq\":4,\"t\":17");
    Consent(engine::ConsentAnswer::Given);
    AnalyticsUpload::SetEndpoint("https://collect.example/batch");
    Sdk::Update(0);
    ASSERT_EQ(requests_.size(), 1u);
    EXPECT_EQ(Header(requests_[0], "X-Peelworks-Batch"), "b-1");
    EXPECT_EQ(Seqs(requests_[0].body), (std::vector<uint64_t>{1, 2}));
    Answer(Status(200));
    Sdk::Update(0);
    ASSERT_EQ(requests_.size(), 2u);
    EXPECT_EQ(Seqs(requests_[1].body), (std::vector<uint64_t>{3}));
    EXPECT_EQ(Said("skipped unreadable lines"), 1u);
}

TEST_F(LiveServicesTest, ARefusedBatchIsDroppedAndTheRestGoesOn) {
    Consent(engine::ConsentAnswer::Given);
    AnalyticsUpload::SetEndpoint("https://collect.example/batch");
    // One event more than a batch holds: the first request is full and a single line, seq
    // kBatchEvents + 1, is left for the second.
    for (size_t i = 0; i < AnalyticsUpload::kBatchEvents + 1; ++i) Event(static_cast<int>(i));
    Sdk::Update(0);
    ASSERT_EQ(requests_.size(), 1u);
    EXPECT_EQ(Seqs(requests_[0].body).size(), AnalyticsUpload::kBatchEvents);
    // Unlike the 503 earlier, a 413 isn't retried. The next batch goes out with no time passing,
    // so a batch the server won't take can't block those behind it.
    Answer(Status(413));
    // The text spells out 100, so it has to change together with kBatchEvents.
    EXPECT_EQ(Said("refused a batch of 100 events (HTTP 413)"), 1u);
    Sdk::Update(0);
    ASSERT_EQ(requests_.size(), 2u);
    EXPECT_EQ(Seqs(requests_[1].body), (std::vector<uint64_t>{AnalyticsUpload::kBatchEvents + 1}));
}

TEST_F(LiveServicesTest, TheQueueDropsItsOldestPastItsBoundSayingSoOnce) {
    AnalyticsUpload::SetEndpoint("https://collect.example/batch");  // no consent answer: nothing goes
    const size_t n = AnalyticsUpload::kMaxQueuedEvents + 2000;
    for (size_t i = 0; i < n; ++i) Event(static_cast<int>(i));
    // The exact count is left open: the queue may drop many old lines at once, but it must stay
    // within the bound and keep more than half of it.
    EXPECT_LE(AnalyticsUpload::queuedCount(), AnalyticsUpload::kMaxQueuedEvents);
    EXPECT_GT(AnalyticsUpload::queuedCount(), AnalyticsUpload::kMaxQueuedEvents / 2);
    EXPECT_EQ(Said("the queue is full"), 1u);
    EXPECT_TRUE(requests_.empty());
    // What the file keeps is what memory keeps: the newest lines, the last one last.
    const std::string queue = Read(Path(AnalyticsUpload::kQueueFile));
    std::vector<uint64_t> seqs = Seqs(queue);
    ASSERT_EQ(seqs.size(), AnalyticsUpload::queuedCount());
    EXPECT_EQ(seqs.back(), n);
    // With the last number n and as many lines as this, the first must be n - size + 1 if no line
    // is missing between them. For n = 10 and 3 lines that is 8.
    EXPECT_EQ(seqs.front(), n - seqs.size() + 1);
}

TEST_F(LiveServicesTest, ConsentDeniedDeletesTheQueueAndQueuesNothingMore) {
    AnalyticsUpload::SetEndpoint("https://collect.example/batch");
    for (int i = 0; i < 3; ++i) Event(i);
    ASSERT_EQ(AnalyticsUpload::queuedCount(), 3u);
    Consent(engine::ConsentAnswer::Denied);
    Sdk::Update(10);
    // Logged after the denial: it must reach the local log but neither the queue nor the server.
    Event(3);
    Sdk::Update(10);
    EXPECT_TRUE(requests_.empty());
    EXPECT_EQ(AnalyticsUpload::queuedCount(), 0u);
    EXPECT_FALSE(fs::exists(Path(AnalyticsUpload::kQueueFile)));
    EXPECT_NE(Read(engine::EventLog::path()).find("\"e3\""), std::string::npos) << "the local log goes on";
}

TEST_F(LiveServicesTest, TheEventLogIsBoundedKeepingTheNewestLines) {
    const std::string pad(1000, 'x');
    // Each line is longer than its 1000-byte padding, so about three files' worth is written. Two
    // files of bounded size can't hold that, and the oldest lines have to go.
    const size_t lines = 3 * engine::EventLog::kMaxFileBytes / pad.size();
    for (size_t i = 0; i < lines; ++i)
        engine::EventLog::Append("event", {{"name", "e" + std::to_string(i)}, {"pad", pad}});
    const std::string current = Read(engine::EventLog::path());
    const std::string older = Read(Path(engine::EventLog::kOlderFileName));
    EXPECT_LE(current.size(), engine::EventLog::kMaxFileBytes);
    EXPECT_LE(older.size(), engine::EventLog::kMaxFileBytes);
    EXPECT_GT(older.size(), engine::EventLog::kMaxFileBytes / 2);
    // The closing quote is part of the search, so that a name such as e1 can't match e10.
    EXPECT_NE(current.find("\"e" + std::to_string(lines - 1) + "\""), std::string::npos);
    EXPECT_EQ(older.find("\"e0\""), std::string::npos);
    // Whole lines on both sides of the cut.
    EXPECT_EQ(current.back(), '\n');
    EXPECT_EQ(older.back(), '\n');
    EXPECT_EQ(current.front(), '{');
}

TEST_F(LiveServicesTest, OnlyHttpAddressesWithAHostAreTaken) {
    struct Case {
        const char* url;
        bool ok;
    } cases[] = {{"https://a.example/x", true},
                 {"http://127.0.0.1:8080/settings", true},
                 {"file:///etc/passwd", false},
                 {"ftp://a.example/", false},
                 {"https://", false},
                 {"http:///path", false},
                 {"https://a.example/x y", false},
                 {"https://a.example/\n", false}};
    for (const Case& c : cases) {
        std::string why;
        EXPECT_EQ(engine::Http::IsUsableUrl(c.url, why), c.ok) << c.url;
        // The reason must be filled in exactly when the address is refused, and stay empty for a
        // good one.
        EXPECT_EQ(why.empty(), c.ok) << c.url;
    }
    // Refused before anything is sent, answered like any failure.
    std::string error;
    HttpRequest local;
    local.url = "file:///etc/passwd";
    engine::Http::Send(local, [&](const HttpResponse& r) { error = r.error; });
    EXPECT_TRUE(requests_.empty());
    // The refusal is checked after an update, the point where the caller gets answers from the
    // network too.
    Sdk::Update(0);
    EXPECT_NE(error.find("not an http"), std::string::npos);
}

}  // namespace
