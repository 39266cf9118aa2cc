#pragma once
// Privacy consent: the client updates what it knows about the user's consent, then shows its
// consent form when the user still has to answer. Both steps answer asynchronously with an
// error text (empty on success).
//
// The local stand-in settles the update after `settleDelay()` seconds of Sdk::Update time. The
// user's answer is kept in the data folder ("consent.json"); once there is one, no form is
// needed again. Without one, the form step follows `policy()`: Given or Denied records that
// answer at once without a form (runs with no one to answer it); Ask shows the form through the
// presenter the game installs and records the choice made there (with no presenter the step
// ends with an error and nothing is recorded).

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

enum class ConsentAnswer { None, Given, Denied };

class ConsentService {
  public:
    virtual ~ConsentService() = default;
    virtual void RequestInfoUpdate(const ConsentRequest& request,
                                   std::function<void(const std::string&)> done) = 0;
    virtual void LoadAndShowFormIfRequired(std::function<void(const std::string&)> done) = 0;
    virtual bool canRequestAds() const = 0;
    // The user's answer, None until there is one (the analytics upload waits for Given).
    virtual ConsentAnswer answer() const { return ConsentAnswer::None; }
};
enum class ConsentPolicy { Given, Denied, Ask };

// "given", "denied", "ask"; false for anything else.
bool ParseConsentPolicy(const std::string& text, ConsentPolicy& out);

class LocalConsentService : public ConsentService {
  public:
    static constexpr float kDefaultSettleDelay = 1.5f;
    static constexpr const char* kAnswerFile = "consent.json";
    // Settings kept across instances; Sdk::Reset restores the defaults (1.5 s, Given, none).
    static void SetSettleDelay(float seconds);
    static float settleDelay();
    static void SetPolicy(ConsentPolicy policy);
    static ConsentPolicy policy();
    // Shows the form; the form calls `answered(true)` for consent, `answered(false)` for none.
    static void SetFormPresenter(std::function<void(std::function<void(bool)> answered)> presenter);
    static void ResetSettings();

    // The stored answer (read from the data folder when first asked).
    ConsentAnswer answer() const override;
    int formsShown() const { return formsShown_; }

    void RequestInfoUpdate(const ConsentRequest& request,
                           std::function<void(const std::string&)> done) override;
    void LoadAndShowFormIfRequired(std::function<void(const std::string&)> done) override;
    bool canRequestAds() const override { return settled_; }

    int updateCount() const { return updates_; }
    const ConsentRequest& lastRequest() const { return lastRequest_; }

  private:
    void Record(ConsentAnswer answer);
    mutable bool answerRead_ = false;
    mutable ConsentAnswer answer_ = ConsentAnswer::None;
    int formsShown_ = 0;
    bool settled_ = false;
    int updates_ = 0;
    ConsentRequest lastRequest_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace engine
