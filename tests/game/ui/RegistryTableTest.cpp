// Every opening operation of both popup registries: the popup opens from its template into the
// layer its operation names, is listed while open, and is forgotten and gone once closed. Plus the
// back key and the popups' own entries (reward rows, warning answers).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/resources/Prefabs.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "game/core/QXPlayerPrefs.h"
#include "game/levels/DataSystem.h"
#include "game/ui/kit/PopupTemplates.h"
#include "game/ui/kit/UIBase.h"
#include "game/ui/lobby/UILobbyController.h"
#include "game/ui/popups/UIGameplayController.h"
#include "game/ui/popups/UIPopupLoseChallege.h"
#include "game/ui/popups/UIPopupNewSticker.h"
#include "game/ui/popups/UIPopupPause.h"
#include "game/ui/popups/UIPopupPlayAgain.h"
#include "game/ui/popups/UIPopupReward.h"
#include "game/ui/popups/UIPopupUnlockDIY.h"
#include "game/ui/popups/UIPopupWarning.h"
#include "support/GameTest.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// Runs the popup registries through one shared table check and a set of single-case tests. A test
// creates a registry, lets a frame pass, opens popups through the registry's own operations and
// then steps frames until opening or closing has settled. `CheckAll` takes rows of `Opening` and
// requires the registry to be empty after each row, so one popup that fails to close also spoils
// the rows after it. Popups are destroyed while frames run, so a test that asks about one after
// closing it holds a `Ref`, not the raw pointer.
struct Opening {
    const char* name;                       // the popup's object name
    std::function<UIBase*()> open;          // the operation
    std::function<Transform*()> container;  // where the table says it ends up
};

class RegistryTable : public testutil::GameTest {
  protected:
    // The base fixture comes up first. The preferences database is opened in this test's own
    // directory, so a flag saved by one test, such as the one for key info already shown, cannot
    // change the result of another. If the database does not open, the fatal assertion ends the
    // set-up before any template is registered.
    void SetUp() override {
        GameTest::SetUp();
        Camera::SetScreenSize(540, 960);
        ASSERT_TRUE(Prefs::Open(temp.str() + "/prefs.db"));
        RegisterPopupTemplates();
    }
    // Reverse order of `SetUp`: the preferences stay open until the base fixture has finished its
    // own teardown.
    void TearDown() override {
        GameTest::TearDown();
        Prefs::Close();
    }
    // Compares by identity, not by name, because several operations open popups with the same
    // object name. A template, since the two registries are passed as their own types.
    template <class Registry>
    static bool Listed(const Registry& r, UIBase* ui) {
        for (const Ref<UIBase>& ref : r.lstUI)
            if (ref.Get() == ui) return true;
        return false;
    }
    // Opens, checks the layer and the listing, closes, checks it is forgotten and destroyed.
    template <class Registry>
    void CheckAll(Registry& registry, const std::vector<Opening>& openings) {
        // Rows run in order on the same registry, and each starts from the empty list the previous
        // one left. A null popup is a fatal failure that returns from `CheckAll`, so the remaining
        // rows are not tried.
        for (const Opening& o : openings) {
            SCOPED_TRACE(o.name);
            UIBase* ui = o.open();
            ASSERT_NE(ui, nullptr);
            EXPECT_EQ(ui->gameObject()->name, o.name);
            // `container` is called only now, after the open, so it reads the registry's canvas as
            // it stands at that moment.
            EXPECT_EQ(ui->transform().parent(), o.container());
            EXPECT_TRUE(Listed(registry, ui));
            Step(20);  // opened and settled
            EXPECT_TRUE(UiIsVisible(ui->gameObject()));
            // Taken before `Hide`, while the popup surely exists. Once the object is destroyed the
            // `Ref` turns false, whereas `ui` would dangle.
            Ref<UIBase> handle(ui);
            ui->Hide();
            Step(20);
            EXPECT_FALSE(handle) << "a closed popup from a template is destroyed";
            EXPECT_TRUE(registry.lstUI.empty());
        }
    }
    // A member, so the directory is there before `SetUp` opens the database and is let go only
    // after `TearDown` has closed it.
    testutil::TempDir temp{"registry_table"};
};

