#include <set>
#include <string>

#include "UiTestSupport.h"

#include "engine/ui/PageView.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/ScrollView.h"

namespace uitest {
namespace {

// A 500-unit-high list of 100-unit rows (250 and 50 pixels at the test scale).
class Leaderboard : public UiWorld {
  protected:
    void SetUp() override {
        UiWorld::SetUp();
        GameObject* go = Element("Leaderboard", root(), {0, 0}, {600, 500});
        list = go->AddComponent<ScrollList>();
        list->itemHeight = 100;
        list->factory = [this](Transform* parent) {
            ++made;
            return CreateUiObject("Row", parent);
        };
        list->bind = [this](int index, GameObject* row) {
            row->name = "Rank " + std::to_string(index);
            binds.push_back(index);
        };
        list->SetItemCount(120);
        Frame();
    }
    std::set<std::string> ShownRows() {
        std::set<std::string> out;
        for (Transform* t : list->content()->transform().children())
            if (t->gameObject()->activeSelf()) out.insert(t->gameObject()->name);
        return out;
    }
    static std::set<std::string> Ranks(int first, int last) {
        std::set<std::string> out;
        for (int i = first; i <= last; ++i) out.insert("Rank " + std::to_string(i));
        return out;
    }
    ScrollList* list = nullptr;
    int made = 0;
    std::vector<int> binds;
};

TEST_F(Leaderboard, MakesOnlyTheRowsItCanShowAndReusesThem) {
    EXPECT_EQ(made, 5);
    EXPECT_EQ(ShownRows(), Ranks(0, 4));

    list->ScrollTo(40);
    Frame();
    EXPECT_EQ(ShownRows(), Ranks(40, 44));
    binds.clear();

    // Drag up by 75 px = 150 canvas units: rank 41 is half out at the top, 46 half in at the bottom.
    Vec2 start = UiScreenRect(list->gameObject())->center();
    Press(start);
    MoveTo(start + Vec2{0, -40});
    MoveTo(start + Vec2{0, -75});
    for (int i = 0; i < 30; ++i) Frame();  // hold still so the release does not glide
    Release(start + Vec2{0, -75});
    EXPECT_NEAR(list->scrollPosition(), 4150, 1e-2f);
    EXPECT_EQ(ShownRows(), Ranks(41, 46));
    EXPECT_EQ(made, 6);  // the five visible rows and one spare, ever
    EXPECT_EQ(std::set<int>(binds.begin(), binds.end()), (std::set<int>{45, 46}));  // only new items bound

    Rect viewport = *UiScreenRect(list->gameObject());
    Rect rank41 = *UiScreenRect(list->RowFor(41));
    EXPECT_NEAR(rank41.y, viewport.y - 25, 1e-2f);  // 50 units above the top edge
    EXPECT_NEAR(rank41.h, 50, 1e-2f);
    EXPECT_NEAR(rank41.w, viewport.w, 1e-2f);

    list->ScrollTo(119);  // clamped: the last row sits at the bottom
    Frame();
    EXPECT_NEAR(list->scrollPosition(), 120 * 100 - 500, 1e-2f);
    EXPECT_EQ(ShownRows(), Ranks(115, 119));
    EXPECT_EQ(made, 6);
}

TEST_F(Leaderboard, ShortListsAndShrinkingCounts) {
    list->ScrollTo(100);
    list->SetItemCount(3);
    Frame();
    EXPECT_EQ(list->scrollPosition(), 0);
    EXPECT_EQ(ShownRows(), Ranks(0, 2));
    list->SetItemCount(0);
    Frame();
    EXPECT_TRUE(ShownRows().empty());
}

TEST_F(Leaderboard, AFlickGlidesOnAndStops) {
    Vec2 start = UiScreenRect(list->gameObject())->center();
    Press(start);
    for (int i = 1; i <= 4; ++i) MoveTo(start + Vec2{0, -15.0f * i});
    float released = list->scrollPosition();
    EXPECT_NEAR(released, 120, 1e-2f);
    Release(start + Vec2{0, -60});
    EXPECT_GT(list->velocity(), 0);
    for (int i = 0; i < 600 && list->velocity() != 0; ++i) Frame();
    EXPECT_EQ(list->velocity(), 0);
    EXPECT_GT(list->scrollPosition(), released + 100);
    EXPECT_LE(list->scrollPosition(), list->maxScroll());
}

// Five full-width pages; a page is 1080 canvas units = 540 pixels wide.
class Lobby : public UiWorld {
  protected:
    void SetUp() override {
        UiWorld::SetUp();
        GameObject* go = CreateUiObject("Pages", root());
        go->GetComponent<RectTransform>()->Stretch();
        pages = go->AddComponent<PageView>();
        for (int i = 0; i < 5; ++i)
            CreateUiObject("Page " + std::to_string(i), &pages->content()->transform());
        pages->onPageChanged.AddListener([this](int p) { changes.push_back(p); });
        Frame();
    }
    // Drags horizontally by `pixels` over `steps` frames, holds still for `hold` frames, releases.
    void Swipe(float pixels, int steps, int hold) {
        Vec2 start{270, 480};
        Press(start);
        for (int i = 1; i <= steps; ++i) MoveTo(start + Vec2{pixels * i / steps, 0});
        for (int i = 0; i < hold; ++i) Frame();
        Release(start + Vec2{pixels, 0});
    }
    void Settle() {
        for (int i = 0; i < 90 && pages->isMoving(); ++i) Frame();
    }
    float PageLeft(int page) {
        return UiScreenRect(pages->content()->transform().GetChild(page)->gameObject())->x;
    }
    PageView* pages = nullptr;
    std::vector<int> changes;
};

TEST_F(Lobby, SnapsToTheNearestPageOrFollowsAFlick) {
    struct Case {
        float pixels;  // negative: finger moves left, later pages come in
        int steps, hold;
        int expected;
    };
    const Case cases[] = {
        {-324, 12, 30, 1},   // slow drag past the middle: next page
        {-160, 8, 30, 1},    // slow drag under the middle: back to where it was
        {-100, 3, 0, 2},     // short quick flick: next page anyway
        {200, 3, 0, 1},      // flick back
        {-2000, 20, 30, 4},  // far past the last page: stays on the last
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pixels << " px over " << c.steps << " frames");
        Swipe(c.pixels, c.steps, c.hold);
        EXPECT_EQ(pages->currentPage(), c.expected);  // known at the release
        Settle();
        EXPECT_FALSE(pages->isMoving());
        EXPECT_FLOAT_EQ(pages->position(), static_cast<float>(c.expected));
        EXPECT_NEAR(PageLeft(c.expected), 0, 1e-2f);  // the page fills the screen
    }
    EXPECT_EQ(changes, (std::vector<int>{1, 2, 1, 4}));
}

TEST_F(Lobby, ScrollToPageAndVerticalDrags) {
    pages->ScrollToPage(3, false);
    EXPECT_EQ(pages->position(), 3);
    EXPECT_NEAR(PageLeft(3), 0, 1e-2f);
    pages->ScrollToPage(99, true);  // clamped, animated
    EXPECT_EQ(pages->currentPage(), 4);
    Frame();
    EXPECT_GT(pages->position(), 3);
    EXPECT_LT(pages->position(), 4);
    Settle();
    EXPECT_EQ(pages->position(), 4);

    // A mostly vertical drag is not a page swipe.
    Vec2 start{270, 480};
    Press(start);
    MoveTo(start + Vec2{-30, -200});
    Release(start + Vec2{-30, -200});
    EXPECT_EQ(pages->position(), 4);
    EXPECT_EQ(changes, (std::vector<int>{3, 4}));
}

// The wheel turns pages one at a time (touchpad fractions add up first), and leaves the wheel to
// a view inside a page while that view has something to scroll.
TEST_F(Lobby, TheWheelTurnsPagesUnlessAViewInsideCanScroll) {
    auto wheel = [this](float steps, Vec2 at = {270, 480}) {
        Input::QueueWheel(at, steps);
        Frame();
        Settle();
    };
    wheel(-1);
    EXPECT_EQ(pages->currentPage(), 1);
    wheel(-0.4f);
    EXPECT_EQ(pages->currentPage(), 1);
    wheel(-0.7f);
    EXPECT_EQ(pages->currentPage(), 2);
    wheel(1);
    EXPECT_EQ(pages->currentPage(), 1);
    wheel(5);
    EXPECT_EQ(pages->currentPage(), 0);  // one page a turn, and never before the first
    EXPECT_FLOAT_EQ(pages->position(), 0);

    // Page 0 gets a view over its top half, first short, then taller than itself.
    GameObject* go = CreateUiObject("List", pages->content()->transform().GetChild(0));
    auto* rt = go->GetComponent<RectTransform>();
    rt->anchorMin = {0, 0.5f};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {};
    auto* view = go->AddComponent<ScrollView>();
    view->contentHeight = 500;  // the view is 960 units high
    Frame();
    wheel(-1, {270, 200});
    EXPECT_EQ(pages->currentPage(), 1) << "a view with nothing to scroll leaves the wheel to the pages";
    pages->ScrollToPage(0, false);
    view->contentHeight = 3000;
    Frame();
    wheel(-1, {270, 200});
    EXPECT_EQ(pages->currentPage(), 0);
    EXPECT_FLOAT_EQ(view->scrollPosition(), view->wheelStep);
    wheel(-1, {270, 700});  // below the view: the pages take it
    EXPECT_EQ(pages->currentPage(), 1);
}

// A view over one tall panel: it clamps to its content, drags scroll it, a flick glides, and
// ScrollToShow moves the least that brings a band in.
class TallPanel : public UiWorld {};

TEST_F(TallPanel, ClampsDragsAndShowsABand) {
    GameObject* go = CreateUiObject("View", root());
    go->GetComponent<RectTransform>()->Stretch();  // 1920 units high
    auto* view = go->AddComponent<ScrollView>();
    view->contentHeight = 5000;
    Frame();
    EXPECT_FLOAT_EQ(view->maxScroll(), 3080);
    view->SetScrollPosition(-50);
    EXPECT_FLOAT_EQ(view->scrollPosition(), 0);
    view->SetScrollPosition(1e9f);
    EXPECT_FLOAT_EQ(view->scrollPosition(), 3080);

    view->SetScrollPosition(0);
    view->ScrollToShow(2500, 400, 100);  // below the view: its foot plus margin at the bottom
    EXPECT_FLOAT_EQ(view->scrollPosition(), 2500 + 400 + 100 - 1920);
    view->ScrollToShow(200, 400, 100);  // above: its top minus margin at the top
    EXPECT_FLOAT_EQ(view->scrollPosition(), 100);
    view->ScrollToShow(600, 400, 100);  // already in view: nothing moves
    EXPECT_FLOAT_EQ(view->scrollPosition(), 100);

    // Dragging up 100 px (200 units at this scale) shows what lies further down.
    Vec2 start{270, 600};
    Press(start);
    MoveTo(start + Vec2{0, -50});
    MoveTo(start + Vec2{0, -100});
    EXPECT_NEAR(view->scrollPosition(), 300, 1e-3f);
    Release(start + Vec2{0, -100});
    EXPECT_GT(view->velocity(), 0);  // released while moving: it glides on
    for (int i = 0; i < 900 && view->velocity() != 0; ++i) Frame();
    EXPECT_EQ(view->velocity(), 0);
    EXPECT_GT(view->scrollPosition(), 300);

    view->contentHeight = 1000;  // shorter than the view: nothing to scroll
    Frame();
    EXPECT_FALSE(view->canScroll());
    EXPECT_FLOAT_EQ(view->scrollPosition(), 0);
}

}  // namespace
}  // namespace uitest
