#pragma once
// The floating in-play reward ("Floating Reward"): a button that the play-scene controller sends
// across the screen every so often (remote setting "PRG_CONFIG_FLY_BUBBLE"). It offers a low-rate
// chest pack, shown by the icon of its main part (glass, else compass, else key); a press asks
// for a rewarded video, and when it has played the pack's glasses, compasses and keys are added
// and shown in the reward popup. Either way the button then leaves and the ad-break count starts
// over, so no ad break follows closely. Not pressed, it leaves at the end of its path.
//
// Object layout (Create): "Floating Reward" (a holder filling the HUD) with "Button Floating
// Reward" (the moving button, ObjectMove) holding the looks "Look 0" and "Look 1" and the icons
// "Icon Glass", "Icon Compass", "Icon Key".

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "game/levels/DataRewardTables.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

class HandleButtonRewardIngame : public engine::Component {
  public:
    static constexpr const char* kObjectName = "Floating Reward";

    std::vector<engine::GameObject*> lstButtonRandom;  // alternative looks, one shown
    // Paths across the screen, in canvas units from the holder's centre (designer settings).
    std::vector<std::vector<engine::Vec2>> pointMove;
    engine::GameObject* ObjectMove = nullptr;
    engine::Button* button = nullptr;
    std::vector<engine::Vec2> PathMove;
    engine::Tween tweener;
    float speedMove = 5;  // effect units (100 canvas units) a second
    engine::GameObject* iconGlass = nullptr;
    engine::GameObject* iconDirection = nullptr;
    engine::GameObject* iconKey = nullptr;
    std::optional<PackageOpenChest> tmp;

    void InitShow();
    void ClickClaim();

    static HandleButtonRewardIngame* Create(engine::Transform* hud);

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Leave();
    engine::Vec2 PointOnPath(float t) const;
    int serial_ = 0;  // one per showing: a video that pays late pays the showing it was asked for
};
