/*
 * Plays an item's idle motion or silhouette pulse by firing the animator trigger named after its
 * type. The static builder fills an animator with a clip per state plus an any-state transition
 * per trigger, and must have run on an animator before those triggers can lead anywhere. An idle
 * motion request passes through one gate, which holds it back under reduce motion and records the
 * icon's pose before the first start. The request itself is remembered, so a later change of the
 * comfort setting can stop the motion and restore that pose, or start it again.
 */
#include "game/play/ControllerAnimItem.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/core/ComfortSettings.h"

using engine::AnimationClip;
using engine::Ease;
using engine::GameObject;
using engine::LoopType;
using engine::Sequence;
using engine::Tween;
using engine::Vec2;

namespace {

// Tells the types that reduce motion holds back from those that always play. The list in Moving
// repeats these five, so a new motion has to be added to both. Left out here, it would fall to the
// default and start even with reduce motion on.
bool IsMotion(TypeAnim type) {
    switch (type) {
        case TypeAnim::Vertical:
        case TypeAnim::Horizontal:
        case TypeAnim::Car:
        case TypeAnim::Kite:
        case TypeAnim::NghiengNguoi:
            return true;
        default:
            return false;
    }
}

}  // namespace

void ControllerAnimItem::Awake() {
    // The callback holds a bare `this`, so the handle is kept for OnDestroy to end the
    // subscription before the component goes.
    comfort_ = ComfortSettings::Changed().Subscribe([this] { FollowComfort(); });
}

void ControllerAnimItem::OnDestroy() {
    ComfortSettings::Changed().Unsubscribe(comfort_);
}

void ControllerAnimItem::ActiveAnim(bool checkInit) {
    if (Type == TypeAnim::None || !animatorController) return;
    // Remembered before any wait or setting check, so FollowComfort can start a motion that
    // StartMotion holds back now.
    if (IsMotion(Type)) motionWanted_ = true;
    if (!checkInit) {
        StartMotion();
        return;
    }
    StartRoutine(StartLater(engine::Random::Range(0.0f, 0.5f)));
}

engine::Routine ControllerAnimItem::StartLater(float seconds) {
    co_await engine::WaitSeconds(seconds);
    StartMotion();  // the setting as it is then
}

// The common end of both paths of ActiveAnim, and the restart used by FollowComfort. Types that
// are not motions fire their trigger whatever the setting; motions go on only when reduce motion
// is off.
void ControllerAnimItem::StartMotion() {
    if (!animatorController) return;
    if (!IsMotion(Type)) {
        animatorController->SetTrigger(TypeAnimName(Type));
        return;
    }
    if (ComfortSettings::ReduceMotion()) return;
    // The pose is taken once, and only while no motion runs. Read in the middle of a swing it
    // would record a displaced icon, and every later return to rest would land there.
    if (!restKnown_ && !Moving()) {
        if (engine::Transform* icon = animatorController->transform().Find("Icon")) {
            restPosition_ = icon->localPosition;
            restRotation_ = icon->localRotation;
            restKnown_ = true;
        }
    }
    animatorController->SetTrigger(TypeAnimName(Type));
}

// Compares the animator's state with the five motion names, whatever `Type` is now. The last check
// adds a trigger that is set but has not yet changed the state, so FollowComfort neither fires it
// twice nor overlooks it when stopping.
bool ControllerAnimItem::Moving() const {
    if (!animatorController) return false;
    const std::string& state = animatorController->currentState();
    for (TypeAnim t :
         {TypeAnim::Vertical, TypeAnim::Horizontal, TypeAnim::Car, TypeAnim::Kite, TypeAnim::NghiengNguoi})
        if (state == TypeAnimName(t)) return true;
    return animatorController->IsTriggerSet(TypeAnimName(Type)) && IsMotion(Type);
}

