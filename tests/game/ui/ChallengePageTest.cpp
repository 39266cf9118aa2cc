// The lobby's challenge page, the challenge introduction and the seasonal banner in a running
// game: the real start-up scene and root controller, with a lobby made of the challenge page and
// its button (the stand-in play scene only counts its loads).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/sdk/Sdk.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UiQuery.h"
#include "game/core/GameManager.h"
#include "game/core/LoadingScene.h"
#include "game/core/QXPlayerPrefs.h"
#include "game/hints/HintItemController.h"
#include "game/hints/KeyItemController.h"
#include "game/levels/DataSystem.h"
#include "game/levels/TutorialManager.h"
#include "game/modes/EventGameController.h"
#include "game/services/AdsManager.h"
#include "game/ui/kit/PopupTemplates.h"
#include "game/ui/lobby/PageModeChallenge.h"
#include "game/ui/lobby/UILobbyController.h"
#include "game/ui/popups/UINoInternet.h"
#include "game/ui/popups/UIPopupBannerEvent.h"
#include "game/ui/popups/UIPopupIntroduceFeature.h"
#include "support/GameTest.h"
#include "support/TempDir.h"

using namespace engine;
using S = StateItemMapChallenge;
using M = EModeGamePlay;

namespace {

// The lobby of this test: the challenge page filling the canvas, the button to it, the popups.
void BuildChallengeLobby(Scene&) {
    // The camera and canvas come first because the rest hangs on them: the page and the bar are
    // children of the canvas, and the no-internet notice goes on the registry's own top canvas.
    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->tag = "MainCamera";
    camObj->AddComponent<Camera>();
    GameObject* canvas = CreateUiObject("Canvas Lobby", nullptr);
    canvas->AddComponent<Canvas>();
    GameObject* page = CreateUiObject("Page Challenge", &canvas->transform());
    page->GetComponent<RectTransform>()->Stretch();
    PageModeChallenge::Build(&page->transform());
    GameObject* bar = CreateUiObject("Top Bar", &canvas->transform());
    bar->GetComponent<RectTransform>()->Stretch();
    // The button gets an empty press callback, since the tests use it only as the place the
    // introduction's icon flies to.
    PageModeChallenge::MakeButtonModeChallenge(&bar->transform(), {400, 850}, [] {});
    // The templates are registered while the lobby is built, so the tests can open popups as soon
    // as it is loaded.
    RegisterPopupTemplates();
    UILobbyController* registry = UILobbyController::Create();
    registry->uiNoInternet = UINoInternet::Create(registry->canvasUITop);
}

// Starts the game from its loading scene with saved data in a temporary folder, and offers helpers
// to find, press and read the lobby's objects. A test writes its preferences and sets the clock
// first, calls StartGame, then Page()->LoadData() before it reads the tiles.
class ChallengeLobby : public testutil::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        Camera::SetScreenSize(540, 960);
        dir = temp.path();
        Sdk::SetDataDirectory(dir.string());
        Prefs::Open((dir / "prefs.db").string());
        Prefs::DeleteAll();
        // Saves tutorial states 0 and 1 as done and inactive before the game starts and reads
        // them.
        QXPlayerPrefs::SetString(TutorialManager::PREF_KEY_TUTORIAL,
                                 R"([{"state":0,"IsActive":false,"IsDone":true},)"
                                 R"({"state":1,"IsActive":false,"IsDone":true}])");
    }
    // The clock is static state that tests here change, so it is given an empty function once the
    // base class has torn the game down.
    void TearDown() override {
        GameTest::TearDown();
        Time::SetUtcClock({});
    }
    // Scenes are registered on each call, because RestartAt resets everything before it starts the
    // game again. The play scene's builder holds a pointer to the fixture to count its loads.
    void StartGame() {
        SceneManager::Register(GameManager::SCENE_LOADING, BuildLoadingScene);
        SceneManager::Register(GameManager::SCENE_LOBBY, BuildChallengeLobby);
        SceneManager::Register(GameManager::SCENE_GAME_PLAY, [this](Scene&) { ++playLoads; });
        SceneManager::LoadSceneAsync(GameManager::SCENE_LOADING);
        // Twelve simulated seconds are enough for the loading scene to hand over to the lobby,
        // which the next line confirms.
        RunSeconds(12);
        ASSERT_EQ(SceneManager::GetActiveScene()->name(), "Lobby");
    }
    // Back to the lobby, as after a level: the page loads its data again.
    void ReturnToLobby() {
        SceneManager::LoadSceneAsync(GameManager::SCENE_LOBBY);
        RunSeconds(0.5f);
        Page()->LoadData();
    }
    // Quits and starts the game again at `utcMs` (as `--now` does), keeping the saved data.
    void RestartAt(int64_t utcMs) {
        // The check for leftovers has to come before the reset, which would hide them. What
        // follows repeats SetUp without DeleteAll and without writing the tutorial again, so the
        // saved data carries over.
        ExpectNothingOutlivesTheObjects();
        ResetEverything();
        Camera::SetScreenSize(540, 960);
        Sdk::SetDataDirectory(dir.string());
        Prefs::Open((dir / "prefs.db").string());
        // The clock is set before StartGame because the day counter moves on during the start.
        Time::SetUtcStart(utcMs);
        // Counting begins again, so playLoads after a restart tells only of the new run.
        playLoads = 0;
        StartGame();
    }
    // The cast drops a last partial step, so the run is never longer than asked, up to float
    // rounding.
    static void RunSeconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / Engine::kHeadlessDelta); ++i)
            Engine::Step(Engine::kHeadlessDelta);
    }
    // Finds the first object with this name that is active in the hierarchy, or null. Hidden
    // objects do not count, which is why tests can take null to mean that a popup is closed. For a
    // component type, an object of that name without the component is passed over and the search
    // goes on.
    template <class T = GameObject>
    static T* Find(const std::string& name) {
        T* found = nullptr;
        World::ForEachObject([&](GameObject* go) {
            // The walk over the world goes on after a match, so this test on found keeps the first
            // one.
            if (found || go->name != name || !go->activeInHierarchy()) return;
            if constexpr (std::is_same_v<T, GameObject>)
                found = go;
            else
                found = go->GetComponent<T>();
        });
        return found;
    }
    static PageModeChallenge* Page() { return Find<PageModeChallenge>("Page Challenge"); }
    // The number is the day's index from zero, not the place in the week shown: on day 8 the first
    // tile is Tile(7) and Tile(0) is null.
    static UIItemMapChallenge* Tile(int k) {
        return Find<UIItemMapChallenge>("Level MODE_CHALLENGE " + std::to_string(k));
    }
    // Reads the tiles in the page's own order, so the result runs from the first to the last day
    // of the week shown, whichever week that is.
    static std::vector<S> States() {
        std::vector<S> out;
        for (UIItemMapChallenge* tile : Page()->_maps) out.push_back(tile->_state);
        return out;
    }
    // Clicks the button directly, with no pointer input. The ASSERT leaves only this helper when
    // the button is not found, and the test itself goes on.
    static void Tap(const std::string& name) {
        Button* b = Find<Button>(name);
        ASSERT_NE(b, nullptr) << name;
        b->Click();
    }
    testutil::TempDir temp{"pw-challenge"};
    std::filesystem::path dir;
    int playLoads = 0;
};

