// The endless event in the lobby through the real start-up: the button and popup around the end
// of the window, the top-three chest and the milestones paid once, and the change-name popup's
// prices and refusals. The lobby gets the button the way the lobby wires it: under its canvas.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/sdk/Sdk.h"
#include "engine/ui/Button.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "game/core/GameManager.h"
#include "game/core/LoadingScene.h"
#include "game/core/QXPlayerPrefs.h"
#include "game/hints/HintItemController.h"
#include "game/hints/KeyItemController.h"
#include "game/levels/TutorialManager.h"
#include "game/modes/EventEndlessController.h"
#include "game/modes/RankController.h"
#include "game/ui/lobby/ButtonEventEndless.h"
#include "game/ui/lobby/ElementRank.h"
#include "game/ui/lobby/LobbyScene.h"
#include "game/ui/lobby/UILobbyController.h"
#include "support/GameTest.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// Runs the lobby against a clock the tests set by hand and works its popups by object path,
// checking both what is on screen and what is saved. Each test prepares the time and saved
// progress first, then calls Start, because the game reads them as it comes up. Clicks go straight
// to buttons and are followed by half a second of frames, so popups have opened or closed before
// the next look. Claims are checked through the key balance and a stored flag together. The last
// test needs no running game and checks how long names are shortened.
constexpr int64_t kEnd = 1709251200;  // the built-in window ends 2024-03-01 00:00 UTC

class EndlessInTheLobby : public testutil::GameTest {
  protected:
    void SetUp() override {
        testutil::GameTest::SetUp();
        Camera::SetScreenSize(540, 960);
        Sdk::SetDataDirectory(temp.str());
        Prefs::Open(temp.str() + "/prefs.db");
        // Clears the store before the tutorial record goes in; the other way round the record
        // would be lost and the game would not open on the lobby.
        Prefs::DeleteAll();
        QXPlayerPrefs::SetString(TutorialManager::PREF_KEY_TUTORIAL,
                                 R"([{"state":0,"IsActive":false,"IsDone":true},)"
                                 R"({"state":1,"IsActive":false,"IsDone":true}])");
        // `now` is in seconds and the clock wants milliseconds. The lambda reads the member on
        // every call, so assigning `now` moves the game's time at once, while stepping frames does
        // not move it.
        Time::SetUtcClock([this] { return now * 1000; });
        SceneManager::Register(GameManager::SCENE_LOADING, BuildLoadingScene);
        SceneManager::Register(GameManager::SCENE_LOBBY, [](Scene& scene) {
            BuildLobbyScene(scene);
            World::ForEachObject([](GameObject* go) {
                if (go->name == "Canvas Lobby") ButtonEverntEndless::Create(&go->transform());
            });
        });
        // Builds nothing and only counts, so a test can see that play was started without running
        // a level.
        SceneManager::Register(GameManager::SCENE_GAME_PLAY, [this](Scene&) { ++playLoads; });
    }
    // Kept apart from SetUp so that a test can change `now` or write saved progress before the
    // game loads.
    void Start() {
        SceneManager::LoadSceneAsync(GameManager::SCENE_LOADING);
        RunSeconds(12);
        ASSERT_EQ(SceneManager::GetActiveScene()->name(), "Lobby");
    }
    // The endless map cleared, with `found` stickers counted, and the player's time.
    static void Cleared(int found, int point) {
        // Writes the saved record of the endless map directly. With `found` at 12 the text ends in
        // "CountCurrent":12,"CountAll":62, which the popup shows as 12/62.
        QXPlayerPrefs::SetString("PREF_INFOR_UNLOCK_LEVEL_MODE_MODE_ENDLESS_0",
                                 R"({"index":0,"isUnlock":true,"isClearLevel":true,"CountCurrent":)" +
                                     std::to_string(found) + R"(,"CountAll":62})");
        // `point` is the clearing time in seconds, and a lower one ranks higher: 100 appears as
        // 1m:40s. The stored rank of 7000 is only a starting value, from which the board moves to
        // the real place.
        QXPlayerPrefs::SetString("Pref_Save_User_Point", R"({"Name":"Me","Point":)" + std::to_string(point) +
                                                             R"(,"IsSelf":true,"Rank":7000})");
    }
    static void RunSeconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / Engine::kHeadlessDelta); ++i)
            Engine::Step(Engine::kHeadlessDelta);
    }
    // Returns the first active object whose path ends in `path`, or null, so a null result also
    // means hidden. The ending is compared by characters, not whole names, so a short path can
    // match a longer name with the same ending. The length check has to come first, because the
    // subtraction would wrap round for a shorter path.
    static GameObject* Find(const std::string& path) {
        GameObject* found = nullptr;
        World::ForEachObject([&](GameObject* go) {
            if (!found && go->activeInHierarchy() && go->Path().size() >= path.size() &&
                go->Path().compare(go->Path().size() - path.size(), path.size(), path) == 0)
                found = go;
        });
        return found;
    }
    // A failed assert leaves only this helper and the test carries on, so tests that depend on the
    // result check it again themselves.
    static void Click(const std::string& path) {
        GameObject* go = Find(path);
        ASSERT_NE(go, nullptr) << path;
        ASSERT_NE(go->GetComponent<Button>(), nullptr) << path;
        go->GetComponent<Button>()->Click();
        RunSeconds(0.5f);
    }
    static std::string TextOf(const std::string& path) {
        GameObject* go = Find(path);
        return go && go->GetComponent<Text>() ? go->GetComponent<Text>()->text : "<none>";
    }
    static void Type(const std::string& text) {
        TextField* field = Find("Name Field")->GetComponent<TextField>();
        // Queued text goes to the field that has focus, and it takes a few frames to be read in.
        field->Focus();
        Input::QueueText(text);
        RunSeconds(0.1f);
    }
    // Dereferences the singleton, so it may be used only once Start has brought the game up.
    static GameManager& Root() { return *GameManager::Instance; }

    testutil::TempDir temp{"pw-endless"};
    int64_t now = 1707523200;  // 2024-02-10, inside the built-in window
    int playLoads = 0;
};

