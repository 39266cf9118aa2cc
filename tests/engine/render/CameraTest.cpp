/*
 * Checks how Camera converts between world units and pixels, and how the set of active cameras is
 * ordered and a main one chosen. Conversions depend on the camera's size, position and rotation
 * and on a static screen size shared by all cameras, so each conversion test sets the screen size
 * first. Cameras are components on game objects, and the tests run a logic frame after Destroy
 * before relying on the object being gone.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "support/LogicFrame.h"

using namespace engine;

namespace {

class CameraTest : public testutil::CleanWorld {
  protected:
    void TearDown() override {
        // The screen size is static and would leak into later tests, so it is put back here.
        Camera::SetScreenSize(540, 960);
        CleanWorld::TearDown();
    }
    Camera* MakeCamera(const char* name, float depth) {
        auto* go = GameObject::Create(name);
        auto* cam = go->AddComponent<Camera>();
        cam->depth = depth;
        return cam;
    }
};

// orthographicSize is half the view's height in world units. With size 5 on a 540x960 screen the
// view is 10 units high and 5 * 540 / 960 = 2.8125 units wide on each side of the centre.
struct ViewCase {
    float orthographicSize;
    Vec2 position;
    float rotation;
    int screenW, screenH;
};

TEST_F(CameraTest, WorldScreenRoundTripsAndKnownPoints) {
    const ViewCase cases[] = {
        {5, {0, 0}, 0, 540, 960},   {5, {3, -2}, 0, 540, 960},       {1.5f, {10, 10}, 0, 1080, 1920},
        {12, {-4, 7}, 0, 960, 540}, {0.25f, {0.5f, 0}, 0, 300, 300}, {5, {1, 2}, 90, 540, 960},
    };
    for (const ViewCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "size " << c.orthographicSize << " at " << c.position.x << ","
                                        << c.position.y << " screen " << c.screenW << "x" << c.screenH);
        Camera::SetScreenSize(c.screenW, c.screenH);
        Camera* cam = MakeCamera("Cam", 0);
        cam->orthographicSize = c.orthographicSize;
        cam->transform().localPosition = c.position;
        cam->transform().localRotation = c.rotation;

        // The camera's position is the screen's centre.
        Vec2 centre = cam->WorldToScreenPoint(c.position);
        EXPECT_NEAR(centre.x, c.screenW / 2.0f, 1e-3f);
        EXPECT_NEAR(centre.y, c.screenH / 2.0f, 1e-3f);

        // A rotated view has its corners elsewhere, so these formulas hold only at zero rotation.
        // The 90 degree case is covered by the centre check and the round trips.
        if (c.rotation == 0) {
            // The top-left pixel is the view's upper-left corner; y grows downwards on screen.
            float halfH = c.orthographicSize, halfW = halfH * c.screenW / c.screenH;
            Vec2 topLeft = cam->ScreenToWorldPoint({0, 0});
            // The tolerance grows with the view, because the sizes run from 0.25 to 12.
            EXPECT_NEAR(topLeft.x, c.position.x - halfW, 1e-3f * halfW);
            EXPECT_NEAR(topLeft.y, c.position.y + halfH, 1e-3f * halfH);
            Rect view = cam->ViewRect();
            EXPECT_NEAR(view.w, 2 * halfW, 1e-3f * halfW);
            EXPECT_NEAR(view.h, 2 * halfH, 1e-3f * halfH);
            EXPECT_NEAR(view.center().x, c.position.x, 1e-3f);
            EXPECT_NEAR(view.center().y, c.position.y, 1e-3f);
            EXPECT_NEAR(cam->aspect(), static_cast<float>(c.screenW) / c.screenH, 1e-6f);
        }
        // (-40, 22) lies outside every view listed; conversion must work there too, without
        // clamping to the screen.
        for (Vec2 world : {Vec2{0, 0}, Vec2{1.25f, -3.5f}, Vec2{-40, 22}}) {
            Vec2 back = cam->ScreenToWorldPoint(cam->WorldToScreenPoint(world));
            EXPECT_NEAR(back.x, world.x, 1e-3f);
            EXPECT_NEAR(back.y, world.y, 1e-3f);
        }
        for (Vec2 screen : {Vec2{0, 0}, Vec2{17, 300}, Vec2{static_cast<float>(c.screenW), 1}}) {
            Vec2 back = cam->WorldToScreenPoint(cam->ScreenToWorldPoint(screen));
            // Looser than the world check because pixel values run into the hundreds and beyond,
            // where a float has less precision left.
            EXPECT_NEAR(back.x, screen.x, 1e-2f);
            EXPECT_NEAR(back.y, screen.y, 1e-2f);
        }
        // Removes the camera before the next case makes its own.
        Destroy(cam->gameObject());
        testutil::LogicFrame();
    }
}

TEST_F(CameraTest, WorldUpIsScreenUp) {
    Camera::SetScreenSize(100, 200);
    Camera* cam = MakeCamera("Cam", 0);
    cam->orthographicSize = 10;  // 10 pixels per unit
    // The screen's centre is (50, 100). One unit right gives 50 + 10 = 60, and two units up give
    // 100 - 20 = 80, as pixel rows count downwards.
    Vec2 p = cam->WorldToScreenPoint({1, 2});
    EXPECT_NEAR(p.x, 60, 1e-4f);
    EXPECT_NEAR(p.y, 80, 1e-4f);
}

TEST_F(CameraTest, AllSortsByDepthAndMainPrefersTheTag) {
    // Created out of depth order on purpose, so that a list in creation order would fail.
    Camera* front = MakeCamera("Front", 5);
    Camera* back = MakeCamera("Back", -1);
    Camera* mid = MakeCamera("Mid", 2);
    ASSERT_EQ(Camera::all(), (std::vector<Camera*>{back, mid, front}));
    EXPECT_EQ(Camera::main(), back);  // no tag: the first by depth

    mid->gameObject()->tag = "MainCamera";
    // The tag outranks depth: mid is at 2 and back at -1, yet mid is chosen.
    EXPECT_EQ(Camera::main(), mid);

    mid->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::all(), (std::vector<Camera*>{back, front}));
    // An inactive camera is passed over even though it still carries the tag, so the choice falls
    // back to depth.
    EXPECT_EQ(Camera::main(), back);

    front->depth = -10;  // depth changes are seen at once
    EXPECT_EQ(Camera::all(), (std::vector<Camera*>{front, back}));

    Destroy(front->gameObject());
    testutil::LogicFrame();
    EXPECT_EQ(Camera::all(), (std::vector<Camera*>{back}));
    World::Reset();
    EXPECT_TRUE(Camera::all().empty());
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
