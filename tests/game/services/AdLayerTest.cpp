// The ad layer over the local network: each kind of request with each way the network can
// answer, the pay-once rule, closing early, the retry back-off and the consent answer.

#include "ServicesFixture.h"
#include "engine/sdk/AdMediation.h"
#include "game/core/GameVocabulary.h"
#include "game/services/AdsManager.h"
#include "game/services/MediationController.h"

namespace services_test {
namespace {

using engine::AdNetworkMode;

// Drives the ad layer against the local ad network in simulated time. The presenter set here
// collects the ads put on screen in playing; a test closes one as watched or abandoned, then lets
// time pass until the result reaches the action given with the request. Some tests go through the
// AdsManager of a started service root, while others build a bare MediationController and advance
// the services with Tick. The network mode is normally chosen before the layer starts, because the
// first loads are answered during startup. The consent tests near the end use the services fixture
// directly and answer the form through a captured callback.
class AdLayer : public ServicesFixture {
  protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // The test plays the viewer: it holds each ad on screen and closes it when it likes.
        engine::LocalAdNetwork::SetPresenter(
            [this](engine::AdPlayback p) { playing.push_back(std::move(p)); });
    }
    // The service root with analytics running and the consent step over, so the ads have started.
    AdsManager* StartAds() {
        SDKQXManager* root = StartServices();
        // Waits at most 100 frames of 0.1 s, ten simulated seconds, and stops as soon as the
        // consent step is over.
        for (int i = 0; i < 100 && !root->IsInitConsent; ++i) testutil::Frame(0.1f);
        EXPECT_TRUE(root->IsInitConsent);
        Run(1.0f);  // the first loads answer
        return root->GetAdsManager();
    }
    // Service time alone, for a layer made without the service root (which drives it otherwise).
    static void Tick(float seconds) {
        // Steps of 0.1 s, so Tick(3.0f) makes 30 updates. Adding 0.5 rounds to the nearest step;
        // plain truncation could lose one when the product falls just under a whole number.
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5f); ++i) engine::Sdk::Update(0.1f);
    }
    // Playbacks stay here after they are closed, so playing[n] is the ad shown n-th, counting from
    // 0, and a test can call its close a second time.
    std::vector<engine::AdPlayback> playing;
};

// One row of the request table: the network's behaviour and what must come of it. Rows where an ad
// is shown expect one revenue event and one action run; rows without an ad expect neither.
struct RequestCase {
    const char* name;
    AdNetworkMode mode;
    // Picks the rewarded or the interstitial call, and with it the placement, the showing flag and
    // the ad format that are expected.
    bool rewarded;
    AdStatus status;
    int paidEvents;  // "ad_impression" events
    int actionRuns;  // after the ad was watched to the end
};

class AdRequests : public AdLayer, public testing::WithParamInterface<RequestCase> {};

TEST_P(AdRequests, AnswerRunTheActionAndReportRevenueByTheNetwork) {
    const RequestCase& c = GetParam();
    // Set before StartAds, because the first loads are answered while it runs and their outcome
    // decides the status of the request.
    engine::LocalAdNetwork::SetMode(c.mode);
    AdsManager* ads = StartAds();
    int runs = 0;
    AdStatus status = c.rewarded ? ads->ShowRewardedAdsStatus([&] { ++runs; }, ConstantString::rw_hint_glass)
                                 : ads->ShowInterAdsStatus([&] { ++runs; }, ConstantString::inter_win_game);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(runs, 0) << "nothing runs at request time";
    Run(0.2f);
    // This must be fatal: the code below reads playing[0], and the revenue checks rely on an ad
    // having been shown.
    ASSERT_EQ(playing.size(), c.status == AdStatus::NoVideo || c.status == AdStatus::NoInternet ? 0u : 1u);
    if (!playing.empty()) {
        EXPECT_EQ(playing[0].placement,
                  c.rewarded ? ConstantString::rw_hint_glass : ConstantString::inter_win_game);
        EXPECT_EQ(c.rewarded ? ads->IsShowingAdReward : ads->IsShowingAdInter, true);
        playing[0].close(true);
    }
    Run(0.2f);
    // For NoVideo and NoInternet this expects 0, so a refused request does not run its action as a
    // consolation, not even for an interstitial.
    EXPECT_EQ(runs, c.actionRuns);
    EXPECT_FALSE(ads->IsShowingAdReward);
    EXPECT_FALSE(ads->IsShowingAdInter);
    auto paid = Events("ad_impression");
    ASSERT_EQ(static_cast<int>(paid.size()), c.paidEvents);
    if (!paid.empty()) {
        EXPECT_EQ(paid[0]["params"]["placement"], playing[0].placement);
        EXPECT_EQ(paid[0]["params"]["ad_format"], c.rewarded ? "video_reward" : "interstitial");
        EXPECT_GT(paid[0]["params"]["value"].get<double>(), 0);
    }
}

