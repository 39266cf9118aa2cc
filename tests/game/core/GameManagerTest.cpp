/*
 * Plays the game's start-up without a window and checks which scene follows, what is stored and
 * what the player is told. The fixture opens an empty store in a temporary folder, lets the real
 * loading scene run against lobby and play scenes that only count, and steps the engine by a fixed
 * frame time. Tests write their stored state or consent delay first, then call StartGame, then
 * RunSeconds, because nothing is built until frames are stepped. Results are read from the
 * counters, GameManager::Instance, the stored keys and the toasts. The file name tests at the end
 * need none of this and call a static method directly.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/Prefs.h"
#include "engine/sdk/Consent.h"
#include "engine/sdk/Sdk.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/LoadingScene.h"
#include "game/core/QXPlayerPrefs.h"
#include "game/hints/HintItemController.h"
#include "game/levels/DataSystem.h"
#include "game/levels/TutorialManager.h"
#include "game/ui/toasts/ToastElement.h"
#include "game/ui/toasts/ToastManager.h"
#include "support/GameTest.h"
#include "support/LogicFrame.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

class GameManagerTest : public testutil::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        dir_ = temp_.path();
        // A test that starts over gets an empty folder again.
        for (const auto& entry : std::filesystem::directory_iterator(dir_))
            std::filesystem::remove_all(entry.path());
        // The folder is emptied first and the store opened after it, so the database file is
        // created anew and is not deleted while it is open.
        Sdk::SetDataDirectory(dir_.string());
        Prefs::Open((dir_ / "prefs.db").string());
        Prefs::DeleteAll();
    }
    // Runs the real start-up scene with stand-in lobby and play scenes that count their loads.
    void StartGame() {
        // The lambdas hold this fixture's address, so the scenes may only be loaded while the
        // fixture is alive. The last call only requests the scene; GameManager::Instance is there
        // after a later step.
        SceneManager::Register(GameManager::SCENE_LOADING, BuildLoadingScene);
        SceneManager::Register(GameManager::SCENE_LOBBY, [this](Scene&) { ++lobbyLoads; });
        SceneManager::Register(GameManager::SCENE_GAME_PLAY, [this](Scene&) { ++playLoads; });
        SceneManager::LoadSceneAsync(GameManager::SCENE_LOADING);
    }
    void RunSeconds(float seconds) {
        // The cast drops a part of a frame, so the run is never longer than asked, and a time
        // shorter than one frame steps nothing.
        int frames = static_cast<int>(seconds / Engine::kHeadlessDelta);
        for (int i = 0; i < frames; ++i) Engine::Step(Engine::kHeadlessDelta);
    }
    testutil::TempDir temp_{"pw-gm"};
    std::filesystem::path dir_;
    int lobbyLoads = 0, playLoads = 0;
};

TEST_F(GameManagerTest, FirstSceneIsRequestedOnceWhetherConsentEndsEarlyOrLate) {
    // The longest delay, 20 s, still ends inside the 25 s run, so each round sees consent settle
    // and would catch a second scene request made at that moment.
    for (float consent : {0.1f, 3.0f, 20.0f}) {
        SCOPED_TRACE("consent after " + std::to_string(consent) + " s");
        // Restarting by hand keeps the calls paired: the framework's SetUp comes before the loop,
        // each round does TearDown then SetUp, and the framework's TearDown closes the last round.
        TearDown();
        SetUp();
        LocalConsentService::SetSettleDelay(consent);
        // SetUp does not touch the counters, so without this line the second round would start
        // from the first round's load.
        lobbyLoads = playLoads = 0;
        StartGame();
        RunSeconds(25);
        EXPECT_EQ(playLoads, 1) << "a new player goes straight into main level 0";
        EXPECT_EQ(lobbyLoads, 0);
        ASSERT_TRUE(GameManager::Instance);
        EXPECT_EQ(GameManager::Instance->CurrentMode(), EModeGamePlay::MAIN);
        EXPECT_EQ(GameManager::Instance->play.IndexCurrent, 0);
    }
}

TEST_F(GameManagerTest, ReturningPlayerStartsInTheLobbyAndPauseBeforeLoadingSavesNothing) {
    // Both lessons are stored as done, which is what makes this a returning player. It must be
    // written before StartGame, since the start-up reads it to choose the scene.
    QXPlayerPrefs::SetString(
        TutorialManager::PREF_KEY_TUTORIAL,
        R"([{"state":0,"IsActive":false,"IsDone":true},{"state":1,"IsActive":false,"IsDone":true}])");
    StartGame();
    Engine::Step(Engine::kHeadlessDelta);  // the start-up scene is built
    ASSERT_TRUE(GameManager::Instance);
    // One step is enough for the manager to exist but not for its controllers, and that gap is the
    // moment this test needs for the pause.
    EXPECT_FALSE(GameManager::Instance->initController);
    Engine::SimulatePause(true);  // before the controllers have loaded: nothing is written
    Engine::SimulatePause(false);
    EXPECT_FALSE(Prefs::HasKey("PREF_INFOR_UNLOCK_LEVEL_MODE_MAIN_0"));
    RunSeconds(12);
    EXPECT_EQ(lobbyLoads, 1);
    EXPECT_EQ(playLoads, 0);
}

// Consent that settles while the start-up load is still running waits for that load: the
// controllers are loaded once, and the ones the game holds are the ones it keeps.
TEST_F(GameManagerTest, ConsentDuringTheStartUpLoadDoesNotLoadEverythingTwice) {
    // With no delay, consent settles at the start of the run, while the controllers are still
    // being loaded.
    LocalConsentService::SetSettleDelay(0);
    StartGame();
    GameManager* root = nullptr;
    const HintItemController* hints = nullptr;  // the first one made
    // Steps one frame at a time and stops at the first frame that has a hint controller, so the
    // pointer kept is the first one made. The limit of 200 frames ends the loop if none ever
    // appears.
    for (int i = 0; i < 200 && !hints; ++i) {
        Engine::Step(Engine::kHeadlessDelta);
        root = GameManager::Instance;
        if (root) hints = root->hintItemController.get();
    }
    // A non-null pointer here also proves that root was set, so the lines below may use it.
    ASSERT_TRUE(hints);
    RunSeconds(2);
    // Shows that consent did arrive during the run; without it, an unchanged pointer would prove
    // nothing about a second load.
    EXPECT_TRUE(root->initConsentSucceed);
    // Only the two addresses are compared; the kept pointer is not followed, as it would dangle if
    // the controller had been replaced.
    EXPECT_EQ(root->hintItemController.get(), hints) << "a second load replaced the hint inventory";
    EXPECT_EQ(playLoads, 1);
}

// A player who won the first level without pressing the glass still has the glass lesson to do;
// they are never sent back into that finished picture (where the glass is not there to press),
// while one who left the first level unfinished is.
TEST_F(GameManagerTest, AnUnfinishedLessonStartsInTheFirstLevelOnlyWhileThatLevelIsUnwon) {
    for (bool firstLevelWon : {true, false}) {
        SCOPED_TRACE(firstLevelWon ? "first level won" : "first level not won");
        TearDown();
        SetUp();
        // The first lesson is done and the second is active but not done. This stays the same in
        // both rounds.
        QXPlayerPrefs::SetString(
            TutorialManager::PREF_KEY_TUTORIAL,
            R"([{"state":0,"IsActive":false,"IsDone":true},{"state":1,"IsActive":true,"IsDone":false}])");
        // The two rounds differ only in isClearLevel. CountCurrent is 0 even in the won round, so
        // the choice of scene has to come from the flag and not from the number of items found.
        QXPlayerPrefs::SetString("PREF_INFOR_UNLOCK_LEVEL_MODE_MAIN_0",
                                 std::string(R"({"index":0,"isUnlock":true,"isClearLevel":)") +
                                     (firstLevelWon ? "true" : "false") +
                                     R"(,"CountCurrent":0,"CountAll":5})");
        lobbyLoads = playLoads = 0;
        StartGame();
        RunSeconds(12);
        EXPECT_EQ(lobbyLoads, firstLevelWon ? 1 : 0);
        EXPECT_EQ(playLoads, firstLevelWon ? 0 : 1);
        ASSERT_TRUE(GameManager::Instance);
        EXPECT_FALSE(GameManager::Instance->tutorialManager->IsDoneAllTut) << "the lesson still waits";
    }
}

TEST_F(GameManagerTest, RateGateAndWinLevelMax) {
    StartGame();
    // A short run is enough, as these checks need the manager and not the scene that follows it.
    RunSeconds(0.2f);
    GameManager& gm = *GameManager::Instance;
    // True means that the popup is not to be offered. Map 1 is below the default of 2 and gives
    // true, map 2 gives false, and once SetShowRate(true) has been called map 2 gives true as
    // well.
    EXPECT_TRUE(gm.IsShowRate(1)) << "below the default map 2 the rate popup is never offered";
    EXPECT_FALSE(gm.IsShowRate(2));
    gm.SetShowRate(true);
    EXPECT_TRUE(gm.IsShowRate(2));

    // Hard mode comes first, while the key does not exist yet, so any write from that mode would
    // show up as a new key.
    gm.SelectModePlay(EModeGamePlay::MODE_HARD);
    gm.SelectCurrentIndex(5);
    gm.SetWinLevelMax();
    EXPECT_FALSE(QXPlayerPrefs::HasKey("level_reach")) << "only the main run counts";
    gm.SelectModePlay(EModeGamePlay::MAIN);
    gm.SetWinLevelMax();
    // The stored value is the index plus one: index 5 gives 6. Index 2 would give 3 below, which
    // is less than 6 and so must not be written.
    EXPECT_EQ(QXPlayerPrefs::GetInt("level_reach", 1), 6);
    gm.SelectCurrentIndex(2);
    gm.SetWinLevelMax();
    EXPECT_EQ(QXPlayerPrefs::GetInt("level_reach", 1), 6) << "the maximum never goes down";
}

// The texts of the toasts on screen.
std::vector<std::string> ToastTexts() {
    std::vector<std::string> texts;
    // No manager and no toasts both give an empty list.
    if (!ToastManager::Instance) return texts;
    for (const auto& ref : ToastManager::Instance->lstToastElement) {
        // A reference whose toast is gone, or a toast without its text object, is passed over, so
        // the result can be shorter than the list.
        if (ToastElement* toast = ref.Get(); toast && toast->txtContent.Get()) {
            texts.push_back(toast->txtContent->text);
        }
    }
    return texts;
}

TEST_F(GameManagerTest, AStoreThatCannotSaveIsToldOnceWhenTheToastsAreThere) {
    // A plain file takes the place of the folder, so the database path below cannot be opened.
    std::ofstream((dir_ / "not a folder").string()) << "x";
    // The failure is expected, so its messages are captured and dropped to keep the test output
    // readable.
    testing::internal::CaptureStderr();
    // The store fails before any scene exists, so the message has to wait until the toast manager
    // has been built.
    EXPECT_FALSE(Prefs::Open((dir_ / "not a folder/prefs.db").string()));
    StartGame();
    RunSeconds(0.5f);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(ToastTexts(), std::vector<std::string>{GameManager::kToastCannotSave});
    Prefs::onSavingStopped().Raise();  // once a run is enough
    EXPECT_EQ(ToastTexts().size(), 1u);
}

TEST_F(GameManagerTest, AStoreThatStopsSavingDuringTheRunIsToldAtOnce) {
    StartGame();
    RunSeconds(0.5f);
    EXPECT_TRUE(ToastTexts().empty()) << "saving: nothing to say";

    sqlite3* other = nullptr;
    // A second connection takes the write lock with BEGIN IMMEDIATE, so the game's own writes fail
    // until the ROLLBACK. The DELETE belongs to that transaction and is undone with it.
    ASSERT_EQ(sqlite3_open((dir_ / "prefs.db").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE; DELETE FROM prefs", nullptr, nullptr, nullptr),
              SQLITE_OK);
    testing::internal::CaptureStderr();
    // Two writes fail in a row but one toast is expected, so the second failure must stay silent.
    QXPlayerPrefs::SetInt("level_reach", 4);
    QXPlayerPrefs::SetInt("level_reach", 5);
    testing::internal::GetCapturedStderr();
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(ToastTexts(), std::vector<std::string>{GameManager::kToastCannotSave});
    // Neither write could reach the file, so the 5 comes from what the running game holds in
    // memory.
    EXPECT_EQ(QXPlayerPrefs::GetInt("level_reach"), 5) << "the run goes on with what it wrote";
}

TEST(GameManagerFileName, LevelNamesCannotLeaveThePicturesFolder) {
    // Separators, colons and control characters are dropped, and so are leading dots:
    // "../../.bashrc" comes out as "bashrc". A name with nothing left, such as "..", becomes
    // "Picture", so the result is not empty.
    struct Case {
        const char* name;
        const char* file;
    } cases[] = {
        {"Sunny Garden", "Sunny Garden"},
        {"../../.bashrc", "bashrc"},
        {"a/b\\c", "abc"},
        {"..", "Picture"},
        {"", "Picture"},
        {"tab\there\nnew", "tabherenew"},
        {"C:evil", "Cevil"},
        {"...hidden", "hidden"},
    };
    for (const auto& c : cases) EXPECT_EQ(GameManager::SafeFileName(c.name), c.file) << c.name;
}

// The 120-byte cut falls before a character, never inside one.
TEST(GameManagerFileName, LongNamesAreCutWithoutSplittingACharacter) {
    const std::string e = "\xC3\xA9";               // é, 2 bytes
    const std::string euro = "\xE2\x82\xAC";        // 3 bytes
    const std::string banana = "\xF0\x9F\x8D\x8C";  // 4 bytes
    // The cases sit on both sides of the limit. 118 + 2 bytes is exactly 120 and stays whole, 118
    // + 3 and 117 + 4 would be 121 and lose the last character, and 116 + 4 fits again. In the
    // case with a space the cut leaves 120 bytes, and removing the trailing space makes it 119.
    struct Case {
        std::string name, file;
    } cases[] = {
        {std::string(120, 'a'), std::string(120, 'a')},
        {std::string(130, 'a'), std::string(120, 'a')},
        {std::string(119, 'a') + e, std::string(119, 'a')},  // é would end at byte 121
        {std::string(118, 'a') + e + "b", std::string(118, 'a') + e},
        {std::string(118, 'a') + euro, std::string(118, 'a')},
        {std::string(117, 'a') + banana, std::string(117, 'a')},
        {std::string(116, 'a') + banana + "zz", std::string(116, 'a') + banana},
        {std::string(119, 'a') + " " + banana, std::string(119, 'a')},  // no trailing space after the cut
        {std::string(40, 'x') +
             [&] {
                 std::string s;
                 // 30 characters of 4 bytes after 40 letters make 160 bytes going in.
                 for (int i = 0; i < 30; ++i) s += banana;
                 return s;
             }(),
         std::string(40, 'x') +
             [&] {
                 std::string s;
                 // 20 characters fill the limit exactly: 40 + 20 * 4 = 120.
                 for (int i = 0; i < 20; ++i) s += banana;
                 return s;
             }()},
    };
    for (const auto& c : cases) {
        const std::string file = GameManager::SafeFileName(c.name);
        EXPECT_EQ(file, c.file) << c.name.size() << " bytes in";
        // Checks the limit apart from the table, so a wrong expected text cannot hide a name that
        // is too long.
        EXPECT_LE(file.size(), 120u);
    }
}

}  // namespace
