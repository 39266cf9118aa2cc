#pragma once
// An item's idle and hint animations. The item's Animator has one state per `TypeAnim` member,
// entered by the trigger of the same name: the idle motions (Vertical, Horizontal, Car, Kite,
// NghiengNguoi) loop on the item's "Icon" node once the sticker is found; the HintColor pulses
// tint the silhouette while it is still missing (HintColor: a few pulses for a hint, HintColor1..3:
// a steady pulse that marks a gift item).

#include "engine/core/Component.h"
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
    // wait of 0 to 0.5 s, so the items of a level loaded with finds do not move in step.
    void ActiveAnim(bool checkInit);
    // HintColor, or with `checkGift` one of HintColor1..3 chosen at random.
    void ActiveAnimColor(bool checkGift);

    // Adds every TypeAnim state and its trigger to `animator`, animating the children "Icon"
    // (motion) and "Icon/IconMono" (colour) of the animator's object.
    static void BuildStates(engine::Animator& animator);

  private:
    engine::Routine FireLater(std::string trigger, float seconds);
};
