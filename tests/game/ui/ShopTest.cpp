// The game's own economy outside play: the day's free-key allowance, the free-keys pack of the
// shop page, the mini shop and the more-keys popup with each way a rewarded video can end, and
// the shop page's snapping. Runs the real start-up scene into the lobby, so the ads, the
// inventories and the registries are the game's own.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "EconomyFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/Sdk.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "game/core/GameManager.h"
#include "game/core/LoadingScene.h"
#include "game/core/QXPlayerPrefs.h"
#include "game/hints/HintItemController.h"
#include "game/hints/KeyItemController.h"
#include "game/levels/ControllerItemModeNormal.h"
#include "game/levels/TutorialManager.h"
#include "game/rewards/FreeKeyAllowance.h"
#include "game/services/AdsManager.h"
#include "game/services/SDKQXManager.h"
#include "game/ui/kit/InventoryCounters.h"
#include "game/ui/lobby/LobbyScene.h"
#include "game/ui/lobby/UILobbyController.h"
#include "game/ui/popups/UIGameplayController.h"
#include "game/ui/popups/UINoInternet.h"
#include "game/ui/popups/UIPopupMoreKey.h"
#include "game/ui/shop/IconShopController.h"
#include "game/ui/shop/PackAdsFree.h"
#include "game/ui/shop/PageShop.h"
#include "game/ui/shop/UIPopupMiniShop.h"
#include "support/GameTest.h"
#include "support/TempDir.h"

using namespace engine;
using economy_test::kChristmasEve;

