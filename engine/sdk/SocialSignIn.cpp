/*
 * Finishes initialisation in a task queued for the next Sdk::Update, skipped if the service is
 * destroyed first.
 */
#include "engine/sdk/SocialSignIn.h"

#include "engine/sdk/Sdk.h"

namespace engine {

void LocalSocialSignInService::Init(std::function<void()> done) {
    std::weak_ptr<int> alive = alive_;
    Sdk::Post(0, alive, [this, done = std::move(done)] {
        initialized_ = true;
        if (done) done();
    });
}

}  // namespace engine
