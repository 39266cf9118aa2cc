#pragma once
// Routes the pointer to the interface. The frame loop calls EventSystem::Process() right after
// Input::BeginFrame, so presses reach the interface before any game Update.
//
// On a press it finds the top-most Graphic under the pointer that is a raycastTarget, active,
// inside its masks and not under a CanvasGroup that lets presses through (canvases by
// sortingOrder, children above their parent, later siblings above earlier ones). Events go to
// the nearest handler on that object or its parents:
//   IPointerDownHandler / IPointerUpHandler   press and release (the release goes to the object
//                                             that took the press)
//   IPointerClickHandler                      released over the same element it was pressed on
//   IInitializePotentialDragHandler           every drag handler above the press, on the press
//                                             (a scroll list stops its glide)
//   IDragHandler (+ IBeginDragHandler, IEndDragHandler)
//                                             once the pointer moved dragThreshold pixels: the
//                                             nearest drag handler that wants this drag's
//                                             direction; if that is another object than the
//                                             pressed one, the press is released and no click
//                                             follows (a button inside a list becomes a scroll)
// It also answers Input::IsPointerOverUI.

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Component;
class GameObject;
class Graphic;

struct PointerEventData {
    Vec2 position;       // window pixels
    Vec2 pressPosition;  // where the press began
    Vec2 delta;          // movement since the last event
    bool dragging = false;
    GameObject* pressed = nullptr;  // the object under the press (valid during the call)
};

class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IInitializePotentialDragHandler {
  public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
    // Asked once when a drag starts (e.position - e.pressPosition gives its direction); a handler
    // that declines leaves the drag to a handler further up.
    virtual bool WantsDrag(const PointerEventData&) const { return true; }
};
class IBeginDragHandler {
  public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
  public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};

class EventSystem {
  public:
    // One step of pointer routing for this frame (after Input::BeginFrame).
    static void Process();
    // The top-most raycast-target graphic under `screen`, or null (with the latest layout).
    static Graphic* Raycast(Vec2 screen);
    static bool IsPointOverUI(Vec2 screen) { return Raycast(screen) != nullptr; }

    static GameObject* pressedObject();  // the object under the current press, or null
    static bool dragging();
    // Pixels the pointer must travel before a press becomes a drag.
    static inline float dragThreshold = 10;

    // Drops the current press without sending events (tests, scene changes).
    static void Reset();
};

}  // namespace engine
