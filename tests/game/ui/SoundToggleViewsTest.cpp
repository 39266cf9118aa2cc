// The small toggle views that sit beside the sound settings: UpdateIcon and ControllerToggleSelect.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"
#include "game/levels/DataSystem.h"
#include "game/ui/kit/ControllerToggleSelect.h"
#include "game/ui/kit/UpdateIcon.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

using ToggleViews = testutil::GameTest;

TEST_F(ToggleViews, UpdateIconFollowsItsToggleWhileActive) {
    GameObject* go = GameObject::Create("Toggle Sound");
    Toggle* toggle = go->AddComponent<Toggle>();
    GameObject* on = GameObject::Create("On", &go->transform());
    GameObject* off = GameObject::Create("Off", &go->transform());
    // Nothing listens to the toggle yet, so the view has to read this state by itself when it
    // becomes active.
    toggle->SetIsOn(true, false);

    GameObject* viewObj = GameObject::Create("View");
    // The object is inactive while its fields are filled, so the view first wakes at
    // SetActive(true) with its toggle and both icons in place.
    viewObj->SetActive(false);
    auto* view = viewObj->AddComponent<UpdateIcon>();
    view->toggle = toggle;
    view->IconSelected = on;
    view->IconUnselected = off;
    viewObj->SetActive(true);
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());

    toggle->SetIsOn(false);
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());

    // Inactive, it stops following; active again, it catches up.
    viewObj->SetActive(false);
    toggle->SetIsOn(true);
    // The toggle is on by now, yet the icon still shows the old state: an inactive view hears no
    // changes.
    EXPECT_FALSE(on->activeSelf());
    viewObj->SetActive(true);
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
    // After two activations one listener remains, so each deactivation removed the one it had
    // added.
    EXPECT_EQ(toggle->onValueChanged.listenerCount(), 1u);
}

TEST_F(ToggleViews, ToggleSelectShowsOnlyTheChosenTabAndEventBadgesWhileTheEventIsOpen) {
    GameObject* bar = GameObject::Create("Tabs");
    auto* tabs = bar->AddComponent<ControllerToggleSelect>();
    GameObject* badge = GameObject::Create("Badge", &bar->transform());
    tabs->lstIconNotiEvent.emplace_back(badge);
    // Three tabs take the indices 0 to 2, so choosing 1 must light the middle one and turn off
    // both neighbours.
    for (int i = 0; i < 3; ++i) tabs->lstSelectOn.emplace_back(GameObject::Create("Tab", &bar->transform()));

    tabs->OnSelectToggleIndex(1);
    EXPECT_FALSE(tabs->lstSelectOn[0]->activeSelf());
    EXPECT_TRUE(tabs->lstSelectOn[1]->activeSelf());
    EXPECT_FALSE(tabs->lstSelectOn[2]->activeSelf());
    EXPECT_FALSE(badge->activeSelf());  // no catalogue, no event

    auto* data = GameObject::Create("Data System")->AddComponent<DataSystem>();
    data->LoadData();
    data->EventOpen = [] { return true; };
    // Selecting again is what brings the badge up to date: the catalogue and its open event
    // appeared after the first call.
    tabs->OnSelectToggleIndex(2);
    EXPECT_TRUE(tabs->lstSelectOn[2]->activeSelf());
    EXPECT_FALSE(tabs->lstSelectOn[1]->activeSelf());
    EXPECT_TRUE(badge->activeSelf());
    // An index beyond the tabs hides them all.
    tabs->OnSelectToggleIndex(7);
    for (const auto& tab : tabs->lstSelectOn) EXPECT_FALSE(tab->activeSelf());
    // The static pointer would otherwise outlast this test's world, and the check above for no
    // catalogue depends on it starting out null.
    DataSystem::Instance = nullptr;
}

}  // namespace
