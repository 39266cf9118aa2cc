#pragma once
// Pointer, touches and wheel, as seen by the game for the current frame.
// Screen coordinates are window pixels: origin at the top-left, y down.
//
// Backends (and the automation runner) queue raw events; `BeginFrame` turns the events queued
// since the last frame into this frame's state, so a press and a release in one frame are both
// seen (down and up are both true that frame).
//
// The pointer is held while the left mouse button or any finger is down: it goes down with the
// first finger and up with the last, and follows the oldest finger still touching. When that
// finger lifts and another stays, the pointer moves over to the other one without a press, a
// release or a jump in `pointerDelta`. Ended and canceled touches are listed for one frame.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;  // since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

class Input {
  public:
    // The pointer is the mouse (left button) or the first finger.
    static Vec2 pointerPosition();
    static Vec2 pointerDelta();               // movement since the previous frame
    static bool pointerDown();                // pressed this frame
    static bool pointerHeld();                // pressed now
    static bool pointerUp();                  // released this frame
    static int touchCount();                  // real fingers only (the mouse is not a touch)
    static const Touch& GetTouch(int index);  // oldest first; out of range: a blank touch
    static const std::vector<Touch>& touches();
    static float wheelDelta();    // this frame's wheel steps; positive = away from the user
    static Vec2 wheelPosition();  // pointer position when the wheel turned

    static bool GetKeyDown(std::string_view name);  // pressed this frame (case-insensitive name)

    // Text typed this frame (UTF-8, as the platform composed it), in typing order.
    static const std::string& inputString();
    // Whether a text field wants typed text: the backend then turns the platform's text input on
    // (and the on-screen keyboard where there is one) and lets editing keys such as Backspace
    // repeat while held. Text events only come while this is on.
    static void SetTextInputWanted(bool wanted);
    static bool textInputWanted();

    // "Is the pointer over an interface element": answered by the UI event system.
    static bool IsPointerOverUI();
    static bool IsPointOverUI(Vec2 screen);
    static void SetOverUIQuery(std::function<bool(Vec2)> query);

    // Event queue (backends, automation).
    static void QueuePointerDown(Vec2 pos);
    static void QueuePointerMove(Vec2 pos);
    static void QueuePointerUp(Vec2 pos);
    static void QueueWheel(Vec2 pos, float steps);
    static void QueueTouch(int fingerId, TouchPhase phase, Vec2 pos);
    static void QueueKeyDown(std::string name);
    static void QueueText(std::string utf8);

    static void BeginFrame();
    static void Reset();
};

}  // namespace engine
