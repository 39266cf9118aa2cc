#pragma once
// Sends what the event log records (EventLog.h: analytics events, user properties, attribution
// and revenue lines) to an analytics endpoint, when one is set (`SetEndpoint`, --analytics-url).
//
// Each line written to the log is also put in an on-disk queue, "analytics_outbox.jsonl" in the
// data folder, as the log line with a "seq" member first (1, 2, ... for the life of the
// installation). Batches of queued lines go out as one HTTP POST of JSON lines
// ("Content-Type: application/x-ndjson") that names the batch in "X-Peelworks-Batch"; any 2xx
// answer acknowledges it. At most one request is in flight. Before a batch is sent it is written
// to "analytics_sending.jsonl" (its id, its last seq, its lines) and taken out of the queue, so a
// game killed at any moment loses nothing: at the next start the batch that was not acknowledged
// is sent again under the same id (a server drops a batch id it has already taken), and the queue
// after it follows. Lines in the queue at or below the batch's last seq (a kill between the two
// writes) are not sent twice. An acknowledged batch leaves its header ({"batch":..,"last_seq":..,
// "acknowledged":true}) in that file, so the numbering goes on from it.
//
// When: a batch leaves once kBatchEvents lines wait or the oldest has waited kBatchWaitSeconds
// (Sdk::Update time); a failure (no answer, a timeout, a 5xx or any other refusal) waits
// kFirstBackoffSeconds before the next try, doubling up to kMaxBackoffSeconds, said once on
// stderr until a batch gets through again. A 400, 413 or 422 answer refuses the batch itself: it
// is dropped, said in one line, so one bad batch cannot hold up the rest.
//
// Consent: nothing is sent until the consent answer (Sdk::consent) is Given; while there is no
// answer lines wait in the queue; once it is Denied the queue and the unsent batch are deleted
// and nothing more is queued. Nothing is sent while the network is unreachable.
//
// Bounds: the queue holds at most kMaxQueuedEvents lines and kMaxQueuedBytes; past either the
// oldest quarter is dropped, said once a run. A line over kMaxEventBytes is not queued. A batch
// holds at most kBatchEvents lines and kBatchBytes.

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

class AnalyticsUpload {
  public:
    static constexpr const char* kQueueFile = "analytics_outbox.jsonl";
    static constexpr const char* kSendingFile = "analytics_sending.jsonl";
    static constexpr size_t kMaxQueuedEvents = 5000;
    static constexpr size_t kMaxQueuedBytes = 2u << 20;
    static constexpr size_t kMaxEventBytes = 64u << 10;
    static constexpr size_t kBatchEvents = 100;
    static constexpr size_t kBatchBytes = 256u << 10;
    static constexpr double kBatchWaitSeconds = 3;
    static constexpr double kFirstBackoffSeconds = 5;
    static constexpr double kMaxBackoffSeconds = 300;
    static constexpr int kConnectTimeoutMs = 3000;
    static constexpr int kTimeoutMs = 10000;

    // The endpoint (an http:// or https:// address); empty: none, nothing is queued or sent.
    static void SetEndpoint(const std::string& url);
    static const std::string& endpoint();

    // Queues one log line (EventLog calls this for every line it writes).
    static void Enqueue(const nlohmann::ordered_json& line);
    // Sends a batch when one is due; `now` is Sdk::clock(). Sdk::Update calls this.
    static void Update(double now);

    // Lines waiting in the queue, and in the batch not yet acknowledged.
    static size_t queuedCount();
    static size_t unacknowledgedCount();
    static bool requestInFlight();
    // A request is in flight, or lines wait that the next updates will send (an endpoint, consent
    // given, the network reachable, no back-off): what a script's `wait network` waits through.
    static bool waitingToSend();

    // Forgets what is in memory (the files stay); the next use reads them again. Keeps the
    // endpoint. Sdk::SetDataDirectory calls it.
    static void Forget();
    // Forget, and no endpoint (Sdk::Reset).
    static void Reset();
};

}  // namespace engine
