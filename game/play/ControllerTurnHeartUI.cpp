/*
 * Shows the remaining challenge lives as a row of icons and pulses the row at each update, with
 * the count passed in or read from the play scene.
 */
#include "game/play/ControllerTurnHeartUI.h"

#include "engine/core/GameObject.h"
#include "game/play/GameplayManager.h"

using namespace engine;

void ControllerTurnHeartUI::UpdateUI() {
    if (GameplayManager::Instance) UpdateUI(GameplayManager::Instance->CountTurnModeChallenge);
}

// With three icons and a count of 2, icons 0 and 1 show and icon 2 hides. The icons are set even
// while the component is disabled; only the pulse needs it active.
void ControllerTurnHeartUI::UpdateUI(int hearts) {
    if (hearts < 0) return;
    for (size_t i = 0; i < lstIconHeart.size(); ++i)
        if (lstIconHeart[i]) lstIconHeart[i]->SetActive(static_cast<int>(i) < hearts);
    if (!scaleObj || !isActiveAndEnabled()) return;
    tween_.Kill();
    // A pulse cut short leaves the scale between 1 and 1.2, so the new one starts from a known
    // size.
    scaleObj->localScale = {1, 1};
    tween_ = Sequence::Create(scaleObj->gameObject());
    tween_.Append(Tween::Scale(*scaleObj, 1.2f, 0.1f)).Append(Tween::Scale(*scaleObj, 1.0f, 0.05f));
}

void ControllerTurnHeartUI::OnDisable() {
    tween_.Kill();
    if (scaleObj) scaleObj->localScale = {1, 1};
}
