#pragma once
// One tile of the lobby's DIY page: a DIY background's picture and name, with a lock showing its
// price in gems until it is bought. A tap opens a bought (or free) background in the DIY scene
// and offers a locked one for gems (the unlock popup). While active it follows
// ControllerItemDIY::EV_UNLOCK_LEVEL, so a purchase drops the lock at once.
//
// Object layout (made by Create): "Level MODE_DIY <index>" (the button) with "Icon", "Name" and
// "Lock" (a shade with "Price" and its gem icon).

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "game/core/GameVocabulary.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
class UIImage;
}  // namespace engine

class ButtonSelectDIY : public engine::Component {
  public:
    EModeGamePlay modeSelect = EModeGamePlay::MODE_DIY;
    int index = 0;
    engine::Text* txtNameMap = nullptr;
    engine::UIImage* imgIcon = nullptr;
    engine::Button* btnLevel = nullptr;
    engine::GameObject* lockMap = nullptr;
    engine::Text* txtPrice = nullptr;
    bool isUnlock = false;
    bool checkEvent = false;

    // Name, picture and lock from the catalogue and the collection.
    void InitUIButton();
    // The lock again (a background was bought).
    void ReloadUI();
    void SelectMap();

    static ButtonSelectDIY* Create(engine::Transform* parent, int index);

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Unsubscribe();
    engine::SignalHandle unlockHandle_;
};
