/*
 * Starts the service root under simulated time and checks in which order analytics, consent and
 * ads come up, and what happens when one of them is late, fails or has nothing to offer. The
 * fixture listens for the start-up announcements and appends each to one shared list, so order and
 * repeats can be read from it. Delays, answers and served files are set before the root is
 * created, since its start-up already depends on them. Time then moves in frames of 0.1 s, and the
 * expectations sit just before or just after a deadline. Later tests cover the sign-in starter and
 * the answers to ad requests.
 */
#include "ServicesFixture.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/SocialSignIn.h"
#include "game/core/GameVocabulary.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/MediationController.h"
#include "game/services/RequestConsent.h"
#include "game/services/SocialSignInStarter.h"

namespace services_test {
namespace {

class ServiceStart : public ServicesFixture {
  protected:
    // The listeners are in place before a test creates the root, so an announcement made during
    // the creation would be recorded too. Consent arrives through a signal of its own and not
    // through the event manager, hence the separate subscription.
    void SetUp() override {
        ServicesFixture::SetUp();
        // The root controller's listeners, recording the order of the start-up events.
        QXEventManager::StartListening(EventName::EV_INIT_REMOTE_CONFIG_SUCCESS,
                                       QXCallback::Lambda(this, [this] { heard.push_back("remote"); }));
        QXEventManager::StartListening(EventName::EV_INIT_ANALYTICS_SUCCESS,
                                       QXCallback::Lambda(this, [this] { heard.push_back("analytics"); }));
        consentHandle = RequestConsent::InitSuccess().Subscribe([this] { heard.push_back("consent"); });
    }
    std::vector<std::string> heard;
    engine::SignalHandle consentHandle;
};

TEST_F(ServiceStart, StartsAnalyticsThenConsentThenAds) {
    // Three seconds keep consent well behind analytics, which comes up after about one, so the two
    // can't swap places by chance.
    engine::LocalConsentService::SetSettleDelay(3.0f);
    SDKQXManager* root = CreateRoot();
    ASSERT_EQ(SDKQXManager::Instance(), root);
    EXPECT_FALSE(root->IsInitConsent);
    EXPECT_TRUE(heard.empty()) << "nothing is announced inside the creation";

    // 1.05 * 10 + 0.5 makes 11 frames, one more than the ten that fill the first second.
    Run(1.05f);  // the dependency check answered; the first look after one second finds it
    EXPECT_EQ(heard, (std::vector<std::string>{"remote", "analytics"}));
    EXPECT_TRUE(root->GetAnalyticsStarter()->AnalyticsInitialized());
    EXPECT_TRUE(RemoteConfigReader::IsInitSuccess());
    EXPECT_TRUE(AnalyticsStarter::AnalyticsInstallId.empty());

    // Now at 2.1 s: the install id has arrived, while consent, due after 3 s, is still
    // outstanding.
    Run(1.0f);
    EXPECT_EQ(AnalyticsStarter::AnalyticsInstallId.size(), 32u) << "asked for one second after the start";
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_FALSE(root->IsInitConsent);
    // At 3.1 s the consent delay has passed.
    Run(1.0f);
    EXPECT_EQ(heard.back(), "consent");
    EXPECT_TRUE(root->IsInitConsent);
    // Ads() is reached through a more general type; the pointer cast gives null if another ad
    // layer is in place, and the assertion stops the test before it is used.
    auto* ads = dynamic_cast<MediationController*>(&root->GetAdsManager()->Ads());
    ASSERT_NE(ads, nullptr);
    EXPECT_TRUE(ads->_isInited);

    Run(5.0f);
    EXPECT_EQ(heard.size(), 3u) << "each start-up event once";
}

TEST_F(ServiceStart, RootSurvivesSceneLoadsAndASecondRootGoesAway) {
    SDKQXManager* root = CreateRoot();
    EXPECT_EQ(root->gameObject()->scene(), engine::SceneManager::PersistentScene());
    // Held through a Ref, which tests false once its object is destroyed; a raw pointer couldn't
    // show that. The frame that follows lets the duplicate go.
    engine::Ref<SDKQXManager> second(CreateRoot());
    testutil::Frame();
    EXPECT_EQ(SDKQXManager::Instance(), root);
    EXPECT_FALSE(second) << "the duplicate was destroyed";
}

// The answer is looked for once a second. It arrives at 4.5 s but goes unnoticed at 4.9 s, and the
// look at 5 s finds it, so 5.1 s is late enough.
TEST_F(ServiceStart, DependencyCheckWithinFiveSecondsStartsAnalytics) {
    engine::LocalAnalyticsService::SetDependencyCheck(4.5f, engine::DependencyStatus::Available);
    // Keeps consent out of the recorded list for the length of this test.
    engine::LocalConsentService::SetSettleDelay(30.0f);
    SDKQXManager* root = CreateRoot();
    Run(4.9f);
    EXPECT_FALSE(root->GetAnalyticsStarter()->AnalyticsInitialized());
    Run(0.2f);  // the look after the fifth wait
    EXPECT_TRUE(root->GetAnalyticsStarter()->AnalyticsInitialized());
    EXPECT_EQ(heard, (std::vector<std::string>{"remote", "analytics"}));
}

// One way for the check to go wrong: when it answers, what it answers, and a part of the message
// expected on stderr.
struct DependencyCase {
    float delay;
    engine::DependencyStatus answer;
    const char* said;
};
class LateOrFailedDependencyCheck : public ServiceStart,
                                    public testing::WithParamInterface<DependencyCase> {};

// Analytics stays off, and with it the remote settings, but consent goes ahead without them. The
// served ads level of 3 is there to be missed: the fallback 0 shows that it was not taken up.
TEST_P(LateOrFailedDependencyCheck, LeavesAnalyticsOffForTheRun) {
    const DependencyCase& c = GetParam();
    engine::LocalAnalyticsService::SetDependencyCheck(c.delay, c.answer);
    ServeRemote(R"({"PRG_CONFIG_ADS_LEVEL":"3"})");
    // Capturing begins before the root exists so that a message written during its creation is
    // caught as well.
    testing::internal::CaptureStderr();
    SDKQXManager* root = CreateRoot();
    // Ten seconds run past the 6 s answer, so a check that says "available" too late is shown to
    // change nothing.
    Run(10.0f);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(c.said), std::string::npos) << err;
    EXPECT_FALSE(root->GetAnalyticsStarter()->AnalyticsInitialized());
    EXPECT_EQ(heard, std::vector<std::string>{"consent"}) << "no start-up events";
    EXPECT_EQ(RemoteConfigReader::GetIntConfig("PRG_CONFIG_ADS_LEVEL", 0), 0);
    AnalyticsManager::LogEventByName("dropped");
    EXPECT_TRUE(LogLines("event").empty());
}

// The first case gives a good answer, but after the fifth and last look; the second answers at
// once with a refusal.
INSTANTIATE_TEST_SUITE_P(
    Services, LateOrFailedDependencyCheck,
    testing::Values(DependencyCase{6.0f, engine::DependencyStatus::Available, "did not answer in time"},
                    DependencyCase{0.0f, engine::DependencyStatus::Unavailable, "could not resolve"}));

TEST_F(ServiceStart, AnalyticsEventsAreWrittenOnlyAfterTheStart) {
    SDKQXManager* root = CreateRoot();
    AnalyticsManager::LogEventByName("before_start");
    AnalyticsManager::SetUserProperty("p", "1");
    // Steps frame by frame until analytics is up, with a limit of 100 frames, or 10 s, so that a
    // start that fails ends the loop.
    for (int i = 0; i < 100 && !root->GetAnalyticsStarter()->AnalyticsInitialized(); ++i)
        testutil::Frame(0.1f);
    AnalyticsManager::LogEventByName("after_start");
    auto lines = LogLines("event");
    // Exactly one line proves that the earlier event was dropped and not held back to be written
    // after the start.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["name"], "after_start");
    EXPECT_TRUE(LogLines("user_property").empty());
}

TEST_F(ServiceStart, ConsentErrorStillEndsTheStep) {
    // Stands in for a consent service that can't be reached. It reports the error from a posted
    // callback, after the request has returned, and fails the test if a form is asked for all the
    // same.
    class FailingConsent : public engine::ConsentService {
      public:
        void RequestInfoUpdate(const engine::ConsentRequest&,
                               std::function<void(const std::string&)> done) override {
            engine::Sdk::Post(0, [done] { done("no connection"); });
        }
        void LoadAndShowFormIfRequired(std::function<void(const std::string&)>) override { ADD_FAILURE(); }
        bool canRequestAds() const override { return false; }
    };
    engine::Sdk::SetConsent(std::make_unique<FailingConsent>());
    engine::GameObject* go = engine::GameObject::Create("SDKQXManager");
    // Added ahead of the manager with its debug log switched on, because the check below looks for
    // the error text on stderr.
    go->AddComponent<RequestConsent>()->IsDebugLog = true;
    testing::internal::CaptureStderr();
    SDKQXManager* root = go->AddComponent<SDKQXManager>();
    Run(0.3f);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("RequestConsent: no connection"),
              std::string::npos);
    EXPECT_TRUE(root->IsInitConsent);
    // An error ends the step in the same way as success, with a single announcement, so whatever
    // waits for consent can go on.
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "consent"), 1);
}

