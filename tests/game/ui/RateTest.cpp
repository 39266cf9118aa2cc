// The rate popup: offered once, after the win the remote setting chooses, the offer used up only
// when the popup really opened; and what submitting a rating does with the review stand-in.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "EconomyFixture.h"
#include "engine/sdk/EventLog.h"
#include "engine/sdk/InAppReview.h"
#include "engine/ui/Button.h"
#include "game/core/GameConfigManager.h"
#include "game/core/IRemoteValues.h"
#include "game/ui/lobby/UILobbyController.h"
#include "game/ui/popups/PopupRate.h"
#include "game/ui/popups/UIGameplayController.h"
#include "game/ui/popups/UIPopupOpenChest.h"
#include "game/ui/popups/UIPopupWin.h"

using namespace engine;

namespace {

// The fixture replaces the installed remote values with an object whose single settable string
// feeds the rate setting, then creates a play controller and a rate popup inside the running lobby
// and joins the two by hand. The offer tests go through WinOffersRate, which opens a win popup,
// reads whether the rate popup became active and clears both away for the next win. The submit
// tests open the popup directly and read the review service's counters and the event log. The
// saved flag Pref_Show_Rate carries over from win to win, so a case that needs an unspent offer
// must delete it first.
class OneRemoteValue : public IRemoteValues {
  public:
    std::string GetStringConfig(const std::string& key, const std::string& defaultValue) override {
        // For the rate key the caller's default is not used, whatever ratePopup holds.
        return key == GameConfigManager::Key::PRG_CONFIG_RATE_POPUP ? ratePopup : defaultValue;
    }
    int GetIntConfig(const std::string&, int defaultValue) override { return defaultValue; }
    bool GetBoolConfig(const std::string&, bool defaultValue) override { return defaultValue; }
    std::string ratePopup;
};

class Rate : public economy_test::LobbyGame {
  protected:
    void SetUp() override {
        LobbyGame::SetUp();
        StartInLobby();
        // Kept so that TearDown can put it back: `remote` is a member and dies with the fixture,
        // so leaving it installed would leave a dangling pointer.
        previous = IRemoteValues::Current();
        IRemoteValues::Install(&remote);
        // A level's popups, with the rate popup the play scene keeps.
        play = UIGameplayController::Create();
        // Created before any win popup, so it starts out lower among the canvas's children. The
        // order check in WinOffersRate therefore proves that opening moves it to the end.
        rate = PopupRate::Create(play->canvasDialogPopup);
        play->uiRate = rate;
        Step();
    }
    void TearDown() override {
        IRemoteValues::Install(previous);
        LobbyGame::TearDown();
    }
    // Wins main level `index` as the play scene does (its win popup), then closes what opened.
    bool WinOffersRate(int index) {
        play->OpenUIPopupWin(EModeGamePlay::MAIN, index);
        RunSeconds(0.2f);
        const bool offered = rate->gameObject()->activeSelf();
        if (offered) {
            EXPECT_EQ(play->canvasDialogPopup->children().back(), &rate->transform())
                << "it opens above the win popup, which was made after it";
            // The rate popup is only hidden, because the same object serves the later wins of a
            // test, while each win popup is made anew and can be destroyed.
            rate->Hide();
        }
        if (GameObject* win = Active("UI Popup Win")) Destroy(win);
        RunSeconds(0.3f);
        return offered;
    }
    // A missing key reads as false, so deleting it is enough to make the offer available again.
    static bool Shown() { return QXPlayerPrefs::GetBool("Pref_Show_Rate", false); }
    std::vector<nlohmann::ordered_json> ReviewEvents() {
        std::vector<nlohmann::ordered_json> lines;
        std::ifstream in(EventLog::path());
        for (std::string line; std::getline(in, line);) {
            // A line that is not valid JSON makes parse throw and fails the test. On an object
            // without a "type", the lookup yields null, which simply does not match.
            auto j = nlohmann::ordered_json::parse(line);
            if (j["type"] == "review_request") lines.push_back(j);
        }
        return lines;
    }
    // A cast to a reference throws if another review service is installed, so a test stops here
    // instead of going on with a null pointer.
    LocalInAppReviewService& Review() { return dynamic_cast<LocalInAppReviewService&>(Sdk::review()); }

