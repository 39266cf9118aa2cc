// The clear part of the window: the largest rectangle no control overlaps, and the controls of
// the real play HUD it is found from.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HudFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/play/ViewInsets.h"

namespace hud_test {
namespace {

std::string Show(const ScreenInsets& i) {
    return "left " + std::to_string(i.left) + " right " + std::to_string(i.right) + " top " +
           std::to_string(i.top) + " bottom " + std::to_string(i.bottom);
}

TEST(ClearInsets, TheLargestRectangleNoControlOverlaps) {
    struct Case {
        const char* name;
        std::vector<Rect> controls;  // window pixels, origin top-left
        ScreenInsets want;
    };
    // A 500 x 1000 window.
    const Case cases[] = {
        {"nothing on screen", {}, {}},
        {"a bar across the bottom", {{0, 800, 500, 200}}, {0, 0, 0, 200}},
        {"a bar that does not reach the sides still takes the bottom", {{20, 820, 460, 160}}, {0, 0, 0, 180}},
        // The lowest of the top row sets the top.
        {"buttons in the top corners", {{10, 10, 80, 80}, {410, 10, 80, 100}}, {0, 0, 110, 0}},
        // Leaving out the column's width keeps 420 x 1000; stopping above it only 500 x 400.
        {"a column of buttons at the right, in the middle", {{420, 400, 80, 300}}, {0, 80, 0, 0}},
        // Portrait play: top row, hint column above the bar, the bar.
        // Below the top row and above the bar, left of the hint column.
        {"top row, hint column and bar",
         {{10, 10, 80, 80}, {410, 10, 80, 80}, {410, 560, 80, 160}, {10, 800, 480, 190}},
         {0, 90, 90, 200}},
        {"parts outside the window are ignored", {{-50, 900, 600, 400}, {0, -30, 100, 60}}, {0, 0, 30, 100}},
        {"a control that fills the window leaves no clear part, so none is counted", {{0, 0, 500, 1000}}, {}},
    };
    const Vec2 window{500, 1000};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ScreenInsets got = ClearInsets(window, c.controls);
        EXPECT_EQ(got, c.want) << Show(got);
        // The clear part overlaps none of them, whatever order they come in.
        const Rect clear = ClearScreenRect(window, got);
        if (got != ScreenInsets{}) {
            for (const Rect& r : c.controls) EXPECT_FALSE(r.Overlaps(clear));
        }
        std::vector<Rect> reversed(c.controls.rbegin(), c.controls.rend());
        EXPECT_EQ(ClearInsets(window, reversed), got);
    }
}

class HudInsetsTest : public HudFixture {
  protected:
    void SetUp() override {
        HudFixture::SetUp();
        BuildScene();
        Step(60);  // the bar's opening pop is over
    }
    Rect ScreenRectOf(const char* name) const {
        GameObject* go = Find(hud->gameObject(), name);
        EXPECT_NE(go, nullptr) << name;
        return go ? go->GetComponent<RectTransform>()->ScreenRect() : Rect{};
    }
    static GameObject* Find(GameObject* root, const std::string& name) {
        if (root->name == name) return root;
        for (Transform* child : root->transform().children())
            if (GameObject* found = Find(child->gameObject(), name)) return found;
        return nullptr;
    }
    static bool Listed(const std::vector<Rect>& rects, const Rect& r) {
        return std::find(rects.begin(), rects.end(), r) != rects.end();
    }
};

TEST_F(HudInsetsTest, ThePlayHudsControlsFrameTheClearPartInPortraitAndLandscape) {
    for (Vec2 window : {Vec2{540, 960}, Vec2{1280, 720}}) {
        SCOPED_TRACE(std::to_string(window.x) + "x" + std::to_string(window.y));
        Camera::SetScreenSize(static_cast<int>(window.x), static_cast<int>(window.y));
        Step();
        const std::vector<Rect> controls = HudControlRects(*hud->gameObject());
        const Rect bar = ScreenRectOf("Select Bar"), home = ScreenRectOf("Button Home"),
                   shop = ScreenRectOf("Button Shop"), glass = ScreenRectOf("Button Hint Glass"),
                   compass = ScreenRectOf("Button Hint Compass");
        for (const Rect& r : {bar, home, shop, glass, compass}) EXPECT_TRUE(Listed(controls, r));

        const ScreenInsets insets = HudInsets(*hud->gameObject());
        EXPECT_FLOAT_EQ(insets.top, std::max(home.yMax(), shop.yMax()));
        EXPECT_FLOAT_EQ(insets.bottom, window.y - bar.y);
        EXPECT_FLOAT_EQ(insets.right, window.x - std::min(glass.x, compass.x));
        EXPECT_FLOAT_EQ(insets.left, 0);
        // The camera reads the same from the scene.
        EXPECT_EQ(camera->viewInsets, insets);
    }
    Camera::SetScreenSize(540, 960);
}

TEST_F(HudInsetsTest, WhatTakesNoPressFramesNothing) {
    const ScreenInsets before = HudInsets(*hud->gameObject());
    // The challenge's hearts only show a count: they take no press.
    hud->controllerHear->SetActive(true);
    Step();
    EXPECT_FALSE(Listed(HudControlRects(*hud->gameObject()), ScreenRectOf("Hearts")));
    EXPECT_EQ(HudInsets(*hud->gameObject()), before);
    // The tutorial's full-window mask covers the picture itself, not an edge of it.
    hud->MaskBlack->SetActive(true);
    EXPECT_EQ(HudInsets(*hud->gameObject()), before);
    hud->MaskBlack->SetActive(false);
    // A bar faded out to let presses through, and hidden hint buttons, leave their edges free.
    hud->selectBar->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    hud->hintHandleContainer->SetActive(false);
    const ScreenInsets after = HudInsets(*hud->gameObject());
    EXPECT_EQ(after.bottom, 0);
    EXPECT_EQ(after.right, 0);
    EXPECT_EQ(after.top, before.top);
}

}  // namespace
}  // namespace hud_test
