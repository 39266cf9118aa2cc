// The screens around play (the two loading screens, the win popup, a toast) on phones held
// either way and on desktop windows of other shapes: everything lies inside the window, panels
// keep the proportions they were drawn with, the themed backdrop is never stretched, and a live
// resize lays it all out again.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/resources/Prefabs.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UiQuery.h"
#include "game/levels/DataSystem.h"
#include "game/ui/kit/UIBase.h"
#include "game/ui/loading/UILoading.h"
#include "game/ui/popups/UIGameplayController.h"
#include "game/ui/popups/UIPopupWin.h"
#include "game/ui/toasts/ToastManager.h"
#include "support/LogicFrame.h"
#include "support/ScreenLayout.h"

using namespace engine;
using testutil::kLayoutSizes;
using testutil::WindowSize;

namespace {

class ScreenLayout : public testutil::CleanWorld {
  protected:
    void SetUp() override {
        CleanWorld::SetUp();
        Tweens::Reset();
        Prefabs::Clear();
        char pattern[] = "/tmp/screenlayout_test_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        ASSERT_TRUE(Prefs::Open(dir + "/prefs.db"));
        Camera::SetScreenSize(540, 960);
        data = GameObject::Create("Data System")->AddComponent<DataSystem>();
        data->LoadData();
        data->LoadDesignerData();  // the event skins: the loading screens' themed art
        UIPopupWin::RegisterPrefab();
        ToastManager::RegisterDefaultTemplates();
    }
    void TearDown() override {
        CleanWorld::TearDown();
        DataSystem::Instance = nullptr;
        Tweens::Reset();
        Prefabs::Clear();
        Resources::Clear();
        Prefs::Close();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) Engine::Step(Engine::kHeadlessDelta);
    }

    // Every screen at once, each as a player meets it: the start-up screen part-way, the
    // transition screen, the win popup opened and settled, and a toast that has glided in.
    struct Screens {
        UILoading* startup = nullptr;
        UILoading* transition = nullptr;
        UIPopupWin* win = nullptr;
        ToastManager* toasts = nullptr;
        std::vector<GameObject*> roots() const {
            return {startup->gameObject(), transition->gameObject(), win->gameObject(), toasts->gameObject()};
        }
    };
    Screens Open() {
        Screens s;
        s.startup = CreateUILoading(nullptr, true);
        s.transition = CreateUILoading(nullptr, false);
        s.toasts = CreateToastManager(nullptr);
        s.toasts->LoadData();
        UIGameplayController* registry = UIGameplayController::Create();
        Step();
        s.startup->LoadingStartGame(8, nullptr, nullptr, nullptr);
        s.transition->Loading(30, nullptr, nullptr, nullptr);
        s.win = registry->OpenUIPopupWin(EModeGamePlay::MAIN, 0);
        s.toasts->ShowMessage("Photo saved to gallery");
        Step(135);  // 1.5 s: the popup has opened, the toast has settled
        return s;
    }

    // The panels whose shape is part of their look, with the size they were drawn at.
    static void ExpectProportions(const Screens& s, const WindowSize& size) {
        struct Shape {
            GameObject* root;
            const char* path;
        };
        const Shape shapes[] = {
            {s.win->gameObject(), "Panel"},
            {s.win->gameObject(), "Panel/Icon Map"},
            {s.win->gameObject(), "Panel/Button Next"},
            {s.startup->gameObject(), "Bar BG"},
            {s.startup->gameObject(), "Sticker"},
            {s.transition->gameObject(), "Sticker"},
        };
        for (const Shape& shape : shapes) {
            SCOPED_TRACE(shape.path);
            Transform* t = shape.root->transform().Find(shape.path);
            ASSERT_NE(t, nullptr);
            const Vec2 drawn = t->gameObject()->GetComponent<RectTransform>()->sizeDelta;
            const Rect r = *UiScreenRect(t->gameObject());
            EXPECT_NEAR(r.w / r.h, drawn.x / drawn.y, 0.01f * drawn.x / drawn.y);
            // The same share of the window's height as on the tall reference screen: in
            // landscape it is neither cut to the short side nor blown up by the long one. A popup
            // in landscape stands at the density of the phone held upright instead (its canvas
            // is the reference turned on its side), resting smaller where the box would not fit.
            float share = drawn.y / 1920.0f;
            if (shape.root == s.win->gameObject() && size.landscape()) {
                GameObject* panel = s.win->transform().Find("Panel")->gameObject();
                const float rest = UIBase::RestScale(panel);
                EXPECT_LE(rest, 1.0f);
                share = drawn.y * rest / RootCanvasOf(panel)->size().y;
            }
            EXPECT_NEAR(r.h / size.h, share, 0.002f);
        }
    }

