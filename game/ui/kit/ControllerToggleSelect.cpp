/*
 * Switches a tab bar to one tab and, in the same call, re-reads whether the event is open for the
 * badges.
 */
#include "game/ui/kit/ControllerToggleSelect.h"

#include "engine/core/GameObject.h"
#include "game/levels/DataSystem.h"

void ControllerToggleSelect::OnSelectToggleIndex(int index) {
    // An index outside the list, such as -1, turns every highlight off.
    for (size_t i = 0; i < lstSelectOn.size(); ++i)
        if (engine::GameObject* go = lstSelectOn[i].Get()) go->SetActive(static_cast<int>(i) == index);
    const DataSystem* data = DataSystem::Instance;
    const bool eventOpen = data && data->EventOpen && data->EventOpen();
    for (const auto& badge : lstIconNotiEvent)
        if (engine::GameObject* go = badge.Get()) go->SetActive(eventOpen);
}
