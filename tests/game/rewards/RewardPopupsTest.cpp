// The reward popups, gifts and the earn effect in the running game: the login calendar and its
// lobby button, the chests, the quest popup and the picture's gifts, each paying exactly once.

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "RewardsFixture.h"
#include "engine/anim/Timeline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/sdk/Sdk.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/core/ComfortSettings.h"
#include "game/core/GameManager.h"
#include "game/core/LoadingScene.h"
#include "game/core/PrefKeys.h"
#include "game/core/QXPlayerPrefs.h"
#include "game/hints/HintItemController.h"
#include "game/hints/KeyItemController.h"
#include "game/levels/DataSystem.h"
#include "game/levels/TutorialManager.h"
#include "game/play/CameraController.h"
#include "game/play/ControllerAnimItem.h"
#include "game/play/EffectManager.h"
#include "game/play/GamePlayScene.h"
#include "game/play/GameplayManager.h"
#include "game/play/HandleButtonRewardIngame.h"
#include "game/play/ItemGift.h"
#include "game/play/ItemInMap.h"
#include "game/play/Map.h"
#include "game/rewards/DailyLoginRewardController.h"
#include "game/rewards/OnlineRewardFindItemController.h"
#include "game/services/AdsManager.h"
#include "game/services/SDKQXManager.h"
#include "game/ui/ads/AdScreens.h"
#include "game/ui/ads/UIAdsBreak.h"
#include "game/ui/kit/FlightTarget.h"
#include "game/ui/kit/RewardGrant.h"
#include "game/ui/lobby/ButtonDailyLogin.h"
#include "game/ui/lobby/ButtonSelectMap.h"
#include "game/ui/lobby/LobbyScene.h"
#include "game/ui/lobby/UILobbyController.h"
#include "game/ui/popups/UIGameplayController.h"
#include "game/ui/popups/UINoInternet.h"
#include "game/ui/popups/UIPopupDailyLogin.h"
#include "game/ui/popups/UIPopupOpenChest.h"
#include "game/ui/popups/UIPopupReward.h"
#include "game/ui/toasts/ToastElement.h"
#include "game/ui/toasts/ToastManager.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// An ad layer that refuses every video.
class NoVideos : public IAds {
  public:
    void InitInfo() override {}
    // The reward action is dropped without being called, so a caller learns of the refusal from
    // the returned status alone.
    AdStatus ShowRewardedAdsStatus(std::function<void()>, const std::string&, bool) override {
        return AdStatus::NoVideo;
    }
    AdStatus ShowInterAdsStatus(std::function<void()>, const std::string&, bool) override {
        return AdStatus::NoVideo;
    }
    void ActiveBanner(bool) override {}
    bool IsReadyVideoRewards() override { return false; }
    bool IsReadyInterstitial() override { return false; }
};

// An ad layer whose videos are still playing: their reward actions wait in `pending` until the
// test pays them (as a video that ends later would).
class PendingVideos : public IAds {
  public:
    // Keeps a reference to the test's own list, because the ad layer is handed over to the ads
    // manager and the test could not reach a list stored inside it so simply.
    explicit PendingVideos(std::vector<std::function<void()>>& pending) : pending_(pending) {}
    void InitInfo() override {}
    // Reports a video as started while its action merely joins the queue. The caller therefore
    // returns with nothing paid, and the test picks the moment of payment, or pays twice.
    AdStatus ShowRewardedAdsStatus(std::function<void()> reward, const std::string&, bool) override {
        pending_.push_back(std::move(reward));
        return AdStatus::ShowVideoReward;
    }
    AdStatus ShowInterAdsStatus(std::function<void()>, const std::string&, bool) override {
        return AdStatus::NoVideo;
    }
    void ActiveBanner(bool) override {}
    bool IsReadyVideoRewards() override { return true; }
    bool IsReadyInterstitial() override { return false; }

  private:
    std::vector<std::function<void()>>& pending_;
};

// Boots the real game headless up to the lobby, then lets a test press buttons and look objects up
// by name. Balances are read through the live controllers under `root`; what is on disk is checked
// by loading a second controller from the preferences.
class RewardsInTheGame : public rewards_test::RewardsFixture {
  protected:
    // The order matters: the data directory and an emptied preferences file come first, then the
    // records that the start reads, then the scene builders, and the loading scene last. A failed
    // ASSERT here also keeps the test body from running.
    void SetUp() override {
        RewardsFixture::SetUp();
        Camera::SetScreenSize(540, 960);
        Sdk::SetDataDirectory(temp.str());
        Prefs::Open(temp.str() + "/prefs.db");
        Prefs::DeleteAll();
        // Both tutorial steps are stored as done before the game starts, so no tutorial stands
        // between the tests and the lobby.
        QXPlayerPrefs::SetString(TutorialManager::PREF_KEY_TUTORIAL,
                                 R"([{"state":0,"IsActive":false,"IsDone":true},)"
                                 R"({"state":1,"IsActive":false,"IsDone":true}])");
        // The challenge introduction that follows the calendar is not what these tests are about.
        QXPlayerPrefs::SetInt(PrefKeys::FIRST_PLAY_CHALLENGE, 1);
        SceneManager::Register(GameManager::SCENE_LOADING, BuildLoadingScene);
        SceneManager::Register(GameManager::SCENE_LOBBY, BuildLobbyScene);
        SceneManager::LoadSceneAsync(GameManager::SCENE_LOADING);
        // Twelve simulated seconds take the game through the loading scene into the lobby, which
        // the next line confirms.
        RunSeconds(12);
        ASSERT_EQ(SceneManager::GetActiveScene()->name(), "Lobby");
        ASSERT_NE(GameManager::Instance, nullptr);
        ASSERT_NE(SDKQXManager::Instance(), nullptr);
        root = GameManager::Instance;
        // The lobby opened the day's calendar by itself; the tests open what they need.
        auto* calendar = ShownWith<UIPopupDailyLogin>("UI Popup Daily Login");
        ASSERT_NE(calendar, nullptr) << "day 1 waits: the lobby shows the calendar";
        calendar->Hide();
        // Gives the calendar time to close, so that a later lookup by its name does not find this
        // first showing.
        RunSeconds(0.3f);
    }

