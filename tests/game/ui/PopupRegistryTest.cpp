// The play scene's popup registry and the popup life cycle: a popup opened by path is a fresh
// copy, tracked while open and destroyed when closed; a scene-held popup is reused; an animated
// popup closes after its short wait; the win popup opens from its path.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/resources/Prefabs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UiQuery.h"
#include "game/core/QXPlayerPrefs.h"
#include "game/levels/DataSystem.h"
#include "game/ui/kit/UIBase.h"
#include "game/ui/popups/UIGameplayController.h"
#include "game/ui/popups/UIPopupWin.h"
#include "support/GameTest.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// The tests open popups through the registry, advance the scene with Step and then check the
// registry's list, the popup callbacks and whether the objects still exist. The base fixture
// registers one plain and one animated builder, so a path is enough to produce either kind. A
// derived fixture adds a preferences store and a level catalogue, which the win popup tests work
// with. The last test needs no scene: it passes a hand-filled catalogue straight to the next-level
// rule.
constexpr const char* kTestPath = "Popup/UI Popup Test";
constexpr const char* kAnimatedPath = "Popup/UI Popup Test Animated";

class TestPopup : public UIBase {};

// Builds the smallest popup the registry can open: a root carrying the UIBase component and one
// child panel for the animations to act on. Anim is set only when animated is true, and that alone
// decides whether Hide closes at once or after a wait.
GameObject* MakePopup(Transform* parent, bool animated) {
    GameObject* root = CreateUiObject("UI Popup Test", parent);
    auto* popup = root->AddComponent<TestPopup>();
    GameObject* panel = CreateUiObject("Panel", &root->transform());
    panel->AddComponent<UIImage>();
    if (animated) {
        popup->Anim = root->AddComponent<Animator>();
        UIBase::AddDefaultAnimations(*popup->Anim, panel);
    }
    return root;
}

class PopupRegistryTest : public testutil::GameTest {
  protected:
    // The builders must be registered before a test opens their paths, and the base SetUp comes
    // first because Create needs the scene.
    void SetUp() override {
        GameTest::SetUp();
        Camera::SetScreenSize(540, 960);
        Prefabs::Register(kTestPath, [](Transform* parent) { return MakePopup(parent, false); });
        Prefabs::Register(kAnimatedPath, [](Transform* parent) { return MakePopup(parent, true); });
        registry = UIGameplayController::Create();
        Step();
    }
    void TearDown() override {
        GameTest::TearDown();
        // Checked after the base TearDown because the registry lives until the scene is torn down;
        // from then on the registry pointer dangles.
        EXPECT_EQ(UIGameplayController::Instance, nullptr);  // gone with its scene
    }
    // Compares addresses only and never reads through ui, so it can be asked about a popup that
    // has just been closed.
    bool Listed(UIBase* ui) const {
        for (const Ref<UIBase>& r : registry->lstUI)
            if (r.Get() == ui) return true;
        return false;
    }

    UIGameplayController* registry = nullptr;
};

TEST_F(PopupRegistryTest, OpenByPathMakesAFreshCopyAndClosingDestroysIt) {
    ASSERT_EQ(UIGameplayController::Instance, registry);
    UIBase* first = registry->GetUIByPath(kTestPath);
    UIBase* second = registry->GetUIByPath(kTestPath);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->transform().parent(), registry->canvasDialogPopup);
    EXPECT_TRUE(first->gameObject()->activeInHierarchy());
    EXPECT_EQ(registry->lstUI.size(), 2u);

    // The raw pointer cannot tell that its object has died, so a Ref is taken before Hide. The
    // popup leaves the list immediately, but its destruction is checked only after the next Step;
    // first must not be dereferenced after that.
    Ref<UIBase> closed(first);
    first->Hide();  // no animator: closes at once
    EXPECT_FALSE(Listed(first));
    EXPECT_TRUE(Listed(second));
    Step();
    EXPECT_FALSE(closed);  // destroyed
    EXPECT_EQ(registry->lstUI.size(), 1u);

    // An unregistered path and a null argument both give null instead of a popup.
    EXPECT_EQ(registry->GetUIByPath("Popup/Nothing Here"), nullptr);
    EXPECT_EQ(registry->GetUI(nullptr), nullptr);
}

