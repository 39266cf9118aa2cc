// Every sticker of every shipped level can be found: in a portrait and a landscape window, at the
// zoom a level starts at and at the closest and the widest zoom the player can reach, the
// camera can be panned (through its own clamp) to show each silhouette whole inside the part of
// the window that the items bar and the HUD buttons leave clear. A silhouette under the bar or a
// button can be neither seen whole nor dropped on (a drop there lands on the interface). The
// stickers inside a bonus popup are checked with their popup open, where the view cannot move.
//
// Each level runs in the real "GamePlay" scene with the real catalogue; the clear part comes
// from the HUD's real layout in that scene at each window size.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "PlayMapFixture.h"
#include "SpritePixels.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/play/CameraController.h"
#include "game/play/GamePlayScene.h"
#include "game/play/ItemInMap.h"
#include "game/play/Map.h"
#include "game/play/PopupBonusItem.h"
#include "game/play/UIGamePlay.h"
#include "game/play/ViewInsets.h"

using engine::Rect;
using engine::Vec2;

namespace {

struct Window {
    int width, height;
};
constexpr Window kWindows[] = {{540, 960}, {1280, 720}};

const EModeGamePlay kLists[] = {
    EModeGamePlay::MAIN,      EModeGamePlay::MODE_COLLECT,   EModeGamePlay::MODE_CLONE_LEVEL,
    EModeGamePlay::MODE_TEST, EModeGamePlay::MODE_CHALLENGE, EModeGamePlay::MODE_ENDLESS};

// The HUD's controls a player presses, by name: none may reach into the clear part, whatever
// rule finds the clear part.
const char* const kControls[] = {"Select Bar",   "Button Home",       "Button Shop",        "Button Download",
                                 "Button Quest", "Button Hint Glass", "Button Hint Compass"};

std::string Describe(const Rect& r) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.1f,%.1f %.1fx%.1f)", r.x, r.y, r.w, r.h);
    return text;
}

// The window rectangle (origin top-left) a world box covers through the main camera.
Rect OnScreen(const engine::Camera& camera, const Rect& world) {
    const Vec2 a = camera.WorldToScreenPoint(world.min()), b = camera.WorldToScreenPoint(world.max());
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.x, b.x) - x0, std::max(a.y, b.y) - y0};
}

// The first active object called `name` under `root`.
engine::GameObject* FindActive(engine::GameObject& root, const std::string& name) {
    if (!root.activeInHierarchy()) return nullptr;
    if (root.name == name) return &root;
    for (engine::Transform* child : root.transform().children())
        if (engine::GameObject* found = FindActive(*child->gameObject(), name)) return found;
    return nullptr;
}

bool Inside(const Rect& inner, const Rect& outer) {
    constexpr float kSlack = 0.5f;  // half a pixel of rounding
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.xMax() <= outer.xMax() + kSlack && inner.yMax() <= outer.yMax() + kSlack;
}

class ReachabilityTest : public play_test::PlayMapFixture {
  protected:
    void SetUp() override {
        PlayMapFixture::SetUp();
        data->LoadDesignerData();
        engine::DontDestroyOnLoad(data->gameObject());
        engine::SceneManager::Register("GamePlay", BuildGamePlayScene);
    }
    void TearDown() override {
        PlayMapFixture::TearDown();
        engine::Camera::SetScreenSize(540, 960);
        engine::Resources::Clear();
    }

    // A fresh play scene with the level placed, as the root starts it; false when it fails.
    bool StartLevel(EModeGamePlay mode, int index) {
        Play(mode, index);
        engine::Camera::SetScreenSize(kWindows[0].width, kWindows[0].height);
        engine::SceneManager::LoadSceneAsync("GamePlay");
        play_test::Frame();
        GameplayManager* gm = GameplayManager::Instance;
        if (!gm || !gm->cameraController || !gm->uiGamePlay) return false;
        int ok = 0, errors = 0;
        gm->StartMap(
            index, false, [&ok] { ++ok; }, [&errors] { ++errors; });
        for (int f = 0; f < 300 && ok + errors == 0; ++f) play_test::Frame();
        play_test::Frames(0.6f);  // the bar's opening pop is over
        return ok == 1 && errors == 0 && gm->map;
    }

    std::vector<std::string> failures;
};