    // Advances the game by fixed steps, with no waiting in real time. The division is cut to a
    // whole number, so a remainder shorter than one step is not run; waits in the tests therefore
    // carry a small margin, such as 2.1 for a delay of 2.
    static void RunSeconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / Engine::kHeadlessDelta); ++i)
            Engine::Step(Engine::kHeadlessDelta);
    }
    // Returns the first object of that name that is active together with its parents, or null. A
    // null result thus means either hidden or not there at all.
    static GameObject* Shown(const std::string& name) {
        GameObject* found = nullptr;
        World::ForEachObject([&](GameObject* go) {
            if (!found && go->name == name && go->activeInHierarchy()) found = go;
        });
        return found;
    }
    // The pool's holder of a template carries the copies' name: look for the component.
    template <class T>
    static T* ShownWith(const std::string& name) {
        T* found = nullptr;
        World::ForEachObject([&](GameObject* go) {
            // An object with the right name but without the component leaves `found` null, so the
            // search goes on to the next one of that name.
            if (!found && go->name == name && go->activeInHierarchy()) found = go->GetComponent<T>();
        });
        return found;
    }
    // A button of one popup.
    static Button* ButtonIn(const std::string& popup, const char* path) {
        // Starts from the popup because several popups have a "Panel/Button Claim", and they can
        // be on screen together. A missing popup, a wrong path and a hidden button all give null.
        GameObject* go = Shown(popup);
        Transform* t = go ? go->transform().Find(path) : nullptr;
        return t && t->gameObject()->activeInHierarchy() ? t->gameObject()->GetComponent<Button>() : nullptr;
    }
    // Searches the whole world, so it suits names that one visible object carries; ButtonIn is the
    // choice when two open popups share a button name.
    static Button* ButtonNamed(const std::string& name) {
        GameObject* go = Shown(name);
        return go ? go->GetComponent<Button>() : nullptr;
    }
    static std::string TextOf(GameObject* go, const char* child) {
        Transform* t = go ? go->transform().Find(child) : nullptr;
        Text* text = t ? t->gameObject()->GetComponent<Text>() : nullptr;
        // The placeholder makes a missing child or label fail as a readable text comparison
        // instead of a null access.
        return text ? text->text : "<none>";
    }
    // With `true` a flag makes rewarded videos pay at once, without an ad. With `false` the flag
    // is cleared and the ad layer is replaced by one that refuses; a later `true` does not bring
    // the earlier layer back.
    static void VideosPay(bool pay) {
        SDKQXManager* services = SDKQXManager::Instance();
        services->_isTestNoAds = pay;
        if (!pay) services->GetAdsManager()->SetAds(std::make_unique<NoVideos>());
    }
    int Keys() const { return root->keyController->QuantityKey(); }
    int Glass() const { return root->hintItemController->GetQuantityHint(EItemHint::Glass); }
    int Compass() const { return root->hintItemController->GetQuantityHint(EItemHint::Direction); }

    testutil::TempDir temp{"pw-rewards"};
    GameManager* root = nullptr;
    std::vector<std::function<void()>> pending;  // reward actions of videos still playing
};

// ---- the login calendar ----

struct LoginClaimCase {
    const char* name;
    const char* button;
    // Says whether videos pay during the case. The "Plain" row has it off and is still paid, which
    // shows that the plain button needs no video.
    bool videosPay;
    int keysPaid;  // the shipped day 1 holds 5 keys
    bool claimed;
};

class LoginClaims : public RewardsInTheGame, public testing::WithParamInterface<LoginClaimCase> {};

