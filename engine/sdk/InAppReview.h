#pragma once
// The platform's in-app review prompt, in the platform's two steps: ask for a review flow (the
// store says whether it will show one), then launch it with the answer. Both answer later, from
// Sdk::Update, with whether they worked.
//
// The local stand-in shows nothing. A request fails without a network (the store is out of
// reach); a launch fails for a flow it did not grant or one already used. A launch that works is
// written to the diagnostic log ("review: ...") and recorded in the event log ("review_request",
// EventLog.h). Tests can make either step fail.

#include <functional>
#include <memory>

namespace engine {

// What the store hands back for one review flow; it launches once.
struct ReviewInfo {
    int id = 0;
};

class InAppReviewService {
  public:
    virtual ~InAppReviewService() = default;
    virtual void RequestReviewFlow(std::function<void(bool ok, ReviewInfo info)> done) = 0;
    virtual void LaunchReviewFlow(ReviewInfo info, std::function<void(bool ok)> done) = 0;
};

class LocalInAppReviewService : public InAppReviewService {
  public:
    static constexpr float kAnswerSeconds = 0.3f;

    void RequestReviewFlow(std::function<void(bool ok, ReviewInfo info)> done) override;
    void LaunchReviewFlow(ReviewInfo info, std::function<void(bool ok)> done) override;

    int requestCount() const { return requests_; }
    int launchCount() const { return launches_; }  // launches that worked
    void SetFailures(bool failRequest, bool failLaunch) {
        failRequest_ = failRequest;
        failLaunch_ = failLaunch;
    }

  private:
    int requests_ = 0;
    int launches_ = 0;
    int nextId_ = 1;
    int granted_ = 0;  // the flow granted and not yet launched, or 0
    bool failRequest_ = false;
    bool failLaunch_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace engine