TEST_F(RegistryTable, EveryPlayOperationOpensItsPopupInItsLayer) {
    UIGameplayController* r = UIGameplayController::Create();
    Step();
    auto dialog = [r] { return r->canvasDialogPopup; };
    auto top = [r] { return r->canvasAdsBreakPopup; };
    // The reward bundle here holds no keys on purpose. Closing a reward with keys for the first
    // time opens the key-info popup, which would leave the list non-empty and fail the row.
    CheckAll(
        *r, {
                {"UI Popup Setting", [r] { return r->OpenUIPause(); }, dialog},
                {"UI Popup Mini Shop", [r] { return r->OpenUIMiniShop(); }, dialog},
                {"UI Popup Mini Shop", [r] { return r->OpenUIMiniShopKey(); }, dialog},
                {"UI Popup Mini Shop", [r] { return r->OpenUIMiniShopGem(); }, dialog},
                {"UI Popup Item Find Reward", [r] { return r->OpenUIRewardFindItem(); }, dialog},
                {"UI Popup REWARD", [r] { return r->OpenUIReward(PackageReward(1, 0, 0, 0)); }, dialog},
                {"UI Popup Open Chest", [r] { return r->OpenUIOpenChestNoKey(); }, dialog},
                {"UI Popup CHEST REWARD", [r] { return r->OpenUIOpenChestReward(nullptr); }, dialog},
                {"UI Popup Info Key", [r] { return r->OpenUIInfoKey(); }, dialog},
                {"UI Popup Lose Challenge",
                 [r] { return r->OpenUIPopupLoseChallenge(EModeGamePlay::MODE_CHALLENGE, 0, true); }, dialog},
                {"UI Popup Warning", [r] { return r->OpenUIWarning("WARNING", "Sure?", {}, {}); }, top},
                {"UI Popup NEW STICKER", [r] { return r->OpenUINewSticker(3); }, dialog},
                {"UI Popup NEW STICKER", [r] { return r->OpenUIRandomSticker(); }, dialog},
            });
}

TEST_F(RegistryTable, EveryLobbyOperationOpensItsPopupInItsLayer) {
    UILobbyController* r = UILobbyController::Create();
    // The DIY offer needs its background in the catalogue.
    auto* catalogue = GameObject::Create("Data System")->AddComponent<DataSystem>();
    catalogue->LoadData();
    // Added after `LoadData`, so loading cannot replace it. The key 1 is the id that the
    // `OpenUIBuyMapDIY(1)` row asks for.
    catalogue->DataDIY.DictBG[1] = {1, "Park", "", 25};
    Step();
    auto dialog = [r] { return r->canvasDialogPopup; };
    auto top = [r] { return r->canvasUITop; };
    // Layers differ from the play registry's: rewards, chest rewards and new stickers go to the
    // top canvas here but to the dialog canvas in a level. A row copied between the tables needs
    // its layer checked.
    CheckAll(*r,
             {
                 {"UI Popup Open Chest", [r] { return r->OpenUIOpenChest(); }, dialog},
                 {"UI Popup CHEST REWARD", [r] { return r->OpenUIOpenChestReward(nullptr); }, top},
                 {"UI Popup REWARD", [r] { return r->OpenUIReward(PackageReward(0, 0, 0, 5)); }, top},
                 {"UI Popup Setting", [r] { return r->OpenUIPause(); }, dialog},
                 {"UI Popup Daily Login", [r] { return r->OpenUIDailyLogin(); }, top},
                 {"UI Popup Event Banner", [r] { return r->OpenUIBannerEvent(); }, dialog},
                 {"UI Popup More key", [r] { return r->OpenUIMoreKey(); }, dialog},
                 {"UI Popup Play Again", [r] { return r->OpenUIPlayAgain(EModeGamePlay::MAIN, 0); }, dialog},
                 {"UI Popup Mini Shop", [r] { return r->OpenUIMiniShop(); }, dialog},
                 {"UI Popup Info Key", [r] { return r->OpenUIInfoKey(); }, dialog},
                 {"UI Introduce Feature", [r] { return r->ShowIntroduceChallenge(); }, top},
                 {"UI Popup Warning", [r] { return r->OpenUIWarning("WARNING", "Sure?", {}, {}); }, top},
                 {"UI Popup Endless", [r] { return r->OpenUIEventEndless(); }, top},
                 {"UI Popup Change Name", [r] { return r->OpenUIChangeName(); }, top},
                 {"UI Popup NEW STICKER", [r] { return r->OpenUINewSticker(1); }, top},
                 {"UI Popup Unlock Map DIY", [r] { return r->OpenUIBuyMapDIY(1); }, top},
             });
}

