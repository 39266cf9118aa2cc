#include "game/play/CameraController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/core/ComfortSettings.h"
#include "game/core/ModeRules.h"
#include "game/levels/TutorialManager.h"
#include "game/play/GameplayManager.h"
#include "game/play/PlayServices.h"
#include "game/play/TouchSelectController.h"
#include "game/play/UIGamePlay.h"

using namespace engine;

namespace {

bool FirstItemTutorialActive() {
    TutorialManager* tut = PlayServices::Tutorial();
    return tut && tut->IsActive(EStateTutorial::SELECT_ITEM_FIRST);
}

bool Touching(const Touch& t) {
    return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
}

int FingersDown() {
    int n = 0;
    for (const Touch& t : Input::touches()) n += Touching(t) ? 1 : 0;
    return n;
}

}  // namespace

float CameraController::sizeCamera() const {
    if (!CameraMain || maxZoomOut <= 0) return 1;
    return CameraMain->orthographicSize / maxZoomOut;
}

float CameraController::sizeCameraInPopup() const {
    return sizeCamera() * 2;
}

float CameraController::sizeCameraBetweenUIcam() const {
    Camera* ui = UiCamera();
    float s = sizeCamera();
    if (!ui || maxZoomOut <= 0 || s <= 0) return 1;
    return ui->orthographicSize / maxZoomOut / s;
}

Transform* CameraController::Rig() const {
    if (transformmer) return transformmer;
    return CameraMain ? &CameraMain->transform() : nullptr;
}

Camera* CameraController::UiCamera() const {
    return CameraUI ? CameraUI : Canvas::uiCamera();
}

bool CameraController::IsPointerOverUIObject() {
    return Input::IsPointerOverUI();
}

void CameraController::Awake() {
    breakCamera = false;
}

void CameraController::SetLimitPos(Vec2 LDpos, Vec2 RUpos) {
    downLPos = LDpos;
    upRPos = RUpos;
    hasLimits_ = true;
    framed_ = false;
    reclampPending_ = true;
}

void CameraController::SetZoomLimits(float closest, float widest) {
    if (sceneZoomIn_ < 0) {
        sceneZoomIn_ = maxZoomIn;
        sceneZoomOut_ = maxZoomOut;
    }
    maxZoomIn = closest > 0 ? closest : sceneZoomIn_;
    maxZoomOut = std::max(widest > 0 ? widest : sceneZoomOut_, maxZoomIn);
    if (CameraMain)
        CameraMain->orthographicSize = std::clamp(CameraMain->orthographicSize, maxZoomIn, maxZoomOut);
    reclampPending_ = true;
}

Vec2 CameraController::ScreenSize() const {
    return {static_cast<float>(Camera::screenWidth()), static_cast<float>(Camera::screenHeight())};
}

void CameraController::RefreshInsets() {
    GameplayManager* play = GameplayManager::Instance;
    GameObject* hud = play && play->uiGamePlay ? play->uiGamePlay->gameObject() : nullptr;
    if (!hud) {
        hudRects_.clear();
        viewInsets = {};
        return;
    }
    // The HUD's own layout pass may run after this one in the frame: lay it out now, so a resize
    // or a control shown this frame is read where it will be drawn.
    if (auto* canvas = hud->GetComponent<Canvas>()) canvas->UpdateLayout();
    std::vector<Rect> rects = HudControlRects(*hud);
    if (rects == hudRects_ && insetsScreen_ == ScreenSize()) return;
    hudRects_ = std::move(rects);
    insetsScreen_ = ScreenSize();
    viewInsets = ClearInsets(insetsScreen_, hudRects_);
}

ScreenInsets CameraController::WorldInsets(float size) const {
    const float h = static_cast<float>(Camera::screenHeight());
    if (h <= 0) return {};
    // An orthographic view spans twice its size over the window's height.
    const float k = 2 * size / h;
    return {viewInsets.left * k, viewInsets.right * k, viewInsets.top * k, viewInsets.bottom * k};
}

