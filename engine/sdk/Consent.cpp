#include "engine/sdk/Consent.h"

#include "engine/sdk/Sdk.h"

namespace engine {
namespace {
float& SettleDelay() {
    // A consent form takes a moment to answer; long enough here that analytics (whose dependency
    // check answers after about a second) is running when the first level starts.
    static float delay = LocalConsentService::kDefaultSettleDelay;
    return delay;
}
}  // namespace

void LocalConsentService::SetSettleDelay(float seconds) { SettleDelay() = seconds; }
float LocalConsentService::settleDelay() { return SettleDelay(); }
void LocalConsentService::ResetSettings() { SettleDelay() = LocalConsentService::kDefaultSettleDelay; }

void LocalConsentService::RequestInfoUpdate(const ConsentRequest& request,
                                            std::function<void(const std::string&)> done) {
    ++updates_;
    lastRequest_ = request;
    if (request.debugReset) settled_ = false;
    std::weak_ptr<int> alive = alive_;
    Sdk::Post(settleDelay(), alive, [this, done = std::move(done)] {
        settled_ = true;
        if (done) done(std::string());
    });
}

void LocalConsentService::LoadAndShowFormIfRequired(std::function<void(const std::string&)> done) {
    std::weak_ptr<int> alive = alive_;
    Sdk::Post(0, alive, [done = std::move(done)] {
        if (done) done(std::string());
    });
}

}  // namespace engine
