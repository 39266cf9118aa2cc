/*
 * Shows one map item in a bar slot and reports a press on it. InitItemSelect stores the item, sets
 * pictures, label and size, then fires the glow trigger; OnPointerDown raises the selection event
 * with the slot's bar index. The glow works only if the state and transition names in
 * BuildGiftStates match the strings GiftTrigger returns. The variant r is drawn in OnEnable, so it
 * can change when the slot is enabled again.
 */
#include "game/play/ItemInSelectBar.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/core/ModeRules.h"
#include "game/play/GameplayManager.h"
#include "game/play/ItemInMap.h"
#include "game/play/PlayServices.h"

using namespace engine;

namespace {

constexpr const char* kNone = "None";

// A steady pulse of the slot's glow in `tint`.
AnimationClip PulseClip(Color tint) {
    AnimationClip clip;
    clip.loop = true;
    clip.build = [tint](Sequence& seq, GameObject& root) {
        auto* glow = root.GetComponent<UIImage>();
        if (!glow) return;
        auto get = [glow] { return glow->color; };
        auto set = [glow](Color c) { glow->color = c; };
        // One cycle lasts 0.9 s: 0.45 s to alpha 0.95, then 0.45 s down to 0.25.
        Color bright = tint, dim = tint;
        bright.a = 0.95f;
        dim.a = 0.25f;
        seq.Append(Tween::To<Color>(&root, get, set, bright, 0.45f).SetEase(Ease::InOutSine))
            .Append(Tween::To<Color>(&root, get, set, dim, 0.45f).SetEase(Ease::InOutSine));
    };
    return clip;
}

}  // namespace

void ItemInSelectBar::BuildGiftStates(Animator& animator) {
    AnimationClip none;
    none.build = [](Sequence& seq, GameObject& root) {
        auto* glow = root.GetComponent<UIImage>();
        if (!glow) return;
        // Taking the glow's present colour and changing just its alpha lets a pulse fade out
        // without a shift in hue.
        Color off = glow->color;
        off.a = 0;
        seq.Append(Tween::To<Color>(
            &root, [glow] { return glow->color; }, [glow](Color c) { glow->color = c; }, off, 0.15f));
    };
    animator.AddState(kNone, none);
    animator.AddState(TypeAnimName(TypeAnim::HintColor1), PulseClip(Color::FromHex(0xFFD54F)));
    animator.AddState(TypeAnimName(TypeAnim::HintColor2), PulseClip(Color::FromHex(0xFF80AB)));
    animator.AddState(TypeAnimName(TypeAnim::HintColor3), PulseClip(Color::FromHex(0x80DEEA)));
    // Transitions from any state let a slot switch its glow directly when it is given another
    // item, whichever pulse is running.
    for (const char* name : {"None", "HintColor1", "HintColor2", "HintColor3"})
        animator.AddTransition(Animator::kAnyState, name, name);
    animator.defaultState = kNone;
}

void ItemInSelectBar::OnEnable() {
    r = Random::Range(0, 3);
}

const char* ItemInSelectBar::GiftTrigger(const ItemInMap* item) const {
    if (!item || !item->ContainGift || !item->inIcon) return kNone;
    switch (r) {
        case 0:
            return "HintColor1";
        case 1:
            return "HintColor2";
        default:
            return "HintColor3";
    }
}

void ItemInSelectBar::FireGiftPulse() {
    if (fxContainGift) fxContainGift->SetTrigger(GiftTrigger(itemCache.Get()));
}

void ItemInSelectBar::InitItemSelect(ItemInMap* item, int bar) {
    // Stored even when null: the slot then ignores presses and its trigger is None, while the old
    // pictures stay.
    itemCache = item;
    if (item) {
        if (iconFull) iconFull->sprite = item->IconFullOutline;
        if (iconMono) iconMono->sprite = item->IconFullOutline;
        if (handleNumber) handleNumber->SetActive(ModeRules::Of(PlayServices::Mode()).showsNumbers);
        if (number) number->text = std::to_string(item->index + 1);
        // Both sides must be under the limit. With the default 0.12, a sticker of 0.10 by 0.10
        // gets scale 0.78 and its badge 1 / 0.78, about 1.28; one of 0.10 by 0.15 gets scale 1.
        bool small = item->scaleOffset.x < SizeCheck.x && item->scaleOffset.z < SizeCheck.y;
        Vec2 size = small ? SizeMini : SizeBig;
        if (TransScale) TransScale->localScale = size;
        // The badge keeps its size whatever the slot's scale.
        if (handleNumber && size.x != 0 && size.y != 0)
            handleNumber->transform().localScale = {1 / size.x, 1 / size.y};
    }
    indexBar = bar;
    FireGiftPulse();
}

void ItemInSelectBar::SelectItem(bool isSelect) {
    if (iconFull) iconFull->gameObject()->SetActive(!isSelect);
    FireGiftPulse();
}

void ItemInSelectBar::OnPointerDown(PointerEventData&) {
    GameplayManager* play = GameplayManager::Instance;
    if (play && play->handleItemInTouch) return;  // one sticker at a time
    if (!itemCache) return;
    GameplayManager::EV_SELECT_ITEM_IN_BAR.Raise(indexBar);
    if (play) play->handleItemInTouch = true;
}