// Runs on each change of the comfort settings. Items that never asked for a motion are left alone,
// so a sticker still missing does not begin to move when reduce motion is switched off.
void ControllerAnimItem::FollowComfort() {
    if (!motionWanted_ || !animatorController) return;
    if (!ComfortSettings::ReduceMotion()) {
        if (!Moving()) StartMotion();
        return;
    }
    if (!Moving()) return;
    // Still at once, in the pose the sticker was placed in.
    animatorController->ResetTrigger(TypeAnimName(Type));
    animatorController->Play(TypeAnimName(TypeAnim::None));
    // The pose is written after the change to the None state, so the motion being left does not
    // move the icon again. Without a recorded pose the icon stays as it is.
    if (engine::Transform* icon = animatorController->transform().Find("Icon"); icon && restKnown_) {
        icon->localPosition = restPosition_;
        icon->localRotation = restRotation_;
    }
}

void ControllerAnimItem::ActiveAnimColor(bool checkGift) {
    if (!animatorController) return;
    if (!checkGift) {
        animatorController->SetTrigger(TypeAnimName(TypeAnim::HintColor));
        return;
    }
    // The random index below runs from 0 to 2, so its bound of 3 has to follow the length of this
    // list.
    static constexpr TypeAnim kGift[] = {TypeAnim::HintColor1, TypeAnim::HintColor2, TypeAnim::HintColor3};
    animatorController->SetTrigger(TypeAnimName(kGift[engine::Random::Range(0, 3)]));
}

namespace {

// One back-and-forth pass of an idle motion on the "Icon" node, starting and ending at rest.
using Builder = std::function<void(Sequence&, engine::Transform& icon)>;

// Wraps a builder as an endless clip and looks up the icon when the clip is built for a given
// object, so one clip definition does not depend on a particular item. Without an "Icon" child the
// sequence stays empty.
AnimationClip MotionClip(Builder build) {
    AnimationClip clip;
    clip.loop = true;
    clip.build = [build = std::move(build)](Sequence& seq, GameObject& root) {
        if (engine::Transform* icon = root.transform().Find("Icon")) build(seq, *icon);
    };
    return clip;
}

// The silhouette's colour pulsing to `tint` and back, `passes` times (0: for as long as the
// state lasts), ending on white.
AnimationClip PulseClip(engine::Color tint, int passes) {
    AnimationClip clip;
    clip.loop = passes == 0;
    // A counted pulse hands over to the None state by name, so this text must equal the name that
    // BuildStates registers for it.
    if (passes > 0) clip.next = "None";
    clip.build = [tint, passes](Sequence& seq, GameObject& root) {
        engine::Transform* node = root.transform().Find("Icon/IconMono");
        auto* sprite = node ? node->gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
        if (!sprite) return;
        // The tweens read and write through this reference, so a sprite destroyed during a pulse
        // is skipped rather than touched.
        engine::Ref<engine::SpriteRenderer> ref(sprite);
        auto get = [ref] { return ref ? ref->color : engine::Color::White(); };
        auto set = [ref](engine::Color c) {
            if (ref) ref->color = c;
        };
        // With `passes` 0 a single pass is built and the clip's loop repeats it. A pass lasts 0.35
        // + 0.35 = 0.7 s, so the hint's three take 2.1 s.
        for (int i = 0; i < std::max(passes, 1); ++i) {
            seq.Append(Tween::To<engine::Color>(&root, get, set, tint, 0.35f).SetEase(Ease::InOutSine));
            seq.Append(Tween::To<engine::Color>(&root, get, set, engine::Color::White(), 0.35f)
                           .SetEase(Ease::InOutSine));
        }
    };
    return clip;
}

}  // namespace