TEST_F(ServiceStart, SocialSignInReportsActivationOnceInitialised) {
    engine::GameObject::Create("Social")->AddComponent<SocialSignInStarter>();
    auto* social = dynamic_cast<engine::LocalSocialSignInService*>(&engine::Sdk::socialSignIn());
    ASSERT_NE(social, nullptr);
    EXPECT_EQ(social->activationCount(), 0);
    // An update of zero seconds passes no time but delivers what is due, which is enough to
    // complete the initialisation.
    engine::Sdk::Update(0);
    EXPECT_EQ(social->activationCount(), 1);
    // Already initialised: the activation is reported at once.
    engine::GameObject::Create("Social2")->AddComponent<SocialSignInStarter>();
    EXPECT_EQ(social->activationCount(), 2);
}

// One counter is shared by all the callbacks, so a reward paid by any refused request shows up in
// it.
TEST_F(ServiceStart, AdRequestsAnswerNoAdAndGrantNothing) {
    engine::LocalAdNetwork::SetMode(engine::AdNetworkMode::NoFill);
    SDKQXManager* root = StartServices();
    AdsManager* ads = root->GetAdsManager();
    int granted = 0;
    EXPECT_EQ(ads->ShowRewardedAdsStatus([&] { ++granted; }, ConstantString::rw_hint_glass),
              AdStatus::NoVideo);
    EXPECT_EQ(ads->ShowInterAdsStatus([&] { ++granted; }, ConstantString::inter_win_game), AdStatus::NoVideo);
    // With the network gone the answer changes from NoVideo to NoInternet, so the connection is
    // judged before the lack of an ad.
    engine::Sdk::SetNetworkCheck([] { return false; });
    EXPECT_EQ(ads->ShowRewardedAdsStatus([&] { ++granted; }, ConstantString::rw_ads_add_key),
              AdStatus::NoInternet);
    ads->ShowVideo(ConstantString::rw_claim_gift, [&] { ++granted; });
    // Two more seconds would expose a reward that arrives late instead of at once.
    Run(2.0f);
    EXPECT_EQ(granted, 0);
    EXPECT_FALSE(ads->IsReadyVideoRewards());
    EXPECT_FALSE(ads->IsReadyInterstitial());

    // The ads test switch pays out at once, without network.
    root->_isTestNoAds = true;
    // The network check still says offline here. No frame runs between these calls and the count
    // of 2, so both callbacks are run inside the calls themselves.
    EXPECT_EQ(ads->ShowRewardedAdsStatus([&] { ++granted; }, ConstantString::rw_hint_glass),
              AdStatus::ShowVideoReward);
    EXPECT_EQ(ads->ShowInterAdsStatus([&] { ++granted; }, ConstantString::inter_win_game),
              AdStatus::ShowInterstitial);
    EXPECT_EQ(granted, 2);
}

}  // namespace
}  // namespace services_test
