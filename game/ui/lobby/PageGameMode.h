#pragma once
// The lobby's main-modes page: the Normal and Hard tabs over their level grids, then the clone
// levels that continue the main run, the quick test levels and the random-map tile, all in one
// vertical view. The Hard grid stays under its lock cover until main level index 1 opens. The
// player's current level (the first open one not yet cleared, through the main run and on into
// the clone levels; the same within the hard list) is marked, and the view brings it in.
//
// Object layout (Build): "Button Normal" and "Button Hard" (each with its "On" and "Off" looks),
// "Scroll" with the sections "Normal Panel", "Hard Panel" (and its "Lock Mode Hard" cover with
// "Text"), "Clone Levels", "Test Levels" and "Random Map".

#include <vector>

#include "engine/core/Object.h"
#include "game/ui/lobby/LobbyPage.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine
class ButtonSelectMap;
class LobbyGrid;

class PageGameMode : public LobbyPage {
  public:
    // Tiles of the Normal and Hard lists, the clone levels, and the random map.
    std::vector<engine::Ref<ButtonSelectMap>> lstButtonMode;
    std::vector<engine::Ref<ButtonSelectMap>> lstButtonModeClone;
    engine::Ref<ButtonSelectMap> buttonRandom;
    engine::GameObject* LockModeHard = nullptr;
    engine::Text* TextLockModeHard = nullptr;
    // The tab looks and the two lists (the lobby's tab switch shows one of each pair).
    engine::GameObject* btnOnNormal = nullptr;
    engine::GameObject* btnOffNormal = nullptr;
    engine::GameObject* btnOnHard = nullptr;
    engine::GameObject* btnOffHard = nullptr;
    engine::GameObject* normalPanel = nullptr;
    engine::GameObject* hardPanel = nullptr;

    static PageGameMode* Build(engine::Transform* page);

    void LoadData() override;
    // Shows the Hard list (true) or the Normal one, with the matching tab looks.
    void SelectTab(bool hard);
    bool hardSelected() const { return hard_; }
    // The scrollable content of the page (`mainPageRoll`).
    LobbyGrid* mainPageRoll() const;
    // Scrolls to the end of the page, where the random map sits.
    void ScrollToEnd();
    // The marked current levels of the Normal and Hard lists, or null.
    ButtonSelectMap* currentNormal() const;
    ButtonSelectMap* currentHard() const;

  private:
    void MarkCurrent();
    void ShowCurrent();

    engine::Ref<LobbyGrid> grid_;
    engine::GameObject* hardTabLock_ = nullptr;
    engine::Ref<ButtonSelectMap> currentNormal_, currentHard_;
    bool hard_ = false;
};
