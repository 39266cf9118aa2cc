#pragma once
// The lobby's top bar: the key and gem counters on the left (each pops when its count changes;
// a press on the keys goes to the shop page's key packs); on the right the settings, the daily
// login, the challenge page's button and, while the endless event is open, the event's button.
// Its `LoadData` also opens the first-visit popup: the login calendar when a day waits, else the
// challenge introduction (once per installation; the calendar asks for it when it closes).
//
// Object layout (Build): "Top Bar" with "Key Counter", "Gem Counter", "Button Settings", "Button
// Daily Login", "Button Mode Challenge" and "Event Endless".

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Transform;
class UIImage;
}  // namespace engine
class UIKeyItemController;
class UIGemController;
class ButtonDailyLogin;

class TopUIController : public engine::Component {
  public:
    static constexpr float kHeight = 200;  // canvas units

    UIKeyItemController* uiKeyItem = nullptr;
    UIGemController* uiGemItem = nullptr;
    engine::UIImage* iconKey = nullptr;
    ButtonDailyLogin* Login7Day = nullptr;

    // Builds the bar along the top of `canvas`.
    static TopUIController* Build(engine::Transform* canvas);

    void LoadData();
    void OpenPopupSetting();
    void LoadLogin7Day();
};
