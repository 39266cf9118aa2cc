// The player's camera: zoom (wheel and pinch) stops at its bounds, a pan stops at the map's edge,
// a map smaller than the view holds the view at its upper bound, and a press that starts on a
// button never pans the picture. With the play HUD the clamp keeps the part of the window the HUD
// leaves clear on the picture, and follows a resize.

#include "HudFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "game/play/ViewInsets.h"

namespace hud_test {
namespace {

class CameraControlTest : public HudFixture {
  protected:
    void SetUp() override {
        HudFixture::SetUp();
        MakeCamera(10);
        camera->SetLimitPos({-100, -100}, {100, 100});
        Step();
    }
    float Size() const { return camera->CameraMain->orthographicSize; }
    Vec2 Rig() const { return camera->Rig()->position(); }
};

TEST_F(CameraControlTest, WheelZoomStopsAtItsBounds) {
    for (int i = 0; i < 40; ++i) {
        Input::QueueWheel({270, 480}, 3);
        Step();
    }
    EXPECT_FLOAT_EQ(Size(), camera->maxZoomIn);
    for (int i = 0; i < 40; ++i) {
        Input::QueueWheel({270, 480}, -3);
        Step();
    }
    EXPECT_FLOAT_EQ(Size(), camera->maxZoomOut);
}

TEST_F(CameraControlTest, WheelZoomKeepsThePointUnderTheCursor) {
    Vec2 cursor{400, 200};
    Vec2 before = camera->CameraMain->ScreenToWorldPoint(cursor);
    Input::QueueWheel(cursor, 2);
    Step();
    EXPECT_LT(Size(), 10);
    Vec2 after = camera->CameraMain->ScreenToWorldPoint(cursor);
    EXPECT_NEAR(after.x, before.x, 1e-3f);
    EXPECT_NEAR(after.y, before.y, 1e-3f);
}

TEST_F(CameraControlTest, PinchZoomsAndStopsAtItsBounds) {
    // Two fingers spreading apart: closer, never past maxZoomIn.
    Input::QueueTouch(1, TouchPhase::Began, {260, 480});
    Input::QueueTouch(2, TouchPhase::Began, {280, 480});
    Step();
    float spread = 10;
    for (int i = 0; i < 20; ++i) {
        spread *= 1.25f;
        Input::QueueTouch(1, TouchPhase::Moved, {270 - spread, 480});
        Input::QueueTouch(2, TouchPhase::Moved, {270 + spread, 480});
        Step();
        if (i == 0) {
            EXPECT_LT(Size(), 10);
        }
    }
    EXPECT_FLOAT_EQ(Size(), camera->maxZoomIn);
    // Closing again: wider, never past maxZoomOut.
    for (int i = 0; i < 40; ++i) {
        spread *= 0.8f;
        Input::QueueTouch(1, TouchPhase::Moved, {270 - spread, 480});
        Input::QueueTouch(2, TouchPhase::Moved, {270 + spread, 480});
        Step();
    }
    EXPECT_FLOAT_EQ(Size(), camera->maxZoomOut);
    // Lifting one finger after the pinch does not pan.
    Vec2 rig = Rig();
    Input::QueueTouch(2, TouchPhase::Ended, {270 + spread, 480});
    Step();
    Input::QueueTouch(1, TouchPhase::Moved, {100, 300});
    Step();
    EXPECT_EQ(Rig(), rig);
}

TEST_F(CameraControlTest, PanFollowsTheFingerAndStopsAtTheMapsEdge) {
    camera->SetLimitPos({-20, -20}, {20, 20});
    // A tap first (pressed and released in one frame) leaves no start point behind.
    Input::QueuePointerDown({60, 60});
    Input::QueuePointerUp({60, 60});
    Step();
    // A short drag: the picture point under the finger stays under it.
    Vec2 grabbed = camera->CameraMain->ScreenToWorldPoint({270, 480});
    Drag({270, 480}, {370, 430});
    Vec2 under = camera->CameraMain->ScreenToWorldPoint({370, 430});
    EXPECT_NEAR(under.x, grabbed.x, 1e-3f);
    EXPECT_NEAR(under.y, grabbed.y, 1e-3f);

    // The finger sweeps left and up again and again: the picture follows it until the view
    // reaches the map's right and bottom edges.
    for (int i = 0; i < 3; ++i) Drag({500, 900}, {0, 0}, 10);
    float halfW = 10 * camera->CameraMain->aspect();
    EXPECT_FLOAT_EQ(Rig().x, 20 - halfW);
    EXPECT_FLOAT_EQ(Rig().y, -20 + 10);
    // And the other way: the left and top edges.
    for (int i = 0; i < 3; ++i) Drag({0, 0}, {540, 960}, 10);
    EXPECT_FLOAT_EQ(Rig().x, -20 + halfW);
    EXPECT_FLOAT_EQ(Rig().y, 20 - 10);
}

// A map smaller than the view in a direction (a landscape window at the widest zoom) sits in the
// middle of the view in that direction, not against one side.
TEST_F(CameraControlTest, AMapSmallerThanTheViewSitsInItsMiddle) {
    camera->SetLimitPos({-2, -3}, {4, 3});  // narrower and lower than a size-10 view
    Drag({270, 480}, {100, 700});
    EXPECT_FLOAT_EQ(Rig().x, 1);
    EXPECT_FLOAT_EQ(Rig().y, 0);
    // Whatever is asked, the clamp answers the middle.
    Vec2 clamped = camera->checkPosTransformer({-50, 50});
    EXPECT_FLOAT_EQ(clamped.x, 1);
    EXPECT_FLOAT_EQ(clamped.y, 0);
}

TEST_F(CameraControlTest, APressThatStartsOnAButtonNeverPans) {
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<Canvas>();
    GameObject* go = CreateUiObject("Button Home", &root->transform());
    go->GetComponent<RectTransform>()->sizeDelta = {300, 300};
    go->AddComponent<UIImage>();
    go->AddComponent<Button>();
    Step();
    Vec2 onButton = UiScreenRect(go)->center();
    Vec2 rig = Rig();
    // Press on the button, slide over the picture, release there: nothing moves.
    Drag(onButton, onButton + Vec2{200, 300}, 6);
    EXPECT_EQ(Rig(), rig);
    // The same with a finger.
    Input::QueueTouch(3, TouchPhase::Began, onButton);
    Step();
    for (int i = 1; i <= 5; ++i) {
        Input::QueueTouch(3, TouchPhase::Moved, onButton + Vec2{40.0f * i, 60.0f * i});
        Step();
    }
    EXPECT_EQ(Rig(), rig);
    Input::QueueTouch(3, TouchPhase::Ended, onButton + Vec2{200, 300});
    Step();
    // The same gesture starting on the picture pans.
    Drag(onButton + Vec2{0, 350}, onButton + Vec2{200, 650}, 6);
    EXPECT_NE(Rig(), rig);
}

TEST_F(CameraControlTest, ScriptedGlidesClampAndLockThePlayerOut) {
    camera->SetLimitPos({-20, -20}, {20, 20});
    bool done = false;
    camera->MoveCamToPosHint({19, 0}, [&] { done = true; });
    EXPECT_TRUE(camera->breakCamera);
    Step(static_cast<int>(camera->waitTime * 90) + 2);
    EXPECT_TRUE(done);
    EXPECT_FALSE(camera->breakCamera);
    // Near the border the view stops where it touches the border.
    EXPECT_FLOAT_EQ(Rig().x, 20 - 10 * camera->CameraMain->aspect());

    done = false;
    camera->MoveCamToWin({0, 0}, [&] { done = true; });
    EXPECT_FLOAT_EQ(Size(), camera->maxZoomOut);
    Step(static_cast<int>(camera->waitTime * 90) + 2);
    EXPECT_TRUE(done);
    EXPECT_TRUE(camera->breakCamera);  // the win sequence gives control back later
}

TEST_F(CameraControlTest, SizeFactorsFollowTheZoom) {
    camera->CameraMain->orthographicSize = camera->maxZoomOut;
    EXPECT_FLOAT_EQ(camera->sizeCamera(), 1);
    camera->CameraMain->orthographicSize = camera->maxZoomIn;
    EXPECT_FLOAT_EQ(camera->sizeCamera(), 4.0f / 25);
    EXPECT_FLOAT_EQ(camera->sizeCameraInPopup(), 8.0f / 25);
    // Interface units (pixels) per map unit.
    EXPECT_FLOAT_EQ(camera->sizeCameraBetweenUIcam(), 480.0f / 4);
}

}  // namespace
}  // namespace hud_test

