/*
 * Runs a popup's opening and closing as timed routines beside the animator's clips, with Hide and
 * CloseRoutine both ending in Finish, which tells the listeners and then removes the popup. The
 * clips and waits share kAnimWait, so the popup goes when its fade ends. The rest of the code
 * sizes the dialog box: RestScale computes the fitting scale, the clips animate towards it, and
 * PanelRest corrects it when the window changes.
 */
#include "game/ui/kit/UIBase.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ComfortSettings.h"
#include "game/services/AdsManager.h"
#include "game/ui/ads/AdScreens.h"

#include <algorithm>
#include <cmath>

using namespace engine;

void UIBase::OnEnable() {
    // A popup kept in the scene comes back with the flag still set from its last closing; without
    // this reset it could not be closed again.
    closing_ = false;
    if (ButtonClose) closeListener_ = ButtonClose->onClick.AddListener([this] { Hide(); });
}

void UIBase::OnDisable() {
    StopAllRoutines();
    // Clears every listener of the button, not just the one added in OnEnable, so other code that
    // listens to it must subscribe again after each activation.
    if (ButtonClose) ButtonClose->onClick.RemoveAllListeners();
    closeListener_ = 0;
}

void UIBase::Show() {
    if (Anim) StartRoutine(OpenRoutine());
}

void UIBase::Hide() {
    if (closing_) return;
    // Set before the wait begins, so a second tap during the 0.1 s cannot start another
    // CloseRoutine.
    closing_ = true;
    if (Anim) {
        StartRoutine(CloseRoutine());
        return;
    }
    Finish();
}

Routine UIBase::OpenRoutine() {
    if (Anim) Anim->SetTrigger("Open");
    co_await WaitSeconds(kAnimWait);
    if (AnimationOpenDone) AnimationOpenDone();
}

Routine UIBase::CloseRoutine() {
    if (Anim) Anim->SetTrigger("Close");
    co_await WaitSeconds(kAnimWait);
    Finish();
}

void UIBase::Finish() {
    // Listeners run first, while the popup is still active and its pointer valid.
    AnimationCloseDone.Raise(this);
    if (KeepInScene)
        gameObject()->SetActive(false);
    else
        Destroy(gameObject());
}

namespace {

// Keeps an open dialog box at its rest scale while the window changes shape under it (a phone
// turned with the popup up): the box grows or shrinks by the change, whatever its animation
// has made of its scale.
class PanelRest : public Component {
  public:
    // The rest scale already contained in the box's localScale; the next correction is made
    // relative to it.
    float applied = 1;

  protected:
    void LateUpdate() override {
        const float rest = UIBase::RestScale(gameObject());
        if (std::abs(rest - applied) < 1e-3f || applied <= 0) return;
        // Multiplying by the ratio keeps the animation's own share: if the rest scale drops from 1
        // to 0.8 while the box is at 0.9, it becomes 0.72.
        transform().localScale = transform().localScale * (rest / applied);
        applied = rest;
    }
};

}  // namespace

float UIBase::RestScale(GameObject* panel) {
    const Canvas* canvas = panel ? RootCanvasOf(panel) : nullptr;
    auto* rt = panel ? panel->GetComponent<RectTransform>() : nullptr;
    if (!canvas || !rt || !canvas->isLandscape()) return 1;
    // The box is centred: its ribbon and close button stand up to kAbove over its top edge, and
    // below it the ad strip's room (in this canvas's units) stays free.
    constexpr float kAbove = 70, kMargin = 20;
    float strip = 0;
    if (const AdScreens* ads = AdScreens::Instance; ads && ads->bannerShown())
        if (const Canvas* theirs = RootCanvasOf(ads->gameObject()); theirs && canvas->scaleFactor() > 0)
            strip = AdsManager::kBannerHeight * theirs->scaleFactor() / canvas->scaleFactor();
    const float half = rt->sizeDelta.y / 2, room = canvas->size().y / 2;
    if (!(half > 0)) return 1;
    // The tighter side wins. For a box 1200 high on a canvas 1080 high with a strip of 100, the
    // top allows 520 / 670 = 0.78 and the bottom 420 / 600 = 0.70, so the box rests at 0.70.
    const float fit = std::min((room - kMargin) / (half + kAbove), (room - strip - kMargin) / half);
    return std::clamp(fit, 0.1f, 1.0f);
}

void UIBase::AddDefaultAnimations(Animator& animator, GameObject* panel) {
    GameObject* root = animator.gameObject();
    CanvasGroup* group = root->GetOrAddComponent<CanvasGroup>();
    // The clips are built later, when the box may be gone; the reference then reads null and only
    // the fade plays.
    Ref<GameObject> box(panel);
    AnimationClip open;
    open.build = [group, box](Sequence& seq, GameObject& owner) {
        group->alpha = 0;
        seq.Append(Tween::To<float>(
            &owner, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 1.0f,
            kAnimWait));
        GameObject* b = box.Get();
        const float rest = b ? RestScale(b) : 1.0f;
        // The scales set below already include `rest`, so PanelRest must start from it or it would
        // apply the factor twice.
        if (b) b->GetOrAddComponent<PanelRest>()->applied = rest;
        if (b && ComfortSettings::ReduceMotion()) {
            b->transform().localScale = {rest, rest};  // a fade alone, without the bounce
        } else if (b) {
            b->transform().localScale = {0.85f * rest, 0.85f * rest};
            seq.Join(Tween::Scale(b->transform(), rest, kAnimWait).SetEase(Ease::OutBack));
        }
    };
    AnimationClip close;
    close.build = [group, box](Sequence& seq, GameObject& owner) {
        seq.Append(Tween::To<float>(
            &owner, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 0.0f,
            kAnimWait));
        if (GameObject* b = box.Get(); b && !ComfortSettings::ReduceMotion())
            seq.Join(Tween::Scale(b->transform(), 0.9f * RestScale(b), kAnimWait));
    };
    animator.AddState("Open", open);
    animator.AddState("Close", close);
    // Both triggers work from any state, so a close can interrupt an opening; its fade starts from
    // the alpha reached so far.
    animator.AddTransition(Animator::kAnyState, "Open", "Open");
    animator.AddTransition(Animator::kAnyState, "Close", "Close");
}