TEST_F(ReachabilityTest, EverySilhouetteOfEveryShippedLevelCanBeShownInTheClearPartOfTheWindow) {
    int checked = 0;
    for (EModeGamePlay mode : kLists) {
        for (int index = 0; index < data->LevelModeCount(mode); ++index) {
            const std::string level = DataSystem::MapPath(mode, index);
            SCOPED_TRACE(level);
            ASSERT_TRUE(StartLevel(mode, index));
            GameplayManager* gm = GameplayManager::Instance;
            CameraController* cam = gm->cameraController;
            engine::Camera& camera = *cam->CameraMain;
            engine::Transform& rig = *cam->Rig();
            Map* map = gm->map;
            const float startZoom = camera.orthographicSize;
            ASSERT_GE(startZoom, cam->maxZoomIn);
            ASSERT_LE(startZoom, cam->maxZoomOut);

            for (const Window& window : kWindows) {
                // The window takes its size while the level is open; the HUD lays itself out
                // anew and the camera clamps itself again.
                engine::Camera::SetScreenSize(window.width, window.height);
                play_test::Frame();
                play_test::Frame();
                const std::string where =
                    level + " " + std::to_string(window.width) + "x" + std::to_string(window.height);
                const Vec2 screen{static_cast<float>(window.width), static_cast<float>(window.height)};
                const ScreenInsets insets = HudInsets(*gm->uiGamePlay->gameObject());
                EXPECT_EQ(cam->viewInsets, insets) << where;
                const Rect clear = ClearScreenRect(screen, insets);
                ASSERT_GT(clear.w * clear.h, 0.25f * screen.x * screen.y)
                    << where << ": the HUD leaves " << Describe(clear);
                for (const char* name : kControls) {
                    engine::GameObject* control = FindActive(*gm->uiGamePlay->gameObject(), name);
                    if (!control) continue;  // not shown in this mode
                    const auto* rt = control->GetComponent<engine::RectTransform>();
                    ASSERT_NE(rt, nullptr) << name;
                    EXPECT_FALSE(rt->ScreenRect().Overlaps(clear))
                        << where << ": " << name << " " << Describe(rt->ScreenRect()) << " reaches into "
                        << Describe(clear);
                }

                for (float zoom : {startZoom, cam->maxZoomIn, cam->maxZoomOut}) {
                    camera.orthographicSize = zoom;
                    for (ItemInMap* item : map->lstItem) {
                        if (item->OnPopup) continue;
                        const auto pixels = play_test::SpritePixels::Of(item->IconMono);
                        ASSERT_TRUE(pixels) << where << " item " << item->index;
                        const Rect box = pixels->OpaqueBox();
                        // Where the rig would bring the box's middle to the clear part's middle,
                        // then where the clamp lets it stand.
                        rig.SetPosition(box.center());
                        const Vec2 clearMiddle = camera.ScreenToWorldPoint(clear.center());
                        rig.SetPosition(cam->checkPosTransformer(box.center() * 2 - clearMiddle));
                        const Rect shown = OnScreen(camera, box);
                        ++checked;
                        if (!Inside(shown, clear)) {
                            char z[16];
                            std::snprintf(z, sizeof z, "%.2f", zoom);
                            failures.push_back(where + " zoom " + z + " item " + std::to_string(item->index) +
                                               ": silhouette at best " + Describe(shown) + ", clear part " +
                                               Describe(clear));
                        }
                    }
                    // The popups open where the view stands and cannot be panned: each one's
                    // stickers must be in the clear part as it opens.
                    for (PopupBonusItem* popup : map->lstPopup) {
                        rig.SetPosition(cam->checkPosTransformer(map->centerMap->position()));
                        gm->SelectPopupBonus(popup->indexBonusPopup);
                        play_test::Frame();
                        for (ItemInMap* item : popup->itemInMapPopup) {
                            const auto pixels = play_test::SpritePixels::Of(item->IconMono);
                            ASSERT_TRUE(pixels) << where << " popup item " << item->index;
                            const Rect shown = OnScreen(camera, pixels->OpaqueBox());
                            ++checked;
                            if (!Inside(shown, clear)) {
                                char z[16];
                                std::snprintf(z, sizeof z, "%.2f", zoom);
                                failures.push_back(where + " zoom " + z + " popup " +
                                                   std::to_string(popup->indexBonusPopup) + " item " +
                                                   std::to_string(item->index) + ": silhouette at " +
                                                   Describe(shown) + ", clear part " + Describe(clear));
                            }
                        }
                        gm->HidePopupBonus();
                        play_test::Frame();
                    }
                }
            }
        }
    }
    EXPECT_GT(checked, 0);
    std::string all;
    for (const std::string& f : failures) all += f + "\n";
    EXPECT_TRUE(failures.empty()) << failures.size() << " silhouettes out of reach:\n" << all;
}

}  // namespace
