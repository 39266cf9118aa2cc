#pragma once
// One sticker spot of a map: the grey numbered silhouette before the sticker is found, the
// full-colour sticker after. Also used for the picture's background and for a bonus popup's
// background (IgnoreItem), which turn to colour when the level or the popup is complete.
//
// Object layout made by MapLoader ("Item <index>"): the item's collider on the root; the child
// "Icon" (scaled and turned as the template says) holds the sprites "IconMono", "IconMonoClone"
// and "IconFull"; the child "Number" is the label.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/core/GameVocabulary.h"

namespace engine {
class SpriteRenderer;
class TextRenderer;
class Collider2D;
struct Sprite;
}  // namespace engine
class ControllerAnimItem;

// A 3-vector (the sticking animation's plane scale: x and z are the sticker's width and height
// in tenths of a world unit, y is unused).
struct PlaneScale {
    float x = 1, y = 1, z = 1;
};

class ItemInMap : public engine::Component {
  public:
    int index = 0;
    engine::SpriteRenderer* IconMono = nullptr;
    engine::SpriteRenderer* IconMonoClone = nullptr;  // hard-mode silhouette; may be absent
    engine::SpriteRenderer* IconFull = nullptr;
    std::shared_ptr<engine::Sprite> IconFullOutline;  // the bar's and the dragged sticker's picture
    engine::TextRenderer* Number = nullptr;
    ControllerAnimItem* animController = nullptr;
    bool containPopup = false;
    int indexPopup = 0;
    bool OnPopup = false;
    int indexParentPopup = 0;
    bool checkFind = false;
    PlaneScale scaleOffset;
    std::function<void()> HideCallBack;  // the owner's; further listeners: AddHideCallBack
    bool IgnoreItem = false;
    std::vector<engine::Color> lstColor;
    engine::Color colorHardMode{0.55f, 0.55f, 0.6f, 1};
    engine::Color colorModeNormal = engine::Color::White();
    bool ContainGift = false;
    bool inIcon = false;
    engine::Collider2D* collider = nullptr;

    // Found state: `checkInit` shows it at once (level start), otherwise plays the sticking
    // animation (a find during play).
    void SetIconFull(bool isOn, bool checkInit);
    // The hint colour pulse, when the item is not found.
    void ActiveAnimHint(bool checkGift);

    // HideCallBack carries several listeners (the popup refresh among them); the returned id
    // removes one again.
    int AddHideCallBack(std::function<void()> fn);
    void RemoveHideCallBack(int id);

    // The press on the item's collider (a container opens its popup).
    void OnMouseDown();

  protected:
    void Update() override;

  private:
    void FoundAnimationDone();
    // A star flies from this item to the HUD's quest button while the day's quest is open.
    void SendStarToQuest();
    void RaiseHide();
    void ApplyModeLook(bool found);

    std::vector<std::pair<int, std::function<void()>>> hideListeners_;
    int lastListener_ = 0;
};

// A press of the primary pointer this frame on `collider`, through the main camera, not over an
// interface element.
bool PressedOnCollider(const engine::Collider2D* collider);
