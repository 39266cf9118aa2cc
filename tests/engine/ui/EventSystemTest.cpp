#include "UiTestSupport.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollList.h"

namespace uitest {
namespace {

// Two buttons overlapping in the middle of the screen; Front is the later sibling.
class Overlap : public UiWorld {
  protected:
    void SetUp() override {
        UiWorld::SetUp();
        back = &MakeButton("Back", root(), {-50, 0}, {300, 300});
        front = &MakeButton("Front", root(), {50, 0}, {300, 300});
        Frame();
    }
    const Vec2 overlap{270, 480};
    Clickable* back = nullptr;
    Clickable* front = nullptr;
};

TEST_F(Overlap, PressGoesToTheLaterSibling) {
    Tap(overlap);
    EXPECT_EQ(front->clicks, 1);
    EXPECT_EQ(back->clicks, 0);

    front->object->transform().SetAsFirstSibling();
    Tap(overlap);
    EXPECT_EQ(back->clicks, 1);
    EXPECT_EQ(front->clicks, 1);
}

TEST_F(Overlap, ChildrenAreAboveTheirParent) {
    Clickable& child = MakeButton("Badge", &back->object->transform(), {0, 0}, {40, 40});
    front->object->transform().SetAsFirstSibling();  // Back (with its child) is now on top
    Frame();
    Tap(Centre(child.object));
    EXPECT_EQ(child.clicks, 1);
    EXPECT_EQ(back->clicks, 0);
}

TEST_F(Overlap, GroupThatLetsPressesThroughIsSkipped) {
    auto* group = front->object->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    EXPECT_TRUE(Input::IsPointOverUI(overlap));
    Tap(overlap);
    EXPECT_EQ(back->clicks, 1);
    EXPECT_EQ(front->clicks, 0);

    // Not interactable: the press is taken (nothing below clicks) but no click fires.
    group->blocksRaycasts = true;
    group->interactable = false;
    Tap(overlap);
    EXPECT_EQ(back->clicks, 1);
    EXPECT_EQ(front->clicks, 0);
}

TEST_F(Overlap, MaskedOutPartsAreNotHit) {
    // Front moves into a small masked panel on the right; its part outside the panel is gone.
    GameObject* panel = Element("Panel", root(), {100, 0}, {100, 100});
    panel->AddComponent<Mask>();
    front->object->transform().SetParent(&panel->transform(), false);
    front->object->GetComponent<RectTransform>()->anchoredPosition = {-50, 0};
    Frame();
    Tap(overlap);  // inside Front's rect, outside the mask
    EXPECT_EQ(front->clicks, 0);
    EXPECT_EQ(back->clicks, 1);
    Tap(Centre(panel));
    EXPECT_EQ(front->clicks, 1);
}

TEST_F(Overlap, CanvasesStackBySortingOrderNotHierarchy) {
    // A popup canvas made before the HUD canvas still wins by sorting order.
    GameObject* hud = GameObject::Create("HUD");
    hud->AddComponent<Canvas>()->sortingOrder = 0;
    canvas->sortingOrder = 10;
    Clickable& hudButton = MakeButton("HudButton", &hud->transform(), {0, 0}, {1000, 1000});
    Frame();
    Tap(overlap);
    EXPECT_EQ(front->clicks, 1);
    EXPECT_EQ(hudButton.clicks, 0);
    canvas->sortingOrder = -1;
    Tap(overlap);
    EXPECT_EQ(hudButton.clicks, 1);
    // Drawing follows the same order: graphics take their canvas's sorting order.
    EXPECT_EQ(front->object->GetComponent<UIImage>()->sortingOrder, -1);
    EXPECT_EQ(hudButton.object->GetComponent<UIImage>()->sortingOrder, 0);
}

TEST_F(Overlap, ClickNeedsTheReleaseOnThePressedElement) {
    Vec2 backOnly{270 - 60, 480};
    Vec2 away{20, 20};
    Press(overlap);
    MoveTo(backOnly);
    Release(backOnly);  // pressed Front, released over Back
    EXPECT_EQ(front->clicks, 0);
    EXPECT_EQ(back->clicks, 0);

    Press(overlap);
    MoveTo(away);
    MoveTo(overlap);  // wandered off and came back
    Release(overlap);
    EXPECT_EQ(front->clicks, 1);

    Press(overlap);
    Release(away);
    EXPECT_EQ(front->clicks, 1);
}

TEST_F(Overlap, ListenersAddAndRemoveAtRunTime) {
    int a = 0, b = 0;
    Button* button = front->button;
    button->onClick.RemoveAllListeners();
    ListenerId idA = button->onClick.AddListener([&] { ++a; });
    button->onClick.AddListener([&] { ++b; });
    Tap(overlap);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_TRUE(button->onClick.RemoveListener(idA));
    EXPECT_FALSE(button->onClick.RemoveListener(idA));
    Tap(overlap);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    // A listener that clears the list while being called: those before it ran, those after it
    // are removed before their turn and do not.
    button->onClick.AddListener([&] { button->onClick.RemoveAllListeners(); });
    button->onClick.AddListener([&] { ++a; });
    Tap(overlap);
    EXPECT_EQ(b, 3);
    EXPECT_EQ(a, 1);
    Tap(overlap);
    EXPECT_EQ(b, 3);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(button->onClick.listenerCount(), 0u);
}

TEST_F(Overlap, PointerOverUiQuery) {
    EventSystem::Process();  // installs the query
    EXPECT_TRUE(Input::IsPointOverUI(overlap));
    EXPECT_FALSE(Input::IsPointOverUI({10, 10}));
    front->object->SetActive(false);
    back->object->GetComponent<UIImage>()->raycastTarget = false;
    EXPECT_FALSE(Input::IsPointOverUI(overlap));
}

TEST_F(UiWorld, PressOnAButtonInAListBecomesAScrollAfterTheThreshold) {
    GameObject* listObject = Element("List", root(), {0, 0}, {600, 500});
    auto* list = listObject->AddComponent<ScrollList>();
    list->itemHeight = 100;
    list->factory = [this](Transform* parent) { return MakeButton("Row", parent, {0, 0}, {0, 100}).object; };
    list->SetItemCount(50);
    Frame();
    GameObject* row0 = list->RowFor(0);
    ASSERT_NE(row0, nullptr);
    Clickable* first = nullptr;
    for (auto& b : buttons)
        if (b->object == row0) first = b.get();
    ASSERT_NE(first, nullptr);

    Vec2 start = Centre(row0);
    Press(start);
    MoveTo(start + Vec2{0, -4});  // below the threshold: still a press
    EXPECT_TRUE(first->button->isHeld());
    EXPECT_FALSE(EventSystem::dragging());
    MoveTo(start + Vec2{0, -40});  // 40 px up = 80 canvas units of scroll
    EXPECT_TRUE(EventSystem::dragging());
    EXPECT_FALSE(first->button->isHeld());
    EXPECT_NEAR(list->scrollPosition(), 80, 1e-3f);
    Release(start + Vec2{0, -40});
    EXPECT_EQ(first->clicks, 0);
    for (auto& b : buttons) EXPECT_EQ(b->clicks, 0);
}

}  // namespace
}  // namespace uitest