void ControllerAnimItem::BuildStates(engine::Animator& animator) {
    animator.AddState(TypeAnimName(TypeAnim::None), AnimationClip{});

    // Bobbing up and down.
    animator.AddState(
        TypeAnimName(TypeAnim::Vertical), MotionClip([](Sequence& seq, engine::Transform& icon) {
            const Vec2 rest = icon.localPosition;
            seq.Append(Tween::MoveLocal(icon, rest + Vec2{0, 0.12f}, 0.9f).SetEase(Ease::InOutSine));
            seq.Append(Tween::MoveLocal(icon, rest, 0.9f).SetEase(Ease::InOutSine));
        }));
    // Drifting side to side.
    animator.AddState(
        TypeAnimName(TypeAnim::Horizontal), MotionClip([](Sequence& seq, engine::Transform& icon) {
            const Vec2 rest = icon.localPosition;
            seq.Append(Tween::MoveLocal(icon, rest + Vec2{0.18f, 0}, 1.2f).SetEase(Ease::InOutSine));
            // The crossing covers 0.36, twice the first leg, in twice the time, which keeps the
            // average pace at 0.15 per second on all three legs.
            seq.Append(Tween::MoveLocal(icon, rest - Vec2{0.18f, 0}, 2.4f).SetEase(Ease::InOutSine));
            seq.Append(Tween::MoveLocal(icon, rest, 1.2f).SetEase(Ease::InOutSine));
        }));
    // A running engine: small quick hops with a rocking body.
    animator.AddState(
        TypeAnimName(TypeAnim::Car), MotionClip([](Sequence& seq, engine::Transform& icon) {
            const Vec2 rest = icon.localPosition;
            const float angle = icon.localRotation;
            seq.Append(Tween::MoveLocal(icon, rest + Vec2{0, 0.04f}, 0.12f).SetEase(Ease::OutQuad));
            seq.Join(Tween::Rotate(icon, angle + 1.5f, 0.12f));
            seq.Append(Tween::MoveLocal(icon, rest, 0.12f).SetEase(Ease::InQuad));
            seq.Join(Tween::Rotate(icon, angle - 1.0f, 0.12f));
            // The body has tilted to +1.5 and then to -1.0 degrees by now; this brings it level
            // before the pause, so the next loop starts from the rest angle.
            seq.Append(Tween::Rotate(icon, angle, 0.1f));
            seq.AppendInterval(0.25f);
        }));
    // Riding the wind: rising while tilting one way, sinking while tilting back.
    animator.AddState(
        TypeAnimName(TypeAnim::Kite), MotionClip([](Sequence& seq, engine::Transform& icon) {
            const Vec2 rest = icon.localPosition;
            const float angle = icon.localRotation;
            seq.Append(Tween::MoveLocal(icon, rest + Vec2{0.08f, 0.2f}, 1.1f).SetEase(Ease::InOutSine));
            seq.Join(Tween::Rotate(icon, angle + 8, 1.1f).SetEase(Ease::InOutSine));
            seq.Append(Tween::MoveLocal(icon, rest, 1.1f).SetEase(Ease::InOutSine));
            seq.Join(Tween::Rotate(icon, angle - 5, 1.1f).SetEase(Ease::InOutSine));
            // The icon is back in place but still tilted by -5 degrees, so the angle is settled
            // separately to close the loop without a jump.
            seq.Append(Tween::Rotate(icon, angle, 0.4f).SetEase(Ease::InOutSine));
        }));
    // Leaning from side to side, as a plant in the breeze.
    animator.AddState(TypeAnimName(TypeAnim::NghiengNguoi),
                      MotionClip([](Sequence& seq, engine::Transform& icon) {
                          const float angle = icon.localRotation;
                          seq.Append(Tween::Rotate(icon, angle + 6, 1.0f).SetEase(Ease::InOutSine));
                          seq.Append(Tween::Rotate(icon, angle - 6, 2.0f).SetEase(Ease::InOutSine));
                          seq.Append(Tween::Rotate(icon, angle, 1.0f).SetEase(Ease::InOutSine));
                      }));
    // Hint: three warm pulses. Gift markers: a steady pulse in one of three colours.
    animator.AddState(TypeAnimName(TypeAnim::HintColor), PulseClip(engine::Color::FromHex(0xFFD54A), 3));
    animator.AddState(TypeAnimName(TypeAnim::HintColor1), PulseClip(engine::Color::FromHex(0xFF8A80), 0));
    animator.AddState(TypeAnimName(TypeAnim::HintColor2), PulseClip(engine::Color::FromHex(0x80D8FF), 0));
    animator.AddState(TypeAnimName(TypeAnim::HintColor3), PulseClip(engine::Color::FromHex(0xB9F6CA), 0));

    // Covers the enum values from 0 up to NghiengNguoi, so a member placed after it would get no
    // transition and its trigger would do nothing.
    for (int i = 0; i <= static_cast<int>(TypeAnim::NghiengNguoi); ++i) {
        const std::string name = TypeAnimName(static_cast<TypeAnim>(i));
        animator.AddTransition(engine::Animator::kAnyState, name, name);
    }
}
