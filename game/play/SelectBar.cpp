/*
 * Builds the items bar, refills it from the map and the progress store, and takes it off the
 * screen at a win. Create wires slots, caption and Animator together; while the bar is enabled,
 * each find event leads through SelectItem to InitSlotSelect, which reassigns the slots and plays
 * the matching pop. HideOnWin records the resting position and sets hiding_, a flag that stays set
 * through the deactivation so that the next OnEnable knows it must restore the bar.
 */
#include "game/play/SelectBar.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Strings.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/OrientationScale.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UiQuery.h"
#include "game/core/ComfortSettings.h"
#include "game/levels/ControllerItemModeNormal.h"
#include "game/play/GameplayManager.h"
#include "game/play/ItemInMap.h"
#include "game/play/ItemInSelectBar.h"
#include "game/play/Map.h"
#include "game/play/PlayServices.h"
#include "game/ui/kit/UiShellStyle.h"

using namespace engine;

namespace {

// The search resumes after the inserted value, so a value that contains the key is not replaced
// again. `key` must not be empty: an empty one matches everywhere and the loop would not end.
std::string ReplaceAll(std::string text, const std::string& key, const std::string& value) {
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
    return text;
}

// A layer stretched over its parent that lets presses through to what lies beneath. A null
// `sprite` leaves the image without a picture for the caller to set later.
UIImage* Decor(const char* name, Transform* parent, const char* sprite, Color color) {
    UIImage* image = uishell::MakeImage(name, parent, {}, {}, color);
    image->rectTransform()->Stretch();
    image->raycastTarget = false;
    if (sprite) image->sprite = Resources::LoadSprite(sprite, 96);
    return image;
}

// A quick pop of the bar (level start) or of its first `count` slots (a refill after a find).
AnimationClip PopClip(int count) {
    AnimationClip clip;
    clip.build = [count](Sequence& seq, GameObject& root) {
        if (ComfortSettings::ReduceMotion()) {
            // Shown at its size at once; the clip's own length still paces what waits for it.
            root.transform().localScale = {1, 1};
            for (int i = 0; i < count; ++i)
                if (Transform* slot = root.transform().Find("Slot " + std::to_string(i)))
                    slot->localScale = {1, 1};
            // Matches the length of the animated version: for three slots the last pop starts at
            // 0.12 s and takes 0.25 s, and 0.25 + 0.06 * 2 gives the same 0.37 s.
            seq.AppendInterval(count == 0 ? 0.35f : 0.25f + 0.06f * (count - 1));
            return;
        }
        if (count == 0) {
            root.transform().localScale = {0.92f, 0.92f};
            seq.Append(Tween::Scale(root.transform(), 1.0f, 0.35f).SetEase(Ease::OutBack));
            return;
        }
        for (int i = 0; i < count; ++i) {
            // Slots are found by name under the animated object, so these names must stay the same
            // as the ones Create gives.
            Transform* slot = root.transform().Find("Slot " + std::to_string(i));
            if (!slot) continue;
            slot->localScale = {0.86f, 0.86f};
            // Insert places each pop at its own time, so they overlap: slots 0, 1 and 2 start at
            // 0, 0.06 and 0.12 s. Appending them would play one after the other.
            seq.Insert(0.06f * i, Tween::Scale(*slot, 1.0f, 0.25f).SetEase(Ease::OutBack));
        }
    };
    return clip;
}

}  // namespace

std::string SelectBar::Caption(int found, int all) {
    // The format comes from the string table, with kCaptionFormat as the fallback. With that
    // fallback, Caption(3, 40) ends in "3/40". The inserted values are plain numbers, so the first
    // replacement cannot create a "{1}" for the second.
    return ReplaceAll(ReplaceAll(engine::Strings::GetOr("play.sticker_count", kCaptionFormat), "{0}",
                                 std::to_string(found)),
                      "{1}", std::to_string(all));
}

void SelectBar::OnEnable() {
    // The callback captures `this`, so the subscription must end in OnDisable, before the
    // component can go away.
    findHandle_ = GameplayManager::EV_FIND_ITEM.Subscribe([this](int index) { SelectItem(index); });
    if (hiding_) {
        // Hidden at a win (or cut off mid-way): back in its place, whole.
        hiding_ = false;
        if (auto* rt = gameObject()->GetComponent<RectTransform>()) {
            // The slide's last step happened after the final layout: fold it in first, so the
            // layout does not add it back on top of the resting place.
            rt->ApplyLayout(rt->ParentRect());
            rt->anchoredPosition = restPosition_;
            rt->ApplyLayout(rt->ParentRect());
        }
        if (auto* group = gameObject()->GetComponent<CanvasGroup>()) {
            group->alpha = 1;
            group->blocksRaycasts = true;
        }
    }
}

