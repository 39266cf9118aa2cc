/*
 * Polls its collider on each update, and a press closes the bonus popup, then plays the button
 * sound, skipping either manager when absent.
 */
#include "game/play/XButtonHidePopupBonus.h"

#include "game/play/GameplayManager.h"
#include "game/play/ItemInMap.h"
#include "game/ui/sound/SoundManager.h"

void XButtonHidePopupBonus::Update() {
    if (PressedOnCollider(collider)) OnMouseDown();
}

void XButtonHidePopupBonus::OnMouseDown() {
    if (GameplayManager::Instance) GameplayManager::Instance->HidePopupBonus();
    if (SoundManager::Instance) SoundManager::Instance->PlaySoundButton();
}
