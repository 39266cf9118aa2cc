/*
 * Runs the rate popup as a small state machine over one reused object: Create builds both views
 * once, Show resets them, and a submit either swaps the views or starts a two-step review request.
 * The answers arrive through callbacks that may outlive the opening that asked for them, so
 * RequestReview stamps each request with a token and OnDisable cancels whatever is pending. The
 * choice lives in IndexCache, which ChoiceStar writes and SubmitClick reads.
 */
#include "game/ui/popups/PopupRate.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/sdk/Sdk.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UiQuery.h"
#include "game/core/GameContext.h"
#include "game/ui/kit/PopupKit.h"
#include "game/ui/kit/SoundButton.h"
#include "game/ui/kit/UiShellStyle.h"
#include "game/ui/loading/UILoading.h"

using namespace engine;

// The view and the stars left by the last opening are reset before the base class shows the popup;
// otherwise the thanks view could reappear.
void PopupRate::Show() {
    if (objThanks) objThanks->SetActive(false);
    if (objChoice) objChoice->SetActive(true);
    ChoiceStar(4);
    UIBase::Show();
}

// Lights the stars up to the chosen one: index 2 turns on stars 0 to 2 and turns off 3 and 4. With
// five stars, an index of 7 is clamped to 4.
void PopupRate::ChoiceStar(int index) {
    IndexCache = std::clamp(index, 0, static_cast<int>(ListStarOn.size()) - 1);
    for (int i = 0; i < static_cast<int>(ListStarOn.size()); ++i)
        if (ListStarOn[i]) ListStarOn[i]->SetActive(i <= IndexCache);
}

void PopupRate::SubmitClick() {
    // A second tap while a review is pending would start another request.
    if (reviewing_) return;
    // IndexCache counts from 0: the third star is 2 and goes straight to the thanks, the fourth is
    // 3 and goes on to the review.
    if (IndexCache < 3) {
        ShowThanks();
        return;
    }
    RequestReview();
}

void PopupRate::ShowThanks() {
    if (objThanks) objThanks->SetActive(true);
    if (objChoice) objChoice->SetActive(false);
}

void PopupRate::RequestReview() {
    if (IGameRoot* root = GameContext::Current().root) root->ShowTransitionLoading(kLoadingSeconds);
    // Set before the request goes out, since current() rejects an answer while the flag is false,
    // even one delivered at once.
    reviewing_ = true;
    // Tells two requests of the same popup apart: if request 1 was abandoned and request 2 is
    // running, reviewing_ is true again, and only the token rejects the late answer to 1.
    const int token = ++reviewToken_;
    Ref<PopupRate> self(this);
    // The answers come from the service clients; the popup may have closed meanwhile.
    auto current = [self, token]() -> PopupRate* {
        PopupRate* popup = self.Get();
        return popup && popup->reviewing_ && popup->reviewToken_ == token ? popup : nullptr;
    };
    Sdk::review().RequestReviewFlow([current](bool ok, ReviewInfo info) {
        PopupRate* popup = current();
        if (!popup) return;
        if (!ok) {
            popup->reviewing_ = false;
            popup->Hide();
            return;
        }
        popup->reviewInfo_ = info;
        Sdk::review().LaunchReviewFlow(info, [current](bool launched) {
            PopupRate* popup = current();
            if (!popup) return;
            popup->reviewing_ = false;
            popup->reviewInfo_.reset();
            if (launched)
                popup->ShowThanks();
            else
                popup->Hide();
        });
    });
}

void PopupRate::OnDisable() {
    // Whatever the review still answers belongs to a popup that is gone.
    reviewing_ = false;
    reviewInfo_.reset();
    StopAllRoutines();
    UIBase::OnDisable();
}

PopupRate* PopupRate::Create(Transform* parent) {
    popupkit::Frame f =
        popupkit::MakeFrame(kObjectName, parent, {940, 860}, engine::TextKey("title.rate_us"));
    auto* popup = f.root->AddComponent<PopupRate>();
    popup->KeepInScene = true;
    popup->ButtonClose = f.close;
    Transform* p = &f.panel->transform();

    GameObject* choice = CreateUiObject("Choice", p);
    choice->GetComponent<RectTransform>()->Stretch();
    Transform* c = &choice->transform();
    uishell::MakeText("Message", c, {0, 180}, {820, 160},
                      engine::TextKey("popup_rate.enjoying_your_sticker_pictures_tell"), 50, uishell::kBrown)
        ->raycastTarget = false;
    constexpr float kStar = 150, kGap = 12;
    for (int i = 0; i < 5; ++i) {
        // Centres the row: a step of 162 puts the stars at -324, -162, 0, 162 and 324.
        const float x = (i - 2) * (kStar + kGap);
        UIImage* off =
            popupkit::MakeIcon(("Star " + std::to_string(i)).c_str(), c, "icon_star_off", {x, -10}, kStar);
        // The unlit star takes the taps, as it carries the button; the lit mark lies over it and
        // must let them through.
        off->raycastTarget = true;
        UIImage* on = popupkit::MakeIcon("On", &off->transform(), "icon_star", {0, 0}, kStar);
        on->raycastTarget = false;
        popup->ListStarOn.push_back(on->gameObject());
        off->gameObject()->AddComponent<SoundButton>();
        off->gameObject()->AddComponent<Button>()->onClick.AddListener([popup, i] { popup->ChoiceStar(i); });
    }
    popup->buttonSubmit = popupkit::MakeButton("Button Submit", c, engine::TextKey("button.submit"),
                                               "ui/play/button_green", {0, -250});
    popup->buttonSubmit->onClick.AddListener([popup] { popup->SubmitClick(); });
    popup->objChoice = choice;

    GameObject* thanks = CreateUiObject("Thanks", p);
    thanks->GetComponent<RectTransform>()->Stretch();
    Transform* t = &thanks->transform();
    uishell::MakeText("Message", t, {0, 60}, {820, 260},
                      engine::TextKey("popup_rate.thank_you_your_stars_help"), 52, uishell::kBrown)
        ->raycastTarget = false;
    popupkit::MakeButton("Button OK", t, engine::TextKey("button.ok"), "ui/play/button_green", {0, -250})
        ->onClick.AddListener([popup] { popup->Hide(); });
    thanks->SetActive(false);
    popup->objThanks = thanks;

    popup->Anim = f.root->AddComponent<Animator>();
    UIBase::AddDefaultAnimations(*popup->Anim, f.panel->gameObject());
    f.root->SetActive(false);
    return popup;
}
