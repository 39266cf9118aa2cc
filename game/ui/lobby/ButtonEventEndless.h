#pragma once
// The lobby's endless-event button: shown only while the endless event is open, with the time
// left ("2d:5h", "3h:4m", "5m:6s"), and opening the event popup (`OpenUIEventEndless`). It looks
// again whether the event is open when it becomes active, when remote settings arrive
// (`GameManager::EV_RELOAD_EVENT_REMOTE_EVENT`) and when the event closes (`CloseEvent`), and
// counts down each second of the ticker.
//
// `Create` builds it under a lobby parent: an always-active holder "Event Endless" (which does
// the looking) with the button "ButtonEverntEndless" inside it, holding "Icon" and "Count Pill/CountDown".
// Place the holder with its RectTransform.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine
class EventEndlessController;
class TimerSystem;

class ButtonEverntEndless : public engine::Component {
  public:
    static constexpr float kSize = 150;

    engine::GameObject* button = nullptr;
    engine::Text* CountDown = nullptr;
    bool initCheck = false;

    // Shows or hides the button for the event's state and refreshes the countdown.
    void InitData();
    void OnClick();

    static ButtonEverntEndless* Create(engine::Transform* parent);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Follow();
    engine::SignalHandle reload_{}, close_{}, tick_{};
    engine::Ref<TimerSystem> ticker_;
    EventEndlessController* event_ = nullptr;
};
