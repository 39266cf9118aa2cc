#pragma once
// Social-network sign-in client. The game only initialises it and reports the app's activation.
// The local stand-in initialises on the next Sdk::Update and counts activations.

#include <functional>
#include <memory>

namespace engine {

class SocialSignInService {
  public:
    virtual ~SocialSignInService() = default;
    virtual bool isInitialized() const = 0;
    // `done()` follows from Sdk::Update; `isInitialized()` then tells whether it worked.
    virtual void Init(std::function<void()> done) = 0;
    virtual void ActivateApp() = 0;
};

class LocalSocialSignInService : public SocialSignInService {
  public:
    bool isInitialized() const override { return initialized_; }
    void Init(std::function<void()> done) override;
    void ActivateApp() override { ++activations_; }
    int activationCount() const { return activations_; }

  private:
    bool initialized_ = false;
    int activations_ = 0;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace engine
