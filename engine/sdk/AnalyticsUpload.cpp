/*
 * Keeps one process-wide state, reached through `S()`, and mirrors its queue and its current batch
 * in two files so that a restart can rebuild both. `Enqueue` numbers a line and appends it to the
 * file and the queue. `Update` then either sends the standing batch again or moves lines from the
 * front of the queue into a new one, and `Answered` settles it. `Load` has to run before numbering
 * or sending, because the next seq and any leftover batch come from the files. There is no locking
 * here.
 */
#include "engine/sdk/AnalyticsUpload.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>
#include <vector>

#include "engine/core/FileReader.h"
#include "engine/core/Log.h"
#include "engine/core/Printable.h"
#include "engine/platform/Platform.h"
#include "engine/sdk/Consent.h"
#include "engine/sdk/Http.h"
#include "engine/sdk/Sdk.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Subtracting this from any ordinary clock value gives far more than `kBatchWaitSeconds`, so a
// queue stamped with it is due at once.
constexpr double kLongAgo = -1e300;

// The seq is also inside `text`; the copy here lets `FormBatch` record the last seq without
// parsing the line again.
struct Line {
    uint64_t seq = 0;
    std::string text;  // one JSON object, no newline
};

struct State {
    std::string url;
    bool loaded = false;
    std::string loadedFor;  // the data folder the files were read from
    std::deque<Line> queue;
    // Counts each queued text plus one for its newline, so each push and pop on `queue` must
    // adjust it by the same amount.
    size_t queuedBytes = 0;
    uint64_t nextSeq = 1;
    // Set when a line enters an empty queue, not for later ones, so it dates the oldest line.
    double firstQueuedAt = 0;
    // The batch sent and not acknowledged (or waiting to be sent again).
    bool hasBatch = false;
    std::string batchId;
    uint64_t batchLastSeq = 0;
    std::vector<std::string> batch;
    bool inFlight = false;
    uint64_t generation = 0;  // answers of an earlier generation are ignored
    double nextAttempt = 0;
    double backoff = 0;
    bool saidFailure = false, saidFull = false, saidDamaged = false, saidTooBig = false, saidWrite = false;
};
State& S() {
    static State state;
    return state;
}

std::string File(const char* name) {
    return Sdk::DataFile(name);
}

// Each kind of message has its own flag in `State`, so replacing the state, as `Load` and `Forget`
// do, lets them be said again.
void SayOnce(bool& said, const std::string& text) {
    if (said) return;
    said = true;
    Log::Warning("analytics upload", "{}", text);
}

// The "seq" of a queued line, 0 when it is not one.
uint64_t SeqOf(const std::string& text) {
    // With exceptions turned off, a parse failure gives a discarded value, which is not an object.
    // Zero can mean failure because numbering starts at 1; a negative or fractional seq also ends
    // up as 0.
    Json line = Json::parse(text, nullptr, false);
    if (!line.is_object()) return 0;
    auto it = line.find("seq");
    if (it == line.end() || !it->is_number_unsigned()) return 0;
    return it->get<uint64_t>();
}

// Empty lines are skipped, and a last line without a newline is still returned, so text cut short
// reaches `SeqOf` and is judged there.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        if (end > at) lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + '\n';
    return text;
}

// The `error_code` form keeps a missing file from throwing.
void Remove(const char* name) {
    const std::string path = File(name);
    if (path.empty()) return;
    std::error_code ec;
    std::filesystem::remove(path, ec);
    Platform::SyncDataFiles();
}

// A failed write is only reported; the state in memory stays as it is and sending goes on from it.
void WriteOrSay(const char* name, const std::string& text) {
    const std::string path = File(name);
    if (path.empty()) return;
    std::string why;
    if (!Platform::WriteFileReplacing(path, text, why))
        SayOnce(S().saidWrite, "cannot write " + path + ": " + why);
}

// Needed whenever lines leave the front of the queue, since `Enqueue` can only append to the file.
void RewriteQueue() {
    std::string text;
    for (const Line& l : S().queue) text += l.text + '\n';
    WriteOrSay(AnalyticsUpload::kQueueFile, text);
}