TEST_F(PopupRegistryTest, AnimatedPopupOpensAndClosesAfterItsWait) {
    UIBase* popup = registry->GetUIByPath(kAnimatedPath);
    ASSERT_NE(popup, nullptr);
    int opened = 0, closedCalls = 0;
    popup->AnimationOpenDone = [&] { ++opened; };
    popup->AnimationCloseDone.Subscribe([&](UIBase*) { ++closedCalls; });
    popup->Show();
    // The two steps bracket the opening wait: nothing has fired after 3, and exactly one call has
    // arrived after 13 in total.
    Step(3);
    EXPECT_EQ(opened, 0);
    Step(10);
    EXPECT_EQ(opened, 1);

    // During the closing wait the popup is still alive and listed; the callback, the removal from
    // the list and the destruction all come later, within 13 steps of Hide.
    Ref<UIBase> ref(popup);
    popup->Hide();
    Step(3);
    EXPECT_TRUE(ref);
    EXPECT_TRUE(Listed(popup));
    Step(10);
    EXPECT_EQ(closedCalls, 1);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(registry->lstUI.empty());
}

TEST_F(PopupRegistryTest, ScenePopupStaysAndIsReused) {
    // Built directly under the scene canvas, so the registry has not listed it yet. KeepInScene
    // makes Hide deactivate the object instead of destroying it, and it starts inactive so that
    // opening has to activate it.
    GameObject* held = MakePopup(registry->canvasScene, false);
    auto* popup = held->GetComponent<UIBase>();
    popup->KeepInScene = true;
    registry->uiRate = popup;
    held->SetActive(false);
    Step();

    EXPECT_EQ(registry->OpenUIRate(), popup);
    EXPECT_TRUE(held->activeInHierarchy());
    EXPECT_TRUE(Listed(popup));
    popup->Hide();
    Step();
    EXPECT_FALSE(held->activeSelf());
    EXPECT_FALSE(held->isDestroying());
    EXPECT_FALSE(Listed(popup));

    EXPECT_EQ(registry->OpenUIRate(), popup);  // the same object again
    EXPECT_TRUE(held->activeInHierarchy());
    // Closing removed the earlier entry, so reopening leaves one entry and not a duplicate.
    EXPECT_EQ(registry->lstUI.size(), 1u);
}

// Deactivating the object interrupts the pending close. Twenty further steps are more than the 13
// within which an undisturbed close finishes, yet the callback has not run and the entry remains.
TEST_F(PopupRegistryTest, DeactivatedDuringItsClosingWaitItStaysListed) {
    UIBase* popup = registry->GetUIByPath(kAnimatedPath);
    int closedCalls = 0;
    popup->AnimationCloseDone.Subscribe([&](UIBase*) { ++closedCalls; });
    popup->Hide();
    Step(2);
    popup->gameObject()->SetActive(false);
    Step(20);
    EXPECT_EQ(closedCalls, 0);
    EXPECT_TRUE(Listed(popup));
}

class WinPopupTest : public PopupRegistryTest {
  protected:
    void SetUp() override {
        PopupRegistryTest::SetUp();
        dir = temp.str();
        // Opened before any win popup because showing one writes a saved key; a failure here also
        // keeps the test body from running.
        ASSERT_TRUE(Prefs::Open(dir + "/prefs.db"));
        UIPopupWin::RegisterPrefab();
        catalogue = GameObject::Create("Catalogue")->AddComponent<DataSystem>();
        DataSystem::Instance = catalogue;
        // Six main levels, indices 0 to 5, so the level 3 used below exists and has a successor.
        for (int i = 0; i < 6; ++i) catalogue->lstDataLevelNormal.push_back({i, 3});
    }
    testutil::TempDir temp{"popupwin_test"};
    std::string dir;
    DataSystem* catalogue = nullptr;
};

