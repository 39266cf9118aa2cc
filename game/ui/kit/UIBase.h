#pragma once
// The base of every popup: a uniform open and close life cycle. `Show` plays the "Open" trigger
// of `Anim` and, 0.1 s later, calls `AnimationOpenDone`; `Hide` plays "Close" and, 0.1 s later,
// calls the `AnimationCloseDone` listeners (the registry that opened the popup forgets it there),
// then deactivates the popup when it is kept in the scene or destroys it otherwise. Without an
// animator `Hide` does the same at once and `Show` does nothing.
//
// The waits are routines of the popup, so a popup deactivated during them never calls its close
// listeners. A tap on `ButtonClose` calls the most derived `Hide`.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/routine/Routine.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Animator;
class Button;
class GameObject;
}  // namespace engine

class UIBase : public engine::Component {
  public:
    static constexpr float kAnimWait = 0.1f;

    bool KeepInScene = false;  // an instance of the scene, reused; closing deactivates it
    bool IsScreen = false;     // a full page rather than a dialog
    engine::Button* ButtonClose = nullptr;
    engine::Animator* Anim = nullptr;  // triggers "Open" and "Close"
    std::function<void()> AnimationOpenDone;
    engine::Signal<UIBase*> AnimationCloseDone;  // several listeners may be chained

    virtual void Show();
    // Closes the popup once: a Hide while it is already closing does nothing, so the close
    // listeners run once however often it is asked.
    virtual void Hide();
    bool isClosing() const { return closing_; }
    // The back key (Escape; a phone's back button) while this popup is the top one: closes it.
    // A popup whose closing would strand the player goes somewhere instead.
    virtual void OnBackKey() { Hide(); }

    // The popup's usual "Open" / "Close" clips: a short scale-and-fade of `panel` (the dialog
    // box) and of the popup's CanvasGroup (added when missing). Both last kAnimWait seconds. The
    // panel comes to rest at RestScale.
    static void AddDefaultAnimations(engine::Animator& animator, engine::GameObject* panel);
    // The scale a dialog box rests at: 1, or less where its canvas is a short landscape one (a
    // portrait phone's units turned on their side) that the box with its ribbon would overflow.
    static float RestScale(engine::GameObject* panel);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Routine OpenRoutine();
    engine::Routine CloseRoutine();
    void Finish();

    engine::ListenerId closeListener_ = 0;
    bool closing_ = false;
};