TEST_F(RegistryTable, AMissingTemplateOpensNothingAndTheCallerGoesOn) {
    UILobbyController* r = UILobbyController::Create();
    Step();
    // Changing the templates does not leak into other tests, because `SetUp` registers them again
    // each time.
    Prefabs::Unregister(UILobbyController::kPopupDailyLogin);
    EXPECT_EQ(r->OpenUIDailyLogin(), nullptr);
    EXPECT_TRUE(r->lstUI.empty());
    // A template of another class under a path that expects a particular popup never shows.
    Prefabs::Register(UILobbyController::kPopupSetting,
                      [](Transform* parent) { return GameObject::Create("Not Settings", parent); });
    EXPECT_EQ(r->OpenUIPause(), nullptr);
    // A harder case than the one before: the template does carry a real popup, only of the wrong
    // class, and the operation must still return null.
    Prefabs::Register(UILobbyController::kPopupReward,
                      [](Transform* parent) { return Prefabs::Instantiate(UIPopupWarning::kPath, parent); });
    EXPECT_EQ(r->OpenUIReward(PackageReward(1, 1, 1, 1)), nullptr);
    // Frames pass before the second look, so a rejected object that listed itself late would be
    // caught.
    Step(2);
    EXPECT_TRUE(r->lstUI.empty());
}

TEST_F(RegistryTable, TheBackKeyClosesTheTopPopupThenOpensTheSettingsInALevel) {
    UIGameplayController* r = UIGameplayController::Create();
    Step();
    UIBase* first = r->OpenUIMiniShop();
    UIBase* second = r->OpenUIInfoKey();
    Step(20);
    // Both handles are taken before the first key press, since either popup may be gone after the
    // steps that follow.
    Ref<UIBase> firstRef(first), secondRef(second);
    Input::QueueKeyDown("Escape");
    Step(20);
    EXPECT_FALSE(secondRef);  // the top one
    EXPECT_TRUE(firstRef);
    Input::QueueKeyDown("Escape");
    Step(20);
    EXPECT_FALSE(firstRef);
    ASSERT_TRUE(r->lstUI.empty());
    // Nothing open: the settings. A bonus close-up of the picture goes first.
    int closeUps = 1;
    // The hook returns true when it has used up the key press. With `closeUps` at 1, the first
    // press sees 1 > 0 and stops there, so nothing opens; the second sees 0 > 0, which is false,
    // and the settings open.
    r->closeScenePopup = [&closeUps] { return closeUps-- > 0; };
    Input::QueueKeyDown("Escape");
    Step(20);
    EXPECT_TRUE(r->lstUI.empty());
    Input::QueueKeyDown("Escape");
    Step(20);
    ASSERT_EQ(r->lstUI.size(), 1u);
    EXPECT_NE(dynamic_cast<UIPopupPause*>(r->lstUI[0].Get()), nullptr);
}

