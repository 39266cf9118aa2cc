// The play HUD on phones held either way and on desktop windows of other shapes, and through a
// live resize: every piece lies inside the window, the things a player presses never overlap,
// the items bar takes a smaller share of a landscape screen than of a portrait one, and at a
// win the empty bar leaves as the picture turns to colour.

#include <algorithm>
#include <string>

#include "HudFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "support/ScreenLayout.h"

namespace hud_test {
namespace {

using testutil::kLayoutSizes;
using testutil::WindowSize;

class HudLayout : public HudFixture {
  protected:
    GameObject* Find(const char* path) const {
        Transform* t = hud->transform().Find(path);
        EXPECT_NE(t, nullptr) << path;
        return t ? t->gameObject() : nullptr;
    }
    Rect ScreenRectOf(const char* path) const { return *UiScreenRect(Find(path)); }
    Rect BarRect() const { return *UiScreenRect(hud->selectBar->gameObject()); }

    // Everything a mode can show, at once: the hearts, the clock and the banners sit where
    // they would in their own modes.
    void ShowEveryPiece() {
        for (const char* path : {"Hearts", "Endless Clock", "Gift Fly", "View Mode/Completed Banner"})
            Find(path)->SetActive(true);
    }
    void Resize(const WindowSize& size) {
        Camera::SetScreenSize(size.w, size.h);
        Step();
    }
};

// What a player presses: none may cover another, or a press meant for one lands on the other.
constexpr const char* kPressable[] = {
    "Button Home",
    "Button Quest",
    "Button Download",
    "Button Shop",
    "Mode Normal/Hint Buttons/Button Hint Glass",
    "Mode Normal/Hint Buttons/Button Hint Compass",
    "Mode Normal/Items Bar/Select Bar",
};

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

TEST_F(HudLayout, EveryPieceFitsAndNothingPressableOverlapsInEachWindowAndAfterResizes) {
    BuildScene(3);
    ShowEveryPiece();
    // Each size in turn, then back through them: a live resize must land where a fresh start would.
    std::vector<WindowSize> sizes(std::begin(kLayoutSizes), std::end(kLayoutSizes));
    sizes.insert(sizes.end(), std::rbegin(kLayoutSizes), std::rend(kLayoutSizes));
    for (const WindowSize& size : sizes) {
        SCOPED_TRACE(size.name());
        Resize(size);
        EXPECT_GT(testutil::ExpectDrawnInside(hud->gameObject(), size.w, size.h), 20);
        for (size_t i = 0; i < std::size(kPressable); ++i)
            for (size_t j = i + 1; j < std::size(kPressable); ++j)
                EXPECT_FALSE(Overlap(ScreenRectOf(kPressable[i]), ScreenRectOf(kPressable[j])))
                    << kPressable[i] << " covers " << kPressable[j];
        // The slots lie on the bar, and a press on a slot's middle reaches that slot.
        const Rect bar = BarRect();
        for (int i = 0; i < 3; ++i) {
            const Rect slot = *UiScreenRect(Slot(i));
            EXPECT_TRUE(slot.x >= bar.x && slot.xMax() <= bar.xMax() && slot.y >= bar.y &&
                        slot.yMax() <= bar.yMax())
                << "slot " << i;
            EXPECT_TRUE(Slot(i)->GetComponent<RectTransform>()->ContainsScreenPoint(slot.center()));
        }
    }
}

TEST_F(HudLayout, TheBarTakesLessOfALandscapeScreenAndNeverMoreThanOnAPhoneInPortrait) {
    BuildScene(3);
    Resize({540, 960});
    const Rect portrait = BarRect();
    const float portraitShare = portrait.h / 960.0f;
    EXPECT_GT(portraitShare, 0.12f);  // a bar a finger can use
    EXPECT_LT(portraitShare, 0.25f);
    for (const WindowSize& size : kLayoutSizes) {
        SCOPED_TRACE(size.name());
        Resize(size);
        const Rect bar = BarRect();
        const float share = bar.h / size.h;
        if (size.landscape()) {
            EXPECT_LT(share, portraitShare * 0.9f);
            EXPECT_LE(bar.h, portrait.h);
        } else {
            EXPECT_NEAR(share, portraitShare, 0.005f);
        }
        // Pinned to the bottom edge, centred, and no wider than the window.
        EXPECT_NEAR(bar.center().x, size.w / 2.0f, 1.0f);
        EXPECT_LT(size.h - bar.yMax(), 0.03f * size.h);
        EXPECT_LE(bar.w, size.w);
    }
}

class HudWin : public HudLayout, public testing::WithParamInterface<WindowSize> {};

TEST_P(HudWin, TheBarLeavesAsThePictureTurnsToColourAndComesBackWhole) {
    const WindowSize size = GetParam();
    Camera::SetScreenSize(size.w, size.h);
    nlohmann::json t = play_test::Template(10);
    // Shown once the picture is in colour: it marks the moment the picture turns.
    t["lstBGShowOnWin"] = {{{"sprite", play_test::kSquare}, {"height", 1}}};
    BuildSceneFrom(t, {0, 1, 2, 3, 4, 5, 6, 7, 8});
    GameObject* colour = map->lstBGShowOnWin[0];
    ASSERT_FALSE(colour->activeSelf());
    Step(60);  // the bar's opening pop has settled
    const Rect rest = BarRect();

    store.FindItem(9);  // the last sticker: the level is won
    int framesBefore = 0;
    for (; framesBefore < 10 * 90; ++framesBefore) {
        Step();
        if (colour->activeSelf()) break;
        // Until the picture turns, the empty bar stays where it was (the camera glides).
        ASSERT_TRUE(hud->selectBar->gameObject()->activeInHierarchy()) << "frame " << framesBefore;
        EXPECT_NEAR(BarRect().y, rest.y, 0.5f);
    }
    ASSERT_TRUE(colour->activeSelf()) << "the win sequence never turned the picture";
    EXPECT_GT(framesBefore, 1);

    // Then it drops out of the window and fades, and is gone within half a second.
    float lowest = rest.y;
    bool left = false;
    for (int f = 0; f < 60 && !left; ++f) {
        Step();
        left = !hud->selectBar->gameObject()->activeSelf();
        if (!left) lowest = std::max(lowest, BarRect().y);
    }
    EXPECT_TRUE(left);
    EXPECT_GT(lowest, size.h - rest.h * 0.5f);  // most of it already below the edge
    EXPECT_FALSE(UiIsVisible(hud->selectBar->gameObject()));
    Step(180);
    EXPECT_FALSE(hud->selectBar->gameObject()->activeSelf());

    // Shown again (a level started in the same HUD), it is in its place, opaque and pressable.
    hud->selectBar->gameObject()->SetActive(true);
    Step();
    const Rect back = BarRect();
    EXPECT_NEAR(back.y, rest.y, 0.5f);
    EXPECT_NEAR(back.h, rest.h, 0.5f);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(hud->selectBar->gameObject()), 1.0f);
    EXPECT_TRUE(CanvasGroup::AllowsRaycasts(hud->selectBar->gameObject()));
}

INSTANTIATE_TEST_SUITE_P(PortraitAndLandscape, HudWin,
                         testing::Values(WindowSize{540, 960}, WindowSize{1280, 720}),
                         [](const testing::TestParamInfo<WindowSize>& info) {
                             return "w" + info.param.name();
                         });

}  // namespace
}  // namespace hud_test