    // The themed backdrop across the screen, at the picture's own aspect (cut, never stretched).
    static void ExpectBackdropUnstretched(UILoading* screen) {
        UIImage* bg = screen->BGEvent.Get();
        ASSERT_NE(bg, nullptr);
        ASSERT_NE(bg->sprite, nullptr) << "the theme's backdrop did not load";
        const float aspect = bg->sprite->rect.w / bg->sprite->rect.h;
        const Rect uv = bg->sprite->uv();  // the sprite's share of its texture
        const auto tris = bg->BuildTriangles();
        ASSERT_FALSE(tris.empty());
        const float height = bg->rectTransform()->rect().h;
        for (size_t i = 0; i + 2 < tris.size(); i += 6) {
            const float w = tris[i + 1].position.x - tris[i].position.x;
            // AddQuad's corner order: top-left, top-right, bottom-right, ...
            const float du = std::abs(tris[i + 1].uv.x - tris[i].uv.x) / uv.w;
            const float dv = std::abs(tris[i + 2].uv.y - tris[i].uv.y) / uv.h;
            ASSERT_GT(du, 0);
            EXPECT_NEAR((w / du) / (height / dv), aspect, 0.01f * aspect);
        }
    }

    std::string dir;
    DataSystem* data = nullptr;
};

TEST_F(ScreenLayout, EveryScreenFitsEachWindowItIsOpenedIn) {
    for (const WindowSize& size : kLayoutSizes) {
        SCOPED_TRACE(size.name());
        ResetAll();  // a fresh start for each window
        Tweens::Reset();
        data = GameObject::Create("Data System")->AddComponent<DataSystem>();
        data->LoadData();
        data->LoadDesignerData();  // the event skins: the loading screens' themed art
        Camera::SetScreenSize(size.w, size.h);
        Screens s = Open();
        ASSERT_NE(s.win, nullptr);
        for (GameObject* root : s.roots()) {
            SCOPED_TRACE(root->name);
            EXPECT_GT(testutil::ExpectDrawnInside(root, size.w, size.h), 0);
        }
        ExpectProportions(s, size);
        ExpectBackdropUnstretched(s.startup);
        ExpectBackdropUnstretched(s.transition);
    }
}

// A desktop window dragged to another shape while a screen is up, and back: each new shape gets
// the layout it would have had if the screen had opened in it.
TEST_F(ScreenLayout, EveryScreenFollowsALiveResize) {
    Screens s = Open();
    ASSERT_NE(s.win, nullptr);
    const WindowSize steps[] = {{1280, 720}, {540, 960}, {900, 600}, {720, 1280}, {1280, 720}};
    for (const WindowSize& size : steps) {
        SCOPED_TRACE("resized to " + size.name());
        Camera::SetScreenSize(size.w, size.h);
        Step();
        for (GameObject* root : s.roots()) {
            SCOPED_TRACE(root->name);
            EXPECT_GT(testutil::ExpectDrawnInside(root, size.w, size.h), 0);
        }
        ExpectProportions(s, size);
        ExpectBackdropUnstretched(s.startup);
        // The popup stays in the middle of the window.
        const Rect panel = *UiScreenRect(s.win->transform().Find("Panel")->gameObject());
        EXPECT_NEAR(panel.center().x, size.w / 2.0f, 1.0f);
    }
}

}  // namespace