TEST_F(EndlessInTheLobby, WhenTheEndPassesTheButtonGoesAndAnOpenPopupCloses) {
    // The clock stands still during start-up, so 40 seconds are still left when the popup opens,
    // however many frames were stepped.
    now = kEnd - 40;
    Start();
    ASSERT_NE(Find("ButtonEverntEndless"), nullptr);
    EXPECT_NE(TextOf("ButtonEverntEndless/Count Pill/CountDown").find("m:"), std::string::npos);
    Click("ButtonEverntEndless");
    ASSERT_NE(Find("UI Popup Endless"), nullptr);
    // A search limited to position 0 tests for the beginning of the text; the seconds after "0m:"
    // are left open.
    EXPECT_EQ(TextOf("UI Popup Endless/Panel/CountDown").rfind("Remaining: 0m:", 0), 0u);
    // Dashes stand for a player who has no time on the board yet.
    EXPECT_EQ(TextOf("Leaderboard Self/Score"), "---");
    // Moves one second past the end while the popup is open. The frames that follow give the
    // button and the popup time to notice.
    now = kEnd + 1;
    RunSeconds(1.5f);
    EXPECT_EQ(Find("ButtonEverntEndless"), nullptr);
    EXPECT_EQ(Find("UI Popup Endless"), nullptr);
    EXPECT_FALSE(Root().endlessEventController->EventOpen());
}

TEST_F(EndlessInTheLobby, ThePlayButtonStartsTheEndlessMap) {
    Start();
    Click("ButtonEverntEndless");
    Click("UI Popup Endless/Panel/Button Play");
    RunSeconds(0.5f);
    EXPECT_EQ(playLoads, 1);
    EXPECT_EQ(Root().CurrentMode(), EModeGamePlay::MODE_ENDLESS);
}

TEST_F(EndlessInTheLobby, TheTopThreeChestIsPaidOnceWithoutGems) {
    Cleared(62, 100);  // faster than every made-up player: first place
    Start();
    Click("ButtonEverntEndless");
    RunSeconds(1);  // the place counts down to where the player stands
    EXPECT_EQ(TextOf("Leaderboard Self/Medal/Rank"), "1");
    EXPECT_EQ(TextOf("Leaderboard Row 1/Name"), "Me");
    EXPECT_EQ(TextOf("Leaderboard Self/Score"), "1m:40s");
    // Both balances are read just before the claim, so only the chest can account for a
    // difference.
    const int keys = Root().keyController->QuantityKey();
    const int gems = Root().keyController->QuantityGem();
    Click("Leaderboard Self/Chest");
    ASSERT_NE(Find("UI Popup REWARD"), nullptr);
    EXPECT_GT(Root().keyController->QuantityKey(), keys);
    EXPECT_EQ(Root().keyController->QuantityGem(), gems);
    EXPECT_EQ(QXPlayerPrefs::GetInt("claimReward_endless"), 1);
    // A claimed chest is hidden, which leaves nothing to click a second time.
    EXPECT_EQ(Find("Leaderboard Self/Chest"), nullptr);
    // A made-up player's chest is not the player's to claim.
    const int after = Root().keyController->QuantityKey();
    Click("Leaderboard Row 2/Chest");
    EXPECT_EQ(Root().keyController->QuantityKey(), after);
}

