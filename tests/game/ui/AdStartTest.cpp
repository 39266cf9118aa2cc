// What the ads do around the lobby without being asked: the app-open ad of the start and of a
// return from the background, and the banner switch (the lobby's collapsible banner until the
// first press there, a level's standard banner). Also the service root's fake loading screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "EconomyFixture.h"
#include "engine/input/Input.h"
#include "engine/sdk/Consent.h"
#include "engine/sdk/EventLog.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/services/AdsManager.h"
#include "game/services/CollapsibleBanner.h"
#include "game/services/MediationController.h"
#include "game/services/SDKQXManager.h"
#include "game/ui/ads/AdScreens.h"
#include "game/ui/loading/UIFakeLoading.h"

using namespace engine;

namespace {

// Runs the game into its lobby against the local ad network and checks which ads appear unasked.
// The tests drive scene changes, pauses and presses, let simulated seconds pass, then read the
// result from the ad screens, the two banner services, the list of playing ads or the event log.
// The two helpers reach the banners through the service root, so they work only after StartInLobby
// has made it.
class AdStart : public economy_test::LobbyGame {
  protected:
    static CollapsibleBanner& Collapsible() { return *SDKQXManager::Instance()->GetCollapsibleBanner(); }
    static bool StandardBannerShown() {
        // The cast gives null when the ads layer is of another type, and the helper then answers
        // false instead of reading an ad unit id.
        auto* layer = dynamic_cast<MediationController*>(&SDKQXManager::Instance()->GetAdsManager()->Ads());
        return layer && Sdk::ads().banner().IsVisible(layer->BannerAdUnitId);
    }
};

TEST_F(AdStart, AnAppOpenAdShowsOnceDuringTheStartAndOnEachReturnFromTheBackground) {
    // With true as the second argument the start gets its app-open ad; the next test passes false
    // and gets none.
    StartInLobby(AdNetworkMode::Fill, true);
    GameManager& root = *GameManager::Instance;
    EXPECT_TRUE(root.loadAoaSucceed);
    ASSERT_TRUE(AdScreens::Instance->adOnScreen()) << "the start's app-open ad covers the lobby that loaded";
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), GameManager::SCENE_LOBBY);
    // The ad is left on screen for the local network's interstitial length before its close button
    // is pressed.
    RunSeconds(LocalAdNetwork::kInterstitialSeconds);
    AdScreens::Instance->buttonCloseAd->Click();
    RunSeconds(12);  // past the end of the start-up screen, with the next app-open ad loaded
    EXPECT_FALSE(AdScreens::Instance->adOnScreen());
    EXPECT_TRUE(playing.empty()) << "one app-open ad a start";

    // A pause followed by a resume stands for leaving the game and coming back. The ad loaded
    // during the 12 seconds above is the one that shows.
    Engine::SimulatePause(true);
    Engine::SimulatePause(false);
    RunSeconds(0.2f);
    ASSERT_EQ(playing.size(), 1u) << "coming back from the background shows the loaded one";
    EXPECT_EQ(playing[0].kind, AdKind::AppOpen);
}

TEST_F(AdStart, ARunNoOneWatchesGetsNoAppOpenAd) {
    StartInLobby(AdNetworkMode::Fill, false);
    EXPECT_FALSE(GameManager::Instance->loadAoaSucceed);
    EXPECT_FALSE(AdScreens::Instance->adOnScreen());
    // The same round trip as in the test before, here to show that a return from the background
    // brings no ad either.
    Engine::SimulatePause(true);
    Engine::SimulatePause(false);
    RunSeconds(1);
    EXPECT_TRUE(playing.empty());
}

