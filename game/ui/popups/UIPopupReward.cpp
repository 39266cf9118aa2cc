/*
 * Shows a bundle that was already granted and plays its hand-over on closing. ShowReceiverReward
 * keeps a copy of the bundle and lays out its rows; Hide, which the Claim button calls, flies
 * those rows to their counters, offers the key explanation and only then closes through UIBase.
 */
#include "game/ui/popups/UIPopupReward.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Prefabs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/core/QXPlayerPrefs.h"
#include "game/ui/kit/OpenRegistry.h"
#include "game/ui/kit/PopupKit.h"
#include "game/ui/kit/UiShellStyle.h"
#include "game/ui/sound/SoundManager.h"

using namespace engine;

void UIPopupReward::OnEnable() {
    UIBase::OnEnable();
    if (buttonClaim) buttonClaim->onClick.AddListener([this] { Hide(); });
}

void UIPopupReward::OnDisable() {
    if (buttonClaim) buttonClaim->onClick.RemoveAllListeners();
    UIBase::OnDisable();
}

void UIPopupReward::ShowReceiverReward(const PackageReward& pack) {
    // Hide needs the bundle again after the caller's reference may be gone, so a copy is kept.
    cachePack = pack;
    ShowRows(pack);
    if (SoundManager::Instance) SoundManager::Instance->PlaySoundPopup();
    Show();
}

void UIPopupReward::ExplainKeysOnce(const PackageReward& pack) {
    if (pack.QuantityKey <= 0 || QXPlayerPrefs::GetBool(kPrefFirstInfo, false)) return;
    // The flag is set only past the check for keys, so a bundle with 0 keys does not use up the
    // explanation: a later one with 2 keys still opens it.
    QXPlayerPrefs::SetBool(kPrefFirstInfo, true);
    popups::InOpenRegistry([](auto& registry) { registry.OpenUIInfoKey(); });
}

void UIPopupReward::Hide() {
    // A second call while the popup is closing would fly the same icons twice.
    if (isClosing()) return;
    FlyRows(cachePack, &transform());
    ExplainKeysOnce(cachePack);
    UIBase::Hide();
}

void UIPopupReward::RegisterPrefab() {
    Prefabs::Register(kPath, [](Transform* parent) {
        popupkit::Frame f =
            popupkit::MakeFrame(kObjectName, parent, {960, 760}, engine::TextKey("title.reward"));
        auto* popup = f.root->AddComponent<UIPopupReward>();
        popup->ButtonClose = f.close;
        Transform* p = &f.panel->transform();
        popup->MakeRows(p, 60);
        popup->buttonClaim = popupkit::MakeButton("Button Claim", p, engine::TextKey("button.claim"),
                                                  "ui/play/button_green", {0, -250});

        popup->Anim = f.root->AddComponent<Animator>();
        UIBase::AddDefaultAnimations(*popup->Anim, f.panel->gameObject());
        return f.root;
    });
}