TEST_F(EndlessInTheLobby, AReachedMilestoneIsClaimedOnceAndOthersWait) {
    Cleared(12, 5000);
    Start();
    Click("ButtonEverntEndless");
    EXPECT_EQ(TextOf("Progress/Found"), "12/62");
    ASSERT_NE(Find("Milestones/Milestone 0/Noti"), nullptr);
    // Twelve stickers reach the first milestone but not the second, so only the first carries the
    // marker. Clicking the second must leave the keys alone.
    EXPECT_EQ(Find("Milestones/Milestone 1/Noti"), nullptr);
    const int keys = Root().keyController->QuantityKey();
    Click("Milestones/Milestone 1");
    EXPECT_EQ(Root().keyController->QuantityKey(), keys);
    Click("Milestones/Milestone 0");
    ASSERT_NE(Find("UI Popup REWARD"), nullptr);
    const int paid = Root().keyController->QuantityKey();
    // At least, not more than: the check also passes for a reward without keys. The stored flag
    // and the second click below show that it is paid only once.
    EXPECT_GE(paid, keys);
    EXPECT_EQ(QXPlayerPrefs::GetInt("claimed_endless_quest_0"), 1);
    EXPECT_EQ(Find("Milestones/Milestone 0/Noti"), nullptr);
    Click("Milestones/Milestone 0");
    EXPECT_EQ(Root().keyController->QuantityKey(), paid);
}

TEST_F(EndlessInTheLobby, ChangeNameIsFreeThenPricedAndShortKeysLeadToTheShop) {
    Start();
    Click("ButtonEverntEndless");
    Click("Leaderboard Self/Avatar");
    ASSERT_NE(Find("UI Popup Change Name"), nullptr);
    EXPECT_NE(Find("Button Confirm/Free"), nullptr);
    EXPECT_EQ(Find("Button Confirm/Price"), nullptr);

    // Refused names leave the popup open and change nothing.
    for (const std::string& bad : {std::string("   "), std::string(17, 'x')}) {
        Find("Name Field")->GetComponent<TextField>()->SetText("");
        Type(bad);
        Click("Button Confirm");
        EXPECT_NE(Find("UI Popup Change Name"), nullptr) << bad;
    }
    // Refusals must not count as changes, or the first accepted name would no longer be free.
    EXPECT_EQ(RankController::Instance->QuantityChangeName(), 0);

    Find("Name Field")->GetComponent<TextField>()->SetText("");
    Type("Ada");
    Click("Button Confirm");
    EXPECT_EQ(Find("UI Popup Change Name"), nullptr);
    EXPECT_EQ(TextOf("Leaderboard Self/Name"), "Ada");

    Click("Leaderboard Self/Avatar");
    EXPECT_EQ(TextOf("Button Confirm/Price/Quantity"), "-3");
    EXPECT_NE(Find("Button Confirm/Not Enough"), nullptr);  // no keys yet
    Type("Bea");
    Click("Button Confirm");
    // Too few keys lead to the shop and close both popups, and the name stays "Ada", so the
    // refused change has no effect.
    EXPECT_EQ(UILobbyController::Instance->scrollSnapUI->currentPage(), UILobbyController::kPageShop);
    EXPECT_EQ(Find("UI Popup Change Name"), nullptr);
    EXPECT_EQ(Find("UI Popup Endless"), nullptr);  // the board made way for the shop
    EXPECT_EQ(RankController::Instance->userCurrent.Name, "Ada");

    Root().keyController->AddKey(5);
    // The board was closed on the way to the shop, so it has to be opened again to reach the
    // avatar.
    Click("ButtonEverntEndless");
    Click("Leaderboard Self/Avatar");
    EXPECT_EQ(Find("Button Confirm/Not Enough"), nullptr);
    Type("Bea");
    Click("Button Confirm");
    EXPECT_EQ(RankController::Instance->userCurrent.Name, "Bea");
    // Five keys minus the price of three leaves two; the free first change took none.
    EXPECT_EQ(Root().keyController->QuantityKey(), 2);
}

}  // namespace

namespace {

// Eight characters are kept, and dots are added only if something was cut: "Sebastia" stays whole,
// while "Sebastian" becomes "Sebastia...". The accented name has ten characters in twelve bytes,
// so cutting at eight bytes would lose its "L". Its literal is split in two because a hex escape
// would otherwise take the following "a" as another digit.
TEST(ElementRankName, LongNamesAreCutToEightCharactersOnTheRowOnly) {
    struct Case {
        const char* name;
        const char* shown;
    } cases[] = {
        {"Mia", "Mia"},
        {"Sebastia", "Sebastia"},
        {"Sebastian", "Sebastia..."},
        {"\xC3\x89lodie L\xC3\xA9"
         "a",
         "\xC3\x89lodie L..."},  // characters, not bytes
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ElementRank::ShownName(c.name), c.shown) << c.name;
}

}  // namespace
