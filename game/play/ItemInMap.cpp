/*
 * Keeps a sticker spot's sprites, label and animation in step with whether it has been found.
 * SetIconFull is the way in: at level start it sets the renderers directly, while during play it
 * starts a sticking animation and FoundAnimationDone then switches the sprites, sends the reward
 * effects and notifies the hide listeners. checkFind turns true before that animation starts, so
 * the item already counts as found while it is still running. Presses go from Update through
 * PressedOnCollider to OnMouseDown, which opens the popup of a found container.
 */
#include "game/play/ItemInMap.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Canvas.h"
#include "game/core/ModeRules.h"
#include "game/play/AnimSticker.h"
#include "game/play/ButtonRewardItem.h"
#include "game/play/ControllerAnimItem.h"
#include "game/play/GameplayManager.h"
#include "game/play/PlayServices.h"
#include "game/play/TouchSelectController.h"
#include "game/play/UIGamePlay.h"
#include "game/ui/sound/SoundManager.h"

bool PressedOnCollider(const engine::Collider2D* collider) {
    if (!collider || !collider->isActiveAndEnabled() || !engine::Input::pointerDown()) return false;
    if (engine::Input::IsPointerOverUI()) return false;
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    return collider->OverlapPoint(camera->ScreenToWorldPoint(engine::Input::pointerPosition()));
}

namespace {
void Show(engine::Renderer* renderer, bool on) {
    if (renderer) renderer->gameObject()->SetActive(on);
}
}  // namespace

void ItemInMap::Update() {
    if (PressedOnCollider(collider)) OnMouseDown();
}

// Runs after the plain found or not-found look, because it overrides the label set there. With
// numbers hidden, the clone stands for a missing sticker and the label goes off; with numbers
// shown, the clone is off and the label stays until the find. Without a clone the caller's
// settings remain.
void ItemInMap::ApplyModeLook(bool found) {
    const bool hard = !ModeRules::Of(PlayServices::Mode()).showsNumbers;
    if (hard) {
        if (IgnoreItem) return;
        if (IconMonoClone) {
            Show(IconMonoClone, !found);
            Show(Number, false);
            IconMonoClone->color = colorHardMode;
        }
        return;
    }
    if (IconMonoClone) {
        Show(IconMonoClone, false);
        Show(Number, !found);
    }
}

void ItemInMap::SetIconFull(bool isOn, bool checkInit) {
    checkFind = isOn;
    if (checkInit) {
        Show(IconFull, isOn);
        Show(Number, !isOn);
        Show(IconMono, !isOn);
        if (isOn) {
            if (animController) animController->ActiveAnim(true);
        } else if (ContainGift && !inIcon) {
            // ActiveAnimHint does nothing while checkFind is true, so this relies on the
            // assignment at the top having cleared it.
            ActiveAnimHint(true);
        }
        ApplyModeLook(isOn);
        return;
    }
    if (!isOn) return;

    Show(Number, false);
    if (SoundManager::Instance) SoundManager::Instance->PlaySoundPaperItem();
    // The animation may finish after the item is destroyed, so the callback holds a Ref and does
    // nothing once Get() returns null.
    engine::Ref<ItemInMap> self(this);
    auto done = [self] {
        if (ItemInMap* item = self.Get()) item->FoundAnimationDone();
    };
    GameplayManager* manager = GameplayManager::Instance;
    // If there is no touch controller and SpawnFor returns false, done runs at once, so the find
    // still reaches its end state.
    if (manager && manager->touchController)
        manager->touchController->SelectItemFill(this, done);
    else if (!AnimSticker::SpawnFor(*this, done))
        done();
}

void ItemInMap::FoundAnimationDone() {
    Show(IconMonoClone, false);
    Show(IconFull, true);
    Show(Number, false);
    Show(IconMono, !checkFind);
    if (animController) animController->ActiveAnim(false);
    if (SoundManager::Instance) SoundManager::Instance->PlaySoundChoiceItem();
    if (containPopup && GameplayManager::Instance && !GameplayManager::Instance->IsClickPopupBonusTut())
        GameplayManager::Instance->SetHandToObject(&transform());
    if (ContainGift) PlayServices::ShowGiftInPos(transform().position());
    SendStarToQuest();
    RaiseHide();
}

void ItemInMap::SendStarToQuest() {
    if (IgnoreItem || PlayServices::IsQuestDoneAll()) return;
    GameplayManager* manager = GameplayManager::Instance;
    const engine::Camera* camera = engine::Camera::main();
    if (!manager || !manager->uiGamePlay || !manager->uiGamePlay->rewardItem || !camera) return;
    // From the item's spot on screen, in the interface's space.
    const engine::Vec2 from = engine::UiScreenToWorld(camera->WorldToScreenPoint(transform().position()));
    PlayServices::ShowFxStar(from, &manager->uiGamePlay->rewardItem->transform());
}

void ItemInMap::ActiveAnimHint(bool checkGift) {
    if (!checkFind && animController) animController->ActiveAnimColor(checkGift);
}

int ItemInMap::AddHideCallBack(std::function<void()> fn) {
    hideListeners_.emplace_back(++lastListener_, std::move(fn));
    return lastListener_;
}

void ItemInMap::RemoveHideCallBack(int id) {
    std::erase_if(hideListeners_, [id](const auto& entry) { return entry.first == id; });
}

void ItemInMap::RaiseHide() {
    // The owner's callback comes first, then the listeners from a copy: one removed during the
    // round is still called, and one added waits for the next round. The Ref ends the loop if a
    // listener destroys the item.
    engine::Ref<ItemInMap> self(this);
    if (HideCallBack) HideCallBack();
    auto listeners = hideListeners_;  // a listener may remove itself
    for (auto& [id, fn] : listeners) {
        if (!self) return;
        if (fn) fn();
    }
}

void ItemInMap::OnMouseDown() {
    if (!containPopup || !checkFind) return;
    GameplayManager* manager = GameplayManager::Instance;
    if (!manager) return;
    // The open popup covers the picture (also in the frame its close button was pressed).
    if ((manager->isExistPopup || manager->PopupClosedThisFrame()) && !OnPopup) return;
    if (!manager->IsClickPopupBonusTut()) {
        manager->ClickTransformHand();
        manager->SetClickBonus(true);
    }
    manager->SelectPopupBonus(indexPopup);
    // Hide listeners also hear of a popup being opened, not just of a find, so they must cope with
    // repeated calls for one item.
    RaiseHide();
    if (SoundManager::Instance) SoundManager::Instance->PlaySoundButton();
}
