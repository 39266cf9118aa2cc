/*
 * Finds out whether a consent answer is already known, can be taken from the policy, or must come
 * from a form, and keeps it in a JSON file. RequestInfoUpdate settles the service after a delay,
 * which is what canRequestAds reports, whatever the answer. LoadAndShowFormIfRequired looks for an
 * answer and seeks one if there is none. Delay, policy and presenter are static settings shared by
 * all instances, while the answer is cached per instance.
 */
#include "engine/sdk/Consent.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/sdk/Sdk.h"

namespace engine {
namespace {

struct Settings {
    // A consent form takes a moment to answer; long enough here that analytics (whose dependency
    // check answers after about a second) is running when the first level starts.
    float delay = LocalConsentService::kDefaultSettleDelay;
    ConsentPolicy policy = ConsentPolicy::Given;
    std::function<void(std::function<void(bool)>)> presenter;
};

Settings& S() {
    static Settings settings;
    return settings;
}

const char* AnswerName(ConsentAnswer answer) {
    // Only for a real answer: None would come out as "denied".
    return answer == ConsentAnswer::Given ? "given" : "denied";
}

}  // namespace

bool ParseConsentPolicy(const std::string& text, ConsentPolicy& out) {
    if (text == "given")
        out = ConsentPolicy::Given;
    else if (text == "denied")
        out = ConsentPolicy::Denied;
    else if (text == "ask")
        out = ConsentPolicy::Ask;
    else
        return false;
    return true;
}

void LocalConsentService::SetSettleDelay(float seconds) {
    S().delay = seconds;
}
float LocalConsentService::settleDelay() {
    return S().delay;
}
void LocalConsentService::SetPolicy(ConsentPolicy policy) {
    S().policy = policy;
}
ConsentPolicy LocalConsentService::policy() {
    return S().policy;
}
void LocalConsentService::SetFormPresenter(std::function<void(std::function<void(bool)>)> presenter) {
    S().presenter = std::move(presenter);
}
void LocalConsentService::ResetSettings() {
    S() = Settings{};
}

ConsentAnswer LocalConsentService::answer() const {
    if (answerRead_) return answer_;
    // Set before the file is opened, so a missing or bad file is not tried again by this instance.
    answerRead_ = true;
    const std::string path = Sdk::DataFile(kAnswerFile);
    if (path.empty()) return answer_;
    std::ifstream in(path, std::ios::binary);
    if (!in) return answer_;
    std::stringstream text;
    text << in.rdbuf();
    // An unreadable file counts as no answer: the user is simply asked again.
    auto json = nlohmann::json::parse(text.str(), nullptr, false);
    if (json.is_object() && json.contains("answer") && json["answer"].is_string()) {
        const std::string a = json["answer"].get<std::string>();
        if (a == "given") answer_ = ConsentAnswer::Given;
        if (a == "denied") answer_ = ConsentAnswer::Denied;
    }
    // Also reached by valid JSON with another word, such as {"answer":"maybe"}.
    if (answer_ == ConsentAnswer::None) Log::Warning("consent", "ignoring the unreadable answer in {}", path);
    return answer_;
}

void LocalConsentService::Record(ConsentAnswer answer) {
    // Memory is updated first, so the answer holds for this run even if the file cannot be
    // written.
    answerRead_ = true;
    answer_ = answer;
    const std::string path = Sdk::DataFile(kAnswerFile);
    if (path.empty()) return;
    nlohmann::json json = {{"answer", AnswerName(answer)}};
    std::string why;
    if (!Platform::WriteFileReplacing(path, json.dump(), why))
        Log::Warning("consent", "cannot keep the answer in {}: {}", path, why);
}

void LocalConsentService::RequestInfoUpdate(const ConsentRequest& request,
                                            std::function<void(const std::string&)> done) {
    ++updates_;
    lastRequest_ = request;
    if (request.debugReset) {
        settled_ = false;
        // Marked as read so that answer() does not bring the stored answer back from the file.
        answerRead_ = true;
        answer_ = ConsentAnswer::None;
    }
    std::weak_ptr<int> alive = alive_;
    Sdk::Post(settleDelay(), alive, [this, done = std::move(done)] {
        // Set before the callback, which may ask canRequestAds() at once.
        settled_ = true;
        if (done) done(std::string());
    });
}

void LocalConsentService::LoadAndShowFormIfRequired(std::function<void(const std::string&)> done) {
    std::weak_ptr<int> alive = alive_;
    // Posts even an immediate result, so that `done` does not run inside the caller's own call.
    auto finish = [alive, done = std::move(done)](const std::string& error) {
        Sdk::Post(0, alive, [done, error] {
            if (done) done(error);
        });
    };
    if (answer() != ConsentAnswer::None) return finish(std::string());
    switch (policy()) {
        case ConsentPolicy::Given:
            Record(ConsentAnswer::Given);
            return finish(std::string());
        case ConsentPolicy::Denied:
            Record(ConsentAnswer::Denied);
            return finish(std::string());
        case ConsentPolicy::Ask:
            break;
    }
    if (!S().presenter) return finish("no consent form can be shown");
    ++formsShown_;
    // Shared because copying the callback must not copy the flag: a second answer through any copy
    // is ignored.
    auto answered = std::make_shared<bool>(false);
    S().presenter([this, alive, answered, finish](bool given) {
        // The form may outlive the service, so `alive` is tested before `this` is touched.
        if (*answered || alive.expired()) return;
        *answered = true;
        Record(given ? ConsentAnswer::Given : ConsentAnswer::Denied);
        finish(std::string());
    });
}

}  // namespace engine
