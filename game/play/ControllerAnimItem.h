#pragma once
// An item's idle and hint animations. The item's Animator has one state per `TypeAnim` member,
// entered by the trigger of the same name: the idle motions (Vertical, Horizontal, Car, Kite,
// NghiengNguoi) loop on the item's "Icon" node once the sticker is found; the HintColor pulses
// tint the silhouette while it is still missing (HintColor: a few pulses for a hint, HintColor1..3:
// a steady pulse that marks a gift item). With reduce motion on (ComfortSettings) the idle motion
// is held back: switched on, a moving sticker comes back to rest at once; switched off, a found
// sticker takes up its motion again.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/routine/Routine.h"
#include "game/core/GameVocabulary.h"

namespace engine {
class Animator;
}

class ControllerAnimItem : public engine::Component {
  public:
    engine::Animator* animatorController = nullptr;
    TypeAnim Type = TypeAnim::None;

    // Fires the trigger of `Type` (nothing for None): at once, or with `checkInit` after a random
    // wait of 0 to 0.5 s, so the items of a level loaded with finds do not move in step. With
    // reduce motion on the motion is only remembered, for when it is switched off.
    void ActiveAnim(bool checkInit);
    // HintColor, or with `checkGift` one of HintColor1..3 chosen at random.
    void ActiveAnimColor(bool checkGift);

    // Adds every TypeAnim state and its trigger to `animator`, animating the children "Icon"
    // (motion) and "Icon/IconMono" (colour) of the animator's object.
    static void BuildStates(engine::Animator& animator);

    // The idle motion is playing now (or asked for and about to start).
    bool Moving() const;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    engine::Routine StartLater(float seconds);
    void StartMotion();
    void FollowComfort();

    bool motionWanted_ = false;  // ActiveAnim asked for the idle motion
    bool restKnown_ = false;     // the "Icon" node's pose before it first moved
    engine::Vec2 restPosition_;
    float restRotation_ = 0;
    engine::SignalHandle comfort_;
};