// Follows one tile through its states on an empty save: the first play of the day is free, and
// after it the same tile asks for a rewarded video. Day 1 has index 0, so the map played is 0.
TEST_F(ChallengeLobby, FirstVisitPlaysDayOneFreeThenAsksForAVideo) {
    StartGame();
    Page()->LoadData();
    EXPECT_EQ(Page()->CurrentDay(), 1);
    ASSERT_EQ(Page()->_maps.size(), 7u) << "a week of tiles";
    EXPECT_EQ(States(), (std::vector<S>{S::ACTIVE, S::LOCK, S::LOCK, S::LOCK, S::LOCK, S::LOCK, S::LOCK}));
    EXPECT_EQ(Tile(0)->_txtDay->text, "Day 1");
    EXPECT_TRUE(Tile(0)->_gActive->activeSelf());
    EXPECT_FALSE(Tile(0)->_gLock->activeSelf());
    // The bar is measured against the 9 days of the last milestone, so day 1 fills one ninth of
    // its full width.
    EXPECT_NEAR(Page()->progress->rectTransform()->sizeDelta.x, Page()->sizeStock / 9, 1e-3f);

    Tap("Level MODE_CHALLENGE 1");  // locked: nothing
    RunSeconds(0.1f);
    EXPECT_EQ(playLoads, 0);
    Tap("Level MODE_CHALLENGE 0");
    RunSeconds(0.5f);
    EXPECT_EQ(playLoads, 1);
    EXPECT_EQ(GameManager::Instance->CurrentMode(), M::MODE_CHALLENGE);
    EXPECT_EQ(GameManager::Instance->play.IndexCurrent, 0);

    ReturnToLobby();
    EXPECT_EQ(Tile(0)->_state, S::VIDEO);
    EXPECT_TRUE(Tile(0)->_gVideo->activeSelf());
    std::vector<std::string> asked;
    AdStatus answer = AdStatus::NoVideo;
    std::function<void()> pending;
    // Replaces the ad call. It notes the placement, keeps the reward callback without running it,
    // and returns whatever answer holds at that moment, so the test decides when a video pays.
    Page()->showRewarded = [&](const std::string& placement, std::function<void()> reward) {
        asked.push_back(placement);
        pending = std::move(reward);
        return answer;
    };
    // Both refusals must open the notice with their own text. Hiding it and waiting between the
    // rounds keeps the second search from finding the first notice.
    for (AdStatus status : {AdStatus::NoVideo, AdStatus::NoInternet}) {
        answer = status;
        Tap("Level MODE_CHALLENGE 0");
        RunSeconds(0.3f);
        auto* notice = Find<UINoInternet>(UINoInternet::kObjectName);
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->txtNoti->text,
                  status == AdStatus::NoVideo ? UINoInternet::kNoVideo : UINoInternet::kNoInternet);
        notice->Hide();
        RunSeconds(0.3f);
    }
    EXPECT_EQ(playLoads, 1) << "a refused video plays nothing";
    answer = AdStatus::ShowVideoReward;
    Tap("Level MODE_CHALLENGE 0");
    EXPECT_EQ(asked.back(), "rw_replay_challenge");
    EXPECT_EQ(playLoads, 1) << "not before the video pays";
    // Running the kept callback stands for a video watched to its end, and only this may load the
    // level.
    pending();
    RunSeconds(0.5f);
    EXPECT_EQ(playLoads, 2);
}

