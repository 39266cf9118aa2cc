#pragma once
// One level's tile in the lobby: its picture (grey until the level is cleared, in colour after),
// its name, how far it is found ("4/10" with a bar), a lock with the price that opens it (keys,
// or rewarded videos seen of those needed) and a tick once cleared. The page that holds it marks
// the player's current level, which gets a coral frame and a pulsing "PLAY" ribbon.
//
// A tap starts an open level (a cleared one offers to view or replay it first), buys a locked
// collection level with keys or counts a rewarded video towards it, and does nothing on any other
// locked level. The random-map tile draws a main map once the last clone level is open.
//
// While the seasonal event is open the tile wears the season's frame (a ring round the tile and a
// plate on its top edge) and an event level its tag; the frame lies under everything the tile
// says, so a tile reads the same in and out of the season.
//
// Object layout (Make), bottom to top: "Level <MODE> <index>" (the button, a frame) with "Inside",
// "Picture Mono" (dimmed while the level is locked), "Picture Full", the event frame "Event"
// ("Border", "Top", "Tag"), "Number", "Name", "Progress" ("Bar/Fill", "Text"), "Lock" ("Icon",
// "Unlock Price" with "Icon Key", "Icon Ads", "Text"), "Complete" and "Current".

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "game/core/GameVocabulary.h"
#include "game/levels/DataEventUI.h"
#include "game/levels/InfoLevelShow.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
class UIImage;
}  // namespace engine

class ButtonSelectMap : public engine::Component {
  public:
    // A tile's size in canvas units; its picture keeps the lobby pictures' 4:3.
    static constexpr engine::Vec2 kSize{460, 440};

    EModeGamePlay modeSelect = EModeGamePlay::MAIN;
    int index = 0;
    engine::Text* txtNameMap = nullptr;
    engine::UIImage* bgSelectFull = nullptr;
    engine::UIImage* bgSelectMono = nullptr;
    engine::GameObject* objectComplete = nullptr;
    engine::GameObject* bgSelectLock = nullptr;
    engine::GameObject* objectProgress = nullptr;
    engine::UIImage* fillProgress = nullptr;
    engine::Text* quantityProgress = nullptr;
    engine::GameObject* objectUnlockByKey = nullptr;
    engine::UIImage* iconAds = nullptr;
    engine::UIImage* iconKey = nullptr;
    engine::Text* quantityKeyRequire = nullptr;
    InfoLevelShow cacheLevel;
    bool hasCacheLevel = false;  // `cacheLevel` holds the catalogue entry
    engine::Button* gButton = nullptr;
    engine::GameObject* objEvent = nullptr;
    engine::UIImage* borderEvent = nullptr;
    engine::UIImage* topBorderEvent = nullptr;
    engine::UIImage* tagEvent = nullptr;
    DataEventUI dataCache;
    bool hasDataCache = false;
    bool checkEvent = false;

    // Builds a tile for level `index` of `mode` under `parent`, centred at `pos`.
    static ButtonSelectMap* Make(engine::Transform* parent, EModeGamePlay mode, int index,
                                 engine::Vec2 pos = {});

    void Init();
    void SelectMap();
    void InitUIEvent();
    EModeGamePlay GetMode() const { return modeSelect; }

    // The state `Init` showed last.
    bool isUnlocked() const { return unlocked_; }
    bool isCleared() const { return cleared_; }
    // The page marks the player's current level.
    void SetCurrent(bool current);
    bool isCurrent() const { return current_; }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void ShowPictures();
    void SetFace(engine::Color color);
    void UnlockByAds();
    void UnlockByKeys();

    engine::UIImage* face_ = nullptr;    // the tile's own panel (its frame)
    engine::UIImage* middle_ = nullptr;  // and the flat inside of it
    engine::GameObject* currentMark_ = nullptr;
    engine::Text* number_ = nullptr;
    engine::SignalHandle eventHandle_;
    bool unlocked_ = false;
    bool cleared_ = false;
    bool current_ = false;
    float pulse_ = 0;
};
