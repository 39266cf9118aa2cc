#pragma once
// The play scene's view of the picture. One finger (or the mouse) drags the picture, two fingers
// pinch to zoom, the mouse wheel zooms about the cursor, and the part of the view that the HUD
// leaves clear never leaves the map's rectangle. It also runs the scripted glides (to a hinted item, and the
// zoom-out to the centre on a win) and supplies the size factors that keep stickers, crosses and popups the
// same size on screen at every zoom.
//
// The picture is drawn by the orthographic map camera (`CameraMain`) carried by a rig node
// (`transformmer`); the interface camera (`CameraUI`, the canvases' camera when not set) draws
// the floating sticker. The player's input is read in LateUpdate, after the frame's other
// updates, so a press that the interface or the items bar took this frame is already known.
//
// The clamp counts the window's edges that the play HUD covers (the items bar, the buttons) as
// insets (ViewInsets.h), read from the HUD's layout every frame: every part of the picture can
// be panned into the clear part of the window, and the view may show a margin past the map's
// rectangle as wide as the insets. When the window's size or the insets change, the view is
// clamped again as soon as the player has the camera (not during a scripted glide or lock).
// A map may narrow the zoom range (SetZoomLimits), so that its largest sticker still fits the
// clear part at the closest zoom.
//
// A DIY background is framed instead (FrameWhole): the camera shows all of it inside the clear
// part, and the framing follows the window and the HUD (a rotation, a resize, the bar laid out
// anew) while the player can neither pan nor zoom it.
//
// Scene fields: CameraUI, CameraMain, transformmer (the camera's own node when not set), and the
// designer values speedZoom, waitTime, maxZoomIn, maxZoomOut, wheelZoomStep.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/input/Gestures.h"
#include "engine/tween/Tween.h"
#include "game/play/ViewInsets.h"

namespace engine {
class Camera;
class Collider2D;
class Transform;
}  // namespace engine

class CameraController : public engine::Component {
  public:
    engine::Camera* CameraUI = nullptr;
    engine::Camera* CameraMain = nullptr;
    engine::Transform* transformmer = nullptr;
    float speedZoom = 1;  // pinch sensitivity: 1 keeps the picture under the fingers
    float speedCamCurrent = 0;
    float waitTime = 1;  // seconds of a scripted glide
    float maxZoomIn = 4;
    float maxZoomOut = 25;
    engine::Vec2 downLPos, upRPos;
    float offSetVer = 0;
    float offSetHor = 0;
    engine::Vec2 startPosTouch, endPosTouch;
    bool drag = false;
    bool zoom = false;
    engine::Vec2 firstTouchPrev, secondTouchPrev;
    float touchPrevPos = 0;  // squared finger distance last frame (pixels squared)
    float touchCurPos = 0;   // and now
    bool _isMoving = false;
    engine::Vec2 dir;
    engine::Tween tweener;
    bool checkGetStartpos = false;
    bool breakCamera = false;
    engine::Vec2 PosTmp;
    // Desktop: the share of the view one wheel step zooms.
    float wheelZoomStep = 0.1f;
    // How far into the clear part of the view a hinted spot comes at least, as a share of it.
    static constexpr float kHintClearShare = 0.25f;
    // Window pixels the play HUD covers at each edge, as the clamp last read them.
    ScreenInsets viewInsets;

    // Size factors.
    float sizeCamera() const;              // map camera size / maxZoomOut: 1 at the widest zoom
    float sizeCameraInPopup() const;       // sizeCamera x 2
    float sizeCameraBetweenUIcam() const;  // interface camera size / map camera size

