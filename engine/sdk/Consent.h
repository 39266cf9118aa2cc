#pragma once
// Privacy consent: the client updates what it knows about the user's consent, then shows its
// consent form when the user still has to answer. Both steps answer asynchronously with an
// error text (empty on success).
//
// The local stand-in settles the update after `settleDelay()` seconds of Sdk::Update time
// (default 1 s) and never needs a form, so the form step answers on the next Update.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct ConsentRequest {
    bool debugReset = false;               // forget the stored answer first
    bool debugAsEea = false;               // answer as if the device were in the EEA
    std::vector<std::string> testDevices;  // device ids treated as test devices
};

class ConsentService {
public:
    virtual ~ConsentService() = default;
    virtual void RequestInfoUpdate(const ConsentRequest& request, std::function<void(const std::string&)> done) = 0;
    virtual void LoadAndShowFormIfRequired(std::function<void(const std::string&)> done) = 0;
    virtual bool canRequestAds() const = 0;
};

class LocalConsentService : public ConsentService {
public:
    static constexpr float kDefaultSettleDelay = 1.5f;
    static void SetSettleDelay(float seconds);  // kept across instances; Sdk::Reset restores the default
    static float settleDelay();
    static void ResetSettings();

    void RequestInfoUpdate(const ConsentRequest& request, std::function<void(const std::string&)> done) override;
    void LoadAndShowFormIfRequired(std::function<void(const std::string&)> done) override;
    bool canRequestAds() const override { return settled_; }

    int updateCount() const { return updates_; }
    const ConsentRequest& lastRequest() const { return lastRequest_; }

private:
    bool settled_ = false;
    int updates_ = 0;
    ConsentRequest lastRequest_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace engine