TEST_F(AdStart, TheLobbyShowsTheCollapsibleBannerUntilTheFirstPressThenTheStandardOne) {
    StartInLobby();
    RunSeconds(1);
    // The two banners exclude each other: while one is visible the other must not be, and the
    // lobby starts with the collapsible one.
    EXPECT_TRUE(Collapsible().IsVisible());
    EXPECT_FALSE(StandardBannerShown());
    EXPECT_TRUE(AdScreens::Instance->collapsibleBanner->activeSelf());
    EXPECT_TRUE(AdScreens::Instance->bannerShown()) << "the lobby's layout leaves it room";
    EXPECT_EQ(Sdk::collapsibleBanners().ExtraParameter(Collapsible().BannerAdUnitId, "collapsible"),
              "bottom");
    // Kept to the end of the test, where the request made on the second lobby visit must carry a
    // different id.
    const std::string id =
        Sdk::collapsibleBanners().ExtraParameter(Collapsible().BannerAdUnitId, "collapsible_request_id");
    EXPECT_EQ(id, Collapsible().requestId());
    // The pattern is that of a random (version 4) UUID: the third group starts with 4 and the
    // fourth with 8, 9, a or b.
    EXPECT_TRUE(std::regex_match(
        id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << id;
    EXPECT_NE(CollapsibleBanner::NewGuid(), CollapsibleBanner::NewGuid());

    // Down and up are queued with a step between them, so the game sees the press and the release
    // in different frames.
    Input::QueuePointerDown({270, 300});
    Step();
    Input::QueuePointerUp({270, 300});
    RunSeconds(1);
    // Stronger than not being visible: the banner view itself must be gone, so nothing is left
    // that could show again during this visit.
    EXPECT_FALSE(Collapsible().hasBannerView()) << "the first press removes it";
    EXPECT_TRUE(StandardBannerShown());
    EXPECT_TRUE(AdScreens::Instance->banner->activeSelf());
    EXPECT_FALSE(AdScreens::Instance->collapsibleBanner->activeSelf());

    // A level: the standard banner, and no collapsible one to come back.
    AdScreens::Instance->OnSceneLoaded(GameManager::SCENE_GAME_PLAY);
    // OnSceneLoaded is called by hand with a scene name, so only the ad screens react and no play
    // scene is built.
    RunSeconds(1);
    EXPECT_TRUE(StandardBannerShown());
    EXPECT_FALSE(Collapsible().IsVisible());
    // Back in the lobby: the collapsible banner again, a fresh request.
    AdScreens::Instance->OnSceneLoaded(GameManager::SCENE_LOBBY);
    RunSeconds(1);
    EXPECT_TRUE(Collapsible().IsVisible());
    EXPECT_FALSE(StandardBannerShown());
    EXPECT_NE(Collapsible().requestId(), id);
}

// The local network's log of what it was asked for (one entry per "ad_request" line).
std::vector<std::string> AdRequests() {
    // Reads the whole log anew on each call, so the list holds the formats requested since the log
    // began, in order. A log that cannot be opened gives an empty list, and a line that is not
    // JSON makes parse throw.
    std::vector<std::string> formats;
    std::ifstream in(EventLog::path());
    for (std::string line; std::getline(in, line);) {
        auto j = nlohmann::ordered_json::parse(line);
        if (j["type"] == "ad_request") formats.push_back(j["format"].get<std::string>());
    }
    return formats;
}

TEST_F(AdStart, NoAdIsAskedForBeforeTheConsentFormIsAnswered) {
    // The policy has to be set before the start, because the form is already on screen when the
    // lobby is reached.
    LocalConsentService::SetPolicy(ConsentPolicy::Ask);
    StartInLobby(AdNetworkMode::Fill, true);
    ASSERT_TRUE(AdScreens::Instance->consentOnScreen());
    RunSeconds(5);
    EXPECT_EQ(AdRequests(), std::vector<std::string>{}) << "the lobby asked for ads";
    EXPECT_FALSE(Collapsible().hasBannerView());
    EXPECT_FALSE(AdScreens::Instance->bannerShown());
    // Nor a level, nor a return from the background, nor the lobby again.
    AdScreens::Instance->OnSceneLoaded(GameManager::SCENE_GAME_PLAY);
    RunSeconds(1);
    Engine::SimulatePause(true);
    Engine::SimulatePause(false);
    AdScreens::Instance->OnSceneLoaded(GameManager::SCENE_LOBBY);
    RunSeconds(5);
    // The log is cumulative, so this second check covers the start, the level, the pause and both
    // lobby visits together.
    EXPECT_EQ(AdRequests(), std::vector<std::string>{});
    EXPECT_TRUE(playing.empty());

    AdScreens::Instance->buttonAccept->Click();
    RunSeconds(2);
    EXPECT_FALSE(AdScreens::Instance->consentOnScreen());
    // The list is searched rather than compared whole, so the order of the requests and other
    // formats among them do not matter.
    const std::vector<std::string> asked = AdRequests();
    EXPECT_NE(std::find(asked.begin(), asked.end(), "banner"), asked.end());
    EXPECT_NE(std::find(asked.begin(), asked.end(), "rewarded"), asked.end());
    EXPECT_TRUE(Collapsible().IsVisible()) << "the lobby's banner, wanted all along, comes with the answer";
}

TEST_F(AdStart, BothPlayScenesShowTheStandardBanner) {
    StartInLobby();
    for (const char* scene : {GameManager::SCENE_GAME_PLAY, GameManager::SCENE_GAME_DIY}) {
        SCOPED_TRACE(scene);
        // Going through the lobby first makes each play scene begin from the collapsible banner,
        // so the second pass cannot succeed on the standard banner left by the first.
        AdScreens::Instance->OnSceneLoaded(GameManager::SCENE_LOBBY);
        RunSeconds(1);
        AdScreens::Instance->OnSceneLoaded(scene);
        RunSeconds(1);
        EXPECT_TRUE(StandardBannerShown());
        EXPECT_FALSE(Collapsible().hasBannerView());
        EXPECT_TRUE(AdScreens::Instance->banner->activeSelf());
    }
}

TEST_F(AdStart, ACollapsibleBannerThatFailsInTheLobbyIsAskedForAgain) {
    StartInLobby(AdNetworkMode::NoFill);
    EXPECT_FALSE(Collapsible().IsVisible());
    LocalAdNetwork::SetMode(AdNetworkMode::Fill);
    // One second past the retry delay, enough for the new request to be made and answered now that
    // the network fills.
    RunSeconds(CollapsibleBanner::kRetrySeconds + 1);
    EXPECT_TRUE(Collapsible().IsVisible());
}

TEST_F(AdStart, TheServiceRootMakesItsFakeLoadingScreenOnceAndItRunsOut) {
    StartInLobby();
    UIFakeLoading* screen = UIFakeLoading::FromServiceRoot();
    ASSERT_TRUE(screen);
    EXPECT_EQ(UIFakeLoading::FromServiceRoot(), screen) << "made on first use, then kept";
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    // A counter rather than a flag, so that an end callback called twice would fail the test.
    int ended = 0;
    screen->SetTime(2);
    screen->Show(nullptr, [&] { ++ended; });
    EXPECT_TRUE(screen->gameObject()->activeSelf());
    // The screen is set to 2 seconds; the rest of the 3.2 is margin for it to finish and hide
    // itself.
    RunSeconds(3.2f);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    EXPECT_TRUE(playing.empty()) << "no app-open ad to show in a run no one watches";
}

}  // namespace
