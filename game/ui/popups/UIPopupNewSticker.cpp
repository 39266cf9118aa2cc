/*
 * Shows one sticker from the DIY catalogue with its picture and name, and in two of its three
 * entry points also gives it to the player. ShowNewSticker and ShowRandomNewSticker look an item
 * up, pass it to Grant and then to Display; ShowGranted goes straight to Display for a sticker
 * already given. The grant comes before the popup appears, so the claim button merely closes it
 * and nothing is lost if the player leaves another way.
 */
#include "game/ui/popups/UIPopupNewSticker.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Prefabs.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/core/GameContext.h"
#include "game/levels/DataSystem.h"
#include "game/modes/ControllerItemDIY.h"
#include "game/ui/kit/PopupKit.h"
#include "game/ui/kit/UiShellStyle.h"
#include "game/ui/sound/SoundManager.h"

using namespace engine;

namespace {

const DataItemDIY* Catalogue() {
    // Points into the DataSystem instance, so it is fetched anew for each use and not stored; null
    // when there is no instance.
    return DataSystem::Instance ? &DataSystem::Instance->DataDIY : nullptr;
}

}  // namespace

void UIPopupNewSticker::OnEnable() {
    UIBase::OnEnable();
    // Adds nothing to the player's stickers: Grant has already run, or ShowGranted was told it was
    // not needed.
    if (buttonClaim) buttonClaim->onClick.AddListener([this] { Hide(); });
}

void UIPopupNewSticker::OnDisable() {
    if (buttonClaim) buttonClaim->onClick.RemoveAllListeners();
    UIBase::OnDisable();
}

void UIPopupNewSticker::ShowNewSticker(int id) {
    const DataItemDIY* catalogue = Catalogue();
    // Without a catalogue a default item stands in; Grant then refuses it, while Display still
    // opens the popup.
    const ItemDIYData item = catalogue ? catalogue->GetInfo(id) : ItemDIYData{};
    Grant(item);
    Display(item);
}

void UIPopupNewSticker::ShowRandomNewSticker() {
    const DataItemDIY* catalogue = Catalogue();
    // Drawn once and kept, so the sticker granted is the one shown; a second draw could give
    // another.
    const ItemDIYData item = catalogue ? catalogue->GetRandomItem() : ItemDIYData{};
    Grant(item);
    Display(item);
}

void UIPopupNewSticker::ShowGranted(int id) {
    const DataItemDIY* catalogue = Catalogue();
    Display(catalogue ? catalogue->GetInfo(id) : ItemDIYData{});
}

void UIPopupNewSticker::Grant(const ItemDIYData& item) {
    const DataItemDIY* catalogue = Catalogue();
    // Only a sticker the catalogue has: anything else could never be shown or placed.
    if (!catalogue || !catalogue->DictItem.count(item.ID)) {
        Log::Warning("diy", "no DIY sticker to grant: the catalogue is empty");
        return;
    }
    // The DIY controller may be absent from the context; the sticker is then shown without being
    // recorded here.
    if (const GameContext context = GameContext::Current(); context.diy) context.diy->GrantItem(item.ID);
}

void UIPopupNewSticker::Display(const ItemDIYData& item) {
    shown = item;
    if (iconSticker) {
        // An item with no icon path skips the load and leaves the sprite null.
        iconSticker->sprite = item.Icon.empty() ? nullptr : Resources::LoadSprite(item.Icon, 320);
        // White leaves the picture's own colours untinted. Without a sprite, whether the path was
        // empty or the load gave null, the image becomes a plain sand-coloured square.
        iconSticker->color = iconSticker->sprite ? Color::White() : uishell::kSand;
    }
    uishell::ShowDataName(nameSticker, uishell::kStickerNamePrefix, item.Name);
    if (SoundManager::Instance) SoundManager::Instance->PlaySoundPopup();
    Show();
}

void UIPopupNewSticker::RegisterPrefab() {
    Prefabs::Register(kPath, [](Transform* parent) {
        popupkit::Frame f =
            popupkit::MakeFrame(kObjectName, parent, {860, 900}, engine::TextKey("title.new_sticker"));
        auto* popup = f.root->AddComponent<UIPopupNewSticker>();
        popup->ButtonClose = f.close;
        Transform* p = &f.panel->transform();
        popup->iconSticker = uishell::MakeImage("Icon Sticker", p, {0, 130}, {320, 320}, uishell::kSand);
        // The box is 320 by 320; a sprite of another shape is fitted inside it instead of being
        // stretched.
        popup->iconSticker->preserveAspect = true;
        popup->iconSticker->raycastTarget = false;
        // Created empty, since Display sets the name for each sticker.
        popup->nameSticker =
            uishell::MakeText("Name Sticker", p, {0, -80}, {700, 80}, "", 56, uishell::kCoral);
        uishell::MakeText("Message", p, {0, -170}, {760, 80},
                          engine::TextKey("popup_new_sticker.a_new_sticker_for_your"), 42, uishell::kBrown);
        popup->buttonClaim = popupkit::MakeButton("Button Claim", p, engine::TextKey("button.claim"),
                                                  "ui/play/button_green", {0, -320});
        popup->Anim = f.root->AddComponent<Animator>();
        UIBase::AddDefaultAnimations(*popup->Anim, f.panel->gameObject());
        return f.root;
    });
}