// Saves a calendar at day 5 with map 0 won and map 2 started once, then checks tiles, milestones
// and the view of a won day.
TEST_F(ChallengeLobby, AWeekInMilestonesPayOnceAndWonDaysOpenToLook) {
    QXPlayerPrefs::SetInt("day_map_challenge", 5);
    QXPlayerPrefs::SetInt("map_challenge_0", 1);
    QXPlayerPrefs::SetInt("1st_play_map_challenge_2", 1);
    StartGame();
    std::vector<std::string> missing;  // the milestones' day counts are plurals of the string table
    // The sink collects what is logged under the strings tag, by reference to a local. Log::Reset
    // right after LoadData removes it, so only that call is watched and the sink does not outlive
    // the list.
    Log::SetSink([&missing](LogLevel, std::string_view tag, std::string_view text) {
        if (tag == "strings") missing.emplace_back(text);
    });
    Page()->LoadData();
    Log::Reset();
    EXPECT_EQ(missing, std::vector<std::string>{}) << "every text was in the table";
    // Index 0 is won and index 4 is today. Indices 1 to 3 are past days not won, and they ask for
    // a video whether they were started (2) or not (1 and 3).
    EXPECT_EQ(States(),
              (std::vector<S>{S::COMPLETE, S::VIDEO, S::VIDEO, S::VIDEO, S::ACTIVE, S::LOCK, S::LOCK}));
    EXPECT_NEAR(Page()->progress->rectTransform()->sizeDelta.x, Page()->sizeStock * 5 / 9, 1e-3f);

    auto* third = Find<ElementQuestModeChallenge>("Milestone 0");  // 3 days
    auto* fifth = Find<ElementQuestModeChallenge>("Milestone 1");  // 5 days
    auto* ninth = Find<ElementQuestModeChallenge>("Milestone 2");  // 9 days
    ASSERT_TRUE(third && fifth && ninth);
    EXPECT_TRUE(third->canClaim && fifth->canClaim && !ninth->canClaim);
    EXPECT_TRUE(third->Noti->activeSelf());
    EXPECT_TRUE(ninth->GiftOn->activeSelf());
    EXPECT_TRUE(ninth->notPass->activeSelf());
    EXPECT_EQ(ninth->QuantityItem->text, "9 days");

    GameManager* root = GameManager::Instance;
    // Adds up the glass, direction and key counts, so the check holds whichever of them the
    // milestone pays. Gems are compared apart, as they must not change.
    auto total = [root] {
        return root->hintItemController->GetQuantityHint(EItemHint::Glass) +
               root->hintItemController->GetQuantityHint(EItemHint::Direction) +
               root->keyController->QuantityKey();
    };
    const int before = total(), gems = root->keyController->QuantityGem();
    Tap("Milestone 0");
    RunSeconds(0.3f);
    EXPECT_NE(Find("UI Popup REWARD"), nullptr);
    EXPECT_GT(total(), before);
    EXPECT_EQ(root->keyController->QuantityGem(), gems);
    EXPECT_TRUE(third->GiftOff->activeSelf());
    EXPECT_FALSE(third->Noti->activeSelf());
    const int after = total();
    // Two presses that must pay nothing: milestone 0 is already claimed, and milestone 2 needs 9
    // days while the counter is at 5.
    Tap("Milestone 0");
    Tap("Milestone 2");
    RunSeconds(0.3f);
    EXPECT_EQ(total(), after) << "claimed once; a milestone not reached pays nothing";

    // The won day opens to look at, after its interstitial.
    std::vector<std::string> asked;
    Page()->showInterstitial = [&](const std::string& placement, std::function<void()>) {
        asked.push_back(placement);
        return AdStatus::NoVideo;  // no ad to show does not stop the view
    };
    Tap("Level MODE_CHALLENGE 0");
    RunSeconds(0.2f);
    EXPECT_EQ(asked, std::vector<std::string>{"inter_view_challenge"});
    // The level does not load at once: nothing after 0.2 seconds, one load by 0.8.
    EXPECT_EQ(playLoads, 0);
    RunSeconds(0.6f);
    EXPECT_EQ(playLoads, 1);
}

