/*
 * Plays out the two review steps without a real prompt, passing a granted id from the request to
 * the launch. Success is decided during the call; only the answer is delayed.
 */
#include "engine/sdk/InAppReview.h"

#include "engine/core/Log.h"
#include "engine/sdk/EventLog.h"
#include "engine/sdk/Sdk.h"

namespace engine {

void LocalInAppReviewService::RequestReviewFlow(std::function<void(bool ok, ReviewInfo info)> done) {
    ++requests_;
    const bool ok = !failRequest_ && Sdk::IsNetworkReachable();
    ReviewInfo info;
    if (ok) {
        info.id = nextId_++;
        // Replaces an earlier grant: after requests 1 and 2, launching 1 fails.
        granted_ = info.id;
    }
    Sdk::Post(kAnswerSeconds, alive_, [done = std::move(done), ok, info] {
        if (done) done(ok, info);
    });
}

void LocalInAppReviewService::LaunchReviewFlow(ReviewInfo info, std::function<void(bool ok)> done) {
    // The zero test matters because `granted_` is also 0 when nothing is granted.
    const bool ok = !failLaunch_ && info.id != 0 && info.id == granted_;
    if (ok) {
        granted_ = 0;
        ++launches_;
        Log::Info("review", "the in-app review would show here (local stand-in)");
        EventLog::Append("review_request", nlohmann::ordered_json::object());
    }
    Sdk::Post(kAnswerSeconds, alive_, [done = std::move(done), ok] {
        if (done) done(ok);
    });
}

}  // namespace engine
