#pragma once
// The popups that exist in both scenes (the no-connection notice, the reward popup, the key-info
// popup, the mini shop, the chest's contents) open through the registry of the scene that is
// loaded; with neither there, nothing opens. The two scenes are never loaded together, so the
// order of the test does not matter:
//
//   popups::InOpenRegistry([&](auto& registry) { registry.OpenUIReward(pack); });

#include "game/ui/lobby/UILobbyController.h"
#include "game/ui/popups/UIGameplayController.h"

namespace popups {

// Calls `open` with the open scene's registry; false when there is none.
template <class F>
bool InOpenRegistry(F&& open) {
    if (UIGameplayController* play = UIGameplayController::Instance) {
        open(*play);
        return true;
    }
    if (UILobbyController* lobby = UILobbyController::Instance) {
        open(*lobby);
        return true;
    }
    return false;
}

}  // namespace popups