    void SetLimitPos(engine::Vec2 LDpos, engine::Vec2 RUpos);
    // A map's own zoom range (orthographic sizes); 0 keeps the scene's value. The zoom is put
    // inside the new range.
    void SetZoomLimits(float closest, float widest);
    // Frames the rectangle from `LDpos` to `RUpos` whole, centred in the clear part of the view
    // with a thin margin, now and whenever the window or the insets change; the player's input
    // no longer moves the camera. SetLimitPos gives the camera back to the player.
    void FrameWhole(engine::Vec2 LDpos, engine::Vec2 RUpos);
    bool IsFramedWhole() const { return framed_; }
    // Accepts the map's collider; the corners alone bound the view.
    void SetColliderConfider(engine::Collider2D* collider);
    // The rig position nearest `Pos` at which the clear part of the view (the view less the
    // HUD's insets) stays inside the map's corners. On an axis where the clear part is larger
    // than the map the upper (upper-right) bound wins.
    engine::Vec2 checkPosTransformer(engine::Vec2 Pos);
    // The clear part of the view in world units, where the rig stands now.
    engine::Rect ClearViewRect() const;
    // Reads the insets from the play scene's HUD (none without one).
    void RefreshInsets();
    void ZoomIn(float _offSet);
    void ZoomOut(float _offSet);
    void PanCam();
    void ZoomCamera();
    // Glide to a hinted item (no zoom change); the player's input is off while it runs. The spot
    // comes to the middle of the clear part of the view, or as near it as the view can come while
    // it stays on the picture; past the picture's edge only as far as it takes to bring the spot
    // a share (kHintClearShare) of the clear part in from the HUD's edge.
    void MoveCamToPosHint(engine::Vec2 target, std::function<void()> CallBack = {});
    // The win's view: zoom out to the whole picture (the map's corners) fitted to the clear part
    // of the view, whatever the window's shape, and glide to `target` (the map's centre), which
    // lands in the middle of the clear part. The player's input stays off afterwards; from then
    // on the widest zoom the player has is at least this whole view (WholeViewSize).
    void MoveCamToWin(engine::Vec2 target, std::function<void()> CallBack = {});
    // The orthographic size at which the map's corners fit whole in the clear part of the view,
    // with a thin margin; 0 without corners or a window.
    float WholeViewSize() const;
    // Frames the whole picture (as the win does, without a glide) at the next frame, once the
    // HUD has laid out what it shows now: for looking at a finished picture.
    void ShowWholePicture();

    // Whether the pointer is over an interface element now.
    static bool IsPointerOverUIObject();

    // Where the player's input goes: the rig (or the camera itself).
    engine::Transform* Rig() const;
    engine::Camera* UiCamera() const;

  protected:
    void Awake() override;
    void LateUpdate() override;

  private:
    // Changes the zoom by `amount` (negative: closer) keeping the world point under `screen` still.
    void ZoomAbout(engine::Vec2 screen, float newSize);
    void WheelZoom();
    void Glide(engine::Vec2 target, std::function<void()> done);
    // Where a glide to the hinted `spot` stops (see MoveCamToPosHint).
    engine::Vec2 HintPosition(engine::Vec2 spot);
    float FitSize(engine::Vec2 span) const;
    // Zooms to WholeViewSize, widening the player's widest zoom to it; false when it cannot.
    bool ZoomToWhole();
    // The insets in world units at orthographic size `size`.
    ScreenInsets WorldInsets(float size) const;
    engine::Vec2 ScreenSize() const;
    // Clamps the rig where it stands (or frames the fixed rectangle), remembering what the
    // clamp was made for.
    void Reclamp();
    void ApplyFrame();

    engine::GestureRecognizer gestures_;
    bool hasLimits_ = false;
    bool framed_ = false;
    engine::Vec2 frameLD_, frameRU_;
    bool reclampPending_ = false;
    bool wholePending_ = false;
    engine::Vec2 clampedScreen_;
    ScreenInsets clampedInsets_;
    std::vector<engine::Rect> hudRects_;  // what viewInsets were computed from, in a window
    engine::Vec2 insetsScreen_;           // of this size
    float sceneZoomIn_ = -1, sceneZoomOut_ = -1;
};