// Follows the introduction popup from opening to closing, then asks for it again to see that the
// saved flag keeps it shut.
TEST_F(ChallengeLobby, TheIntroductionShowsOnceAndFliesToTheChallengeButton) {
    StartGame();
    GameObject* button = Find(PageModeChallenge::kButtonModeChallenge);
    ASSERT_NE(button, nullptr);
    // Taken before the popup opens, because the button is hidden while the introduction is up and
    // the flight is measured against this point.
    const Vec2 goal = UiScreenRect(button)->center();
    GameManager::Instance->ShowIntroduceChallege();
    RunSeconds(0.3f);
    auto* intro = Find<UIPopupIntroduceFeature>(UIPopupIntroduceFeature::kObjectName);
    ASSERT_NE(intro, nullptr);
    // The flag is already saved while the popup is open, so closing it is not what marks the
    // introduction as seen.
    EXPECT_EQ(QXPlayerPrefs::GetInt("1st_play_challenge"), 1);
    EXPECT_FALSE(button->activeSelf()) << "the icon takes its place";
    // Measures the icon's present distance from the button in screen space on each call. It reads
    // through intro, so it may be called only while the popup exists.
    auto away = [&] { return (UiScreenRect(intro->ChallengeIcon->gameObject())->center() - goal).Length(); };
    const float start = away();
    Tap("Button Claim");
    Tap("Button Claim");  // a second press changes nothing
    // Half a second in, the popup is still there with the icon past halfway; one second later it
    // has gone and the button is back.
    RunSeconds(0.5f);
    EXPECT_NE(Find<UIPopupIntroduceFeature>(UIPopupIntroduceFeature::kObjectName), nullptr) << "still flying";
    EXPECT_LT(away(), start / 2) << "the icon flies to the button";
    RunSeconds(1.0f);
    EXPECT_EQ(Find<UIPopupIntroduceFeature>(UIPopupIntroduceFeature::kObjectName), nullptr);
    EXPECT_TRUE(button->activeSelf());

    GameManager::Instance->ShowIntroduceChallege();
    RunSeconds(0.3f);
    EXPECT_EQ(Find<UIPopupIntroduceFeature>(UIPopupIntroduceFeature::kObjectName), nullptr)
        << "once per install";
}