Rect CameraController::ClearViewRect() const {
    Transform* rig = Rig();
    if (!CameraMain || !rig) return {};
    const float size = CameraMain->orthographicSize;
    const float halfW = size * CameraMain->aspect();
    const ScreenInsets in = WorldInsets(size);
    const Vec2 c = rig->position();
    return {c.x - halfW + in.left, c.y - size + in.bottom, std::max(0.0f, 2 * halfW - in.left - in.right),
            std::max(0.0f, 2 * size - in.top - in.bottom)};
}

void CameraController::Reclamp() {
    reclampPending_ = false;
    clampedScreen_ = ScreenSize();
    clampedInsets_ = viewInsets;
    if (framed_)
        ApplyFrame();
    else if (Transform* rig = Rig(); rig && CameraMain)
        rig->SetPosition(checkPosTransformer(rig->position()));
}

void CameraController::FrameWhole(Vec2 LDpos, Vec2 RUpos) {
    frameLD_ = LDpos;
    frameRU_ = RUpos;
    framed_ = true;
    drag = zoom = false;
    checkGetStartpos = false;
    // Framed at once, from the HUD as it is laid out now, so the first frame drawn shows it all.
    RefreshInsets();
    Reclamp();
}

// The orthographic size that shows `span` (world units) whole in the clear part of the window,
// with a sliver of the backdrop round it, so its corners stay off the HUD's edge; 0 when it
// cannot (no window, no clear part, an empty span).
float CameraController::FitSize(Vec2 span) const {
    const Vec2 screen = ScreenSize();
    const Rect clear = ClearScreenRect(screen, viewInsets);
    if (screen.y <= 0 || clear.w <= 0 || clear.h <= 0) return 0;
    constexpr float kMargin = 0.02f;
    const float fill = 1 - 2 * kMargin;
    const float size = std::max(span.x / (clear.w * fill), span.y / (clear.h * fill)) * screen.y / 2;
    return size > 0 && std::isfinite(size) ? size : 0;
}

float CameraController::WholeViewSize() const {
    return hasLimits_ ? FitSize(upRPos - downLPos) : 0;
}

bool CameraController::ZoomToWhole() {
    const float whole = WholeViewSize();
    if (!CameraMain || whole <= 0) return false;
    maxZoomOut = std::max(maxZoomOut, whole);
    CameraMain->orthographicSize = whole;
    return true;
}

void CameraController::ShowWholePicture() {
    wholePending_ = true;
}

void CameraController::ApplyFrame() {
    Transform* rig = Rig();
    if (!rig || !CameraMain) return;
    const float size = FitSize(frameRU_ - frameLD_);
    if (size <= 0) return;
    CameraMain->orthographicSize = size;
    // The rectangle's centre goes to the clear part's centre, off the window's by half the
    // difference of the insets.
    const ScreenInsets in = WorldInsets(size);
    const Vec2 centre = (frameLD_ + frameRU_) * 0.5f;
    rig->SetPosition(centre - Vec2{(in.left - in.right) / 2, (in.bottom - in.top) / 2});
}

void CameraController::SetColliderConfider(Collider2D*) {}

Vec2 CameraController::checkPosTransformer(Vec2 Pos) {
    PosTmp = Pos;
    float size = CameraMain ? CameraMain->orthographicSize : 0;
    offSetVer = size;
    offSetHor = CameraMain ? size * CameraMain->aspect() : 0;
    // The view may reach past the map by what the HUD covers there, so that the clear part can
    // show every edge of the picture. Where the clear part is larger than the map (a landscape
    // window at the widest zoom) the map sits in its middle rather than against one side.
    const ScreenInsets in = WorldInsets(size);
    const float left = downLPos.x + offSetHor - in.left, right = upRPos.x - offSetHor + in.right;
    const float bottom = downLPos.y + offSetVer - in.bottom, top = upRPos.y - offSetVer + in.top;
    auto clamp = [](float v, float lo, float hi) { return lo > hi ? (lo + hi) / 2 : std::clamp(v, lo, hi); };
    PosTmp.x = clamp(PosTmp.x, left, right);
    PosTmp.y = clamp(PosTmp.y, bottom, top);
    return PosTmp;
}

void CameraController::ZoomOut(float _offSet) {
    if (!CameraMain) return;
    float size = CameraMain->orthographicSize + _offSet;
    CameraMain->orthographicSize = size < maxZoomIn ? maxZoomIn : std::min(size, maxZoomOut);
}

