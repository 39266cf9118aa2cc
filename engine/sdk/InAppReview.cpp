#include "engine/sdk/InAppReview.h"

#include "engine/sdk/EventLog.h"

namespace engine {

void LocalInAppReviewService::RequestReview() {
    ++requests_;
    EventLog::Append("review_request", nlohmann::ordered_json::object());
}

}  // namespace engine