// Reads what an earlier run left: the unacknowledged batch, then the queue after it.
void Load() {
    State& s = S();
    if (s.loaded && s.loadedFor == Sdk::dataDirectory()) return;
    const std::string url = s.url;
    // The generation goes up and is carried over the reset. If it started again at 0, a late
    // answer to an old request could match and settle a batch it does not belong to.
    const uint64_t generation = s.generation + 1;
    s = State{};
    s.url = url;
    s.generation = generation;
    s.loaded = true;
    s.loadedFor = Sdk::dataDirectory();
    // The file may be larger than the queue's bound for a moment, because `Enqueue` appends before
    // `DropOldest` trims; twice the bound, 4 MiB, leaves room for that.
    const size_t limit = 2 * AnalyticsUpload::kMaxQueuedBytes;
    uint64_t highest = 0, skipUpTo = 0;
    std::string text, why;
    const std::string sending = File(AnalyticsUpload::kSendingFile);
    std::error_code ec;
    if (!sending.empty() && std::filesystem::exists(sending, ec)) {
        std::vector<std::string> lines;
        if (FileReader::ReadAll(sending, limit, text, why)) lines = SplitLines(text);
        Json head = lines.empty() ? Json() : Json::parse(lines.front(), nullptr, false);
        bool ok = head.is_object() && head.contains("batch") && head["batch"].is_string() &&
                  head.contains("last_seq") && head["last_seq"].is_number_unsigned();
        const bool acknowledged = ok && head.contains("acknowledged") && head["acknowledged"].is_boolean() &&
                                  head["acknowledged"].get<bool>();
        // A header alone is enough once acknowledged, but an unacknowledged batch must have at
        // least one event line to send.
        ok = ok && (acknowledged || lines.size() > 1);
        for (size_t i = 1; ok && i < lines.size(); ++i) ok = SeqOf(lines[i]) != 0;
        // With a last seq of 120 and a queue file holding 119, 120 and 121, only 121 is queued
        // below and the next seq becomes 122. A damaged batch leaves both at 0, so the whole queue
        // file is taken.
        if (ok) highest = skipUpTo = head["last_seq"].get<uint64_t>();
        if (ok && !acknowledged) {
            s.hasBatch = true;
            s.batchId = head["batch"].get<std::string>();
            s.batchLastSeq = head["last_seq"].get<uint64_t>();
            s.batch.assign(lines.begin() + 1, lines.end());
        } else if (!ok) {
            SayOnce(s.saidDamaged, "dropping the damaged unsent batch " + sending);
            Remove(AnalyticsUpload::kSendingFile);
        }
    }
    const std::string queue = File(AnalyticsUpload::kQueueFile);
    if (!queue.empty() && std::filesystem::exists(queue, ec)) {
        if (!FileReader::ReadAll(queue, limit, text, why)) {
            SayOnce(s.saidDamaged, "dropping the queue " + queue + ": " + why);
            Remove(AnalyticsUpload::kQueueFile);
            text.clear();
        }
        bool torn = false;
        for (std::string& l : SplitLines(text)) {
            const uint64_t seq = SeqOf(l);
            if (seq == 0) {
                torn = true;  // a line cut short by a kill, or not ours
                continue;
            }
            highest = std::max(highest, seq);
            if (seq <= skipUpTo) continue;  // already in the batch
            s.queuedBytes += l.size() + 1;
            s.queue.push_back(Line{seq, std::move(l)});
        }
        if (torn) SayOnce(s.saidDamaged, "skipped unreadable lines in " + queue);
    }
    s.nextSeq = highest < UINT64_MAX ? highest + 1 : highest;  // a forged maximum never wraps to 0
    s.firstQueuedAt = kLongAgo;                                // what an earlier run left goes at once
}

void DropOldest() {
    State& s = S();
    if (s.queue.size() <= AnalyticsUpload::kMaxQueuedEvents &&
        s.queuedBytes <= AnalyticsUpload::kMaxQueuedBytes)
        return;
    // A quarter at a time, so that a full queue is rewritten now and then, not at every line.
    size_t drop = std::max<size_t>(1, s.queue.size() / 4);
    size_t dropped = 0;
    while (!s.queue.empty() && (dropped < drop || s.queuedBytes > AnalyticsUpload::kMaxQueuedBytes)) {
        s.queuedBytes -= s.queue.front().text.size() + 1;
        s.queue.pop_front();
        ++dropped;
    }
    RewriteQueue();
    SayOnce(s.saidFull, "the queue is full: dropped the " + std::to_string(dropped) +
                            " oldest events (more may follow this run, not said again)");
}

void DropAllForDenial() {
    State& s = S();
    // `Update` comes here at every call while consent is denied, so this avoids deleting files and
    // logging each time.
    if (s.queue.empty() && !s.hasBatch) return;
    const size_t count = s.queue.size() + s.batch.size();
    s.queue.clear();
    s.queuedBytes = 0;
    s.hasBatch = false;
    s.batch.clear();
    Remove(AnalyticsUpload::kQueueFile);
    Remove(AnalyticsUpload::kSendingFile);
    Log::Info("analytics upload", "consent denied: deleted {} unsent events", count);
}