void CameraController::ZoomIn(float _offSet) {
    ZoomOut(-_offSet);
}

void CameraController::ZoomAbout(Vec2 screen, float newSize) {
    Transform* rig = Rig();
    if (!CameraMain || !rig) return;
    Vec2 before = CameraMain->ScreenToWorldPoint(screen);
    float amount = newSize - CameraMain->orthographicSize;
    if (amount > 0)
        ZoomOut(amount);
    else if (amount < 0)
        ZoomIn(-amount);
    else
        return;
    // The point under the cursor (or between the fingers) stays there, within the map.
    Vec2 after = CameraMain->ScreenToWorldPoint(screen);
    rig->SetPosition(checkPosTransformer(rig->position() + (before - after)));
}

void CameraController::PanCam() {
    Transform* rig = Rig();
    if (!CameraMain || !rig) return;
    endPosTouch = CameraMain->ScreenToWorldPoint(Input::pointerPosition());
    dir = startPosTouch - endPosTouch;
    if (dir.x != 0 || dir.y != 0) _isMoving = true;
    rig->SetPosition(checkPosTransformer(rig->position() + dir));
}

void CameraController::ZoomCamera() {
    const GestureFrame& g = gestures_.frame();
    if (g.fingers < 2 || !CameraMain) {
        zoom = false;
        return;
    }
    // The two pinching fingers are the two oldest touching ones.
    const Touch* pair[2] = {nullptr, nullptr};
    int n = 0;
    for (const Touch& t : Input::touches())
        if (Touching(t) && n < 2) pair[n++] = &t;
    if (n < 2) return;
    firstTouchPrev = pair[0]->position - pair[0]->deltaPosition;
    secondTouchPrev = pair[1]->position - pair[1]->deltaPosition;
    touchCurPos = (pair[0]->position - pair[1]->position).LengthSq();
    touchPrevPos = g.scale > 0 ? touchCurPos / (g.scale * g.scale) : touchCurPos;
    if (g.pinchStarted || g.scale == 1) return;
    // Fingers opening (scale > 1) bring the picture closer; the pinch keeps its midpoint still.
    float size = CameraMain->orthographicSize;
    ZoomAbout(g.midpoint, size / std::pow(g.scale, speedZoom));
}

void CameraController::WheelZoom() {
    float steps = Input::wheelDelta();
    if (steps == 0 || !CameraMain) return;
    Vec2 at = Input::wheelPosition();
    if (Input::IsPointOverUI(at)) return;
    float keep = std::clamp(1 - wheelZoomStep, 0.05f, 0.99f);
    ZoomAbout(at, CameraMain->orthographicSize * std::pow(keep, steps));
}

void CameraController::LateUpdate() {
    gestures_.Update(Input::touches());
    RefreshInsets();

    // Asked for while the HUD was changing: the whole picture is framed once the HUD has its new
    // layout, so it fits the part the HUD leaves clear now.
    if (wholePending_ && hasLimits_ && !framed_) {
        wholePending_ = false;
        if (Transform* rig = Rig(); rig && ZoomToWhole()) {
            rig->SetPosition(checkPosTransformer((downLPos + upRPos) * 0.5f));
            reclampPending_ = false;
            clampedScreen_ = ScreenSize();
            clampedInsets_ = viewInsets;
        }
    }
    const bool moved = reclampPending_ || clampedScreen_ != ScreenSize() || clampedInsets_ != viewInsets;
    // A fixed framing follows the window at once, popup or not; nothing the player does moves it.
    if (framed_) {
        if (moved) Reclamp();
        return;
    }
    GameplayManager* play = GameplayManager::Instance;
    if (ModeRules::Of(PlayServices::Mode()).diy || breakCamera || (play && play->isExistPopup)) return;
    // A resize, or the HUD laid out anew, moves the bounds: the view follows once it is the
    // player's again.
    if (hasLimits_ && moved) Reclamp();
    if (play && play->touchController && play->touchController->SelectingItem) {
        drag = false;
        return;
    }
    WheelZoom();

    if (Input::pointerDown()) {
        if (IsPointerOverUIObject()) {
            drag = false;
            checkGetStartpos = false;
            return;
        }
        if (!checkGetStartpos && CameraMain) {
            startPosTouch = CameraMain->ScreenToWorldPoint(Input::pointerPosition());
            checkGetStartpos = true;
            _isMoving = false;
        }
        drag = true;
    }
    // A tap presses and releases in one frame: the release still drops the start point.
    if (Input::pointerUp()) {
        checkGetStartpos = false;
        drag = false;
        return;
    }
    if (!Input::pointerDown()) {
        int fingers = FingersDown();
        if (fingers == 1) {
            drag = true;
            zoom = false;
        } else if (fingers == 2) {
            checkGetStartpos = false;
            drag = false;
            zoom = true;
        }
    }

    if (checkGetStartpos && drag)
        PanCam();
    else if (zoom)
        ZoomCamera();
}