void SelectBar::OnDisable() {
    GameplayManager::EV_FIND_ITEM.Unsubscribe(findHandle_);
    // Stops a slide or fade that was cut off mid-way, which could otherwise go on moving the bar
    // after OnEnable has put it back.
    if (hiding_) Tweens::Kill(gameObject());
}

void SelectBar::HideOnWin() {
    GameObject* go = gameObject();
    // A second call during the slide would record a half-way position as the resting place.
    if (!go->activeInHierarchy() || hiding_) return;
    auto* rt = go->GetComponent<RectTransform>();
    if (!rt) return;
    hiding_ = true;
    restPosition_ = rt->anchoredPosition;
    auto* group = go->GetOrAddComponent<CanvasGroup>();
    group->blocksRaycasts = false;  // nothing to press on a bar that is leaving
    // Down by the bar's height plus its lift above the edge: its top ends below the screen.
    const float drop = rt->rect().h + std::max(0.0f, rt->anchoredPosition.y) + 20;
    // Reduce motion: it fades where it stands.
    if (!ComfortSettings::ReduceMotion())
        Tween::MoveLocal(transform(), transform().localPosition - engine::Vec2{0, drop}, kHideSeconds)
            .SetEase(Ease::InBack);
    Ref<CanvasGroup> fade(group);
    // The deactivation hangs on the fade and not on the slide, because the fade also runs under
    // reduce motion. The weak references let the callbacks do nothing if the bar is destroyed
    // first.
    Tween::Value(go, 1, 0, kHideSeconds,
                 [fade](float a) {
                     if (fade) fade->alpha = a;
                 })
        .SetEase(Ease::InQuad)
        .OnComplete([self = Ref<GameObject>(go)] {
            if (self) self->SetActive(false);
        });
}

void SelectBar::SelectItem(int) {
    // The index is not needed: the whole bar is worked out again from what is still missing.
    InitSlotSelect(true);
}

// Nothing is carried over from the previous fill, so the store must already hold a find when this
// runs, or the found sticker would be shown again.
void SelectBar::InitSlotSelect(bool findItem) {
    ControllerItemModeNormal* store = PlayServices::Store();
    Map* map = GameplayManager::Instance ? GameplayManager::Instance->map : nullptr;
    // The lowest-numbered missing stickers that the map holds (the store's Get3ItemIndex).
    std::vector<ItemInMap*> items = map ? map->Get3Item() : std::vector<ItemInMap*>{};
    int count = static_cast<int>(items.size());
    for (int i = 0; i < static_cast<int>(SlotSelectBar.size()); ++i) {
        ItemInSelectBar* slot = SlotSelectBar[i];
        if (!slot) continue;
        if (i < count) {
            // Active first: the slot draws its pulse variant as it becomes active.
            slot->gameObject()->SetActive(true);
            slot->InitItemSelect(items[i], i);
        } else {
            // Cleared so that GetItemIndex does not hand out the old sticker for a hidden slot.
            slot->itemCache.Reset();
            slot->gameObject()->SetActive(false);
        }
    }
    if (anim) {
        if (!findItem)
            anim->Play("START");
        else if (count > 0)
            anim->Play("END " + std::to_string(count));
    }
    // Without a store the caption reads 0/0.
    if (quantityProgress)
        quantityProgress->text =
            Caption(store ? store->GetCountFoundCurrent() : 0, store ? store->GetAllItemCurrent() : 0);
}

void SelectBar::SelectIndex(int index, bool isSelect) {
    if (!isSelect) {
        for (ItemInSelectBar* slot : SlotSelectBar)
            if (slot) slot->SelectItem(false);
        return;
    }
    // Lifting one slot leaves the others as they are; to move the selection, lower them first with
    // `isSelect` false.
    if (ItemInSelectBar* slot = GetItemInBar(index)) slot->SelectItem(true);
}

ItemInMap* SelectBar::GetItemIndex(int index) const {
    ItemInSelectBar* slot = GetItemInBar(index);
    // Null for an index outside the bar and also for a slot that holds no sticker, so callers must
    // test the result.
    return slot ? slot->itemCache.Get() : nullptr;
}

ItemInSelectBar* SelectBar::GetItemInBar(int index) const {
    if (index < 0 || index >= static_cast<int>(SlotSelectBar.size())) return nullptr;
    return SlotSelectBar[index];
}

