#pragma once
// The platform's in-app review prompt. The local stand-in shows nothing: it counts the requests
// and records each one in the event log ("review_request", EventLog.h).

namespace engine {

class InAppReviewService {
  public:
    virtual ~InAppReviewService() = default;
    virtual void RequestReview() = 0;
};

class LocalInAppReviewService : public InAppReviewService {
  public:
    void RequestReview() override;
    int requestCount() const { return requests_; }

  private:
    int requests_ = 0;
};

}  // namespace engine