// Opens the calendar, presses one button and compares the key balance, the claim flag and what is
// on screen. The shipped 5 keys become 5 for the plain claim, 10 for the doubled one and 0 when
// the video is refused.
TEST_P(LoginClaims, TheFirstDayPaysOnceAsItsButtonSays) {
    const LoginClaimCase& c = GetParam();
    VideosPay(c.videosPay);
    // The lobby's scene-held notice, as the play scene places one.
    if (!UILobbyController::Instance->uiNoInternet)
        UILobbyController::Instance->uiNoInternet =
            UINoInternet::Create(UILobbyController::Instance->canvasUITop);
    // Read before the claim, so the test checks a difference and does not depend on the starting
    // balance.
    const int keys = Keys();
    ASSERT_TRUE(OpenDailyLoginIfDue());
    EXPECT_FALSE(OpenDailyLoginIfDue()) << "one calendar at a time";
    RunSeconds(0.3f);
    GameObject* popup = Shown("UI Popup Daily Login");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TextOf(Shown("Day 1"), "Title"), "Day 1");
    EXPECT_EQ(TextOf(Shown("Day 7"), "Title"), "Day 7");
    ASSERT_NE(ButtonNamed(c.button), nullptr);
    ButtonNamed(c.button)->Click();
    RunSeconds(0.3f);
    EXPECT_EQ(Keys() - keys, c.keysPaid);
    // Days are counted from 0 in the controller and from 1 on screen: index 0 is "Day 1".
    EXPECT_EQ(root->dailyLoginController->GetRewardDay(0)->isClaim, c.claimed);
    if (c.claimed) {
        EXPECT_NE(Shown("UI Popup REWARD"), nullptr) << "the pack is shown";
        EXPECT_EQ(Shown("Claim Buttons"), nullptr) << "nothing left to claim today";
        EXPECT_NE(Shown("Day 1")->transform().Find("Claimed"), nullptr);
        EXPECT_TRUE(Shown("Day 1")->transform().Find("Claimed")->gameObject()->activeSelf());
        EXPECT_FALSE(OpenDailyLoginIfDue()) << "claimed: the popup is not due again";
        // The keys were written with the claim: a relaunch the same day finds both.
        KeyItemController reloaded;
        reloaded.LoadData();
        // A second controller that loads from the preferences must agree with the live one,
        // although no pause or save was asked for in between.
        EXPECT_EQ(reloaded.QuantityKey(), Keys());
    } else {
        EXPECT_NE(Shown("UI Popup No Internet"), nullptr) << "a refused video says why";
        // After a refusal the buttons stay, so the player can still take the day's reward another
        // way.
        EXPECT_NE(Shown("Claim Buttons"), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, LoginClaims,
                         testing::Values(LoginClaimCase{"Plain", "Button Claim", false, 5, true},
                                         LoginClaimCase{"Doubled", "Button Claim x2", true, 10, true},
                                         LoginClaimCase{"VideoRefused", "Button Claim x2", false, 0, false}),
                         [](const testing::TestParamInfo<LoginClaimCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(RewardsInTheGame, TheLobbyButtonShowsItsDotUntilTheDayIsClaimedAndOpensTheCalendar) {
    // The button is built on a canvas of its own, apart from the lobby's layout, and is then found
    // by its object name.
    GameObject* canvasObject = GameObject::Create("Test Canvas");
    canvasObject->AddComponent<Canvas>();
    GameObject* button = MakeDailyLoginButton(&canvasObject->transform());
    Step();
    ASSERT_NE(button, nullptr);
    GameObject* face = Shown(ButtonDailyLogin::kObjectName);
    ASSERT_NE(face, nullptr);
    EXPECT_NE(Shown("Noti"), nullptr);
    face->GetComponent<Button>()->Click();
    RunSeconds(0.3f);
    ASSERT_NE(Shown("UI Popup Daily Login"), nullptr);
    ButtonNamed("Button Claim")->Click();
    RunSeconds(0.3f);
    // Looks at this button's own child, whatever its state. A search by name would pass over a
    // hidden dot and might meet another object called "Noti".
    EXPECT_FALSE(face->transform().Find("Noti")->gameObject()->activeSelf()) << "the claim took the dot away";
}

// ---- chests ----

TEST_F(RewardsInTheGame, TooFewKeysLeaveTheChestShut) {
    // Adding the difference sets the balance to exactly 9, one short of the price of 10, whatever
    // the game started with.
    root->keyController->AddKey(9 - Keys());
    UILobbyController::Instance->OpenUIOpenChest();
    RunSeconds(0.3f);
    auto* chest = ShownWith<UIPopupOpenChest>("UI Popup Open Chest");
    ASSERT_NE(chest, nullptr);
    EXPECT_NE(Shown("Button Open Locked"), nullptr);
    EXPECT_EQ(Shown("Button Open"), nullptr);
    // Called directly because the open button is hidden: the refusal has to come from the method
    // itself, not just from the button's face.
    chest->OpenChest();
    // Well past the 1.2 s or so that an opening takes, so contents that were wrongly on their way
    // would have shown up by now.
    RunSeconds(3);
    EXPECT_EQ(Keys(), 9);
    EXPECT_EQ(Shown("UI Popup CHEST REWARD"), nullptr);
}

TEST_F(RewardsInTheGame, TheFirstChestHoldsTheFirstPackAndTenKeysOpenIt) {
    // Exactly the price, so after paying the balance is 0 and the 5 keys inside the chest are the
    // whole of what is left.
    root->keyController->AddKey(10 - Keys());
    const int glass = Glass(), compass = Compass();
    UILobbyController::Instance->OpenUIOpenChest();
    RunSeconds(0.3f);
    ASSERT_NE(ButtonNamed("Button Open"), nullptr);
    ButtonNamed("Button Open")->Click();
    // Paid and granted at once, on disk with the payment: entry 0 of the shipped table holds
    // 2 glasses, 2 compasses and 5 keys.
    EXPECT_EQ(Keys(), 5);
    EXPECT_EQ(Glass() - glass, 2);
    EXPECT_EQ(Compass() - compass, 2);
    EXPECT_TRUE(QXPlayerPrefs::GetBool(UIPopupRewardChest::kPrefFirstOpenChest, false));
    // No frame has run since the press, so payment, contents and the write to disk must all have
    // happened inside the click.
    KeyItemController keysOnDisk;
    keysOnDisk.LoadData();
    EXPECT_EQ(keysOnDisk.QuantityKey(), 5);
    RunSeconds(1.5f);
    GameObject* contents = Shown("UI Popup CHEST REWARD");
    ASSERT_NE(contents, nullptr) << "the lid's event opens the contents";
    EXPECT_EQ(TextOf(Shown("Reward Key"), "Quantity"), "x5");
    // This pack has no gems, and a part with nothing in it gets no entry in the popup.
    EXPECT_EQ(Shown("Reward Gem"), nullptr);
    EXPECT_EQ(Shown("Button No Thanks"), nullptr) << "the plain claim waits 2 s";
    // Just past the 2 s that the plain claim is held back.
    RunSeconds(2.1f);
    ASSERT_NE(ButtonNamed("Button No Thanks"), nullptr);
    ButtonNamed("Button No Thanks")->Click();
    // The button is looked up anew and must still be there, since no frame has run between the two
    // presses.
    ButtonNamed("Button No Thanks")->Click();  // a second press pays nothing more
    RunSeconds(0.5f);
    // Same figures as right after the opening: the contents were granted then, and closing the
    // popup adds nothing.
    EXPECT_EQ(Keys(), 5);
    EXPECT_EQ(Glass() - glass, 2);
    EXPECT_EQ(Compass() - compass, 2);
    EXPECT_EQ(Shown("UI Popup CHEST REWARD"), nullptr);
    EXPECT_EQ(Shown("UI Popup Open Chest"), nullptr) << "both close together";
}

// Every way out of a key-paid first chest: the 10 keys are taken once and its contents (2
// glasses, 2 compasses, 5 keys; twice that when the doubling video paid) granted once, on disk.
struct ChestExitCase {
    const char* name;
    // What happens to a doubling video: it pays at once, it is refused, or it stays open until the
    // test runs the queued action.
    enum Videos { Pay, Refuse, Pending } videos;
    float leaveAfter;      // seconds after "Open" (the contents show at about 1.2 s)
    const char* doubling;  // pressed on the contents first, or null
    bool backKey;          // the back key leaves, else the popup's own way (X, No thanks)
    int times;             // the contents granted this many times
};

class ChestExits : public RewardsInTheGame, public testing::WithParamInterface<ChestExitCase> {};

// Opens a paid chest, waits, perhaps asks for the doubling, then leaves by the way the row names.
// The balances are compared at the very end, so a grant that came late or twice would show as
// well.
TEST_P(ChestExits, PaymentOnceAndGoodsOnce) {
    const ChestExitCase& c = GetParam();
    if (c.videos == ChestExitCase::Pay) VideosPay(true);
    if (c.videos == ChestExitCase::Refuse) VideosPay(false);
    if (c.videos == ChestExitCase::Pending)
        SDKQXManager::Instance()->GetAdsManager()->SetAds(std::make_unique<PendingVideos>(pending));
    if (!UILobbyController::Instance->uiNoInternet)
        UILobbyController::Instance->uiNoInternet =
            UINoInternet::Create(UILobbyController::Instance->canvasUITop);
    // With no free-key offers left, the chest popup has no other source of keys that could disturb
    // the count.
    UIPopupOpenChest::FreeKeyOffersLeft = [] { return 0; };
    // The app-open ad of the start would take the back key first.
    while (AdScreens::Instance && AdScreens::Instance->adOnScreen()) {
        // Goes on until no ad is left on screen, with a frame after each closing so that the state
        // is up to date when it is asked again.
        AdScreens::Instance->CloseEarly();
        Step();
    }
    // Two more than the price. The balance after payment is 2, so one grant ends at 7 and a
    // doubled one at 12.
    root->keyController->AddKey(12 - Keys());
    const int glass = Glass(), compass = Compass();
    UILobbyController::Instance->OpenUIOpenChest();
    RunSeconds(0.3f);
    ASSERT_NE(ButtonNamed("Button Open"), nullptr);
    ButtonNamed("Button Open")->Click();
    // At 0.4 s the lid is still opening and the contents are not up; at 1.6 s they are.
    RunSeconds(c.leaveAfter);
    if (c.doubling) {
        ASSERT_NE(ButtonNamed(c.doubling), nullptr);
        ButtonNamed(c.doubling)->Click();
        RunSeconds(0.2f);
        // A refused video raises a notice over the contents. It is put away so that the next step
        // acts on the contents and not on the notice.
        if (auto* notice = ShownWith<UIBase>("UI Popup No Internet")) notice->Hide();
        RunSeconds(0.3f);
    }
    if (c.backKey) {
        UILobbyController::Instance->HandleBackKey();
    } else if (Shown("UI Popup CHEST REWARD")) {
        // Waits out the delay of "No thanks". The button is then checked for null, since a paid
        // doubling may already have closed the popup.
        RunSeconds(2.1f);
        if (Button* plain = ButtonNamed("Button No Thanks")) plain->Click();
    } else if (Button* close = ButtonIn("UI Popup Open Chest", "Panel/Button Close")) {
        close->Click();
    }
    // Long enough for a lid that was left halfway to finish, so contents that opened after the
    // player had gone would be seen by the next check.
    RunSeconds(3);
    EXPECT_EQ(Shown("UI Popup CHEST REWARD"), nullptr);
    EXPECT_EQ(Shown("UI Popup Open Chest"), nullptr);
    // A video still playing when the player left pays its half when it ends, once.
    for (auto& pay : pending) pay();
    RunSeconds(0.3f);
    EXPECT_EQ(Keys(), 12 - 10 + 5 * c.times);
    EXPECT_EQ(Glass() - glass, 2 * c.times);
    EXPECT_EQ(Compass() - compass, 2 * c.times);
    EXPECT_TRUE(QXPlayerPrefs::GetBool(UIPopupRewardChest::kPrefFirstOpenChest, false));
    // Loaded without a pause or save in the test, so the values come from writes made at the
    // payment.
    KeyItemController keysOnDisk;
    keysOnDisk.LoadData();
    HintItemController hintsOnDisk;
    hintsOnDisk.LoadData();
    EXPECT_EQ(keysOnDisk.QuantityKey(), Keys()) << "written when paid, not at the next pause";
    EXPECT_EQ(hintsOnDisk.GetQuantityHint(EItemHint::Glass), Glass());
}

// `times` is 2 just where a video pays, at once or after leaving. A refused doubling counts the
// same as no doubling: the first grant stands and nothing is added.
INSTANTIATE_TEST_SUITE_P(
    Table, ChestExits,
    testing::Values(
        ChestExitCase{"XWhileOpening", ChestExitCase::Refuse, 0.4f, nullptr, false, 1},
        ChestExitCase{"BackKeyWhileOpening", ChestExitCase::Refuse, 0.4f, nullptr, true, 1},
        ChestExitCase{"BackKeyOnTheContents", ChestExitCase::Refuse, 1.6f, nullptr, true, 1},
        ChestExitCase{"NoThanks", ChestExitCase::Refuse, 1.6f, nullptr, false, 1},
        ChestExitCase{"DoublingRefused", ChestExitCase::Refuse, 1.6f, "Button Claim x2", false, 1},
        ChestExitCase{"DoublingPaid", ChestExitCase::Pay, 1.6f, "Button Claim x2", false, 2},
        // Closed while the video still plays (or closed early: it never pays, as in
        // DoublingRefused): the video that ends pays its half.
        ChestExitCase{"BackKeyWhileDoubling", ChestExitCase::Pending, 1.6f, "Button Claim x2", true, 2}),
    [](const testing::TestParamInfo<ChestExitCase>& info) { return std::string(info.param.name); });

TEST_F(RewardsInTheGame, ADoubledChestPaysItsSecondHalfOnceWhenPressedAgainDuringTheVideo) {
    SDKQXManager::Instance()->GetAdsManager()->SetAds(std::make_unique<PendingVideos>(pending));
    // With the first chest marked as opened, the fixed first pack does not apply. The test
    // therefore reads the pack from the popup instead of expecting set numbers.
    QXPlayerPrefs::SetBool(UIPopupRewardChest::kPrefFirstOpenChest, true);
    // Brings the balance to 0, so the keys counted below are purely those of the pack.
    root->keyController->AddKey(-Keys());
    const int glass = Glass(), compass = Compass();
    UIPopupOpenChest::FreeKeyOffersLeft = [] { return 0; };
    UIGameplayController::Create();  // a free chest, as a gift in the picture opens it
    UIGameplayController::Instance->OpenUIOpenChestNoKey();
    UILobbyController::Instance = nullptr;  // the contents open in the play registry
    auto* chest = ShownWith<UIPopupOpenChest>("UI Popup Open Chest");
    ASSERT_NE(chest, nullptr);
    ASSERT_TRUE(chest->contents);
    // Copied while the popup is open, because it is still needed after the popup has closed.
    const PackageOpenChest pack = *chest->contents;
    EXPECT_EQ(Keys(), pack.QuantityKey) << "a given chest is granted as it opens";
    RunSeconds(1.5f);
    ASSERT_NE(ShownWith<UIPopupRewardChest>("UI Popup CHEST REWARD"), nullptr);
    ButtonNamed("Button Claim x2")->Click();
    ButtonNamed("Button Claim x2")->Click();  // impatient: a second video asked for
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(Keys(), pack.QuantityKey) << "nothing more before a video pays";
    pending[0]();
    // Both videos report a reward, but one doubling is due: the total is twice the pack, not three
    // times.
    pending[1]();
    RunSeconds(0.5f);
    EXPECT_EQ(Keys(), 2 * pack.QuantityKey);
    EXPECT_EQ(Glass() - glass, 2 * pack.HintGlass);
    EXPECT_EQ(Compass() - compass, 2 * pack.HintDirection);
    EXPECT_EQ(Shown("UI Popup CHEST REWARD"), nullptr);
    // The pack came from a shared table. Doubling must work on a copy, or the next chest drawn
    // from this entry would hold twice as much.
    const DataConfigShop& shop = DataSystem::Instance->DataConfigShop;
    EXPECT_EQ(shop.PackOpenChest[static_cast<size_t>(pack.index)].QuantityKey, pack.QuantityKey)
        << "the table entry itself is not doubled";
}

TEST_F(RewardsInTheGame, TheSeasonalChestAndTheLastFreeKeyOffer) {
    VideosPay(true);
    // The popup asks for and uses up offers through two hooks; both work on this local, so the
    // test sees the count the popup sees.
    int offers = 1;
    UIPopupOpenChest::FreeKeyOffersLeft = [&offers] { return offers; };
    UIPopupOpenChest::UseFreeKeyOffer = [&offers] { --offers; };
    // Set before the popup opens, because that is when it picks which of its two chests to show.
    DataSystem::Instance->EventOpen = [] { return true; };
    const int keys = Keys();
    UILobbyController::Instance->OpenUIOpenChest();
    RunSeconds(0.3f);
    auto* chest = ShownWith<UIPopupOpenChest>("UI Popup Open Chest");
    ASSERT_NE(chest, nullptr);
    // `skelGraphic` is the chest in use and points to one of the two; the other one has to be
    // hidden, or both would be drawn.
    EXPECT_EQ(chest->skelGraphic, chest->skelGraphic2) << "the event's chest while the event is open";
    EXPECT_FALSE(chest->skelGraphic1->gameObject()->activeSelf());
    ASSERT_NE(ButtonNamed("Button Chest Free Keys"), nullptr);
    EXPECT_EQ(TextOf(Shown("Button Chest Free Keys"), "Amount"), "Free +3");
    ButtonNamed("Button Chest Free Keys")->Click();
    EXPECT_EQ(Keys() - keys, 3);
    EXPECT_EQ(offers, 0);
    EXPECT_EQ(Shown("Button Chest Free Keys"), nullptr) << "the last offer of the day is gone";
    // Takes the hook away again, so the event does not stay open for whatever runs after this
    // test.
    DataSystem::Instance->EventOpen = nullptr;
}

// ---- the quest popup ----

TEST_F(RewardsInTheGame, TheQuestPopupPaysTheOldestReachedRungPerClaim) {
    VideosPay(true);
    UIGameplayController::Create();
    // The quest of the running game, not a separate controller, so the popup and the test look at
    // the same rungs.
    OnlineRewardFindItemController& quest = *root->dailyFindItemController;
    for (int i = 0; i < 35; ++i) quest.Find1Item();
    // The pack is drawn at random, so which item grows is not known; the sum of the three must
    // rise whatever was drawn.
    const int before = Keys() + Glass() + Compass();
    UIGameplayController::Instance->OpenUIRewardFindItem();
    RunSeconds(0.3f);
    for (int rung = 1; rung <= 4; ++rung) EXPECT_NE(Shown("Rung " + std::to_string(rung)), nullptr) << rung;
    // Rungs are named from 1 but indexed from 0: "Rung 3" is index 2, the one that needs 60.
    EXPECT_EQ(TextOf(Shown("Rung 3"), "Quantity"), "60");
    const std::string popup = "UI Popup Item Find Reward";
    ASSERT_NE(ButtonIn(popup, "Panel/Button Claim"), nullptr);
    EXPECT_EQ(ButtonIn(popup, "Panel/Button Claim Locked"), nullptr);
    ButtonIn(popup, "Panel/Button Claim")->Click();
    EXPECT_TRUE(quest.GetItemFindInfo(0)->Claimed);
    EXPECT_FALSE(quest.GetItemFindInfo(1)->Claimed);
    EXPECT_GT(Keys() + Glass() + Compass(), before) << "a low-rate pack was paid";
    EXPECT_NE(Shown("UI Popup REWARD"), nullptr);
    // The same button now pays the next rung. The path starts from the quest popup because the
    // reward popup opened by the first claim has a "Button Claim" too.
    ButtonIn(popup, "Panel/Button Claim")->Click();
    EXPECT_TRUE(quest.GetItemFindInfo(1)->Claimed);
    RunSeconds(0.3f);
    EXPECT_EQ(ButtonIn(popup, "Panel/Button Claim"), nullptr);
    // 35 finds reached two rungs and both are paid, so the locked face replaces the button until
    // the next rung is reached.
    EXPECT_NE(ButtonIn(popup, "Panel/Button Claim Locked"), nullptr);
    EXPECT_FALSE(quest.NotiButtonDaily());
}

TEST_F(RewardsInTheGame, NoQuestClaimWithoutTheVideo) {
    VideosPay(false);
    UIGameplayController::Create();
    for (int i = 0; i < 12; ++i) root->dailyFindItemController->Find1Item();
    UIGameplayController::Instance->OpenUIRewardFindItem();
    RunSeconds(0.3f);
    ButtonIn("UI Popup Item Find Reward", "Panel/Button Claim")->Click();
    EXPECT_FALSE(root->dailyFindItemController->GetItemFindInfo(0)->Claimed);
    // A refused video leaves the rung claimable, so the dot stays on and the player can try again.
    EXPECT_TRUE(root->dailyFindItemController->NotiButtonDaily());
}

// ---- gifts ----

TEST_F(RewardsInTheGame, TheFirstGiftOpensAChestAtOnceAndLaterOnesAskForAVideo) {
    // Videos are refused throughout, so the first gift can open its chest only because it asks for
    // none.
    VideosPay(false);
    UIGameplayController::Create();
    UILobbyController::Instance = nullptr;
    root->ShowGiftInPos({0, 0});
    ItemGift* first = ShownWith<ItemGift>(ItemGift::kObjectName);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->ShowAds);
    EXPECT_FALSE(first->iconADS.front()->activeSelf());
    first->ClickClaimThisGift();
    RunSeconds(0.2f);
    EXPECT_NE(Shown("UI Popup Open Chest"), nullptr);
    // Looked up by component, because the pool's holder carries the same name and would otherwise
    // count as a gift.
    EXPECT_EQ(ShownWith<ItemGift>(ItemGift::kObjectName), nullptr) << "the gift went back to its pool";
    EXPECT_TRUE(QXPlayerPrefs::GetBool(ItemGift::kPrefFirstGift, false));

    root->ShowGiftInPos({1, 1});
    ItemGift* second = ShownWith<ItemGift>(ItemGift::kObjectName);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->ShowAds);
    EXPECT_TRUE(second->iconADS.front()->activeSelf());
    // A refused claim must not use the gift up, or the player would lose it without getting
    // anything.
    second->ClickClaimThisGift();  // no video to be had
    EXPECT_NE(ShownWith<ItemGift>(ItemGift::kObjectName), nullptr) << "it stays until the scene ends";
}

TEST_F(RewardsInTheGame, AFlyingGiftNotCaughtLeavesAtTheEndOfItsPath) {
    root->ShowGiftFlyInPos({0, 0});
    auto* gift = ShownWith<ItemGiftFly>(ItemGiftFly::kObjectName);
    ASSERT_NE(gift, nullptr);
    // Read while the gift is in flight; afterwards it is back in the pool and its tween has ended.
    const float seconds = gift->tweener.Duration();
    EXPECT_GT(seconds, 1);
    // The check halfway shows that the gift leaves because its path ended, and not at some earlier
    // moment.
    RunSeconds(seconds / 2);
    EXPECT_NE(ShownWith<ItemGiftFly>(ItemGiftFly::kObjectName), nullptr);
    RunSeconds(seconds / 2 + 0.3f);
    EXPECT_EQ(ShownWith<ItemGiftFly>(ItemGiftFly::kObjectName), nullptr);
}

TEST_F(RewardsInTheGame, ACaughtFlyingGiftPaysALowRatePackOnceAndRestartsNothingElse) {
    VideosPay(true);
    UIGameplayController::Create();
    root->ShowGiftFlyInPos({0, 0});
    auto* gift = ShownWith<ItemGiftFly>(ItemGiftFly::kObjectName);
    ASSERT_NE(gift, nullptr);
    const int before = Keys() + Glass() + Compass();
    gift->ClickClaimThisGift();
    RunSeconds(0.2f);
    // Compared as "more than before" because the contents vary from pack to pack.
    EXPECT_GT(Keys() + Glass() + Compass(), before);
    EXPECT_NE(Shown("UI Popup REWARD"), nullptr);
    EXPECT_EQ(ShownWith<ItemGiftFly>(ItemGiftFly::kObjectName), nullptr);
}

// ---- the floating reward ----

TEST_F(RewardsInTheGame, TheFloatingRewardCrossesOnceAndPaysItsPackOnceAfterTheVideo) {
    VideosPay(true);
    UIGameplayController::Create();
    GameObject* hud = GameObject::Create("Test HUD");
    hud->AddComponent<Canvas>();
    GameplayManager* play = GameObject::Create("Gameplay Manager")->AddComponent<GameplayManager>();
    HandleButtonRewardIngame* floating = HandleButtonRewardIngame::Create(&hud->transform());
    play->handleButton = floating;
    Step();
    // Switched on with an interval of 3: the first two ticks show nothing and the third brings the
    // button.
    play->configFlyIngame = {true, 3};
    play->Tick();
    play->Tick();
    EXPECT_EQ(Shown("Button Floating Reward"), nullptr) << "nothing until the interval passes";
    play->Tick();
    play->configFlyIngame.IsOn = false;  // the scene's own ticker counts on meanwhile
    ASSERT_TRUE(floating->tmp);
    ASSERT_NE(Shown("Button Floating Reward"), nullptr);
    // A copy of what this showing offers; the next InitShow may put another pack in `tmp`.
    const PackageOpenChest pack = *floating->tmp;
    // One icon stands for the whole pack, chosen in the order glass, compass, key. A pack of a
    // glass and 2 keys, for instance, shows the glass.
    const char* icon = pack.HintGlass > 0       ? "Icon Glass"
                       : pack.HintDirection > 0 ? "Icon Compass"
                                                : "Icon Key";
    EXPECT_NE(Shown(icon), nullptr) << icon;
    RunSeconds(floating->tweener.Duration() + 0.2f);
    EXPECT_EQ(Shown("Button Floating Reward"), nullptr) << "not pressed: it leaves at the end of its path";

    // Starts a second showing directly, without waiting for the interval, which is switched off by
    // now.
    floating->InitShow();
    ASSERT_NE(Shown("Button Floating Reward"), nullptr);
    const PackageOpenChest offered = *floating->tmp;
    // Both values are moved away from their rest state first, so the resets expected below can be
    // seen to come from the claim.
    play->timeCount = 40;
    play->showAdsInter = true;
    const int keys = Keys(), glass = Glass(), compass = Compass();
    floating->button->Click();
    floating->ClickClaim();  // pressed again as it leaves: paid once
    EXPECT_EQ(Keys() - keys, offered.QuantityKey);
    EXPECT_EQ(Glass() - glass, offered.HintGlass);
    EXPECT_EQ(Compass() - compass, offered.HintDirection);
    EXPECT_EQ(Shown("Button Floating Reward"), nullptr);
    EXPECT_NE(Shown("UI Popup REWARD"), nullptr);
    EXPECT_EQ(play->timeCount, 0) << "no ad break straight after the video";
    EXPECT_FALSE(play->showAdsInter);
}

// ---- the earn effect ----

TEST_F(RewardsInTheGame, AnEarnEffectFliesAtMostFifteenIconsAndFinishesOnce) {
    GameObject* canvasObject = GameObject::Create("Test Canvas");
    canvasObject->AddComponent<Canvas>();
    GameObject* from = GameObject::Create("From", &canvasObject->transform());
    GameObject* to = GameObject::Create("To", &canvasObject->transform());
    // Keeps the target away from the start, so the icons have a way to fly.
    to->transform().localPosition = {300, 600};
    int starts = 0, finishes = 0;
    EffectManager* fx = EffectManager::Instance;
    ASSERT_NE(fx, nullptr);
    // 40 keys are asked for but 15 icons fly. The first callback runs per icon, 15 times here, and
    // the second once after the last one.
    fx->ShowEffectEarnKey(
        &from->transform(), &to->transform(), 40, [&] { ++starts; }, [&] { ++finishes; });
    EXPECT_EQ(fx->IconsInFlight(), 15);
    RunSeconds(4);
    EXPECT_EQ(starts, 15);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(fx->IconsInFlight(), 0);
    EXPECT_FLOAT_EQ(to->transform().localScale.x, 1) << "the counter settles back";
    // Icons are pooled, so one that was left active would stay on screen and be missing from the
    // pool.
    EXPECT_EQ(ShownWith<UIImage>("Earn Key"), nullptr) << "every icon went back";
}

TEST_F(RewardsInTheGame, FiveStarsFlyToTheQuestButton) {
    GameObject* canvasObject = GameObject::Create("Test Canvas");
    canvasObject->AddComponent<Canvas>();
    GameObject* to = GameObject::Create("Quest", &canvasObject->transform());
    root->ShowFxStar({0, 0}, &to->transform());
    EXPECT_EQ(EffectManager::Instance->IconsInFlight(), 5);
    // They belong to the picture: drawn under the HUD (canvas order 0) and every popup, while a
    // reward's icons fly above both.
    UIImage* star = ShownWith<UIImage>("Earn Star");
    ASSERT_NE(star, nullptr);
    const Canvas* starCanvas = RootCanvasOf(star->gameObject());
    ASSERT_NE(starCanvas, nullptr);
    EXPECT_LT(starCanvas->sortingOrder, 0);
    EXPECT_LT(starCanvas->sortingOrder, UIGameplayController::kSortingOrder);
    GameObject* from = GameObject::Create("From", &canvasObject->transform());
    // A key effect is started while the stars are still flying, so both layers can be compared at
    // the same time.
    EffectManager::Instance->ShowEffectEarnKey(&from->transform(), &to->transform(), 1);
    UIImage* key = ShownWith<UIImage>("Earn Key");
    ASSERT_NE(key, nullptr);
    EXPECT_GT(RootCanvasOf(key->gameObject())->sortingOrder, UIGameplayController::kSortingOrder);
    RunSeconds(4);
    EXPECT_EQ(EffectManager::Instance->IconsInFlight(), 0);
}

// ---- every reward seen arriving ----

// Where each part of a bundle lands, and how many icons landed there since `Mark`.
struct Landings {
    // This order is shared by `before`, by Since and by the expected counts, and it matches
    // PackageReward's arguments: glass, compass, key, gem. Change one and the others must follow.
    static constexpr FlightKind kKinds[] = {FlightKind::Glass, FlightKind::Compass, FlightKind::Key,
                                            FlightKind::Gem};
    int before[4] = {};
    // Call it again after a scene change, because the counters that Find returns then are
    // different objects with counts of their own.
    void Mark() {
        for (int i = 0; i < 4; ++i)
            if (FlightTarget* t = FlightTarget::Find(kKinds[i])) before[i] = t->landings();
    }
    static std::string Where(FlightKind kind) {
        FlightTarget* t = FlightTarget::Find(kind);
        return t ? t->gameObject()->name : "<none>";
    }
    int Since(int i) const {
        FlightTarget* t = FlightTarget::Find(kKinds[i]);
        // Without a counter the result is -1, which no expected count equals, so a missing target
        // fails instead of passing as 0.
        return t ? t->landings() - before[i] : -1;
    }
};

TEST_F(RewardsInTheGame, EveryPartOfAClosedRewardFliesToItsCounterInTheLobby) {
    EXPECT_EQ(Landings::Where(FlightKind::Glass), "Hint Glass") << "the shop page's hint items";
    EXPECT_EQ(Landings::Where(FlightKind::Compass), "Hint Compass");
    EXPECT_EQ(Landings::Where(FlightKind::Key), "Key Counter") << "the top bar";
    EXPECT_EQ(Landings::Where(FlightKind::Gem), "Gem Counter");
    Landings landed;
    landed.Mark();
    // Four different amounts, so icons that went to the wrong counter would show up as a wrong
    // number there.
    UILobbyController::Instance->OpenUIReward(PackageReward(1, 2, 3, 4));
    RunSeconds(0.3f);
    EXPECT_EQ(EffectManager::Instance->IconsInFlight(), 0) << "nothing flies while the popup shows it";
    ASSERT_NE(ButtonNamed("Button Claim"), nullptr);
    ButtonNamed("Button Claim")->Click();
    // Ten icons start within the click itself, before any frame runs.
    EXPECT_EQ(EffectManager::Instance->IconsInFlight(), 1 + 2 + 3 + 4);
    RunSeconds(4);
    EXPECT_EQ(EffectManager::Instance->IconsInFlight(), 0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(landed.Since(i), i + 1) << "kind " << i;
    EXPECT_NE(Shown("UI Popup Info Key"), nullptr) << "the first keys are explained once";
}

TEST_F(RewardsInTheGame, TheFloatingRewardsVideoPaysWhatItOfferedAfterTheNextShowingStarted) {
    SDKQXManager::Instance()->GetAdsManager()->SetAds(std::make_unique<PendingVideos>(pending));
    UIGameplayController::Create();
    GameObject* hud = GameObject::Create("Test HUD");
    hud->AddComponent<Canvas>();
    HandleButtonRewardIngame* floating = HandleButtonRewardIngame::Create(&hud->transform());
    Step();
    floating->InitShow();
    ASSERT_TRUE(floating->tmp);
    const PackageOpenChest offered = *floating->tmp;
    const int keys = Keys(), glass = Glass(), compass = Compass();
    floating->ClickClaim();
    ASSERT_EQ(pending.size(), 1u);
    // This puts a new offer in place while the first is unpaid. The video must pay the pack it was
    // started for, which is why the expectations use the copy taken earlier.
    floating->InitShow();  // the next showing, while the video still plays
    pending[0]();
    pending[0]();  // a reward reported twice pays once
    EXPECT_EQ(Keys() - keys, offered.QuantityKey);
    EXPECT_EQ(Glass() - glass, offered.HintGlass);
    EXPECT_EQ(Compass() - compass, offered.HintDirection);
    EXPECT_NE(Shown("Button Floating Reward"), nullptr) << "the new showing goes on";
    EXPECT_NE(Shown("UI Popup REWARD"), nullptr);
}

TEST_F(RewardsInTheGame, InALevelRewardsAndTheAdBreakFlyToTheHudAndAreOnDisk) {
    // Marks the explanation of the first keys as already seen, so it does not open over the level
    // after the claim.
    QXPlayerPrefs::SetBool(UIPopupReward::kPrefFirstInfo, true);
    SceneManager::Register(GameManager::SCENE_GAME_PLAY, BuildGamePlayScene);
    ASSERT_TRUE(root->PlayLevelNormal(EModeGamePlay::MAIN, 0));
    RunSeconds(6);
    ASSERT_EQ(SceneManager::GetActiveScene()->name(), "GamePlay");
    ASSERT_NE(UIGameplayController::Instance, nullptr);
    EXPECT_EQ(Landings::Where(FlightKind::Glass), "Button Hint Glass");
    EXPECT_EQ(Landings::Where(FlightKind::Compass), "Button Hint Compass");
    EXPECT_EQ(Landings::Where(FlightKind::Key), "Key Counter");
    EXPECT_EQ(Landings::Where(FlightKind::Gem), "Gem Counter");
    Landings landed;
    landed.Mark();
    // Not the same amounts as in the lobby test: with glass 2 and compass 1, a mix-up of the two
    // buttons cannot go unnoticed.
    UIGameplayController::Instance->OpenUIReward(PackageReward(2, 1, 3, 1));
    RunSeconds(0.3f);
    ButtonIn("UI Popup REWARD", "Panel/Button Claim")->Click();
    RunSeconds(4);
    const int want[] = {2, 1, 3, 1};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(landed.Since(i), want[i]) << "kind " << i;

    // The first ad break offers the glass; "No thanks" waits half a second before it shows.
    QXPlayerPrefs::SetBool(UIAdsBreak::kPrefFirst, false);
    // Marked anew, so the glass of the ad break is counted apart from the two that landed before.
    landed.Mark();
    const int glass = Glass();
    // Nothing needs to follow the break here, so the continuation is empty.
    GameplayManager::Instance->openAdsBreakPopup([] {});
    RunSeconds(0.1f);
    auto* adBreak = dynamic_cast<UIAdsBreak*>(UIGameplayController::Instance->uiPopupAdsBreak);
    ASSERT_NE(adBreak, nullptr);
    EXPECT_EQ(adBreak->hintRandom, 1);
    EXPECT_EQ(adBreak->quantityMultiply2->text, "x2 glass");
    EXPECT_FALSE(adBreak->NoThankButton->gameObject()->activeSelf()) << "held back";
    // 0.1 s and 0.5 s together pass the half second for which the button is held back.
    RunSeconds(0.5f);
    ASSERT_TRUE(adBreak->NoThankButton->gameObject()->activeSelf());
    adBreak->NoThankButton->Click();
    RunSeconds(1);
    // Declining still gives the single glass; the video would have doubled it.
    EXPECT_EQ(Glass() - glass, 1);
    HintItemController onDisk;
    onDisk.LoadData();
    EXPECT_EQ(onDisk.GetQuantityHint(EItemHint::Glass), Glass()) << "written when granted";
    RunSeconds(3);
    EXPECT_EQ(landed.Since(0), 1) << "the glass flew to its button";
}

// ---- reduce motion ----

// With reduce motion on, nothing on screen moves by itself or glides: the lobby's ribbon and its
// pages, a popup's bounce, a toast's slide, the reward icons' flight, the camera's glide, a found sticker's
// idle motion. What the motion carried still happens: each reward part lands on its counter once.
TEST_F(RewardsInTheGame, WithReduceMotionNothingMovesByItselfAndEveryRewardStillLands) {
    // Switched on while the lobby is already running, so motion under way has to stop as well, not
    // just motion started later.
    ComfortSettings::SetReduceMotion(true);

    // The lobby: the current level's ribbon keeps still.
    GameObject* ribbon = nullptr;
    World::ForEachObject([&](GameObject* go) {
        // "Current" is a common name, so the parent must be a level button for the object to be
        // the ribbon.
        if (!ribbon && go->name == "Current" && go->activeInHierarchy() && go->transform().parent() &&
            go->transform().parent()->gameObject()->GetComponent<ButtonSelectMap>())
            ribbon = go;
    });
    ASSERT_NE(ribbon, nullptr);
    // A moving ribbon can pass through scale 1 in a single frame; twenty frames in a row rule that
    // out.
    for (int i = 0; i < 20; ++i) {
        Step();
        ASSERT_FLOAT_EQ(ribbon->transform().localScale.x, 1) << "frame " << i;
    }

    // A tab brings its page at once instead of sliding it in.
    PageView* pages = nullptr;
    World::ForEachObject([&](GameObject* go) {
        if (!pages && go->activeInHierarchy()) pages = go->GetComponent<PageView>();
    });
    ASSERT_NE(pages, nullptr);
    const int page = pages->currentPage();
    ButtonNamed("Tab Shop")->Click();
    // Asked straight after the click, with no frame in between: the page has to be there already,
    // not merely arrive quickly.
    EXPECT_FALSE(pages->isMoving());
    EXPECT_NE(pages->currentPage(), page);
    EXPECT_FLOAT_EQ(pages->position(), static_cast<float>(pages->currentPage()));
    ButtonNamed("Tab Levels")->Click();
    EXPECT_FALSE(pages->isMoving());
    Step();

    // A popup fades in at its size; its rewards land at once, once each, on counters that show them.
    Landings landed;
    landed.Mark();
    // Taken before the grant, because opening the popup adds nothing: the 3 keys come from Grant.
    const int keys = Keys();
    const PackageReward pack(1, 2, 3, 4);
    ASSERT_TRUE(rewardgrant::Grant(pack, true));  // as every source grants, before it is shown
    UIPopupReward* reward = UILobbyController::Instance->OpenUIReward(pack);
    ASSERT_NE(reward, nullptr);
    Step();
    Transform* panel = reward->transform().Find("Panel");
    ASSERT_NE(panel, nullptr);
    // One frame after opening, a bounce would still be away from its final size.
    EXPECT_FLOAT_EQ(panel->localScale.x, 1) << "no bounce";
    RunSeconds(0.5f);
    ButtonIn("UI Popup REWARD", "Panel/Button Claim")->Click();
    EXPECT_EQ(EffectManager::Instance->IconsInFlight(), 0) << "nothing flies";
    EXPECT_EQ(ShownWith<UIImage>("Earn Key"), nullptr);
    RunSeconds(1);
    // No icon flew, yet the landings are counted as if they had: 1, 2, 3 and 4. The counters
    // depend on these landings to show the new balance.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(landed.Since(i), i + 1) << "kind " << i;
    EXPECT_EQ(Keys() - keys, 3);
    GameObject* keyCounter = Shown("Key Counter");
    ASSERT_NE(keyCounter, nullptr);
    EXPECT_EQ(TextOf(keyCounter, "Text"), std::to_string(Keys()));
    EXPECT_FLOAT_EQ(keyCounter->transform().localScale.x, 1) << "no pop";
    RunSeconds(2);
    // Two more seconds bring no second landing, as a delayed flight running beside the instant one
    // would.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(landed.Since(i), i + 1) << "still once, kind " << i;
    // Closes whatever popup is still on top, such as the explanation of the first keys, before the
    // toast is looked at.
    if (UIRegistry* registry = UILobbyController::Instance; registry->TopUI()) registry->TopUI()->Hide();
    RunSeconds(0.5f);

    // A toast fades in where it stays.
    ToastManager::Instance->ShowMessage("Saved");
    Step();
    ToastElement* toast = ShownWith<ToastElement>("Toast");
    ASSERT_NE(toast, nullptr);
    // After a single frame the toast is at its final height already; a slide would still be on its
    // way.
    EXPECT_FLOAT_EQ(toast->transform().localPosition.y, ToastManager::Instance->topDesPosY);

    // A level: the camera cuts to a hinted spot instead of gliding there.
    SceneManager::Register(GameManager::SCENE_GAME_PLAY, BuildGamePlayScene);
    ASSERT_TRUE(root->PlayLevelNormal(EModeGamePlay::MAIN, 0));
    RunSeconds(6);
    ASSERT_EQ(SceneManager::GetActiveScene()->name(), "GamePlay");
    GameplayManager* play = GameplayManager::Instance;
    ASSERT_NE(play, nullptr);
    ASSERT_NE(play->map, nullptr);
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    play->cameraController->ZoomIn(3);  // room to move in
    Step();
    const Vec2 before = camera->transform().position();
    bool arrived = false;
    play->cameraController->MoveCamToPosHint(before + Vec2{3, -2}, [&] { arrived = true; });
    Step(2);
    EXPECT_TRUE(arrived);
    const Vec2 cut = camera->transform().position();
    // The offset of (3, -2) is about 3.6 long. Asking for more than 0.5 proves a jump without
    // demanding that the camera ends exactly on the spot.
    EXPECT_GT(std::hypot(cut.x - before.x, cut.y - before.y), 0.5f) << "it moved at once";
    RunSeconds(1);
    // Exact equality is meant: after a cut, no leftover glide may move the camera even slightly.
    EXPECT_EQ(camera->transform().position(), cut) << "and stayed";

    // A found sticker with an idle motion keeps still; switched off, it moves; switched on again,
    // it comes back to rest at once.
    ItemInMap* item = nullptr;
    for (ItemInMap* candidate : play->map->lstItem)
        if (!item && candidate && candidate->animController && !candidate->checkFind) item = candidate;
    ASSERT_NE(item, nullptr);
    // A sticker without a motion would keep still anyway and prove nothing, so it is given one.
    if (item->animController->Type == TypeAnim::None) item->animController->Type = TypeAnim::Vertical;
    Transform* icon = item->transform().Find("Icon");
    ASSERT_NE(icon, nullptr);
    // The rest pose is recorded before the sticker is shown as found, since that is what starts
    // the idle motion.
    const Vec2 rest = icon->localPosition;
    const float restAngle = icon->localRotation;
    item->SetIconFull(true, true);
    RunSeconds(2);
    EXPECT_FALSE(item->animController->Moving());
    EXPECT_EQ(icon->localPosition, rest);
    EXPECT_FLOAT_EQ(icon->localRotation, restAngle);

    ComfortSettings::SetReduceMotion(false);
    RunSeconds(0.7f);
    EXPECT_TRUE(item->animController->Moving()) << "the motion is taken up again";
    RunSeconds(0.3f);
    // Either value may change, because some motion types shift the icon and others turn it.
    EXPECT_TRUE(!(icon->localPosition == rest) || icon->localRotation != restAngle) << "and it moves";

    ComfortSettings::SetReduceMotion(true);
    // No frame runs between the switch and these checks, so stopping and returning to rest must
    // happen inside SetReduceMotion.
    EXPECT_FALSE(item->animController->Moving());
    EXPECT_EQ(icon->localPosition, rest);
    EXPECT_FLOAT_EQ(icon->localRotation, restAngle);
    RunSeconds(2);
    EXPECT_EQ(icon->localPosition, rest);
    EXPECT_FLOAT_EQ(icon->localRotation, restAngle);
    EXPECT_TRUE(QXPlayerPrefs::GetBool(PrefKeys::PREF_REDUCE_MOTION, false)) << "saved";
}

}  // namespace