// The id is 16 random hex digits, a dash and the batch's first seq. Each installation counts from
// 1, so the random part is what keeps their ids apart.
std::string NewBatchId(uint64_t firstSeq) {
    std::random_device device;
    std::mt19937_64 rng((static_cast<uint64_t>(device()) << 32) ^ device());
    static const char* kHex = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 16; ++i) id += kHex[rng() & 15];
    return id + "-" + std::to_string(firstSeq);
}

// Moves the first lines of the queue into the batch, written down before anything is sent.
void FormBatch() {
    State& s = S();
    size_t bytes = 0;
    s.batch.clear();
    // The first line is taken whatever its size, so an oversized line read from the file cannot
    // block the queue for good.
    while (!s.queue.empty() && s.batch.size() < AnalyticsUpload::kBatchEvents &&
           (s.batch.empty() || bytes + s.queue.front().text.size() + 1 <= AnalyticsUpload::kBatchBytes)) {
        Line& l = s.queue.front();
        // Both sizes must be taken before the text is moved into the batch below.
        bytes += l.text.size() + 1;
        s.queuedBytes -= l.text.size() + 1;
        s.batchLastSeq = l.seq;
        if (s.batch.empty()) s.batchId = NewBatchId(l.seq);
        s.batch.push_back(std::move(l.text));
        s.queue.pop_front();
    }
    s.hasBatch = true;
    Json head = Json::object();
    head["batch"] = s.batchId;
    head["last_seq"] = s.batchLastSeq;
    // This write has to come before the queue is rewritten. In the reverse order, a kill between
    // the two would leave the lines in neither file.
    WriteOrSay(AnalyticsUpload::kSendingFile, head.dump() + '\n' + Joined(s.batch));
    RewriteQueue();
    Platform::SyncDataFiles();
}

// The batch needs no sending again; its header stays, so that the numbering goes on from it.
void WriteBatchDone() {
    // Relies on `batchId` and `batchLastSeq` surviving the end of a batch; `Answered` clears only
    // `hasBatch` and the lines.
    State& s = S();
    Json head = Json::object();
    head["batch"] = s.batchId;
    head["last_seq"] = s.batchLastSeq;
    head["acknowledged"] = true;
    WriteOrSay(AnalyticsUpload::kSendingFile, head.dump() + '\n');
}

void Failed(double now, const std::string& why) {
    State& s = S();
    // Repeated failures wait 5, 10, 20, 40, 80, 160 and then 300 seconds, since 320 is capped.
    // `hasBatch` stays set, so the same lines go out again under the same id.
    s.backoff = s.backoff <= 0 ? AnalyticsUpload::kFirstBackoffSeconds
                               : std::min(s.backoff * 2, AnalyticsUpload::kMaxBackoffSeconds);
    s.nextAttempt = now + s.backoff;
    SayOnce(s.saidFailure, "sending to " + Printable(s.url) + " failed: " + why +
                               "; trying again later (not said again until a batch gets through)");
}

void Answered(uint64_t generation, const HttpResponse& answer) {
    State& s = S();
    // Must come before any change: after a `Forget` or a reload, the state may already hold
    // another batch.
    if (generation != s.generation) return;
    s.inFlight = false;
    const double now = Sdk::clock();
    if (!answer.ok()) return Failed(now, answer.error);
    if (answer.status >= 200 && answer.status < 300) {
        s.hasBatch = false;
        s.batch.clear();
        WriteBatchDone();
        s.backoff = 0;
        s.nextAttempt = 0;
        s.saidFailure = false;
        return;
    }
    // These answers end the batch just as success does, but leave `backoff` as it was.
    // `nextAttempt` had already passed when the batch was sent, so the next one is not held up.
    if (answer.status == 400 || answer.status == 413 || answer.status == 422) {
        Log::Warning("analytics upload", "{} refused a batch of {} events (HTTP {}): dropped it",
                     Printable(s.url), s.batch.size(), answer.status);
        s.hasBatch = false;
        s.batch.clear();
        WriteBatchDone();
        return;
    }
    Failed(now, "answered HTTP " + std::to_string(answer.status));
}

void SendBatch() {
    State& s = S();
    HttpRequest request;
    request.method = "POST";
    request.url = s.url;
    request.headers = {"Content-Type: application/x-ndjson", "X-Peelworks-Batch: " + s.batchId};
    request.body = Joined(s.batch);
    request.maxResponseBytes = 64u << 10;
    request.connectTimeoutMs = AnalyticsUpload::kConnectTimeoutMs;
    request.timeoutMs = AnalyticsUpload::kTimeoutMs;
    // Set before the call, so that an answer arriving during `Send` would not have its clearing of
    // the flag overwritten.
    s.inFlight = true;
    const uint64_t generation = s.generation;
    Http::Send(std::move(request),
               [generation](const HttpResponse& answer) { Answered(generation, answer); });
}

}  // namespace