namespace hud_test {
namespace {

// The camera in the play scene with its HUD: the clamp counts what the HUD covers.
class CameraInsetsTest : public HudFixture {
  protected:
    // A 30 x 20 picture, as high as the view at size 10.
    void SetUp() override {
        HudFixture::SetUp();
        nlohmann::json t = play_test::Template(3);
        t["LeftDownPos"] = {-15, -10};
        t["UpRightPos"] = {15, 10};
        BuildSceneFrom(t);
        camera->CameraMain->orthographicSize = 10;
        Step(60);  // the bar's opening pop is over
    }
    Rect Clear() const {
        const Vec2 window{static_cast<float>(Camera::screenWidth()),
                          static_cast<float>(Camera::screenHeight())};
        return ClearScreenRect(window, HudInsets(*hud->gameObject()));
    }
    Vec2 OnScreen(Vec2 world) const { return camera->CameraMain->WorldToScreenPoint(world); }
    Vec2 Rig() const { return camera->Rig()->position(); }
    // Sweeps the picture towards `direction` (window pixels) until it stops.
    void Sweep(Vec2 direction) {
        const Vec2 from = Clear().center();
        for (int i = 0; i < 4; ++i) Drag(from, from + direction, 6);
    }
};

TEST_F(CameraInsetsTest, EveryEdgeOfAPictureAsHighAsTheViewCanBePannedIntoTheClearPart) {
    const Rect clear = Clear();
    ASSERT_GT(clear.y, 0);         // the top buttons
    ASSERT_LT(clear.yMax(), 960);  // the bar
    ASSERT_LT(clear.xMax(), 540);  // the hint buttons
    // Pulling the picture up shows its bottom edge just above the bar, and so on round.
    Sweep({-300, -300});
    EXPECT_NEAR(OnScreen({15, -10}).x, clear.xMax(), 0.01f);
    EXPECT_NEAR(OnScreen({15, -10}).y, clear.yMax(), 0.01f);
    Sweep({300, 300});
    EXPECT_NEAR(OnScreen({-15, 10}).x, clear.x, 0.01f);
    EXPECT_NEAR(OnScreen({-15, 10}).y, clear.y, 0.01f);
}

TEST_F(CameraInsetsTest, AResizeClampsTheViewAgainOnceThePlayerHasTheCamera) {
    // Landscape: the bar takes more of the window's height; the view goes down to it.
    Camera::SetScreenSize(1280, 720);
    Step(2);
    Sweep({0, -300});
    EXPECT_NEAR(OnScreen({0, -10}).y, Clear().yMax(), 0.01f);

    // Turned to portrait, the view stays inside its bounds: the picture's bottom never floats
    // above the bar.
    Camera::SetScreenSize(540, 960);
    Step();
    EXPECT_GE(OnScreen({0, -10}).y, Clear().yMax() - 0.01f);
    EXPECT_EQ(camera->checkPosTransformer(Rig()), Rig());

    // A scripted lock keeps the view where it is; the clamp catches up when it ends.
    Sweep({-300, 0});  // against the right bound
    const Vec2 portrait = Rig();
    camera->breakCamera = true;
    Camera::SetScreenSize(1280, 720);
    Step(2);
    EXPECT_EQ(Rig(), portrait);
    camera->breakCamera = false;
    Step();
    EXPECT_NE(Rig(), portrait);
    EXPECT_EQ(camera->checkPosTransformer(Rig()), Rig());
    // Wider than the picture now: the picture in the middle of the clear part.
    EXPECT_NEAR((OnScreen({-15, 0}).x + OnScreen({15, 0}).x) / 2, Clear().center().x, 0.01f);
}

TEST_F(CameraInsetsTest, AHintGlideBringsTheSpotToTheMiddleOfTheClearPart) {
    camera->CameraMain->orthographicSize = 5;
    const Vec2 spot{3, 2};  // far enough from the edges for the view to centre it
    camera->MoveCamToPosHint(spot);
    Step(static_cast<int>(camera->waitTime * 90) + 2);
    const Vec2 middle = Clear().center();
    EXPECT_NEAR(OnScreen(spot).x, middle.x, 0.5f);
    EXPECT_NEAR(OnScreen(spot).y, middle.y, 0.5f);
}

TEST_F(CameraInsetsTest, AMapsZoomRangeBoundsThePlayersZoomAndZeroKeepsTheScenes) {
    const float sceneIn = camera->maxZoomIn, sceneOut = camera->maxZoomOut;
    camera->CameraMain->orthographicSize = 5;
    camera->SetZoomLimits(6, 0);
    EXPECT_FLOAT_EQ(camera->maxZoomIn, 6);
    EXPECT_FLOAT_EQ(camera->maxZoomOut, sceneOut);
    EXPECT_FLOAT_EQ(camera->CameraMain->orthographicSize, 6);  // the zoom moves into the range
    for (int i = 0; i < 30; ++i) {
        Input::QueueWheel(Clear().center(), 3);
        Step();
    }
    EXPECT_FLOAT_EQ(camera->CameraMain->orthographicSize, 6);
    // The next map has no range of its own: the scene's comes back.
    camera->SetZoomLimits(0, 0);
    EXPECT_FLOAT_EQ(camera->maxZoomIn, sceneIn);
    EXPECT_FLOAT_EQ(camera->maxZoomOut, sceneOut);
}

}  // namespace
}  // namespace hud_test