    OneRemoteValue remote;
    IRemoteValues* previous = nullptr;
    UIGameplayController* play = nullptr;
    PopupRate* rate = nullptr;
};

TEST_F(Rate, IsOfferedOnceFromTheChosenLevelOn) {
    remote.ratePopup = R"({"IsOn":true,"IndexMap":5})";
    EXPECT_FALSE(WinOffersRate(4));
    EXPECT_FALSE(Shown()) << "nothing is written while it is not offered";
    EXPECT_TRUE(WinOffersRate(5));
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(WinOffersRate(5)) << "never again";
    // Index 9 is well past the threshold of 5, so only the saved flag can be holding the offer
    // back.
    EXPECT_FALSE(WinOffersRate(9));
}

TEST_F(Rate, TheSettingDecidesWhenAndWhether) {
    struct Case {
        const char* setting;
        int firstOffered;  // the first level index whose win offers it, or -1
    };
    const Case cases[] = {
        {"", 0},  // no setting: after the first win
        {R"({"IsOn":true,"IndexMap":2})", 2},
        {R"({"IsOn":false,"IndexMap":0})", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        // The case before may have spent the offer, which would hide the result of this one.
        QXPlayerPrefs::DeleteKey("Pref_Show_Rate");
        remote.ratePopup = c.setting;
        int first = -1;
        // Stops at the first offer. With IndexMap 2 the wins at 0 and 1 are refused and the win at
        // 2 sets `first` to 2; with IsOn false all four wins are refused and it stays -1.
        for (int index = 0; index < 4 && first < 0; ++index)
            if (WinOffersRate(index)) first = index;
        EXPECT_EQ(first, c.firstOffered);
        EXPECT_EQ(Shown(), c.firstOffered >= 0);
    }
}

TEST_F(Rate, AnOfferThatCouldNotOpenIsNotUsedUp) {
    remote.ratePopup = "";
    // The helper still works, because it reads the fixture's own `rate` pointer and not this one.
    play->uiRate = nullptr;  // a scene without the popup
    EXPECT_FALSE(WinOffersRate(0));
    EXPECT_FALSE(Shown());
    play->uiRate = rate;
    EXPECT_TRUE(WinOffersRate(1));
    EXPECT_TRUE(Shown());
}

// A challenge day's win opens its free chest over the win popup by itself; the rate request, which
// opens by itself too, waits until the chest and what it held are closed, and never shows over them.
TEST_F(Rate, WaitsForTheChestOfAChallengeWinToClose) {
    remote.ratePopup = R"({"IsOn":true,"IndexMap":0})";
    UIPopupOpenChest::FreeKeyOffersLeft = [] { return 0; };
    UILobbyController::Instance = nullptr;  // the chest's contents open in the play registry
    play->OpenUIPopupWin(EModeGamePlay::MODE_CHALLENGE, 0);
    RunSeconds(0.2f);
    ASSERT_NE(Active("UI Popup Open Chest"), nullptr);
    EXPECT_FALSE(rate->gameObject()->activeSelf()) << "not over the chest";
    RunSeconds(3.0f);
    GameObject* contents = Active("UI Popup CHEST REWARD");
    ASSERT_NE(contents, nullptr);
    EXPECT_FALSE(rate->gameObject()->activeSelf()) << "not over what the chest held";
    EXPECT_FALSE(Shown()) << "the offer is not used up while it waits";
    contents->GetComponent<UIBase>()->Hide();
    RunSeconds(1.5f);
    EXPECT_EQ(Active("UI Popup Open Chest"), nullptr);
    // The first keys a player gets are explained, by a popup of its own: the rate waits for it too.
    GameObject* keys = Active("UI Popup Info Key");
    ASSERT_NE(keys, nullptr);
    EXPECT_FALSE(rate->gameObject()->activeSelf());
    keys->GetComponent<UIBase>()->Hide();
    RunSeconds(1.0f);
    EXPECT_TRUE(rate->gameObject()->activeSelf()) << "over the win popup, once the chest is done";
    EXPECT_TRUE(Shown());
}

TEST_F(Rate, OpensWithFiveStarsAndTapsLightTheStarsUpToTheOneTapped) {
    play->OpenUIRate();
    Step();
    auto lit = [&] {
        int n = 0;
        for (GameObject* on : rate->ListStarOn) n += on->activeSelf() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(rate->IndexCache, 4);
    EXPECT_EQ(lit(), 5);
    // Indices count from 0, so "Star 1" is the second star: tapping it lights indices 0 and 1, two
    // in all, and index 2 goes dark.
    rate->transform().Find("Panel/Choice/Star 1")->gameObject()->GetComponent<Button>()->Click();
    EXPECT_EQ(rate->IndexCache, 1);
    EXPECT_EQ(lit(), 2);
    EXPECT_FALSE(rate->ListStarOn[2]->activeSelf());
}

// What submitting a rating leads to.
struct SubmitCase {
    const char* name;
    int star;  // index tapped, from 0
    bool failRequest, failLaunch;
    bool thanks;   // the thank-you view shows
    bool open;     // the popup is still open
    int launches;  // reviews that really showed
};

class RateSubmit : public Rate, public testing::WithParamInterface<SubmitCase> {};

TEST_P(RateSubmit, SendsOnlySatisfiedPlayersToTheReview) {
    const SubmitCase& c = GetParam();
    Review().SetFailures(c.failRequest, c.failLaunch);
    play->OpenUIRate();
    Step();
    rate->ChoiceStar(c.star);
    rate->buttonSubmit->Click();
    RunSeconds(2);
    EXPECT_EQ(rate->objThanks->activeInHierarchy(), c.thanks);
    EXPECT_EQ(rate->objChoice->activeInHierarchy(), c.open && !c.thanks);
    EXPECT_EQ(rate->gameObject()->activeSelf(), c.open);
    // Index 3 is the fourth star. A request is counted even when it is refused or its launch
    // fails, so those two cases expect one request and no launch.
    EXPECT_EQ(Review().requestCount(), c.star >= 3 ? 1 : 0) << "three stars or fewer never reach the review";
    EXPECT_EQ(Review().launchCount(), c.launches);
    EXPECT_EQ(static_cast<int>(ReviewEvents().size()), c.launches);
    EXPECT_FALSE(rate->reviewing());
}

// The last argument turns each case's name into the test's suffix, so the names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Stars, RateSubmit,
                         testing::Values(SubmitCase{"ThreeStars", 2, false, false, true, true, 0},
                                         SubmitCase{"OneStar", 0, false, false, true, true, 0},
                                         SubmitCase{"FourStars", 3, false, false, true, true, 1},
                                         SubmitCase{"FiveStars", 4, false, false, true, true, 1},
                                         SubmitCase{"StoreRefuses", 4, true, false, false, false, 0},
                                         SubmitCase{"LaunchFails", 4, false, true, false, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Rate, AReviewAnsweringAfterThePopupClosedChangesNothing) {
    play->OpenUIRate();
    Step();
    rate->SubmitClick();
    // No frame has run since the submit, so the request is still unanswered when the popup is
    // hidden.
    EXPECT_TRUE(rate->reviewing());
    rate->Hide();
    RunSeconds(2);
    EXPECT_FALSE(rate->gameObject()->activeSelf());
    EXPECT_EQ(Review().launchCount(), 0) << "the flow granted to a closed popup is never launched";
    play->OpenUIRate();
    Step();
    EXPECT_TRUE(rate->objChoice->activeInHierarchy()) << "opened again it starts over";
    EXPECT_FALSE(rate->objThanks->activeInHierarchy());
}

}  // namespace
