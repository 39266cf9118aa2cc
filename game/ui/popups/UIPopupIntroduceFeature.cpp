/*
 * Introduces a new mode: an icon pulses in the popup, and the claim button sends it to a lobby
 * button that stays hidden meanwhile. ShowChallengeMode stores that button and starts
 * HideTargetRoutine, which records its position a frame later and then hides it. ClaimChallenge
 * starts FlyRoutine, which moves the icon to the recorded position, shows the button again and
 * closes the popup. The two routines share cachePos, target_ and isClaim, and the pulse and the
 * flight share tween_, so one is killed before the other starts.
 */
#include "game/ui/popups/UIPopupIntroduceFeature.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Prefabs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/core/ComfortSettings.h"
#include "game/ui/kit/PopupKit.h"
#include "game/ui/kit/UiShellStyle.h"

using namespace engine;

void UIPopupIntroduceFeature::OnEnable() {
    UIBase::OnEnable();
    if (buttonClaim) buttonClaim->onClick.AddListener([this] { ClaimChallenge(); });
}

void UIPopupIntroduceFeature::OnDisable() {
    // OnEnable adds a listener on each opening, so without this they would pile up on the button.
    if (buttonClaim) buttonClaim->onClick.RemoveAllListeners();
    tween_.Kill();
    // The lobby's button never stays hidden, however the popup went.
    if (GameObject* button = cachePos.Get()) button->SetActive(true);
    UIBase::OnDisable();
}

void UIPopupIntroduceFeature::ShowChallengeMode(Transform* pos) {
    cachePos = pos ? pos->gameObject() : nullptr;
    // Cleared on every opening; ClaimChallenge would otherwise refuse the button after an earlier
    // claim.
    isClaim = false;
    StartRoutine(HideTargetRoutine());
    if (ChallengeIcon && !ComfortSettings::ReduceMotion()) {
        tween_.Kill();
        // Grows to 1.2 in 0.3 s and settles back to 1 in 0.1 s, so the pulse lasts 0.4 s.
        tween_ = Sequence::Create(ChallengeIcon->gameObject());
        tween_.Append(Tween::Scale(*ChallengeIcon, 1.2f, 0.3f))
            .Append(Tween::Scale(*ChallengeIcon, 1.0f, 0.1f));
    }
    Show();
}

// The button's place is read once the lobby has been laid out (the popup may open on the lobby's
// first frame), and then the button hides: the icon stands in for it.
Routine UIPopupIntroduceFeature::HideTargetRoutine() {
    co_await NextFrame();
    if (GameObject* button = cachePos.Get()) {
        target_ = button->transform().position();
        // A claim made before this frame has already set isClaim. The position is still taken for
        // the flight, but the button stays visible.
        if (!isClaim) button->SetActive(false);
    }
}

void UIPopupIntroduceFeature::ClaimChallenge() {
    // One claim per opening: a second tap would start a second flight over the first.
    if (isClaim || isClosing()) return;
    isClaim = true;
    StartRoutine(FlyRoutine());
}

Routine UIPopupIntroduceFeature::FlyRoutine() {
    if (ChallengeIcon) ChallengeIcon->gameObject()->SetActive(true);
    co_await NextFrame();
    co_await NextFrame();  // the button's place is known by now
    GameObject* target = cachePos.Get();
    // Without an icon or a lobby button there is nothing to fly or no place to go, so the claim
    // just closes the popup. This is the path taken after ShowChallengeMode(nullptr).
    if (!ChallengeIcon || !target) {
        Hide();
        co_return;
    }
    // The pulse may be cut halfway, for example at scale 1.1, so scale and position are reset
    // before the flight is built.
    tween_.Kill();
    ChallengeIcon->localScale = {1, 1};
    ChallengeIcon->localPosition = startPoss;
    Ref<UIPopupIntroduceFeature> self(this);
    tween_ = Sequence::Create(ChallengeIcon->gameObject());
    if (ComfortSettings::ReduceMotion()) {
        // The icon shows where the button is, for a moment, instead of flying there.
        ChallengeIcon->SetPosition(target_);
        tween_.AppendInterval(kStillSeconds);
    } else {
        tween_.Append(Tween::Move(*ChallengeIcon, target_, timeMove));
    }
    tween_.OnComplete([self] {
        // The sequence may finish after the popup is gone, so it is reached through the Ref and
        // not through `this`.
        UIPopupIntroduceFeature* popup = self.Get();
        if (!popup) return;
        if (GameObject* button = popup->cachePos.Get()) button->SetActive(true);
        popup->Hide();
    });
}

void UIPopupIntroduceFeature::RegisterPrefab() {
    Prefabs::Register(kPath, [](Transform* parent) {
        popupkit::Frame f =
            popupkit::MakeFrame(kObjectName, parent, {900, 860}, engine::TextKey("title.new"));
        auto* popup = f.root->AddComponent<UIPopupIntroduceFeature>();
        f.close->gameObject()->SetActive(false);  // the button shows the way to the new mode
        Transform* p = &f.panel->transform();
        uishell::MakeText("Message", p, {0, 230}, {780, 160},
                          engine::TextKey("popup_introduce_feature.daily_challenge_a_new_picture"), 54,
                          uishell::kBrown)
            ->raycastTarget = false;
        popup->startPoss = {0, 20};
        popup->ChallengeIcon =
            &popupkit::MakeIcon("Challenge Icon", p, "icon_heart", popup->startPoss, 170)->transform();
        uishell::MakeText("Hint", p, {0, -150}, {780, 90},
                          engine::TextKey("popup_introduce_feature.three_hearts_mind_your_drops"), 44,
                          uishell::kBrown)
            ->raycastTarget = false;
        popup->buttonClaim = popupkit::MakeButton("Button Claim", p, engine::TextKey("button.let_s_go"),
                                                  "ui/play/button_green", {0, -300});
        popup->Anim = f.root->AddComponent<Animator>();
        UIBase::AddDefaultAnimations(*popup->Anim, f.panel->gameObject());
        return f.root;
    });
}