TEST_F(RegistryTable, ASettingsSliderAtZeroShowsItsIconMuted) {
    UIGameplayController* r = UIGameplayController::Create();
    Step();
    UIPopupPause* pause = r->OpenUIPause();
    ASSERT_NE(pause, nullptr);
    ASSERT_NE(pause->mutedSound, nullptr);
    // Music is given a value above zero first, so the later check on its icon does not depend on
    // the saved default. No frame is stepped between setting and checking: the icons must follow
    // the slider at once.
    pause->sliderMusic->SetValue(0.5f);
    pause->sliderSound->SetValue(0);
    EXPECT_TRUE(pause->mutedSound->activeSelf());
    EXPECT_FALSE(pause->mutedMusic->activeSelf());
    pause->sliderSound->SetValue(0.3f);
    EXPECT_FALSE(pause->mutedSound->activeSelf());
    pause->sliderVibration->SetValue(0);
    EXPECT_TRUE(pause->mutedVibration->activeSelf());
}

TEST_F(RegistryTable, InTheLobbyTheBackKeyWithNothingOpenDoesNothing) {
    UILobbyController* r = UILobbyController::Create();
    Step();
    Input::QueueKeyDown("Escape");
    Step(5);
    EXPECT_TRUE(r->lstUI.empty());
}

TEST_F(RegistryTable, TheRewardPopupShowsOnlyWhatTheBundleHoldsAndExplainsKeysOnce) {
    UIGameplayController* r = UIGameplayController::Create();
    Step();
    // The arguments are glass, direction, key and gem in that order, so this bundle is 3
    // directions and 2 keys, and the other two entries must stay hidden.
    UIPopupReward* reward = r->OpenUIReward(PackageReward(0, 3, 2, 0));
    ASSERT_NE(reward, nullptr);
    EXPECT_FALSE(reward->rwGlass->activeSelf());
    EXPECT_TRUE(reward->rwDirection->activeSelf());
    EXPECT_TRUE(reward->rwKey->activeSelf());
    EXPECT_FALSE(reward->rwGem->activeSelf());
    EXPECT_EQ(reward->quantityDirection->text, "x3");
    EXPECT_EQ(reward->quantityKey->text, "x2");
    int closed = 0;
    reward->AnimationCloseDone.Subscribe([&closed](UIBase*) { ++closed; });
    // Both calls come before any frame is stepped, while the popup still exists. The counter shows
    // that the close event is raised once, not once per call.
    reward->Hide();
    reward->Hide();  // a second close does nothing more
    Step(20);
    EXPECT_EQ(closed, 1);
    ASSERT_EQ(r->lstUI.size(), 1u);  // the key-info popup, the first time keys were shown
    EXPECT_EQ(r->lstUI[0]->gameObject()->name, "UI Popup Info Key");
    // The default passed is false, so this holds only if the flag was really saved.
    EXPECT_TRUE(QXPlayerPrefs::GetBool(UIPopupReward::kPrefFirstInfo, false));
    r->lstUI[0]->Hide();
    Step(20);
    // Holds a key again, so only the saved flag can keep the info popup from opening.
    r->OpenUIReward(PackageReward(0, 0, 1, 0))->Hide();
    Step(20);
    EXPECT_TRUE(r->lstUI.empty());  // never again
}

TEST_F(RegistryTable, AWarningAnswersOnceAndForgetsItsQuestionWhenItCloses) {
    UIGameplayController* r = UIGameplayController::Create();
    Step();
    int yes = 0, no = 0;
    UIPopupWarning* warning = r->OpenUIWarning(
        "WARNING", "If you exit, your progress will not be saved.", [&yes] { ++yes; }, [&no] { ++no; });
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->_messenge->text, "If you exit, your progress will not be saved.");
    // The first answer wins: a repeated confirm and a late cancel, all before a frame passes,
    // leave `yes` at 1 and `no` at 0.
    warning->ClickConfirm();
    warning->ClickConfirm();
    warning->ClickCancel();
    Step(20);
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 0);
    // The back key answers no.
    r->OpenUIWarning(
        "WARNING", "Sure?", [&yes] { ++yes; }, [&no] { ++no; });
    Step(20);
    Input::QueueKeyDown("Escape");
    Step(20);
    EXPECT_EQ(no, 1);
    EXPECT_TRUE(r->lstUI.empty());
}

}  // namespace
