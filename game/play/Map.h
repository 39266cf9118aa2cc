#pragma once
// A level's placed picture: its items (ordered by item index), the camera's corners and zoom
// range, the bonus popups, the background item that turns to colour when the level is cleared,
// the objects shown only before or only after the win, and the win sequence that ends with the
// win popup.
// Built from a map template by MapLoader.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/routine/Routine.h"
#include "game/play/MapArt.h"

namespace engine {
class GameObject;
class Transform;
class Collider2D;
}  // namespace engine
class ItemInMap;
class PopupBonusItem;

class Map : public engine::Component {
  public:
    std::vector<ItemInMap*> lstItem;  // position i holds the item whose index is i
    engine::Transform* UpRightPos = nullptr;
    engine::Transform* LeftDownPos = nullptr;
    engine::Transform* centerMap = nullptr;
    engine::Collider2D* ColliderMap = nullptr;
    std::vector<PopupBonusItem*> lstPopup;
    std::vector<engine::GameObject*> lstBGShowOnWin;
    std::vector<engine::GameObject*> lstBGShowOffWin;
    ItemInMap* itemBGMap = nullptr;
    // The background's art and density: its colour picture is made only when it shows.
    MapArtSource backgroundSource;
    float backgroundDensity = 0;
    // The map's own zoom range for the camera (orthographic sizes); 0 leaves the scene's.
    float maxZoomIn = 0, maxZoomOut = 0;
    bool initEvent = false;

    // Shows the saved state of every item (after the level's progress record is loaded).
    void InitMap();
    // The background's colour picture, made now if the map was built without it (a level not
    // yet cleared), or taken from StartBackgroundColour (waiting for it if need be); on failure
    // one line, and the washed look stays.
    void MakeBackgroundColour();
    // Has the colour picture rasterised on a worker, for MakeBackgroundColour to take.
    void StartBackgroundColour();
    void SelectItem(int index);
    void OpenPopupBosnus(int index);
    void HidePopupBosnus();
    void WinMap(bool isWin);
    void ShowOnWin(bool isWin);
    // The item a hint or the tutorial points at: the lowest-numbered missing sticker, or the
    // container of its popup; null when none.
    ItemInMap* GetItemHint() const;
    // The placed item with that index, or null.
    ItemInMap* GetItemIndex(int index) const;
    // The items the bar offers: up to three missing ones, lowest numbers first.
    std::vector<ItemInMap*> Get3Item() const;

    // Whether the win sequence is running (for tests and the HUD).
    bool winRunning() const { return winRunning_; }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    engine::Routine WaitWin(bool isWin);
    void Unsubscribe();

    bool BackgroundColourWanted() const;
    MapArtSource BackgroundColourSource() const;

    engine::SignalHandle findHandle_, openHandle_, closeHandle_, winHandle_;
    bool winRunning_ = false;
    std::shared_ptr<MapArt::Batch> colourOnItsWay_;
};