TEST_F(WinPopupTest, OpensFromItsPathWithItsButtonsAndMarksTheFirstWin) {
    UIPopupWin* win = registry->OpenUIPopupWin(EModeGamePlay::MAIN, 3);
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->gameObject()->name, UIPopupWin::kObjectName);
    EXPECT_EQ(win->cacheLevel, 3);
    Step(15);
    Transform* next = win->transform().Find("Panel/Button Next");
    Transform* lobby = win->transform().Find("Panel/Button Lobby");
    ASSERT_NE(next, nullptr);
    ASSERT_NE(lobby, nullptr);
    EXPECT_TRUE(UiIsVisible(next->gameObject()));
    EXPECT_TRUE(UiIsVisible(lobby->gameObject()));
    // Opening the popup is what records the win, under a key made of the mode name and level
    // index. The false default makes a missing key fail the check.
    EXPECT_TRUE(QXPlayerPrefs::GetBool("key_save_MAIN_3", false));

    // A path holding something else opens nothing and leaves nothing on screen.
    Prefabs::Register(UIPopupWin::kPath, [](Transform* parent) { return MakePopup(parent, false); });
    EXPECT_EQ(registry->OpenUIPopupWin(EModeGamePlay::MAIN, 3), nullptr);
    // The remaining entry is the first win popup, still open; the object of the wrong type added
    // none.
    EXPECT_EQ(registry->lstUI.size(), 1u);
}

}  // namespace

// Each list has its own length, so a lookup in the wrong one tends to show. MAIN and MODE_HARD
// both run over the normal list of 5: from level 4 the next index would be 5, past the end, so
// MAIN moves to clone level 0 while MODE_HARD stops.
TEST(WinPopupNext, LeadsWhereTheRunContinues) {
    using M = EModeGamePlay;
    using Ref = UIPopupWin::LevelRef;
    DataSystem catalogue;  // plain data: never added to a scene
    catalogue.lstDataLevelNormal.resize(5);
    catalogue.lstDataLevelClone.resize(2);
    catalogue.lstDataLevelTest.resize(3);
    catalogue.lstDataLevelCollect.resize(4);
    // An empty next means that no level follows.
    struct Case {
        M mode;
        int level;
        std::optional<Ref> next;
    };
    const Case cases[] = {
        {M::MAIN, 0, Ref{M::MAIN, 1}},
        {M::MAIN, 4, Ref{M::MODE_CLONE_LEVEL, 0}},  // the last main level goes on into the clones
        {M::MODE_HARD, 2, Ref{M::MODE_HARD, 3}},
        {M::MODE_HARD, 4, std::nullopt},  // the end of the hard list: no level one past it
        {M::MODE_CLONE_LEVEL, 0, Ref{M::MODE_CLONE_LEVEL, 1}},
        {M::MODE_CLONE_LEVEL, 1, std::nullopt},
        {M::MODE_TEST, 1, Ref{M::MODE_TEST, 2}},
        {M::MODE_TEST, 2, Ref{M::MAIN, 0}},  // after the test list, the main run
        {M::MODE_COLLECT, 0, std::nullopt},
        {M::MODE_CHALLENGE, 0, std::nullopt},
        {M::MODE_RANDOM_MAP, 3, std::nullopt},
        {M::MODE_ENDLESS, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        // All rows share one assertion, so the trace names the mode and level that failed.
        SCOPED_TRACE(ModeName(c.mode) + " " + std::to_string(c.level));
        EXPECT_EQ(UIPopupWin::NextLevelOf(c.mode, c.level, catalogue), c.next);
    }
    // With no clone levels there is nothing to go on to, so the last main level yields no next
    // level instead of a reference into an empty list.
    catalogue.lstDataLevelClone.clear();
    EXPECT_EQ(UIPopupWin::NextLevelOf(M::MAIN, 4, catalogue), std::nullopt);
}
