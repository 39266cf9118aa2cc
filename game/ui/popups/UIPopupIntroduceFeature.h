#pragma once
// The challenge's introduction ("Popup/UI Introduce Feature"), shown once per installation in the
// lobby: a pulsing challenge icon and a few words. Its button ("Button Claim") flies the icon to
// the lobby's challenge button, which hides while the popup is up, and closes the popup when the
// icon lands there.

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "game/ui/kit/UIBase.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

class UIPopupIntroduceFeature : public UIBase {
  public:
    static constexpr const char* kPath = "Popup/UI Introduce Feature";
    static constexpr const char* kObjectName = "UI Introduce Feature";

    engine::Vec2 startPoss;  // where the flight starts, local to the icon's parent
    engine::Transform* ChallengeIcon = nullptr;
    engine::Button* buttonClaim = nullptr;
    float timeMove = 1;
    // With reduce motion the icon waits this long at the button instead of flying there.
    static constexpr float kStillSeconds = 0.4f;
    engine::Ref<engine::GameObject> cachePos;  // the lobby's challenge button
    bool isClaim = false;

    // Opens the popup pointing at `pos` (may be null: the popup then only closes on its button).
    void ShowChallengeMode(engine::Transform* pos);
    void ClaimChallenge();

    static void RegisterPrefab();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Routine FlyRoutine();
    engine::Routine HideTargetRoutine();
    engine::Sequence tween_;
    engine::Vec2 target_;  // the button's place, taken before it hides (a hidden rect is not laid out)
};