// Starts of the game on changing days, with the clock put back and forward between them.
TEST_F(ChallengeLobby, TheCalendarMovesOnWithTheDaysBetweenStarts) {
    // Times are in UTC milliseconds: 24 * 3600 * 1000 = 86,400,000 for a day, and 3600'000 for an
    // hour.
    constexpr int64_t kDay = 86'400'000, kChristmas = 1798156800000;  // 2026-12-25 00:00 UTC
    struct Start {
        const char* what;
        int64_t at;
        int day;
    };
    // A start on a later day moves the counter by one, however many days were skipped: a week away
    // goes from 2 to 3. With the clock put back it stays at 3, and returning to the day already
    // counted adds nothing, so the earlier date did not replace the last day remembered. The day
    // after that gives 4.
    const Start starts[] = {
        {"first visit", kChristmas + 9 * 3600'000, 1},
        {"later that day", kChristmas + 20 * 3600'000, 1},
        {"the next morning", kChristmas + kDay + 8 * 3600'000, 2},
        {"a week away", kChristmas + 8 * kDay, 3},
        {"the clock a month back", kChristmas - 30 * kDay, 3},
        {"the clock right again", kChristmas + 8 * kDay + 3600'000, 3},
        {"the next day", kChristmas + 9 * kDay, 4},
    };
    bool first = true;
    for (const Start& s : starts) {
        SCOPED_TRACE(s.what);
        // The first start has no running game to shut down, so it sets the clock and starts
        // directly; the later ones go through RestartAt.
        if (first) {
            Time::SetUtcStart(s.at);
            StartGame();
            first = false;
        } else {
            RestartAt(s.at);
        }
        Page()->LoadData();
        EXPECT_EQ(Page()->CurrentDay(), s.day);
        // Days count from 1 and tiles from 0, so on day 3 tile 2 is free, tile 1 asks for a video
        // and tile 3 is locked.
        EXPECT_EQ(Tile(s.day - 1)->_state, S::ACTIVE);
        if (s.day > 1) {
            EXPECT_EQ(Tile(s.day - 2)->_state, S::VIDEO) << "a missed day asks for a video";
        }
        EXPECT_EQ(Tile(s.day)->_state, S::LOCK);
    }
}

// Past the first week the calendar shows the counter's week, the day of the counter always has
// its free map (the challenge maps in a cycle: past the last map, day d plays the map of day
// d minus the month's length, as a day of its own), and the milestones stay reachable.
TEST_F(ChallengeLobby, TheCalendarFollowsTheCounterOnDayEightAndDayThirty) {
    constexpr int64_t kDay = 86'400'000, kChristmas = 1798156800000;  // 2026-12-25 00:00 UTC
    // Whole days since 1970, the unit in which the last start is saved: 1798156800000 / 86400000 =
    // 20812.
    const int christmasDay = static_cast<int>(kChristmas / kDay);
    // A week played: day 1 won, the last start yesterday.
    QXPlayerPrefs::SetInt("day_map_challenge", 7);
    // With the last start one day before the clock set below, the start adds one to the saved 7
    // and gives day 8.
    QXPlayerPrefs::SetInt("challenge_last_utc_day", christmasDay - 1);
    QXPlayerPrefs::SetInt("map_challenge_0", 1);
    Time::SetUtcStart(kChristmas + 9 * 3600'000);
    StartGame();
    Page()->LoadData();
    ASSERT_EQ(Page()->CurrentDay(), 8);
    ASSERT_EQ(Page()->_maps.size(), 7u);
    for (int k = 0; k < 7; ++k) {
        // The label counts from 1 and the index from 0: the first tile reads Day 8 with index 7,
        // the last Day 14 with index 13.
        EXPECT_EQ(Page()->_maps[static_cast<size_t>(k)]->_txtDay->text, "Day " + std::to_string(8 + k));
        EXPECT_EQ(Page()->_maps[static_cast<size_t>(k)]->index, 7 + k);
    }
    EXPECT_EQ(States(), (std::vector<S>{S::ACTIVE, S::LOCK, S::LOCK, S::LOCK, S::LOCK, S::LOCK, S::LOCK}))
        << "day 8 is free, day 1 won or not";
    EXPECT_EQ(Tile(0), nullptr) << "the first week's tiles are gone";
    // The maps go round: a month of them, so a day's picture comes back only after the month.
    const int maps = DataSystem::Instance->LevelModeCount(M::MODE_CHALLENGE);
    ASSERT_GE(maps, 31) << "a month of challenge maps";
    EXPECT_EQ(DataSystem::Instance->MapIndexOf(M::MODE_CHALLENGE, 7), 7);
    // The index wraps at the number of maps: with 31 maps, index 32 would play map 1.
    EXPECT_EQ(DataSystem::Instance->MapIndexOf(M::MODE_CHALLENGE, maps + 1), 1);
    EXPECT_EQ(
        Tile(7)->_sprUnLock,
        Resources::LoadSprite(
            DataSystem::Instance->DataConfigLevelInfo.GetLevel(M::MODE_CHALLENGE, 7)->imageMapMono, 190));

    Tap("Level MODE_CHALLENGE 7");
    RunSeconds(0.5f);
    EXPECT_EQ(playLoads, 1) << "the free start of the day";
    EXPECT_EQ(GameManager::Instance->play.IndexCurrent, 7);
    ReturnToLobby();
    EXPECT_EQ(Tile(7)->_state, S::VIDEO);
    EXPECT_TRUE(Find<ElementQuestModeChallenge>("Milestone 1")->canClaim);
    EXPECT_FALSE(Find<ElementQuestModeChallenge>("Milestone 2")->canClaim);

    // Day 30, after three weeks more (one start a day; the last one yesterday).
    QXPlayerPrefs::SetInt("day_map_challenge", 29);
    // Day 21 after Christmas is saved and the restart falls on day 22, so 29 becomes 30. Both
    // values are written before RestartAt, which opens the same store again.
    QXPlayerPrefs::SetInt("challenge_last_utc_day", christmasDay + 21);
    RestartAt(kChristmas + 22 * kDay + 10 * 3600'000);
    Page()->LoadData();
    ASSERT_EQ(Page()->CurrentDay(), 30);
    // Weeks start at indices divisible by 7: day 30 has index 29, its week starts at index 28, and
    // that tile reads Day 29.
    EXPECT_EQ(Page()->_maps.front()->_txtDay->text, "Day 29");
    EXPECT_EQ(States(), (std::vector<S>{S::VIDEO, S::ACTIVE, S::LOCK, S::LOCK, S::LOCK, S::LOCK, S::LOCK}));
    // The bar stops at its full width, as day 30 is far past the 9 days it measures.
    EXPECT_NEAR(Page()->progress->rectTransform()->sizeDelta.x, Page()->sizeStock, 1e-3f);
    EXPECT_TRUE(Find<ElementQuestModeChallenge>("Milestone 2")->canClaim) << "the 9-day milestone came";
    Tap("Level MODE_CHALLENGE 29");
    RunSeconds(0.5f);
    EXPECT_EQ(playLoads, 1);
    EXPECT_EQ(GameManager::Instance->play.IndexCurrent, 29);
}

// Inside the built-in seasonal window (its last half minute), with no remote settings at all.
TEST_F(ChallengeLobby, TheSeasonalBannerOpensOncePerRunAndClosesWithTheEvent) {
    const int64_t end = 1703980800;  // the built-in window's end, 2023-12-31 00:00 UTC
    // The window's end is in seconds and the clock takes milliseconds, hence the factor of 1000.
    // Starting 30 seconds early leaves about 18 once StartGame has run its 12.
    Time::SetUtcStart((end - 30) * 1000);
    StartGame();
    ASSERT_TRUE(GameManager::Instance->eventController->EventOpen());
    EXPECT_EQ(DataSystem::Instance->GetEventCurrent().nameEvent,
              DataSystem::Instance->DataEventSeason.nameEvent);
    auto* banner = Find<UIPopupBannerEvent>(UIPopupBannerEvent::kObjectName);
    ASSERT_NE(banner, nullptr) << "the first lobby of the run shows it";
    // Only the start of the text is compared, because the seconds left depend on how long the
    // start took; rfind from position 0 matches a prefix alone.
    EXPECT_EQ(banner->timerCount->text.rfind("Remaining: 0m:", 0), 0u) << banner->timerCount->text;
    EXPECT_NE(banner->Banner->sprite, nullptr);
    banner->Hide();
    RunSeconds(0.3f);
    ReturnToLobby();
    EXPECT_EQ(Find<UIPopupBannerEvent>(UIPopupBannerEvent::kObjectName), nullptr) << "not twice in a run";
    // The call reports whether it opened the banner, so false here says the same as the search
    // above.
    EXPECT_FALSE(GameManager::Instance->ShowBannerEventOnce());

    // Shown again (as a new run would), it closes within a second of the end.
    GameManager::Instance->isShowPopupBannerEventNoel = false;
    ASSERT_TRUE(GameManager::Instance->ShowBannerEventOnce());
    RunSeconds(0.3f);
    ASSERT_NE(Find<UIPopupBannerEvent>(UIPopupBannerEvent::kObjectName), nullptr);
    // About 13 of the 30 seconds have passed by now, so 20 more end past the window's close, with
    // time for the banner to shut itself.
    RunSeconds(20);
    EXPECT_FALSE(GameManager::Instance->eventController->EventOpen());
    EXPECT_EQ(Find<UIPopupBannerEvent>(UIPopupBannerEvent::kObjectName), nullptr);
    // Once the window is over, the current event falls back to the default one in the same run,
    // without a restart.
    EXPECT_EQ(DataSystem::Instance->GetEventCurrent().nameEvent,
              DataSystem::Instance->DataEventDefault.nameEvent);
}

// The counterpart of the test above: with a clock well past the built-in window, the start shows
// no banner and the current event is the default.
TEST_F(ChallengeLobby, OutsideTheWindowNoBannerAndTheUsualLook) {
    Time::SetUtcStart(1798156800000);  // 2026-12-25
    StartGame();
    EXPECT_FALSE(GameManager::Instance->eventController->EventOpen());
    EXPECT_EQ(Find<UIPopupBannerEvent>(UIPopupBannerEvent::kObjectName), nullptr);
    EXPECT_EQ(DataSystem::Instance->GetEventCurrent().nameEvent,
              DataSystem::Instance->DataEventDefault.nameEvent);
}

}  // namespace
