/*
 * Tests the life of a toast, from the manager's call through fade-in, glide and fade-out to
 * removal. ShowMessage and ShowMessageMiddle put ToastElement objects under the manager; the tests
 * then advance time in fixed frames of 1/90 s and compare the manager's children with
 * lstToastElement. The fixture creates the manager, runs one frame and loads its data before each
 * test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UiQuery.h"
#include "game/ui/toasts/ToastElement.h"
#include "game/ui/toasts/ToastManager.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 90.0f;

void Frame(float dt = kDt) {
    testutil::Frame(dt);
}

// Rounds to the nearest whole frame: 0.8 s is 72 frames. Without the added 0.5, a quotient a hair
// under 72 would be cut to 71.
void RunFor(float seconds) {
    const int frames = static_cast<int>(seconds / kDt + 0.5f);
    for (int i = 0; i < frames; ++i) Frame();
}

class Toasts : public testutil::GameTest {
  protected:
    void SetUp() override {
        testutil::GameTest::SetUp();
        Camera::SetScreenSize(540, 960);
        manager = CreateToastManager(nullptr);
        Frame();
        manager->LoadData();
    }
    void TearDown() override {
        testutil::GameTest::TearDown();
        EXPECT_EQ(ToastManager::Instance, nullptr);  // cleared with its object
    }

    // Reads the object tree rather than lstToastElement, so the two can be checked against each
    // other. A toast already marked for destruction counts as gone even if it is still a child.
    std::vector<ToastElement*> OnScreen() const {
        std::vector<ToastElement*> out;
        for (Transform* child : manager->transform().children())
            if (auto* t = child->gameObject()->GetComponent<ToastElement>();
                t && !child->gameObject()->isDestroying())
                out.push_back(t);
        return out;
    }
    static float Y(ToastElement* t) { return t->transform().localPosition.y; }

    // Belongs to the world, not the fixture: the base tear-down destroys it, so it must not be
    // used after that call.
    ToastManager* manager = nullptr;
};

TEST_F(Toasts, ATopToastStartsAt460SettlesAt420AndIsGoneAfterAbout2Point2Seconds) {
    ASSERT_EQ(ToastManager::Instance, manager);
    ToastManager::Instance->ShowMessage("Photo saved to gallery");
    ASSERT_EQ(OnScreen().size(), 1u);
    ToastElement* toast = OnScreen()[0];
    EXPECT_EQ(toast->gameObject()->name, "Toast");
    EXPECT_EQ(toast->txtContent->text, "Photo saved to gallery");
    EXPECT_EQ(toast->txtContent->gameObject()->name, "Text");
    EXPECT_FLOAT_EQ(Y(toast), 460);
    EXPECT_FLOAT_EQ(toast->imgBackground->color.a, 0);
    EXPECT_FLOAT_EQ(toast->txtContent->color.a, 0);
    EXPECT_EQ(manager->lstToastElement.size(), 1u);

    RunFor(0.25f);
    EXPECT_GT(toast->imgBackground->color.a, 0);
    EXPECT_LT(toast->imgBackground->color.a, 1);
    EXPECT_LT(Y(toast), 460);
    EXPECT_GT(Y(toast), 420);

    RunFor(0.8f);  // past the glide: faded in and in place
    EXPECT_FLOAT_EQ(Y(toast), 420);
    EXPECT_FLOAT_EQ(toast->imgBackground->color.a, 1);
    EXPECT_FLOAT_EQ(toast->txtContent->color.a, 1);

    RunFor(1.05f);  // 2.1 s: fading out, still there
    ASSERT_EQ(OnScreen().size(), 1u);
    EXPECT_LT(toast->txtContent->color.a, 1);
    RunFor(0.15f);  // 2.25 s
    EXPECT_TRUE(OnScreen().empty());
    EXPECT_TRUE(manager->lstToastElement.empty());
}

TEST_F(Toasts, TwoToastsInQuickSuccessionShowAndGoEachOnItsOwn) {
    manager->ShowMessage("first");
    RunFor(0.5f);
    manager->ShowMessage("The image downloading process encountered an error.\n Please try again later.");
    ASSERT_EQ(OnScreen().size(), 2u);
    ToastElement* second = OnScreen()[1];
    EXPECT_EQ(second->txtContent->text,
              "The image downloading process encountered an error.\n Please try again later.");
    EXPECT_EQ(manager->lstToastElement.size(), 2u);

    RunFor(1.8f);  // 2.3 s after the first, 1.8 s after the second
    ASSERT_EQ(OnScreen().size(), 1u);
    EXPECT_EQ(OnScreen()[0], second);
    EXPECT_EQ(manager->lstToastElement.size(), 1u);
    EXPECT_FLOAT_EQ(Y(second), 420);
    // Brings the second toast to 2.3 s of its own, the age at which the first was found gone.
    RunFor(0.5f);
    EXPECT_TRUE(OnScreen().empty());
    EXPECT_TRUE(manager->lstToastElement.empty());
}

TEST_F(Toasts, RunOnRealTimeWhileTheGameIsFrozen) {
    // Scaled time stands still from here, so the fade, glide and removal can only advance on
    // unscaled time. The base reset puts the scale back for the next test.
    Time::SetTimeScale(0);
    manager->ShowMessage("paused");
    RunFor(1.1f);
    ASSERT_EQ(OnScreen().size(), 1u);
    EXPECT_FLOAT_EQ(Y(OnScreen()[0]), 420);
    RunFor(1.2f);
    EXPECT_TRUE(OnScreen().empty());
}

TEST_F(Toasts, MiddleToastsUseTheirColourAndPositions) {
    const Color gold = Color::FromHex(0xFFC83D);
    // The last two arguments are the start and end heights: the toast begins at -100 and rests at
    // 0.
    manager->ShowMessageMiddle("+3 keys", gold, -100, 0);
    ASSERT_EQ(OnScreen().size(), 1u);
    ToastElement* toast = OnScreen()[0];
    EXPECT_EQ(toast->gameObject()->name, "Toast Middle");
    EXPECT_FLOAT_EQ(Y(toast), -100);
    RunFor(1.1f);
    EXPECT_FLOAT_EQ(Y(toast), 0);
    Color shown = toast->txtContent->color;
    // Alpha is driven by the fade, so it is evened out and only red, green and blue are compared.
    shown.a = gold.a;
    EXPECT_EQ(shown, gold);
}

TEST_F(Toasts, NeverTakeAPressAndKeepTheirListWithoutDuplicates) {
    manager->ShowMessage("hello");
    ToastElement* toast = OnScreen()[0];
    EXPECT_FALSE(CanvasGroup::AllowsRaycasts(toast->gameObject()));
    EXPECT_FALSE(toast->imgBackground->raycastTarget);

    // ShowMessage has already listed the toast, so this adds it a second time and the size must
    // stay 1. Likewise, the second RemoveToast finds nothing to remove.
    manager->AddToast(toast);
    EXPECT_EQ(manager->lstToastElement.size(), 1u);
    manager->RemoveToast(toast);
    manager->RemoveToast(toast);
    EXPECT_TRUE(manager->lstToastElement.empty());
    // A toast taken off the list still finishes and goes.
    RunFor(2.3f);
    EXPECT_TRUE(OnScreen().empty());
}

TEST_F(Toasts, ATopToastSettlesNearTheTopOfTheScreenInEitherOrientation) {
    for (Vec2 window : {Vec2{540, 960}, Vec2{1280, 720}}) {
        SCOPED_TRACE(std::to_string(window.x) + "x" + std::to_string(window.y));
        Camera::SetScreenSize(static_cast<int>(window.x), static_cast<int>(window.y));
        manager->ShowMessage("Photo saved to gallery");
        RunFor(1.1f);
        Canvas::ForceUpdateCanvases();
        const std::optional<Rect> rect = UiScreenRect(OnScreen().back()->gameObject());
        ASSERT_TRUE(rect);
        EXPECT_GT(rect->y, 0) << "inside the window";
        EXPECT_LT(rect->yMax(), window.y * 0.2f) << "in the top fifth, clear of the popups below";
        // With the 1.1 s above this makes 2.6 s, so the toast is gone before the next window size
        // and back() can only be the new one.
        RunFor(1.5f);
    }
}

TEST_F(Toasts, AToastWithoutATemplateShowsNothing) {
    manager->element = "UI/No Such Toast";
    manager->ShowMessage("lost");
    EXPECT_TRUE(OnScreen().empty());
    EXPECT_TRUE(manager->lstToastElement.empty());
}

}  // namespace