SelectBar* SelectBar::Create(Transform* parent) {
    // The holder takes the orientation's scale; the bar's own "START" pop scales the bar.
    GameObject* holder = CreateUiObject("Items Bar", parent);
    auto* hrt = holder->GetComponent<RectTransform>();
    // Anchor and pivot both sit at the bottom centre, so the landscape scale shrinks the bar
    // towards the screen's edge and it stays attached there.
    hrt->SetAnchors({0.5f, 0}, {0.5f, 0});
    hrt->pivot = {0.5f, 0};
    // The height is the bar's 340 plus its lift of 24.
    hrt->sizeDelta = {1020, 364};
    holder->AddComponent<OrientationScale>()->landscape = kLandscapeScale;

    UIImage* background =
        uishell::MakeImage("Select Bar", &holder->transform(), {0, 24}, {1020, 340}, Color::White());
    background->sprite = Resources::LoadSprite("ui/play/bar", 96);
    background->type = ImageType::Sliced;
    background->border = {30, 30, 30, 30};
    // The bar catches presses, so a sticker dropped back on it is no miss.
    background->raycastTarget = true;
    RectTransform* rt = background->rectTransform();
    rt->SetAnchors({0.5f, 0}, {0.5f, 0});
    rt->pivot = {0.5f, 0};
    GameObject* root = background->gameObject();
    Transform* t = &root->transform();

    auto* bar = root->AddComponent<SelectBar>();
    root->AddComponent<CanvasGroup>();  // faded as the bar leaves at a win
    bar->quantityProgress =
        uishell::MakeText("Progress Text", t, {0, 128}, {900, 64}, Caption(0, 0), 46, Color::White());
    bar->quantityProgress->raycastTarget = false;

    for (int i = 0; i < kSlotCount; ++i) {
        std::string name = "Slot " + std::to_string(i);
        UIImage* slotBg =
            uishell::MakeImage(name.c_str(), t, {-322.0f + 322.0f * i, -26}, {290, 230}, Color::White());
        slotBg->sprite = Resources::LoadSprite("ui/play/slot", 96);
        slotBg->type = ImageType::Sliced;
        slotBg->border = {24, 24, 24, 24};
        GameObject* slotObject = slotBg->gameObject();
        Transform* st = &slotObject->transform();
        auto* slot = slotObject->AddComponent<ItemInSelectBar>();
        slot->indexBar = i;

        // Starts fully transparent and uses the slot's own sprite and borders, so its outline has
        // the same shape as the slot.
        UIImage* glow = Decor("Gift Glow", st, "ui/play/slot", Color(1, 1, 1, 0));
        glow->type = ImageType::Sliced;
        glow->border = {24, 24, 24, 24};
        glow->rectTransform()->Stretch(8);
        slot->fxContainGift = glow->gameObject()->AddComponent<Animator>();
        ItemInSelectBar::BuildGiftStates(*slot->fxContainGift);

        // Icons and badge hang under a child of their own, so their scale can change without
        // disturbing the slot's scale, which PopClip animates.
        GameObject* scale = CreateUiObject("Scale", st);
        scale->GetComponent<RectTransform>()->Stretch();
        slot->TransScale = &scale->transform();

        slot->iconMono = Decor("Icon Mono", slot->TransScale, nullptr, Color(0.25f, 0.22f, 0.3f, 0.35f));
        slot->iconMono->rectTransform()->Stretch(26);
        slot->iconMono->preserveAspect = true;
        slot->iconFull = Decor("Icon Full", slot->TransScale, nullptr, Color::White());
        slot->iconFull->rectTransform()->Stretch(26);
        slot->iconFull->preserveAspect = true;

        UIImage* badge =
            uishell::MakeImage("Number Badge", slot->TransScale, {40, -40}, {72, 72}, Color::White());
        badge->raycastTarget = false;
        badge->sprite = Resources::LoadSprite("ui/play/badge", 72);
        // Anchored to the top-left corner, so the offset (40, -40) is measured from there, right
        // and down.
        badge->rectTransform()->SetAnchors({0, 1}, {0, 1});
        slot->handleNumber = badge->gameObject();
        slot->number = uishell::MakeText("Number", &badge->transform(), {}, {64, 64}, "", 34, Color::White());
        slot->number->raycastTarget = false;

        slotObject->SetActive(false);  // shown by InitSlotSelect once it has an item
        // The push order must follow the slot number, because GetItemInBar uses the position in
        // this list as the index.
        bar->SlotSelectBar.push_back(slot);
    }

    // The Animator sits on the slots' direct parent, where the clips look for them. The state
    // names must match those InitSlotSelect puts together: "START" and "END 1" to "END 3".
    bar->anim = root->AddComponent<Animator>();
    bar->anim->AddState("START", PopClip(0));
    for (int n = 1; n <= kSlotCount; ++n) bar->anim->AddState("END " + std::to_string(n), PopClip(n));
    return bar;
}