// Queue, batch and generation are left alone, so lines already waiting go to the new address.
void AnalyticsUpload::SetEndpoint(const std::string& url) {
    S().url = url;
}
const std::string& AnalyticsUpload::endpoint() {
    return S().url;
}

void AnalyticsUpload::Enqueue(const nlohmann::ordered_json& line) {
    State& s = S();
    if (s.url.empty()) return;
    if (Sdk::consent().answer() == ConsentAnswer::Denied) return;
    // Without this the first event of a run would be numbered from 1 again, clashing with lines
    // still on disk.
    Load();
    Json queued = Json::object();
    queued["seq"] = s.nextSeq;
    if (line.is_object())
        for (auto it = line.begin(); it != line.end(); ++it) queued[it.key()] = it.value();
    // Invalid UTF-8 is replaced instead of throwing. The compact form escapes newlines inside
    // strings, which keeps each event on one line of the file.
    std::string text = queued.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (text.size() > kMaxEventBytes) {
        SayOnce(s.saidTooBig,
                "an event of " + std::to_string(text.size()) + " bytes is too large to send; skipped");
        return;
    }
    // Raised only after the size check, so a skipped event uses up no number.
    ++s.nextSeq;
    if (s.queue.empty()) s.firstQueuedAt = Sdk::clock();
    const std::string path = File(kQueueFile);
    if (!path.empty()) {
        std::ofstream out(path, std::ios::app | std::ios::binary);
        if (out) out << text << '\n';
        out.flush();
        if (!out) SayOnce(s.saidWrite, "cannot write " + path);
        Platform::SyncDataFiles();
    }
    // The line is queued in memory even if the file could not be written. Its size is added before
    // the text is moved away.
    s.queuedBytes += text.size() + 1;
    s.queue.push_back(Line{queued["seq"].get<uint64_t>(), std::move(text)});
    DropOldest();
}

void AnalyticsUpload::Update(double now) {
    State& s = S();
    if (s.url.empty()) return;
    Load();
    // Comes before the consent check, so a denial given during a request deletes the batch only
    // after that request is answered.
    if (s.inFlight) return;
    const ConsentAnswer consent = Sdk::consent().answer();
    if (consent == ConsentAnswer::Denied) return DropAllForDenial();
    if (consent != ConsentAnswer::Given || !Sdk::IsNetworkReachable() || now < s.nextAttempt) return;
    if (!s.hasBatch) {
        if (s.queue.empty()) return;
        // Forty lines whose oldest came 1 second ago stay; they leave once it has waited 3
        // seconds. A hundred lines leave at once.
        if (s.queue.size() < kBatchEvents && now - s.firstQueuedAt < kBatchWaitSeconds) return;
        FormBatch();
        if (!s.queue.empty()) s.firstQueuedAt = kLongAgo;  // a backlog drains without waiting
    }
    SendBatch();
}

// Lines still short of `kBatchWaitSeconds` count as waiting, while a back-off gives false, so a
// caller does not wait through a long retry delay.
bool AnalyticsUpload::waitingToSend() {
    State& s = S();
    if (s.url.empty()) return false;
    if (s.inFlight) return true;
    if (Sdk::consent().answer() != ConsentAnswer::Given || !Sdk::IsNetworkReachable()) return false;
    if (Sdk::clock() < s.nextAttempt) return false;
    Load();
    return s.hasBatch || !s.queue.empty();
}

// Does not call `Load`, so lines left on disk are not counted until something else has read them.
size_t AnalyticsUpload::queuedCount() {
    return S().queue.size();
}
size_t AnalyticsUpload::unacknowledgedCount() {
    return S().hasBatch ? S().batch.size() : 0;
}
bool AnalyticsUpload::requestInFlight() {
    return S().inFlight;
}

// A request under way is not cancelled, but its answer no longer matches the generation. Its batch
// is still in the sending file and is read back by the next `Load`.
void AnalyticsUpload::Forget() {
    State& s = S();
    const std::string url = s.url;
    const uint64_t generation = s.generation + 1;
    s = State{};
    s.url = url;
    s.generation = generation;
}

// `Forget` carries the address over, so it has to be cleared afterwards.
void AnalyticsUpload::Reset() {
    Forget();
    S().url.clear();
}

}  // namespace engine
