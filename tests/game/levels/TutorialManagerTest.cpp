/*
 * Checks the tutorial's list of steps and how it is kept in one preference record. Loading fills
 * the list from the saved text and adds steps it lacks; RunTut and DoneState change a step's
 * flags, and SaveData writes the list. GetCurrentState gives the first step not yet done, or null
 * when none is left.
 */
#include <gtest/gtest.h>

#include "LevelsFixture.h"
#include "game/levels/TutorialManager.h"

using levels_test::LevelsFixture;
using S = EStateTutorial;

class Tutorial : public LevelsFixture {};

TEST_F(Tutorial, ANewPlayerHasEveryStepToDo) {
    TutorialManager tut;
    tut.LoadData();
    ASSERT_EQ(tut.lstTut.size(), 2u);
    EXPECT_EQ(tut.lstTut[0].state, S::SELECT_ITEM_FIRST);
    EXPECT_EQ(tut.lstTut[1].state, S::USE_HINT);
    EXPECT_FALSE(tut.IsDoneAllTut);
    EXPECT_FALSE(tut.IsActive(S::SELECT_ITEM_FIRST));
    EXPECT_FALSE(tut.IsDoneTutState(S::USE_HINT));
    ASSERT_NE(tut.GetCurrentState(), nullptr);
    EXPECT_EQ(tut.GetCurrentState()->state, S::SELECT_ITEM_FIRST);
    EXPECT_FALSE(QXPlayerPrefs::HasKey("PREF_KEY_TUTORIAL"));  // loading writes nothing
}

TEST_F(Tutorial, StepsRunAndEndAndSurviveARestart) {
    {
        TutorialManager tut;
        tut.LoadData();
        tut.RunTut(S::SELECT_ITEM_FIRST);
        EXPECT_TRUE(tut.IsActive(S::SELECT_ITEM_FIRST));
        // Ending a step also makes it inactive.
        tut.DoneState(S::SELECT_ITEM_FIRST);
        tut.RunTut(S::USE_HINT);
        EXPECT_FALSE(tut.IsActive(S::SELECT_ITEM_FIRST));
        EXPECT_TRUE(tut.IsDoneTutState(S::SELECT_ITEM_FIRST));
        EXPECT_EQ(tut.GetCurrentState()->state, S::USE_HINT);
        tut.SaveData();  // quit during the second step
    }
    // Steps are stored by number, so renumbering the enum would change what existing saves mean.
    EXPECT_EQ(QXPlayerPrefs::GetString("PREF_KEY_TUTORIAL"),
              "[{\"state\":0,\"IsActive\":false,\"IsDone\":true},{\"state\":1,\"IsActive\":true,\"IsDone\":"
              "false}]");
    ReopenPrefs();
    TutorialManager tut;
    tut.LoadData();
    EXPECT_TRUE(tut.IsDoneTutState(S::SELECT_ITEM_FIRST));
    EXPECT_FALSE(tut.IsDoneAllTut);
    tut.DoneState(S::USE_HINT);
    EXPECT_TRUE(tut.IsDoneAllTut);
    EXPECT_EQ(tut.GetCurrentState(), nullptr);
}

TEST_F(Tutorial, ASavedListMissingAStepGainsIt) {
    QXPlayerPrefs::SetString("PREF_KEY_TUTORIAL", "[{\"state\":0,\"IsActive\":false,\"IsDone\":true}]");
    TutorialManager tut;
    tut.LoadData();
    ASSERT_EQ(tut.lstTut.size(), 2u);
    EXPECT_TRUE(tut.lstTut[0].IsDone);
    EXPECT_EQ(tut.lstTut[1].state, S::USE_HINT);
    EXPECT_FALSE(tut.lstTut[1].IsDone);
    // The saved list on its own is fully done, so the flag has to be worked out after the missing
    // step is added.
    EXPECT_FALSE(tut.IsDoneAllTut);
}

// An object in place of the list, or a list cut off mid-record, is given up whole and the two
// default steps are used. Loading leaves the bad text and the unrelated key untouched.
TEST_F(Tutorial, AnUnreadableSaveStartsTheTutorialAfresh) {
    for (const char* text : {"{\"state\":0}", "[{\"state\":0,", ""}) {
        SCOPED_TRACE(text);
        QXPlayerPrefs::SetString("PREF_KEY_TUTORIAL", text);
        QXPlayerPrefs::SetInt("level_reach", 4);
        TutorialManager tut;
        tut.LoadData();
        ASSERT_EQ(tut.lstTut.size(), 2u);
        EXPECT_FALSE(tut.IsDoneAllTut);
        EXPECT_EQ(QXPlayerPrefs::GetString("PREF_KEY_TUTORIAL"), text);
        EXPECT_EQ(QXPlayerPrefs::GetInt("level_reach"), 4);
    }
}

TEST_F(Tutorial, StepsWithoutARecordReadAsDoneAndInactive) {
    TutorialManager tut;  // not loaded: no records
    // A missing record reads as done, so code waiting for that step is not held up.
    EXPECT_TRUE(tut.IsDoneTutState(S::USE_HINT));
    EXPECT_FALSE(tut.IsActive(S::USE_HINT));
    tut.RunTut(S::USE_HINT);  // nothing to run
    EXPECT_TRUE(tut.lstTut.empty());
}
