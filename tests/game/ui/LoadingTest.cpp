/*
 * Drives the loading screens through simulated frames and checks what they show, when they hide
 * and how often they call back. A test builds a screen, starts it with callbacks that write into
 * the fixture's shared counters, lets time pass by stepping frames of a chosen length, then reads
 * the counters and widgets. Because the counters live in the fixture, a test that starts several
 * loads must clear them or expect running totals. Two derived fixtures add a theme data source and
 * a hand-built waiting screen, and reuse the same frame stepping.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/levels/DataSystem.h"
#include "game/ui/loading/UIFakeLoading.h"
#include "game/ui/loading/UILoading.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

using testutil::Frame;

class LoadingScreens : public testutil::GameTest {
  protected:
    // Steps frames of `dt` for `seconds` of game time (and a hair more, for float sums).
    static void Run(float seconds, float dt) {
        // Rounds to the nearest whole number of frames, because a quotient that lands just under
        // an integer would otherwise lose a frame when truncated: 9 s at 1/90 s must give 810
        // frames, not 809.
        const int frames = static_cast<int>(seconds / dt + 0.5f);
        for (int i = 0; i < frames; ++i) Frame(dt);
    }

    // Assigning {} resets everything, including the -1 that means the near-end callback has not
    // run yet.
    struct Calls {
        int done = 0, seconds = 0, early = 0;
        int secondsAtEarly = -1;
    };
    // The pointer to member picks the counter, and the lambda reaches it through the fixture.
    // Callbacks handed out earlier therefore go on counting correctly after calls is reset.
    UILoading::Action Count(int Calls::*field) {
        return [this, field] { ++(calls.*field); };
    }
    // Records how many seconds had been reported at the moment of the near-end callback, so tests
    // can check the order of two callbacks that fall in the same frame.
    UILoading::Action Early() {
        return [this] {
            ++calls.early;
            calls.secondsAtEarly = calls.seconds;
        };
    }
    std::string Shown(const UILoading* screen) const { return screen->txtProgress->text; }

    Calls calls;
};

TEST_F(LoadingScreens, StartupScreenReportsEverySecondAndTheNearEndOnceAfterTheFifth) {
    // Quarter-second frames add up exactly, so the counts are exact.
    UILoading* screen = CreateUILoading(nullptr, true);
    screen->LoadingStartGame(8, Count(&Calls::done), Count(&Calls::seconds), Early());
    EXPECT_TRUE(screen->gameObject()->activeSelf());
    EXPECT_EQ(Shown(screen), "Loading 0%");

    // Nineteen frames stop one short of 5 s, so four whole seconds have been reported. The next
    // frame completes the fifth and also brings the near end. Reading 5 in secondsAtEarly shows
    // that the second is reported first.
    Run(4.75f, 0.25f);
    EXPECT_EQ(calls.seconds, 4);
    EXPECT_EQ(calls.early, 0);
    Run(0.25f, 0.25f);
    EXPECT_EQ(calls.early, 1);
    EXPECT_EQ(calls.secondsAtEarly, 5);
    EXPECT_EQ(calls.done, 0);

    Run(3, 0.25f);
    EXPECT_EQ(calls.seconds, 8);
    EXPECT_EQ(calls.early, 1);
    EXPECT_EQ(calls.done, 1);
    // Held at 100 % until the caller ends it.
    Run(2, 0.25f);
    EXPECT_TRUE(screen->gameObject()->activeSelf());
    EXPECT_EQ(Shown(screen), "Loading 100%");
    EXPECT_FLOAT_EQ(screen->LoadingIcon->sizeDelta.x, screen->sizeIcon);
    EXPECT_EQ(calls.seconds, 8);
    EXPECT_EQ(calls.done, 1);
}

TEST_F(LoadingScreens, StartupScreenAtTheGameFrameRateCallsAboutEightSeconds) {
    UILoading* screen = CreateUILoading(nullptr, true);
    screen->LoadingStartGame(8, Count(&Calls::done), Count(&Calls::seconds), Early());
    Run(9, 1.0f / 90.0f);
    // Frames of 1/90 s do not add up exactly, and the eighth second coincides with the end of the
    // load. Either 7 or 8 reports are accepted, while the near end and the finish must still come
    // exactly once.
    EXPECT_GE(calls.seconds, 7);
    EXPECT_LE(calls.seconds, 8);
    EXPECT_EQ(calls.early, 1);
    EXPECT_EQ(calls.secondsAtEarly, 5);
    EXPECT_EQ(calls.done, 1);
}

TEST_F(LoadingScreens, StopShowEarlySkipsOnlyTheNearEndCallback) {
    UILoading* screen = CreateUILoading(nullptr, true);
    screen->StopShowEarly(true);
    screen->LoadingStartGame(8, Count(&Calls::done), Count(&Calls::seconds), Early());
    Run(8.5f, 0.25f);
    EXPECT_EQ(calls.early, 0);
    // The flag ends up set although the callback never ran, so it cannot be read as proof that the
    // caller was told.
    EXPECT_TRUE(screen->earlyCheck);
    EXPECT_EQ(calls.seconds, 8);
    EXPECT_EQ(calls.done, 1);
}

TEST_F(LoadingScreens, TwoSecondTransitionGivesItsNearEndAfterTheFirstSecondThenHides) {
    UILoading* screen = CreateUILoading(nullptr, false);
    screen->Loading(2, Count(&Calls::done), Count(&Calls::seconds), Early());
    EXPECT_TRUE(screen->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(screen->animSticker->fillAmount, 0);

    Run(0.75f, 0.25f);
    EXPECT_EQ(calls.early, 0);
    EXPECT_GT(screen->animSticker->fillAmount, 0);
    EXPECT_LT(screen->animSticker->fillAmount, 1);
    Run(0.25f, 0.25f);
    EXPECT_EQ(calls.early, 1);
    EXPECT_EQ(calls.secondsAtEarly, 1);

    Run(1, 0.25f);
    EXPECT_EQ(calls.done, 1);
    EXPECT_EQ(calls.early, 1);
    EXPECT_FLOAT_EQ(screen->animSticker->fillAmount, 1);
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    // One more second after hiding shows that no timer is still running: the finish stays at one
    // call and the seconds at two.
    Run(1, 0.25f);
    EXPECT_EQ(calls.done, 1);
    EXPECT_EQ(calls.seconds, 2);
}

TEST_F(LoadingScreens, NearEndComesAtTheFirstWholeSecondTwoOrThreeBeforeTheEnd) {
    struct Case {
        bool startup;
        float seconds;
        int secondsAtEarly;
    };
    // The expected value is the first whole second, at least 1, with no more than 2 s left for a
    // transition or 3 s for a start-up screen. A 5.5 s transition has 2.5 s left at second 3 and
    // 1.5 s at second 4, so it gives 4. A 3 s start-up load qualifies from the beginning but still
    // waits for second 1.
    const Case cases[] = {{false, 2, 1}, {false, 3, 1}, {false, 4, 2}, {false, 5.5f, 4},
                          {true, 8, 5},  {true, 3, 1},  {true, 4, 1},  {true, 10, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.startup ? "start-up " : "transition ") << c.seconds << " s");
        // Without this reset the second row would already see two near-end calls.
        calls = {};
        UILoading* screen = CreateUILoading(nullptr, c.startup);
        if (c.startup)
            screen->LoadingStartGame(c.seconds, nullptr, Count(&Calls::seconds), Early());
        else
            screen->Loading(c.seconds, nullptr, Count(&Calls::seconds), Early());
        Run(c.seconds + 1, 0.25f);
        EXPECT_EQ(calls.early, 1);
        EXPECT_EQ(calls.secondsAtEarly, c.secondsAtEarly);
        // A start-up screen stays active after its end, so it is removed before the next row
        // builds its own.
        Destroy(screen->gameObject());
    }
}

TEST_F(LoadingScreens, TransitionTextCyclesTwoDotsThreeDotsOneDot) {
    UILoading* screen = CreateUILoading(nullptr, false);
    screen->Loading(4, nullptr, nullptr, nullptr);
    std::vector<std::string> seen{Shown(screen)};
    // The loop has no frame limit and relies on the transition hiding itself when its 4 s are
    // over.
    while (screen->gameObject()->activeSelf()) {
        Frame(0.25f);
        // Only changes are stored, so the list checks the order of the texts and not their timing.
        // A text set in the frame that hides the screen is left out, since it is never on show.
        if (screen->gameObject()->activeSelf() && Shown(screen) != seen.back()) seen.push_back(Shown(screen));
    }
    const std::vector<std::string> want{"Loading.", "Loading..", "Loading...", "Loading.", "Loading.."};
    EXPECT_EQ(seen, want);
    // The outline shows the same words.
    EXPECT_EQ(screen->textLoading->text, screen->txtProgress->text);
}

TEST_F(LoadingScreens, TransitionWithoutAPictureShowsNothingAndNeverFinishes) {
    UILoading* screen = CreateUILoading(nullptr, false);
    Destroy(screen->animSticker->gameObject());
    // The destroyed picture is given a frame to go, so that the screen's reference reads as empty
    // before loading starts.
    Frame(0.25f);
    ASSERT_FALSE(screen->animSticker);
    screen->Loading(1, Count(&Calls::done), Count(&Calls::seconds), Early());
    // Three times the requested second, so that even a late callback would be counted.
    Run(3, 0.25f);
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    EXPECT_EQ(calls.done + calls.seconds + calls.early, 0);
}

TEST(LoadingPercent, RoundsHalvesToTheEvenNeighbour) {
    struct Case {
        float percent;
        int shown;
    };
    // Rounding halves upwards would turn 0.5 into 1 and 2.5 into 3; here they give 0 and 2. The
    // 1.5 and 3.5 rows go up because their even neighbour is above.
    const Case cases[] = {{0, 0},    {0.5f, 0},   {1.5f, 2},    {2.5f, 2},
                          {3.5f, 4}, {49.4f, 49}, {99.5f, 100}, {100, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        // For 2.5 % the bar is 20 wide out of 800, which must read as 2.
        const float width = 800 * c.percent / 100;  // exact for these values
        EXPECT_EQ(UILoading::ProgressPercent(width, 800), c.shown);
        EXPECT_EQ(UILoading::ProgressText(width, 800), "Loading " + std::to_string(c.shown) + "%");
    }
    // A bar without a width to fill says 0 rather than dividing by zero.
    EXPECT_EQ(UILoading::ProgressText(10, 0), "Loading 0%");
}

TEST_F(LoadingScreens, ForceHideRunsTheBarToFullThenHidesWithoutTheDoneCallback) {
    UILoading* screen = CreateUILoading(nullptr, true);
    screen->LoadingStartGame(8, Count(&Calls::done), Count(&Calls::seconds), Early());
    Run(2, 1.0f / 90.0f);
    const float before = screen->LoadingIcon->sizeDelta.x;
    // The bar has to be short of full here, or the forced run to the end would have nothing to
    // show.
    ASSERT_LT(before, screen->sizeIcon);

    screen->ForceLoaddingHide();
    std::string lastShown;
    int frames = 0;
    // The limit, about 2.2 s of game time, keeps a screen that never hides from hanging the test;
    // the check after the loop then fails instead.
    while (screen->gameObject()->activeSelf() && frames < 200) {
        Frame(1.0f / 90.0f);
        ++frames;
        if (screen->gameObject()->activeSelf()) lastShown = Shown(screen);
    }
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    // The time is counted in whole frames, so it may differ from the constant by a frame and a
    // half.
    EXPECT_NEAR(frames / 90.0f, UILoading::kForceHideSeconds, 1.5f / 90.0f);
    // The last frame drawn before the screen went already said 100 %.
    EXPECT_EQ(lastShown, "Loading 100%");

    // The count is taken after the hide instead of being written as a number. The following 8 s
    // run past the original end of the load, so a timer left running would change it or call the
    // finish.
    const int secondsThen = calls.seconds;
    Run(8, 0.25f);
    EXPECT_EQ(calls.done, 0);
    EXPECT_EQ(calls.seconds, secondsThen);
    EXPECT_FALSE(screen->gameObject()->activeSelf());
}

TEST_F(LoadingScreens, ForceHideAfterTheEndShowsFullAndHides) {
    UILoading* screen = CreateUILoading(nullptr, true);
    screen->LoadingStartGame(1, Count(&Calls::done), nullptr, nullptr);
    Run(1.5f, 0.25f);
    ASSERT_EQ(calls.done, 1);
    screen->ForceLoaddingHide();
    // The bar is already full, so this covers a forced hide with no distance left to fill. The
    // finish was reported before it and must not be repeated.
    Run(0.5f, 0.05f);
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    EXPECT_EQ(Shown(screen), "Loading 100%");
    EXPECT_EQ(calls.done, 1);
}

TEST_F(LoadingScreens, HideStopsEverythingSilentlyAndANewCallStartsFromZero) {
    UILoading* screen = CreateUILoading(nullptr, false);
    screen->Loading(3, Count(&Calls::done), Count(&Calls::seconds), Early());
    Run(1.5f, 0.25f);
    screen->Hide();
    Run(3, 0.25f);
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    EXPECT_EQ(calls.done, 0);
    // Only one whole second had passed in the 1.5 s before the hide.
    EXPECT_EQ(calls.seconds, 1);

    // Restarting midway resets the seconds, the near-end flag and the fill.
    calls = {};
    screen->Loading(3, Count(&Calls::done), Count(&Calls::seconds), Early());
    Run(2, 0.25f);
    EXPECT_EQ(calls.early, 1);
    screen->Loading(3, Count(&Calls::done), Count(&Calls::seconds), Early());
    // Checked before any frame is stepped, so the reset has to happen inside the call to Loading
    // itself.
    EXPECT_FALSE(screen->earlyCheck);
    EXPECT_EQ(screen->countTmp, 0);
    EXPECT_FLOAT_EQ(screen->animSticker->fillAmount, 0);
    Run(3, 0.25f);
    // Totals over both runs: 2 seconds from the interrupted one and 3 from the full one. Each run
    // gave its near end at second 1, but only the second reached its finish.
    EXPECT_EQ(calls.seconds, 5);
    EXPECT_EQ(calls.early, 2);
    EXPECT_EQ(calls.done, 1);
}

TEST_F(LoadingScreens, FactoryBuildsHiddenFullScreenCanvasesOnTop) {
    UILoading* startup = CreateUILoading(nullptr, true);
    UILoading* transition = CreateUILoading(nullptr, false);
    EXPECT_EQ(startup->gameObject()->name, "UI Loading Start");
    EXPECT_EQ(transition->gameObject()->name, "UI Loading");
    for (UILoading* screen : {startup, transition}) {
        SCOPED_TRACE(screen->gameObject()->name);
        EXPECT_FALSE(screen->gameObject()->activeSelf());
        Canvas* canvas = screen->gameObject()->GetComponent<Canvas>();
        ASSERT_NE(canvas, nullptr);
        EXPECT_GE(canvas->sortingOrder, 1000);
        EXPECT_TRUE(screen->BGEvent && screen->textLoading && screen->txtProgress && screen->animSticker);
        EXPECT_EQ(screen->animSticker->type, ImageType::Filled);
        EXPECT_NE(screen->gameObject()->transform().Find("Title"), nullptr);
    }
    EXPECT_TRUE(startup->LoadingIcon);
    EXPECT_GT(startup->sizeIcon, 0);
    // Only the start-up screen has the widening bar; a transition shows its progress by the fill
    // of animSticker.
    EXPECT_FALSE(transition->LoadingIcon);
}

class LoadingTheme : public LoadingScreens {
  protected:
    // The data system is a component of its own object, so the raw pointer kept here does not own
    // it.
    void SetUp() override {
        LoadingScreens::SetUp();
        GameObject* go = GameObject::Create("Data System");
        data = go->AddComponent<DataSystem>();
        data->LoadData();
    }
    DataSystem* data = nullptr;
};

TEST_F(LoadingTheme, TakesTheCurrentThemesArtAndOutlineKeepingItsOwnForMissingPictures) {
    data->DataEventDefault.BGLoading = "ui/loading/StickerBG";
    data->DataEventDefault.iconLoadingEvent = "THEME/Nowhere/iconLoadingEvent";
    data->DataEventDefault.colorOutLineText = "#112233";
    data->DataEventSeason.colorOutLineText = "#445566";
    bool eventOpen = false;
    // The lambda reads the local by reference, so flipping eventOpen later switches the theme
    // without setting EventOpen again.
    data->EventOpen = [&eventOpen] { return eventOpen; };

    UILoading* screen = CreateUILoading(nullptr, false);
    // Taken before Loading, which applies the theme. The theme's sticker path has no picture, so
    // this sprite must survive.
    auto ownSticker = screen->animSticker->sprite;
    screen->Loading(2, nullptr, nullptr, nullptr);
    ASSERT_NE(screen->BGEvent->sprite, nullptr);
    EXPECT_EQ(screen->BGEvent->sprite, Resources::LoadSprite("ui/loading/StickerBG", 512));
    EXPECT_EQ(screen->animSticker->sprite, ownSticker);
    EXPECT_EQ(screen->textLoading->color, Color::FromHex(0x112233));

    // Opening the event changes nothing on screen by itself; the season's colour arrives with the
    // next InitUI.
    eventOpen = true;
    screen->InitUI();
    EXPECT_EQ(screen->textLoading->color, Color::FromHex(0x445566));

    // A bad colour leaves the outline as it was.
    data->DataEventSeason.colorOutLineText = "brown";
    screen->InitUI();
    EXPECT_EQ(screen->textLoading->color, Color::FromHex(0x445566));
}

TEST_F(LoadingTheme, LeavesTheArtAloneWhenAPieceOfTheScreenIsMissing) {
    data->DataEventDefault.colorOutLineText = "#112233";
    UILoading* screen = CreateUILoading(nullptr, true);
    const Color before = screen->textLoading->color;
    // The outline colour is valid and its text is still there, yet it must not change: one absent
    // piece makes InitUI skip the whole theme.
    screen->BGEvent.Reset();
    screen->InitUI();
    EXPECT_EQ(screen->textLoading->color, before);
}

// --- The service root's waiting screen -------------------------------------------------------

class FakeLoading : public LoadingScreens {
  protected:
    void SetUp() override {
        LoadingScreens::SetUp();
        GameObject* go = GameObject::Create("UI Fake Loading");
        fake = go->AddComponent<UIFakeLoading>();
        bar = GameObject::Create("Bar", &go->transform())->AddComponent<UIImage>();
        bar->type = ImageType::Filled;
        fake->imgBar = bar;
        // Hidden last, once the bar is attached, so that Show is what activates the screen.
        go->SetActive(false);
    }
    UIFakeLoading* fake = nullptr;
    UIImage* bar = nullptr;
};

TEST_F(FakeLoading, FillsToNinetyPercentWaitsOutItsSecondsThenFinishes) {
    int started = 0, ended = 0;
    fake->SetTime(3);
    fake->Show([&] { ++started; }, [&] { ++ended; });
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(fake->gameObject()->activeSelf());
    Run(3, 0.05f);
    // After the full 3 s the bar rests at the waiting mark and the end callback has not run, since
    // the pause and the last fill come on top of the set time.
    EXPECT_NEAR(bar->fillAmount, UIFakeLoading::kBarWait, 1e-4f);
    EXPECT_EQ(ended, 0);
    // Those two steps take 1 s together; the extra 0.1 s is two frames of margin.
    Run(1.1f, 0.05f);  // the half-second pause and the half-second fill to the end
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(fake->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(bar->fillAmount, 0);  // emptied as it went
}

TEST_F(FakeLoading, ShowsTheAppOpenAdAsSoonAsOneIsReady) {
    int shown = 0, ended = 0;
    bool ready = false;
    // Readiness is asked for while the bar fills, so changing the local halfway stands for an ad
    // arriving late.
    fake->isAppOpenReady = [&] { return ready; };
    fake->showAppOpen = [&] { ++shown; };
    fake->Show(nullptr, [&] { ++ended; });
    Run(1.5f, 0.05f);
    EXPECT_EQ(shown, 0);
    ready = true;
    Run(1, 0.05f);
    EXPECT_EQ(shown, 1);
    const float stopped = bar->fillAmount;
    // The ad cuts the fill short of the waiting mark. Although ready stays true afterwards, the ad
    // is shown once and the screen still ends once.
    EXPECT_LT(stopped, UIFakeLoading::kBarWait);
    Run(1.1f, 0.05f);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(ended, 1);
}

}  // namespace
