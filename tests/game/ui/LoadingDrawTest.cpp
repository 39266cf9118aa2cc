// The loading screens and a toast as the player sees them, drawn by the headless backend.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/backend/Backend.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRasterizer.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UiQuery.h"
#include "game/ui/kit/UiShellStyle.h"
#include "game/ui/loading/UILoading.h"
#include "game/ui/toasts/ToastManager.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

// Draws real frames on a headless backend and reads the pixels back, so colours and layering are
// checked as well as object state. Each test builds a screen, steps frames until it reaches a
// known moment, renders once and samples points placed relative to the screen rectangles of the UI
// objects. The backend owns the device that the resources use, so it is created before the game
// set-up and destroyed last.
class LoadingDraw : public testutil::GameTest {
  protected:
    void SetUp() override {
        backend = CreateBackend(BackendConfig{true, 540, 960, "loading test"});
        ASSERT_NE(backend, nullptr);
        testutil::GameTest::SetUp();
        Camera::SetScreenSize(backend->width(), backend->height());
        Resources::SetDevice(&backend->device());
    }
    void TearDown() override {
        testutil::GameTest::TearDown();  // cached textures go before the device
        // Resources keeps a pointer to the backend's device, so it is cleared before the reset
        // destroys that device.
        Resources::SetDevice(nullptr);
        TextRasterizer::Set(nullptr);
        backend.reset();
    }
    static void Frame(float dt) { testutil::Frame(dt); }
    // Draws the current state without advancing time, so a test can set up an exact moment and
    // then capture it.
    Image Render() {
        backend->device().SetRenderTarget(nullptr);
        RenderSystem::Render(backend->device());
        Image out;
        EXPECT_TRUE(backend->device().ReadPixels(out));
        return out;
    }
    // Compares the three colour channels and ignores alpha. On a scale of 0 to 1 the default
    // tolerance is about 8 steps out of 255.
    static bool Near(Color a, Color b, float tolerance = 0.03f) {
        return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance &&
               std::abs(a.b - b.b) < tolerance;
    }
    static bool Grey(Color c) { return std::abs(c.r - c.g) < 0.03f && std::abs(c.g - c.b) < 0.03f; }
    // Dereferences the result unchecked, so the image must have a screen rectangle.
    static Rect ScreenRectOf(const Ref<UIImage>& image) { return *UiScreenRect(image->gameObject()); }
    // Pixels inside `r` that are neither the background nor `except`.
    static int Drawn(const Image& px, Rect r, Color background) {
        // The looser tolerance of 0.1 keeps pixels that barely differ from the background out of
        // the count. Edges are cut to whole pixels: 10.6 to 20.2 covers 10 to 19.
        int n = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x)
                n += !Near(px.GetPixel(x, y), background, 0.1f);
        return n;
    }

    std::unique_ptr<Backend> backend;
};

TEST_F(LoadingDraw, StartupScreenShowsTheGrowingBarOverTheWholeScreen) {
    UILoading* screen = CreateUILoading(nullptr, true);
    screen->LoadingStartGame(8, nullptr, nullptr, nullptr);
    for (int i = 0; i < 180; ++i) Frame(1.0f / 90.0f);  // 2 s: the bar is partly grown
    Image px = Render();

    EXPECT_TRUE(Near(px.GetPixel(4, 4), uishell::kCream));
    EXPECT_TRUE(Near(px.GetPixel(535, 955), uishell::kCream));
    const Rect bar = *UiScreenRect(screen->LoadingIcon->gameObject());
    const Rect frame = *UiScreenRect(screen->LoadingIcon->transform().parent()->gameObject());
    // These two asserts protect the samples below: the bar must be wide enough to hold a point 5
    // pixels in, and must end well before the point 8 pixels from the frame's right edge.
    ASSERT_GT(bar.w, 20);
    ASSERT_LT(bar.xMax(), frame.xMax() - 20);
    EXPECT_TRUE(
        Near(px.GetPixel(static_cast<int>(bar.x + 5), static_cast<int>(bar.center().y)), uishell::kCoral));
    EXPECT_TRUE(Near(px.GetPixel(static_cast<int>(frame.xMax() - 8), static_cast<int>(frame.center().y)),
                     uishell::kSand));
    // The sticker picture, the title and the percentage are drawn.
    EXPECT_GT(Drawn(px, ScreenRectOf(screen->animSticker), uishell::kCream), 5000);
    EXPECT_GT(Drawn(px, *UiScreenRect(screen->txtProgress->gameObject()), uishell::kCream), 200);
    EXPECT_GT(Drawn(px, *UiScreenRect(screen->gameObject()->transform().Find("Title")->gameObject()),
                    uishell::kCream),
              500);
}

TEST_F(LoadingDraw, TransitionPictureIsColouredUpToItsFillAndGreyAbove) {
    UILoading* screen = CreateUILoading(nullptr, false);
    screen->Loading(2, nullptr, nullptr, nullptr);
    Frame(0.01f);
    // The tween drives the fill, so it is paused before the value is set by hand; otherwise a
    // later step could overwrite the half fill.
    screen->tweener.Pause();
    screen->animSticker->fillAmount = 0.5f;
    Canvas::ForceUpdateCanvases();
    Image px = Render();

    const Rect r = ScreenRectOf(screen->animSticker);
    // Sky in the upper half (still grey), grass in the lower half (already in colour).
    const Color upper = px.GetPixel(static_cast<int>(r.x + 0.2f * r.w), static_cast<int>(r.y + 0.25f * r.h));
    const Color lower = px.GetPixel(static_cast<int>(r.x + 0.2f * r.w), static_cast<int>(r.y + 0.8f * r.h));
    EXPECT_TRUE(Grey(upper)) << upper.r << "," << upper.g << "," << upper.b;
    // Rules out that the sample merely hit the screen's background instead of the picture.
    EXPECT_FALSE(Near(upper, uishell::kCream));
    EXPECT_FALSE(Grey(lower)) << lower.r << "," << lower.g << "," << lower.b;
    // Grass must be clearly green, not just off grey.
    EXPECT_GT(lower.g, lower.r + 0.1f);
}

TEST_F(LoadingDraw, AToastDrawsAboveTheLoadingScreen) {
    UILoading* screen = CreateUILoading(nullptr, false);
    screen->Loading(3, nullptr, nullptr, nullptr);
    ToastManager* toasts = CreateToastManager(nullptr);
    Frame(0.01f);
    toasts->ShowMessage("Photo saved to gallery");
    // About 1.1 seconds, enough for the toast to appear while the 3-second load is still on screen
    // beneath it.
    for (int i = 0; i < 100; ++i) Frame(1.0f / 90.0f);
    Image px = Render();
    GameObject* toast = toasts->transform().GetChild(0)->gameObject();
    const Rect r = *UiScreenRect(toast);
    EXPECT_GT(r.w, 200);  // sized to the text
    // Four pixels in from the left edge is the toast's own background, before the words begin.
    // Finding its colour there shows that the loading screen does not cover it.
    EXPECT_TRUE(Near(px.GetPixel(static_cast<int>(r.x + 4), static_cast<int>(r.center().y)),
                     Color::FromHex(0x2B211B)));
    EXPECT_GT(Drawn(px, r, Color::FromHex(0x2B211B)), 300);  // the words
}

}  // namespace