void CameraController::Glide(Vec2 target, std::function<void()> done) {
    Transform* rig = Rig();
    if (!rig) {
        if (done) done();
        return;
    }
    // A glide started while another runs does not stop it: both run, the last to end wins.
    Vec2 to = checkPosTransformer(target);
    if (ComfortSettings::ReduceMotion()) {
        // A cut instead of the glide; what follows it still waits for the next frame. A glide
        // still running ends first (its callback runs), so the cut is where the camera stays.
        tweener.Kill(true);
        rig->SetPosition(to);
        tweener = Tween::DelayedCall(rig->gameObject(), 0, std::move(done));
        return;
    }
    tweener = Tween::Move(*rig, to, waitTime).SetEase(Ease::OutExpo).OnComplete(std::move(done));
}

void CameraController::MoveCamToPosHint(Vec2 target, std::function<void()> CallBack) {
    breakCamera = true;
    checkPosTransformer(Rig() ? Rig()->position() : target);
    startPosTouch = target;
    drag = false;
    Glide(HintPosition(target), [self = Ref<CameraController>(this), CallBack = std::move(CallBack)] {
        if (self) {
            self->checkGetStartpos = false;
            self->breakCamera = FirstItemTutorialActive();
        }
        if (CallBack) CallBack();
    });
}

Vec2 CameraController::HintPosition(Vec2 spot) {
    const float size = CameraMain ? CameraMain->orthographicSize : 0;
    const float halfH = size, halfW = CameraMain ? size * CameraMain->aspect() : 0;
    const ScreenInsets in = WorldInsets(size);
    auto within = [](float v, float lo, float hi) { return lo > hi ? (lo + hi) / 2 : std::clamp(v, lo, hi); };
    // The spot would sit in the middle of the clear part of the view, not under the bar ...
    Vec2 p = spot - Vec2{(in.left - in.right) / 2, (in.bottom - in.top) / 2};
    if (!hasLimits_) return p;
    // ... but the view stays on the picture where it can fill the window ...
    p.x = within(p.x, downLPos.x + halfW, upRPos.x - halfW);
    p.y = within(p.y, downLPos.y + halfH, upRPos.y - halfH);
    // ... and goes past its edge only as far as it takes to bring the spot into the clear part,
    // a share of it in from the HUD's edge.
    const float clearW = std::max(0.0f, 2 * halfW - in.left - in.right);
    const float clearH = std::max(0.0f, 2 * halfH - in.top - in.bottom);
    const float mx = clearW * kHintClearShare, my = clearH * kHintClearShare;
    p.x = within(p.x, spot.x - halfW + in.right + mx, spot.x + halfW - in.left - mx);
    p.y = within(p.y, spot.y - halfH + in.top + my, spot.y + halfH - in.bottom - my);
    // Never further than the player could pan.
    return checkPosTransformer(p);
}

void CameraController::MoveCamToWin(Vec2 target, std::function<void()> CallBack) {
    breakCamera = true;
    // The finished picture is shown whole, on a phone held upright too, where the play zoom's
    // widest shows less than half its width; the player may come back to this view afterwards.
    RefreshInsets();
    if (!ZoomToWhole()) ZoomOut(maxZoomOut);
    checkPosTransformer(Rig() ? Rig()->position() : target);
    startPosTouch = target;
    drag = false;
    Glide(target, [self = Ref<CameraController>(this), CallBack = std::move(CallBack)] {
        if (self) self->checkGetStartpos = false;
        if (CallBack) CallBack();
    });
}