namespace {

// Comes to 86,400,000 ms. The tests use it to step the clock by whole days and to check that
// DayOf() turns over at exactly this value.
constexpr int64_t kMsPerDay = 24LL * 60 * 60 * 1000;

// ---- the allowance alone ----

class Allowance : public testutil::GameTest {
  protected:
    // The clock is a lambda that reads the fixture's `now` on each call, so a test moves time just
    // by assigning to `now`. Clock and preferences are both in place before a test body loads an
    // allowance, because the allowance takes its day from one and its stored count from the other.
    void SetUp() override {
        GameTest::SetUp();
        Time::SetUtcClock([this] { return now; });
        ASSERT_TRUE(Prefs::Open((temp.path() / "prefs.db").string()));
        Prefs::DeleteAll();
    }
    // Builds a new allowance from nothing but the stored preferences and the current clock.
    // Calling it a second time in a test therefore stands for closing and restarting the game:
    // anything the earlier object held only in memory is gone.
    FreeKeyAllowance Start() {
        FreeKeyAllowance a;
        a.LoadData();
        return a;
    }
    testutil::TempDir temp{"pw-allowance"};
    // Current UTC time in milliseconds as the game sees it. The starting value matters: the
    // day-change cases need UTC midnight to lie more than 20 but no more than 31 minutes after it.
    int64_t now = kChristmasEve;
};

TEST_F(Allowance, FourOffersADayOneLessPerClaimAndNeverBelowZero) {
    FreeKeyAllowance a = Start();
    EXPECT_EQ(a.countFreeAdsKey, 4);
    EXPECT_EQ(a.day, FreeKeyAllowance::DayOf(now));
    int raised = 0;
    auto handle = GameManager::EV_VIEW_ADS_KEY.Subscribe([&] { ++raised; });
    // Five claims against four offers: the count goes 4 to 3, 2, 1, 0, and the fifth claim leaves
    // it at 0.
    for (int expected : {3, 2, 1, 0, 0}) {
        a.ViewAdsKey();
        EXPECT_EQ(a.countFreeAdsKey, expected);
        // The fallback of -1 can't be mistaken for a real count, so at the last steps a stored 0
        // is told apart from a key that was never written.
        EXPECT_EQ(QXPlayerPrefs::GetInt(FreeKeyAllowance::PREF_FREE_ADS_KEY, -1), expected)
            << "saved at once";
    }
    // The event fires on each call, the one at zero included, so a listener can't take it as proof
    // that an offer was used up.
    EXPECT_EQ(raised, 5);
    // The event belongs to the class, not to this test, and the handler holds a reference to the
    // local `raised`. Left subscribed, it would write to a dead variable when a later test claims.
    GameManager::EV_VIEW_ADS_KEY.Unsubscribe(handle);
}

TEST_F(Allowance, ANewUtcDayRefillsItAtTheNextStartAndOnlyALaterDayDoes) {
    struct Case {
        const char* what;
        int64_t later;  // ms after the claims, when the game starts again
        int count;
    };
    // Three claims leave 4 - 3 = 1, so a count of 1 means the stored day was kept and 4 means it
    // was refilled. The last case gives an earlier day number than the stored one and still
    // expects 1, so a comparison for "different day" instead of "later day" would fail here.
    const Case cases[] = {
        {"same day, twenty minutes on", 20 * 60 * 1000, 1},
        {"just past midnight", 31 * 60 * 1000, 4},
        {"a week later", 7 * kMsPerDay, 4},
        {"the clock set back a day", -kMsPerDay, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs its own clean start. Without the wipe, the day stored by the "a week
        // later" case would still be there and would lie ahead of the clock in the next one.
        Prefs::DeleteAll();
        now = kChristmasEve;
        FreeKeyAllowance a = Start();
        for (int i = 0; i < 3; ++i) a.ViewAdsKey();
        now = kChristmasEve + c.later;
        EXPECT_EQ(Start().countFreeAdsKey, c.count);
    }
}

TEST_F(Allowance, ABrokenStoredCountOrAMissingDayStartsAFreshDay) {
    QXPlayerPrefs::SetInt(FreeKeyAllowance::PREF_FREE_ADS_KEY, -7);
    // Today's number has to be stored along with the count. With no day the load would give a
    // fresh 4, as the last case below shows, and the negative count would never be tested.
    QXPlayerPrefs::SetInt(FreeKeyAllowance::PREF_FREE_ADS_KEY_DAY,
                          static_cast<int>(FreeKeyAllowance::DayOf(now)));
    EXPECT_EQ(Start().countFreeAdsKey, 0) << "a count below zero reads as none left";
    QXPlayerPrefs::SetInt(FreeKeyAllowance::PREF_FREE_ADS_KEY, 99);
    EXPECT_EQ(Start().countFreeAdsKey, 4) << "more than a day holds reads as a fresh day";
    QXPlayerPrefs::SetInt(FreeKeyAllowance::PREF_FREE_ADS_KEY, 1);
    QXPlayerPrefs::DeleteKey(FreeKeyAllowance::PREF_FREE_ADS_KEY_DAY);
    EXPECT_EQ(Start().countFreeAdsKey, 4);
    // One millisecond before the epoch belongs to day -1, so the division must round down. Plain
    // integer division in C++ rounds toward zero and would give day 0.
    EXPECT_EQ(FreeKeyAllowance::DayOf(-1), -1);
    EXPECT_EQ(FreeKeyAllowance::DayOf(kMsPerDay), 1);
}

// ---- the shop screens in the real lobby ----

using Shop = economy_test::LobbyGame;

// What the pack shows for a count of offers left.
struct PackView {
    int count;
    bool free, ads, none, remainingShown;
    // Compared only when `remainingShown` is true, so the text in the row for four offers is not
    // checked.
    const char* remaining;
};

TEST_F(Shop, TheFreeKeysPackShowsTheStateOfTheDaysOffers) {
    StartInLobby();
    PageShop* page = BuildShopPage();
    PackAdsFree* pack = page->keyPackAds;
    ASSERT_TRUE(pack);
    // The first of the four offers is the free claim and the other three are videos. That is why a
    // count of 4 shows the free button without a remaining label, while 3, 1 and 0 read as "n/3".
    const PackView views[] = {
        {4, true, false, false, false, "Remaining: 3/3"},
        {3, false, true, false, true, "Remaining: 3/3"},
        {1, false, true, false, true, "Remaining: 1/3"},
        {0, false, false, true, true, "Remaining: 0/3"},
    };
    for (const PackView& v : views) {
        SCOPED_TRACE(v.count);
        // The count is written directly, without ViewAdsKey() and its event, so the page is told
        // to load again before its pack is examined.
        Day().countFreeAdsKey = v.count;
        page->LoadData();
        EXPECT_EQ(pack->objectFree->activeInHierarchy(), v.free);
        EXPECT_EQ(pack->objectAds->activeInHierarchy(), v.ads);
        EXPECT_EQ(pack->objectNone->activeInHierarchy(), v.none);
        // Reads the label's own switch, where the three objects above are checked together with
        // their parents.
        EXPECT_EQ(pack->quantityRemaining->gameObject()->activeSelf(), v.remainingShown);
        if (v.remainingShown) {
            EXPECT_EQ(pack->quantityRemaining->text, v.remaining);
        }
        EXPECT_EQ(pack->quantityKey->text, "+3");
    }
}

TEST_F(Shop, ADayOfClaimsOneFreeThenThreeByVideoEachOfThreeKeys) {
    StartInLobby();
    PageShop* page = BuildShopPage();
    PackAdsFree* pack = page->keyPackAds;
    GameObject* shopButton = CreateUiObject("Button Shop", &page->transform());
    IconShopController* icon = IconShopController::Attach(shopButton);
    const int start = Keys();

    pack->buttonFree->Click();
    EXPECT_EQ(Keys(), start + 3) << "the free claim needs no video";
    EXPECT_TRUE(playing.empty());
    EXPECT_EQ(Day().countFreeAdsKey, 3);
    EXPECT_TRUE(pack->objectAds->activeInHierarchy()) << "every pack refreshes on the claim";
    RunSeconds(0.3f);
    ASSERT_TRUE(Active("UI Popup REWARD")) << "the keys are shown in the lobby's reward popup";
    // The first popup is closed through its own claim button, as a player would do it. The popups
    // of the video claims below are simply destroyed.
    Active("UI Popup REWARD")
        ->transform()
        .Find("Panel/Button Claim")
        ->gameObject()
        ->GetComponent<Button>()
        ->Click();
    RunSeconds(0.5f);

    for (int claim = 1; claim <= 3; ++claim) {
        SCOPED_TRACE(claim);
        pack->buttonAds->Click();
        // The free claim already gave 3, so before video number `claim` the player holds start + 3
        // * claim, and 3 more after it. For the second video that is start + 6, then start + 9.
        EXPECT_EQ(Keys(), start + 3 * claim) << "nothing before the video has played";
        EndAd(true);
        EXPECT_EQ(Keys(), start + 3 * (claim + 1));
        EXPECT_EQ(Day().countFreeAdsKey, 3 - claim);
        // Clears the reward popup before the next claim. The frame after each Destroy() lets the
        // removal happen before the popup is looked up again.
        while (GameObject* popup = Active("UI Popup REWARD")) {
            Destroy(popup);
            Step();
        }
        RunSeconds(1);  // the next video loads
    }
    EXPECT_TRUE(pack->objectNone->activeInHierarchy());
    EXPECT_FALSE(icon->listNoti[0]->activeSelf()) << "the shop button's dot goes with the last claim";
    // Stored as they happened: keys and the used offers survive a crash now.
    EXPECT_EQ(QXPlayerPrefs::GetInt(FreeKeyAllowance::PREF_FREE_ADS_KEY, -1), 0);
    // A second controller that knows only what was saved: 3 free keys plus 3 * 3 from videos makes
    // 12. Reading the live controller would not prove that the keys had been stored.
    KeyItemController stored;
    stored.LoadData();
    EXPECT_EQ(stored.QuantityKey(), start + 12);
}

// The chest's "Keys Free" offer has its own allowance: three videos a day that never take the
// shop's free claim (or its video claims).
TEST_F(Shop, TheChestsFreeKeysLeaveTheShopsOffersAsTheyWere) {
    StartInLobby();
    PageShop* page = BuildShopPage();
    const int start = Keys();
    registry->OpenUIOpenChest();
    RunSeconds(0.5f);
    for (int claim = 1; claim <= 3; ++claim) {
        SCOPED_TRACE(claim);
        // Looked up afresh on each round rather than kept, so the test also shows that the offer
        // is still up while claims remain. After the third one the same lookup must find nothing.
        GameObject* offer = Active("Button Chest Free Keys");
        ASSERT_TRUE(offer);
        offer->GetComponent<Button>()->Click();
        EndAd(true);
        EXPECT_EQ(Keys(), start + 3 * claim);
        EXPECT_EQ(GameManager::Instance->chestKeyAllowance->countFreeAdsKey, 3 - claim);
        EXPECT_EQ(Day().countFreeAdsKey, FreeKeyAllowance::kFreshCount) << "the shop's offers are untouched";
        while (GameObject* popup = Active("UI Popup REWARD")) {
            Destroy(popup);
            Step();
        }
        RunSeconds(1);  // the next video loads
    }
    EXPECT_EQ(Active("Button Chest Free Keys"), nullptr) << "the chest's offers of the day are used";
    page->LoadData();
    EXPECT_TRUE(page->keyPackAds->objectFree->activeInHierarchy()) << "the shop's free claim still waits";
    // The two allowances are saved under separate keys: the chest's is down to 0 while the shop's
    // still holds a full day.
    EXPECT_EQ(QXPlayerPrefs::GetInt(FreeKeyAllowance::PREF_CHEST_ADS_KEY, -1), 0);
    EXPECT_EQ(QXPlayerPrefs::GetInt(FreeKeyAllowance::PREF_FREE_ADS_KEY, -1), FreeKeyAllowance::kFreshCount);
}

// How a rewarded video for keys ends, and what the player then has.
struct VideoCase {
    // Becomes the last part of the test's name, where GoogleTest accepts only letters, digits and
    // underscores.
    const char* name;
    AdNetworkMode mode;
    // Has no effect unless `mode` is Fill, since in the other modes no ad starts that could be
    // ended.
    bool watched;  // when an ad plays: watched to the end or closed early
    int keysGained;
    const char* notice;  // the no-connection notice's text, or empty
};

// Each row runs with every ShopVideo test. Only the watched video pays, and only the two rows
// where no video could be shown expect a notice; closing one early is the player's choice and
// passes without a message.
const VideoCase kVideoCases[] = {
    {"Watched", AdNetworkMode::Fill, true, 3, ""},
    {"ClosedEarly", AdNetworkMode::Fill, false, 0, ""},
    {"NoFill", AdNetworkMode::NoFill, true, 0, UINoInternet::kNoVideo},
    {"Offline", AdNetworkMode::Offline, true, 0, UINoInternet::kNoInternet},
};

class ShopVideo : public Shop, public testing::WithParamInterface<VideoCase> {
  protected:
    // Presses `button` and ends the ad as the case says.
    void WatchFor(Button* button) {
        // Waits between the steps give the ad time to start and the notice time to appear. EndAd()
        // is called only in Fill mode, where there is an ad to end. The notice text is compared in
        // all cases, so an unexpected notice after a watched or closed video fails too.
        const VideoCase& c = GetParam();
        button->Click();
        RunSeconds(0.2f);
        if (c.mode == AdNetworkMode::Fill) EndAd(c.watched);
        EXPECT_TRUE(playing.empty());
        RunSeconds(0.3f);
        EXPECT_EQ(NoticeText(), c.notice);
    }
};

TEST_P(ShopVideo, ThePacksVideoClaimPaysOnlyWhenWatched) {
    const VideoCase& c = GetParam();
    StartInLobby(c.mode);
    PageShop* page = BuildShopPage();
    // Two offers left puts the pack in its video state; a full day would show the free claim
    // instead. A paid claim then leaves 1, any other ending leaves 2.
    Day().countFreeAdsKey = 2;
    page->LoadData();
    const int start = Keys();
    WatchFor(page->keyPackAds->buttonAds);
    EXPECT_EQ(Keys(), start + c.keysGained);
    EXPECT_EQ(Day().countFreeAdsKey, c.keysGained > 0 ? 1 : 2) << "only a paid claim uses an offer";
    EXPECT_EQ(Active("UI Popup REWARD") != nullptr, c.keysGained > 0);
}

TEST_P(ShopVideo, TheMiniShopsVideoPaysWithTheRewardPopupAndNoDailyLimit) {
    const VideoCase& c = GetParam();
    StartInLobby(c.mode);
    // With the day's offers used up the pack inside the mini shop shows its "none" state, yet the
    // separate video button below must still pay and must leave this count at 0.
    Day().countFreeAdsKey = 0;
    auto* shop = dynamic_cast<UIPopupMiniShop*>(registry->OpenUIMiniShop());
    ASSERT_TRUE(shop);
    RunSeconds(0.2f);
    EXPECT_FLOAT_EQ(shop->scrollRect->scrollPosition(), UIPopupMiniShop::kAreaScroll)
        << "the lobby opens it at its key area";
    EXPECT_TRUE(shop->keyPackAds->objectNone->activeInHierarchy());
    const int start = Keys();
    WatchFor(shop->buttonVideoKey);
    EXPECT_EQ(Keys(), start + c.keysGained);
    EXPECT_EQ(Day().countFreeAdsKey, 0);
    EXPECT_EQ(Active("UI Popup REWARD") != nullptr, c.keysGained > 0);
    EXPECT_TRUE(Active(UIPopupMiniShop::kObjectName)) << "the shop stays open";
}

TEST_P(ShopVideo, TheMoreKeysVideoPaysSilentlyAndTheLevelStillNeedsATap) {
    const VideoCase& c = GetParam();
    StartInLobby(c.mode);
    GameManager& root = *GameManager::Instance;
    const int price = 3;
    ASSERT_FALSE(root.IsLevelOpen(EModeGamePlay::MODE_COLLECT, 1));
    ASSERT_LT(Keys(), price) << "a new player has too few keys for the level";
    const int start = Keys();
    // Tried first without enough keys: the refusal must neither open the level nor take the keys
    // the player has.
    EXPECT_FALSE(root.UnlockLevelForKeys(EModeGamePlay::MODE_COLLECT, 1, price))
        << "too few keys change nothing";
    EXPECT_EQ(Keys(), start);

    auto* more = dynamic_cast<UIPopupMoreKey*>(registry->OpenUIMoreKey());
    ASSERT_TRUE(more);
    EXPECT_EQ(more->txtHave->text, "You have " + std::to_string(start) + " keys");
    WatchFor(more->buttonVideo);
    EXPECT_EQ(Keys(), start + c.keysGained);
    EXPECT_EQ(more->txtHave->text, "You have " + std::to_string(start + c.keysGained) + " keys");
    EXPECT_FALSE(Active("UI Popup REWARD")) << "no reward popup";
    EXPECT_FALSE(root.IsLevelOpen(EModeGamePlay::MODE_COLLECT, 1))
        << "the keys do not open the level by themselves";
    // Reached only in the watched case: the player started below 3 keys, and the other endings add
    // none. Starting with 1 key, for example, the video makes 4 and the unlock leaves 1.
    if (Keys() >= price) {
        EXPECT_TRUE(root.UnlockLevelForKeys(EModeGamePlay::MODE_COLLECT, 1, price))
            << "enough keys: the new tap";
        EXPECT_EQ(Keys(), start + c.keysGained - price);
    }
}

INSTANTIATE_TEST_SUITE_P(Videos, ShopVideo, testing::ValuesIn(kVideoCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Shop, TheShopsShowTheHintItemsHeldAndFollowTheirChanges) {
    StartInLobby();
    // Added before either shop exists, so the 2 is what the counters read when they are built. The
    // compasses further down are added while both shops are open, and those counters must change
    // without a reload.
    GameManager::Instance->hintItemController->AddItem(EItemHint::Glass, 2);
    PageShop* page = BuildShopPage();
    auto* shop = dynamic_cast<UIPopupMiniShop*>(registry->OpenUIMiniShop());
    ASSERT_TRUE(shop);
    Step();
    for (UIHintItemControl* glass : {page->itemGlass, shop->itemGlass})
        EXPECT_EQ(glass->txtQuantity->text, "2");
    GameManager::Instance->hintItemController->AddItem(EItemHint::Direction, 5);
    for (UIHintItemControl* compass : {page->itemDirection, shop->itemDirection})
        EXPECT_EQ(compass->txtQuantity->text, "5");
    EXPECT_EQ(shop->itemGlass->txtQuantity->text, "2") << "a compass changes only the compass counters";
}

TEST_F(Shop, TheMoreKeysShopButtonOpensTheMiniShopAtItsKeysAndCloses) {
    StartInLobby();
    auto* more = dynamic_cast<UIPopupMoreKey*>(registry->OpenUIMoreKey());
    ASSERT_TRUE(more);
    RunSeconds(0.2f);
    more->buttonShop->Click();
    RunSeconds(0.5f);
    // Both halves matter: the first popup must be gone, and the shop must be up in its place,
    // already scrolled to the keys.
    EXPECT_FALSE(Active(UIPopupMoreKey::kObjectName));
    GameObject* shop = Active(UIPopupMiniShop::kObjectName);
    ASSERT_TRUE(shop);
    EXPECT_FLOAT_EQ(shop->GetComponent<UIPopupMiniShop>()->scrollRect->scrollPosition(),
                    UIPopupMiniShop::kAreaScroll);
}

TEST_F(Shop, InALevelTheMiniShopOpensAtItsAreasAndAVideoRestartsTheAdBreakClock) {
    StartInLobby();
    // A second registry beside the lobby's. Popups opened through `play` behave as they do in a
    // level, so the checks below must go through it and not through `registry`.
    UIGameplayController* play = UIGameplayController::Create();
    int clockRestarts = 0;
    // Stands in for the level's ad-break timer and only counts how often the shop asks for a
    // restart.
    play->resetAdsCount = [&] { ++clockRestarts; };
    Step();
    for (bool key : {true, false}) {
        auto* shop =
            dynamic_cast<UIPopupMiniShop*>(key ? play->OpenUIMiniShopKey() : play->OpenUIMiniShopGem());
        ASSERT_TRUE(shop);
        RunSeconds(0.2f);
        EXPECT_FLOAT_EQ(shop->scrollRect->scrollPosition(), UIPopupMiniShop::kAreaScroll);
        // Each shop is hidden and given time to close before the next is opened, so the scroll
        // position read is that of a new opening.
        shop->Hide();
        RunSeconds(0.3f);
    }
    auto* plain = dynamic_cast<UIPopupMiniShop*>(play->OpenUIMiniShop());
    ASSERT_TRUE(plain);
    RunSeconds(0.2f);
    // The same call on the lobby's registry opens the shop at kAreaScroll; here it opens at 0, and
    // only the key and gem variants scroll down.
    EXPECT_FLOAT_EQ(plain->scrollRect->scrollPosition(), 0) << "the HUD's shop button opens it at the top";
    const int start = Keys();
    plain->buttonVideoKey->Click();
    EndAd(true);
    EXPECT_EQ(Keys(), start + 3);
    // One restart in total: opening the shop three times and hiding it twice added none, only the
    // paid video did.
    EXPECT_EQ(clockRestarts, 1) << "the next ad break waits a full interval";
    GameObject* reward = Active("UI Popup REWARD");
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->transform().parent(), play->canvasDialogPopup) << "the play registry shows the reward";
}

TEST_F(Shop, TheShopPageSnapsToItsAreasGlidingOrAtOnceLoweredOnTallScreens) {
    StartInLobby();
    PageShop* page = BuildShopPage(800);
    // UI positions grow upward, so an area below the top of the content has a negative y. Turned
    // positive, it is the scroll distance that brings the area to the top of the view.
    const float keyTop = -page->packKey->anchoredPosition.y;
    const float gemTop = -page->packGem->anchoredPosition.y;
    ASSERT_GT(gemTop, keyTop);
    // These two checks fix the layout the rest relies on: keyTop < maxScroll < gemTop. The key
    // snap can then land exactly, while the gem snap has to end at maxScroll.
    ASSERT_GT(page->scrollRect->maxScroll(), keyTop) << "the page is taller than its view";
    ASSERT_LT(page->scrollRect->maxScroll(), gemTop)
        << "the last area cannot reach the top: the snap stops short";

    page->SnapToKeyArea(false);
    EXPECT_FLOAT_EQ(page->scrollRect->scrollPosition(), keyTop) << "540x960 is no tall screen";
    // With true the page glides: after 0.1 s it has left the key area, and by 0.3 s in all it
    // rests at the end. With false the position is right at once, with no frame run in between.
    page->SnapToGemArea(true);
    RunSeconds(0.1f);
    const float midway = page->scrollRect->scrollPosition();
    EXPECT_GT(midway, keyTop);
    RunSeconds(0.2f);
    EXPECT_FLOAT_EQ(page->scrollRect->scrollPosition(), page->scrollRect->maxScroll());

    EXPECT_FLOAT_EQ(PageShop::TallScreenCorrection(1080, 2400), 320);
    EXPECT_FLOAT_EQ(PageShop::TallScreenCorrection(1080, 1920), 0);
    // A width of zero must give no correction instead of a broken ratio.
    EXPECT_FLOAT_EQ(PageShop::TallScreenCorrection(0, 100), 0);
    Camera::SetScreenSize(1080, 2400);
    page->SnapToKeyArea(false);
    // Tall screens stop the snap 320 units earlier, which leaves the area lower in the view. No
    // frame runs after the size change, so `keyTop`, measured on the old screen, still applies.
    EXPECT_NEAR(page->scrollRect->scrollPosition(), keyTop - 320, 0.01f);
}

}  // namespace
