#pragma once
// The rate popup ("UI Popup Rate"), kept in each scene and opened by reference after the win the
// remote setting chooses (the win popup asks GameManager::IsShowRate). The player picks one to
// five stars (five when it opens) and submits: fewer than four stars get the thank-you view at
// once; four or five send the player to the platform's in-app review (behind the transition
// loading screen for a second) and show the thanks when the review flow has ended. A review
// that fails at either step closes the popup.
//
// Object layout (Create): "UI Popup Rate" (backdrop and "Panel" with "Title", "Button Close",
// "Choice" with "Message", "Star 0".."Star 4" (each with its lit "On") and "Button Submit", and
// "Thanks" with "Message" and "Button OK").

#include <optional>
#include <vector>

#include "engine/sdk/InAppReview.h"
#include "game/ui/kit/UIBase.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

class PopupRate : public UIBase {
  public:
    static constexpr const char* kObjectName = "UI Popup Rate";
    static constexpr float kLoadingSeconds = 1;

    std::vector<engine::GameObject*> ListStarOn;  // the five lit-star marks, in order
    int IndexCache = 4;                           // the chosen star, from 0
    engine::GameObject* objChoice = nullptr;
    engine::GameObject* objThanks = nullptr;
    engine::Button* buttonSubmit = nullptr;

    void Show() override;
    void ChoiceStar(int index);
    void SubmitClick();
    // A review flow is under way (asked for or launched, not yet answered).
    bool reviewing() const { return reviewing_; }

    // Builds the popup, hidden, under `parent`.
    static PopupRate* Create(engine::Transform* parent);

  protected:
    void OnDisable() override;

  private:
    void RequestReview();
    void ShowThanks();

    std::optional<engine::ReviewInfo> reviewInfo_;
    bool reviewing_ = false;
    int reviewToken_ = 0;  // answers of an abandoned review are ignored
};
