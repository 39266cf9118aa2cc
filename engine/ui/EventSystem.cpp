/*
 * Turns the pointer's state into handler calls, following one press at a time in a shared State.
 * Process brings the layout up to date, then runs Press, Move and Release in that order, so a tap
 * that starts and ends within one frame still gets all its steps. Press picks the handlers for the
 * whole press, Move may pass it to a drag handler, and Release ends it. Stored handlers are Refs
 * read through As, since an object can go away between two events.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

struct State {
    bool pressing = false;
    bool dragging = false;
    bool eligibleForClick = false;
    Vec2 pressPos, lastPos;
    Ref<GameObject> pressed;      // the object hit by the press
    Ref<GameObject> pressTarget;  // the object that took the press (down or click handler)
    Ref<Component> upHandler;
    Ref<Component> clickHandler;
    Ref<Component> dragHandler;
};

State& S() {
    static State s;
    return s;
}

// The nearest object wins, and on one object the first matching component. Inactive or disabled
// components are passed over, so the event can go to a parent instead.
template <class H>
Component* FindHandler(GameObject* from) {
    for (Transform* t = from ? &from->transform() : nullptr; t; t = t->parent())
        for (auto& c : t->gameObject()->components())
            if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return c.get();
    return nullptr;
}

// Gives null for a handler that is gone or being destroyed, so callers test the result before each
// call.
template <class H>
H* As(const Ref<Component>& r) {
    Component* c = r.Get();
    return c && !c->isDestroying() ? dynamic_cast<H*>(c) : nullptr;
}

// Searches against the drawing order: children from last to first, then the object's own graphics.
// The group and mask checks come before both because either one rules out the whole subtree.
Graphic* RaycastIn(Transform& t, Vec2 screen) {
    GameObject* go = t.gameObject();
    if (!go->activeInHierarchy()) return nullptr;
    for (auto& c : go->components()) {
        if (auto* g = dynamic_cast<CanvasGroup*>(c.get()); g && g->enabled() && !g->blocksRaycasts)
            return nullptr;
        if (auto* m = dynamic_cast<Mask*>(c.get()); m && m->enabled()) {
            auto* rt = go->GetComponent<RectTransform>();
            if (rt && !rt->ContainsScreenPoint(screen)) return nullptr;
        }
    }
    const auto& children = t.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (Graphic* g = RaycastIn(**it, screen)) return g;
    const auto& comps = go->components();
    for (auto it = comps.rbegin(); it != comps.rend(); ++it) {
        auto* g = dynamic_cast<Graphic*>(it->get());
        if (g && g->isActiveAndEnabled() && g->raycastTarget && g->HitTest(screen)) return g;
    }
    return nullptr;
}

// Reads the press position, drag flag and pressed object from the shared state, so it must be
// called before that state is cleared.
PointerEventData MakeEvent(Vec2 pos, Vec2 delta) {
    State& s = S();
    return {pos, s.pressPos, delta, s.dragging, s.pressed.Get()};
}

void Press(Vec2 pos) {
    State& s = S();
    s = State{};
    s.pressing = true;
    s.eligibleForClick = true;
    s.pressPos = s.lastPos = pos;
    Graphic* g = EventSystem::Raycast(pos);
    if (!g) return;
    GameObject* go = g->gameObject();
    s.pressed = go;
    Component* down = FindHandler<IPointerDownHandler>(go);
    Component* click = FindHandler<IPointerClickHandler>(go);
    s.upHandler = FindHandler<IPointerUpHandler>(go);
    s.clickHandler = click;
    Component* target = down ? down : click;
    s.pressTarget = target ? target->gameObject() : nullptr;

    PointerEventData e = MakeEvent(pos, {});
    // Drag handlers first learn of the press (a gliding list stops), then the press itself.
    std::vector<Ref<Component>> potential;
    // The handlers are gathered before any is called, so a callback that changes the hierarchy
    // does not disturb this walk.
    for (Transform* t = &go->transform(); t; t = t->parent())
        for (auto& c : t->gameObject()->components())
            if (c->isActiveAndEnabled() && dynamic_cast<IInitializePotentialDragHandler*>(c.get()))
                potential.emplace_back(c.get());
    for (auto& r : potential)
        if (auto* h = As<IInitializePotentialDragHandler>(r)) h->OnInitializePotentialDrag(e);
    if (auto* h = down ? dynamic_cast<IPointerDownHandler*>(down) : nullptr) h->OnPointerDown(e);
}

void Move(Vec2 pos) {
    State& s = S();
    Vec2 delta = pos - s.lastPos;
    s.lastPos = pos;
    if (s.dragging) {
        if (delta == Vec2{}) return;
        PointerEventData e = MakeEvent(pos, delta);
        if (auto* h = As<IDragHandler>(s.dragHandler)) h->OnDrag(e);
        return;
    }
    // The distance is measured from where the press began, not from the last frame, so slow
    // movement adds up. With the default threshold of 10, a move of (6, 8) is exactly 10 and
    // starts a drag.
    if (!s.pressed || Vec2::Distance(pos, s.pressPos) < EventSystem::dragThreshold) return;

    PointerEventData e = MakeEvent(pos, pos - s.pressPos);
    // The state does not say dragging yet, so the event is marked by hand before the handlers are
    // asked.
    e.dragging = true;
    Component* handler = nullptr;
    for (Transform* t = &s.pressed->transform(); t && !handler; t = t->parent())
        for (auto& c : t->gameObject()->components()) {
            auto* d = dynamic_cast<IDragHandler*>(c.get());
            if (d && c->isActiveAndEnabled() && d->WantsDrag(e)) {
                handler = c.get();
                break;
            }
        }
    // With no taker the press stays a press and can still click; the handlers are asked again on
    // the next Move beyond the threshold.
    if (!handler) return;
    s.dragging = true;
    s.dragHandler = handler;
    // When the drag handler sits on the object that took the press, the up and click handlers are
    // kept, so that drag can still end in a click.
    if (s.pressTarget.Get() != handler->gameObject()) {
        // The drag belongs to something else (a list around a button): the press is over.
        if (auto* up = As<IPointerUpHandler>(s.upHandler)) up->OnPointerUp(e);
        s.upHandler.Reset();
        s.clickHandler.Reset();
        s.eligibleForClick = false;
    }
    if (auto* b = As<IBeginDragHandler>(s.dragHandler)) b->OnBeginDrag(e);
    // The first drag step covers the threshold too, so the content keeps up with the finger.
    if (auto* d = As<IDragHandler>(s.dragHandler)) d->OnDrag(e);
}

void Release(Vec2 pos, bool allowClick) {
    State& s = S();
    PointerEventData e = MakeEvent(pos, pos - s.lastPos);
    Ref<Component> up = s.upHandler, click = s.clickHandler, drag = s.dragHandler;
    bool wasDragging = s.dragging, eligible = s.eligibleForClick && allowClick;
    // The state is cleared before any handler runs, so a callback already sees no press and may
    // call Reset; the copies above carry what is still needed.
    s = State{};
    if (auto* h = As<IPointerUpHandler>(up)) h->OnPointerUp(e);
    if (eligible && click) {
        // The click handler is looked up afresh from what lies under the release point and must be
        // the same component. Sliding from a button's label to its background still clicks, while
        // leaving the button does not.
        Graphic* g = EventSystem::Raycast(pos);
        if (g && FindHandler<IPointerClickHandler>(g->gameObject()) == click.Get())
            if (auto* h = As<IPointerClickHandler>(click)) h->OnPointerClick(e);
    }
    if (wasDragging)
        if (auto* h = As<IEndDragHandler>(drag)) h->OnEndDrag(e);
}

}  // namespace

Graphic* EventSystem::Raycast(Vec2 screen) {
    auto canvases = Canvas::Ordered();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if (Graphic* g = RaycastIn((*it)->transform(), screen)) return g;
    return nullptr;
}

void EventSystem::Process() {
    // Set before the early return, so the query is in place even when no press has happened yet.
    Input::SetOverUIQuery([](Vec2 p) { return EventSystem::IsPointOverUI(p); });
    bool down = Input::pointerDown(), up = Input::pointerUp(), held = Input::pointerHeld();
    State& s = S();
    // Without a press there is nothing to route, and the extra layout pass is saved.
    if (!down && !s.pressing) return;
    Canvas::ForceUpdateCanvases();
    Vec2 pos = Input::pointerPosition();
    if (down) {
        // A new press while the old one is still open ends the old one first, at its last known
        // position and without a click.
        if (s.pressing) Release(s.lastPos, false);
        Press(pos);
    }
    if (s.pressing) Move(pos);
    // The held check also ends a press whose release was not reported. Pressing is tested again
    // because a callback in Move may have called Reset.
    if (s.pressing && (up || !held)) Release(pos, true);
}

GameObject* EventSystem::pressedObject() {
    return S().pressing ? S().pressed.Get() : nullptr;
}
bool EventSystem::dragging() {
    return S().dragging;
}
void EventSystem::Reset() {
    S() = State{};
}

}  // namespace engine