// The lambda turns the row's name into the test name, so names must be unique and made of letters
// and digits, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    Services, AdRequests,
    testing::Values(RequestCase{"RewardedFill", AdNetworkMode::Fill, true, AdStatus::ShowVideoReward, 1, 1},
                    RequestCase{"RewardedNoFill", AdNetworkMode::NoFill, true, AdStatus::NoVideo, 0, 0},
                    RequestCase{"RewardedOffline", AdNetworkMode::Offline, true, AdStatus::NoInternet, 0, 0},
                    RequestCase{"InterFill", AdNetworkMode::Fill, false, AdStatus::ShowInterstitial, 1, 1},
                    RequestCase{"InterNoFill", AdNetworkMode::NoFill, false, AdStatus::NoVideo, 0, 0},
                    RequestCase{"InterOffline", AdNetworkMode::Offline, false, AdStatus::NoInternet, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdLayer, ARewardedVideoClosedEarlyPaysNothingAndTheNextOneStillPays) {
    AdsManager* ads = StartAds();
    int paid = 0;
    ASSERT_EQ(ads->ShowRewardedAdsStatus([&] { ++paid; }, ConstantString::rw_break_ads),
              AdStatus::ShowVideoReward);
    Run(0.1f);
    ASSERT_EQ(playing.size(), 1u);
    playing[0].close(false);
    playing[0].close(true);  // a late second answer for the same watch counts for nothing
    Run(0.2f);
    EXPECT_EQ(paid, 0);
    Run(1.0f);  // the next video loads after the close
    ASSERT_TRUE(ads->IsReadyVideoRewards());
    // Both requests count into the same variable, so the final 1 also proves that the action of
    // the abandoned watch did not run late.
    ASSERT_EQ(ads->ShowRewardedAdsStatus([&] { ++paid; }, ConstantString::rw_break_ads),
              AdStatus::ShowVideoReward);
    Run(0.1f);
    ASSERT_EQ(playing.size(), 2u);
    playing[1].close(true);
    Run(0.2f);
    EXPECT_EQ(paid, 1);
}

// A network that reports the reward twice for one watch, and once with no watch at all.
class EchoingRewards : public engine::FullscreenAds {
  public:
    // Has to be called before Load or Show, since both call straight into the listener.
    void SetListener(engine::FullscreenAdListener l) override { listener = std::move(l); }
    // Answers within the call. The ready flag is set first, so a listener that asks IsReady while
    // handling loaded already gets true.
    void Load(const std::string& unit) override { ready = true, listener.loaded(unit); }
    bool IsReady(const std::string&) const override { return ready; }
    // Plays a whole watch inside the call: the ad is used up, the reward arrives twice, then the
    // ad is hidden. No time needs to pass before the result can be checked.
    void Show(const std::string& unit, const std::string&) override {
        ready = false;
        listener.rewardReceived(unit);
        listener.rewardReceived(unit);
        listener.hidden(unit);
    }
    engine::FullscreenAdListener listener;
    bool ready = false;
};

TEST_F(AdLayer, ARewardIsPaidOncePerWatchEvenWhenTheNetworkSaysItTwice) {
    AdsManager* ads = StartAds();
    // Keep the network, swap in the echoing rewarded part through a thin wrapper.
    struct Wrapper : engine::AdMediationService {
        // The local service still does the startup, interstitial, app-open and banner work; the
        // rewarded part alone is replaced.
        std::unique_ptr<engine::AdMediationService> base = engine::CreateLocalAdMediationService();
        EchoingRewards echo;
        void SetUserId(const std::string& id) override { base->SetUserId(id); }
        void SetSdkKey(const std::string& k) override { base->SetSdkKey(k); }
        void Initialize(std::function<void()> done) override { base->Initialize(std::move(done)); }
        bool initialized() const override { return base->initialized(); }
        std::string countryCode() const override { return "US"; }
        bool reachable() const override { return true; }
        engine::FullscreenAds& rewarded() override { return echo; }
        engine::FullscreenAds& interstitial() override { return base->interstitial(); }
        engine::FullscreenAds& appOpen() override { return base->appOpen(); }
        engine::BannerAds& banner() override { return base->banner(); }
    };
    auto wrapper = std::make_unique<Wrapper>();
    // Taken before ownership moves to the Sdk. Moving the unique_ptr does not move the Wrapper
    // itself, so the pointer stays good while the Sdk holds the service.
    EchoingRewards* echo = &wrapper->echo;
    engine::Sdk::SetAds(std::move(wrapper));
    // The new controller is made after the service has been swapped and then started with
    // InitInfo, so that it attaches to the echoing ads and not to the earlier network.
    ads->SetAds(std::make_unique<MediationController>(ads));
    ads->InitInfo();
    Run(0.2f);
    int paid = 0;
    ASSERT_EQ(ads->ShowRewardedAdsStatus([&] { ++paid; }, ConstantString::rw_claim_gift),
              AdStatus::ShowVideoReward);
    // Checked without running any time: both reports came during the request itself, and the
    // second found the watch already paid.
    EXPECT_EQ(paid, 1);
    echo->listener.rewardReceived("stray");  // no watch going on
    EXPECT_EQ(paid, 1);
}

TEST_F(AdLayer, ANoVideoRequestStillReplacesTheStoredRewardAction) {
    engine::LocalAdNetwork::SetMode(AdNetworkMode::NoFill);
    AdsManager* ads = StartAds();
    int first = 0, second = 0;
    // The request is refused, but its action is stored all the same; the later request has to
    // replace it.
    EXPECT_EQ(ads->ShowRewardedAdsStatus([&] { ++first; }, ConstantString::rw_hint_glass), AdStatus::NoVideo);
    engine::LocalAdNetwork::SetMode(AdNetworkMode::Fill);
    // Longer than the largest back-off of 64 s, so a retry falls due in this span however many
    // loads have failed before.
    Run(70.0f);  // the back-off comes round and a video loads
    ASSERT_TRUE(ads->IsReadyVideoRewards());
    EXPECT_EQ(ads->ShowRewardedAdsStatus([&] { ++second; }, ConstantString::rw_hint_glass),
              AdStatus::ShowVideoReward);
    Run(0.1f);
    playing.back().close(true);
    Run(0.1f);
    // The video that finally plays belongs to the second request, so the first action must not run
    // along with it.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(AdLayer, FailedLoadsBackOffTwoFourEightUpToSixtyFourSeconds) {
    // The delay is 2 to the power of the attempt, capped at 64: attempt 3 waits 8 s, attempt 6
    // reaches 64 s, and attempts 7 and 8 stay there.
    const float expected[] = {2, 4, 8, 16, 32, 64, 64, 64};
    for (int attempt = 1; attempt <= 8; ++attempt)
        EXPECT_EQ(MediationController::RetryDelay(attempt), expected[attempt - 1]) << attempt;

    // On the network's clock: each failure comes one back-off plus one answer after the last.
    engine::LocalAdNetwork::SetMode(AdNetworkMode::NoFill);
    MediationController layer;
    // Chosen before InitInfo, as the test follows the interstitial retry counter alone.
    layer.TypeAdsUse = TypeAdsMediation::Inter;
    layer.InitInfo();
    std::vector<double> failedAt;
    // 400 steps give 40 s. Five failures need the waits 2 + 4 + 8 + 16 = 30 s plus the network's
    // answer times, and the bound keeps a layer that stops retrying from looping for ever.
    for (int step = 0; step < 400 && failedAt.size() < 5; ++step) {
        int before = layer._interstitialRetryAttempt;
        engine::Sdk::Update(0.1f);
        // A change in the counter marks a failure. The clock is read after the update, so the time
        // is known to within one 0.1 s step, which is why the tolerance below is 0.11.
        if (layer._interstitialRetryAttempt != before) failedAt.push_back(engine::Sdk::clock());
    }
    ASSERT_EQ(failedAt.size(), 5u);
    // The gap before failure k + 1 is the k-th back-off plus one answer: 2 s plus the answer for k
    // = 1, 16 s plus the answer for k = 4.
    for (size_t k = 1; k < failedAt.size(); ++k)
        EXPECT_NEAR(failedAt[k] - failedAt[k - 1], expected[k - 1] + engine::LocalAdNetwork::kFillAnswer,
                    0.11)
            << k;
    EXPECT_EQ(layer._interstitialRetryAttempt, 5);
    // Switched while the fifth back-off is running, so the retry already scheduled is the one that
    // succeeds.
    engine::LocalAdNetwork::SetMode(AdNetworkMode::Fill);
    // The wait after the fifth failure is 32 s; the extra second leaves room for the answer and
    // for step rounding.
    Tick(32.0f + 1.0f);
    EXPECT_EQ(layer._interstitialRetryAttempt, 0) << "a load that succeeds resets the count";
    EXPECT_TRUE(layer.IsReadyInterstitial());
}

TEST_F(AdLayer, WithoutANetworkTheLayerLooksEverySecondAndStartsWhenItIsBack) {
    bool network = false;
    // The check reads the local variable by reference, so assigning to it later is what brings the
    // network back.
    engine::Sdk::SetNetworkCheck([&] { return network; });
    MediationController layer;
    layer.InitInfo();
    Tick(3.0f);
    EXPECT_FALSE(layer._isInited);
    network = true;
    // Slightly more than one second, so that a look made once a second is sure to fall inside it.
    Tick(1.05f);
    EXPECT_TRUE(layer._isInited);
    // Starting is not the same as having an ad: the first load needs its own time to answer.
    Tick(1.0f);
    EXPECT_TRUE(layer.IsReadyVideoRewards());
}

TEST_F(AdLayer, ASlowNetworkAnswersAfterSomeSecondsAndThenPlays) {
    engine::LocalAdNetwork::SetMode(AdNetworkMode::Slow);
    MediationController layer;
    layer.InitInfo();
    Tick(1.0f);
    int paid = 0;
    // The load is still pending, which counts as NoVideo. This action also adds to paid, so the
    // final 1 shows that it was dropped in favour of the later one.
    EXPECT_EQ(layer.ShowRewardedAdsStatus([&] { ++paid; }, "rw_hint_glass", true), AdStatus::NoVideo);
    // One second has already gone by, so a further full answer time takes the clock safely past
    // the slow answer.
    Tick(engine::LocalAdNetwork::kSlowAnswer);
    EXPECT_EQ(layer.ShowRewardedAdsStatus([&] { ++paid; }, "rw_hint_glass", true), AdStatus::ShowVideoReward);
    Tick(0.1f);
    ASSERT_EQ(playing.size(), 1u);
    playing[0].close(true);
    Tick(0.1f);
    EXPECT_EQ(paid, 1);
}

TEST_F(AdLayer, GoingOfflineDuringAnAdLetsItFinishAndLaterRequestsSayNoInternet) {
    AdsManager* ads = StartAds();
    int paid = 0;
    ASSERT_EQ(ads->ShowRewardedAdsStatus([&] { ++paid; }, ConstantString::rw_break_ads),
              AdStatus::ShowVideoReward);
    Run(0.1f);
    // Replaced only once the ad is on screen, so the connection is lost between showing the ad and
    // closing it.
    engine::Sdk::SetNetworkCheck([] { return false; });
    playing[0].close(true);
    Run(0.5f);
    // The reward depends on the finished watch, not on being online when the ad closes.
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(ads->ShowRewardedAdsStatus([&] { ++paid; }, ConstantString::rw_break_ads),
              AdStatus::NoInternet);
    EXPECT_EQ(ads->ShowInterAdsStatus([&] { ++paid; }, ConstantString::inter_break_ads),
              AdStatus::NoInternet);
}

TEST_F(AdLayer, TheBannerShowsOnceLoadedAndHidesWhenAsked) {
    AdsManager* ads = StartAds();
    auto& banner = engine::Sdk::ads().banner();
    // The banner's unit id belongs to the concrete controller, so the layer behind the manager has
    // to be cast to it.
    auto* layer = dynamic_cast<MediationController*>(&ads->Ads());
    ASSERT_NE(layer, nullptr);
    // A running ad layer does not put up a banner by itself; it takes ActiveBanner(true).
    EXPECT_FALSE(banner.IsVisible(layer->BannerAdUnitId));
    ads->ActiveBanner(true);
    EXPECT_TRUE(banner.IsVisible(layer->BannerAdUnitId));
    ads->ActiveBanner(false);
    EXPECT_FALSE(banner.IsVisible(layer->BannerAdUnitId));
}

TEST_F(AdLayer, ABannerAskedForBeforeTheLayerStartedAppearsWhenItLoads) {
    engine::LocalAdNetwork::SetMode(AdNetworkMode::Slow);
    MediationController layer;
    // Asked before InitInfo, when no banner can be showing yet. The layer has to remember the
    // wish, since the test does not ask again.
    layer.ActiveBanner(true);
    layer.InitInfo();
    Tick(1.0f);
    // The slow load has not answered after one second, so the remembered request must not show
    // anything yet.
    EXPECT_FALSE(engine::Sdk::ads().banner().IsVisible(layer.BannerAdUnitId));
    Tick(engine::LocalAdNetwork::kSlowAnswer);
    EXPECT_TRUE(engine::Sdk::ads().banner().IsVisible(layer.BannerAdUnitId));
}

// One way the consent step can go: what the policy says, whether a form can be shown, which button
// is pressed, and the answer that must be stored.
struct ConsentCase {
    const char* name;
    engine::ConsentPolicy policy;
    bool presenter;
    int tap;  // -1 none, 0 decline, 1 accept
    engine::ConsentAnswer stored;
};

class ConsentAnswers : public ServicesFixture, public testing::WithParamInterface<ConsentCase> {};

TEST_P(ConsentAnswers, AreStoredOnceAndNeverAskedAgain) {
    const ConsentCase& c = GetParam();
    engine::LocalConsentService::SetPolicy(c.policy);
    std::function<void(bool)> form;
    int shown = 0;
    if (c.presenter)
        engine::LocalConsentService::SetFormPresenter([&](std::function<void(bool)> answered) {
            ++shown;
            // Keeps the form's answer callback, so that calling form later stands for the player
            // pressing a button.
            form = std::move(answered);
        });
    SDKQXManager* root = CreateRoot();
    Run(2.0f);
    if (c.tap >= 0) {
        ASSERT_TRUE(form);
        EXPECT_FALSE(root->IsInitConsent) << "the step waits for the answer";
        form(c.tap == 1);
        // Passes the opposite of the first answer, so a stored value that was overwritten would
        // fail the check on c.stored below.
        form(c.tap != 1);  // a second press on a closing form changes nothing
    }
    Run(0.2f);
    EXPECT_TRUE(root->IsInitConsent) << "the consent step always ends";
    auto* local = dynamic_cast<engine::LocalConsentService*>(&engine::Sdk::consent());
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(local->answer(), c.stored);

    // The next launch reads the answer and shows no form.
    engine::Sdk::SetConsent(std::make_unique<engine::LocalConsentService>());
    // The old root goes too, and the frame after it lets the removal happen before the next root
    // is created, so the two launches do not overlap.
    engine::Destroy(root->gameObject());
    testutil::Frame();
    // The Ask rows with a presenter have already shown a form once, so the second launch is
    // compared with this count and not with zero.
    int before = shown;
    CreateRoot();
    Run(2.0f);
    EXPECT_EQ(dynamic_cast<engine::LocalConsentService*>(&engine::Sdk::consent())->answer(), c.stored);
    // The promise not to ask again holds once there is an answer; a launch that ended unanswered
    // has none to rely on.
    if (c.stored != engine::ConsentAnswer::None) {
        EXPECT_EQ(shown, before);
    }
}

// The first two rows are settled by policy although a form is available, the next two by a press,
// and the last has no form to show and must still finish, with None.
INSTANTIATE_TEST_SUITE_P(
    Services, ConsentAnswers,
    testing::Values(
        ConsentCase{"GivenWithoutForm", engine::ConsentPolicy::Given, true, -1, engine::ConsentAnswer::Given},
        ConsentCase{"DeniedWithoutForm", engine::ConsentPolicy::Denied, true, -1,
                    engine::ConsentAnswer::Denied},
        ConsentCase{"AskAccepted", engine::ConsentPolicy::Ask, true, 1, engine::ConsentAnswer::Given},
        ConsentCase{"AskDeclined", engine::ConsentPolicy::Ask, true, 0, engine::ConsentAnswer::Denied},
        ConsentCase{"AskWithNoFormEndsUnanswered", engine::ConsentPolicy::Ask, false, -1,
                    engine::ConsentAnswer::None}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdLayer, AnUnreadableStoredConsentCountsAsNoAnswer) {
    // The text is not valid JSON, and it is in place before the service is created, so the service
    // meets it as the stored answer.
    WriteFile("sdk/consent.json", "{not json");
    engine::LocalConsentService consent;
    EXPECT_EQ(consent.answer(), engine::ConsentAnswer::None);
}

}  // namespace
}  // namespace services_test
