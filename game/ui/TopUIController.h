#pragma once
// The lobby's top bar: the key and gem counters on the left (each pops when its count changes;
// a press on the keys goes to the shop page's key packs) and the settings button on the right.
//
// Object layout (Build): "Top Bar" with "Key Counter", "Gem Counter" and "Button Settings".

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Transform;
class UIImage;
}  // namespace engine
class UIKeyItemController;
class UIGemController;

class TopUIController : public engine::Component {
  public:
    static constexpr float kHeight = 200;  // canvas units

    UIKeyItemController* uiKeyItem = nullptr;
    UIGemController* uiGemItem = nullptr;
    engine::UIImage* iconKey = nullptr;

    // Builds the bar along the top of `canvas`.
    static TopUIController* Build(engine::Transform* canvas);

    void LoadData();
    void OpenPopupSetting();
};
