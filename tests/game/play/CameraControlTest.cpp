// The player's camera: zoom (wheel and pinch) stops at its bounds, a pan stops at the map's edge,
// a map smaller than the view holds the view at its upper bound, and a press that starts on a
// button never pans the picture.

#include "HudFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"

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

TEST_F(CameraControlTest, AMapSmallerThanTheViewHoldsTheViewAtItsUpperBound) {
    camera->SetLimitPos({-2, -3}, {2, 3});  // narrower and lower than a size-10 view
    Drag({270, 480}, {100, 700});
    float halfW = 10 * camera->CameraMain->aspect();
    EXPECT_FLOAT_EQ(Rig().x, 2 - halfW);
    EXPECT_FLOAT_EQ(Rig().y, 3 - 10);
    // Whatever is asked, the clamp answers the same upper bounds.
    Vec2 clamped = camera->checkPosTransformer({-50, 50});
    EXPECT_FLOAT_EQ(clamped.x, 2 - halfW);
    EXPECT_FLOAT_EQ(clamped.y, 3 - 10);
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
