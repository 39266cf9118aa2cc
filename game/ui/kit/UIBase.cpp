#include "game/ui/kit/UIBase.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/ComfortSettings.h"

using namespace engine;

void UIBase::OnEnable() {
    closing_ = false;
    if (ButtonClose) closeListener_ = ButtonClose->onClick.AddListener([this] { Hide(); });
}

void UIBase::OnDisable() {
    StopAllRoutines();
    if (ButtonClose) ButtonClose->onClick.RemoveAllListeners();
    closeListener_ = 0;
}

void UIBase::Show() {
    if (Anim) StartRoutine(OpenRoutine());
}

void UIBase::Hide() {
    if (closing_) return;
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
    AnimationCloseDone.Raise(this);
    if (KeepInScene)
        gameObject()->SetActive(false);
    else
        Destroy(gameObject());
}

void UIBase::AddDefaultAnimations(Animator& animator, GameObject* panel) {
    GameObject* root = animator.gameObject();
    CanvasGroup* group = root->GetOrAddComponent<CanvasGroup>();
    Ref<GameObject> box(panel);
    AnimationClip open;
    open.build = [group, box](Sequence& seq, GameObject& owner) {
        group->alpha = 0;
        seq.Append(Tween::To<float>(
            &owner, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 1.0f,
            kAnimWait));
        GameObject* b = box.Get();
        if (b && ComfortSettings::ReduceMotion()) {
            b->transform().localScale = {1, 1};  // a fade alone, without the bounce
        } else if (b) {
            b->transform().localScale = {0.85f, 0.85f};
            seq.Join(Tween::Scale(b->transform(), 1.0f, kAnimWait).SetEase(Ease::OutBack));
        }
    };
    AnimationClip close;
    close.build = [group, box](Sequence& seq, GameObject& owner) {
        seq.Append(Tween::To<float>(
            &owner, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 0.0f,
            kAnimWait));
        if (GameObject* b = box.Get(); b && !ComfortSettings::ReduceMotion())
            seq.Join(Tween::Scale(b->transform(), 0.9f, kAnimWait));
    };
    animator.AddState("Open", open);
    animator.AddState("Close", close);
    animator.AddTransition(Animator::kAnyState, "Open", "Open");
    animator.AddTransition(Animator::kAnyState, "Close", "Close");
}
