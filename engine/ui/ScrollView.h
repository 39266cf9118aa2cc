#pragma once
// A vertical view over one content panel of any height (set `contentHeight`), for a page of
// mixed sections that all stay alive, so every element can be found and tapped by name. Mostly
// vertical drags scroll it (horizontal ones go to a handler further up, such as a PageView), a
// release glides on and slows down, the mouse wheel scrolls it while it has anything to scroll,
// and it clips its content (it adds a Mask, and a clear UIImage so empty parts catch drags).
//
// The content is pinned to the view's top edge and spans its width; scrolling moves it up.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/VelocityTracker.h"

namespace engine {

class RectTransform;

class ScrollView : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
  public:
    float contentHeight = 0;          // canvas units
    float wheelStep = 160;            // canvas units a wheel step moves
    float decelerationRate = 0.135f;  // fraction of the glide speed left after one second
    bool inertia = true;              // a release glides on

    RectTransform* content();
    // Distance scrolled from the top, canvas units (0..maxScroll).
    float scrollPosition() const { return scroll_; }
    void SetScrollPosition(float position);
    float maxScroll() const;
    // Whether the content is taller than the view.
    bool canScroll() { return maxScroll() > 0.5f; }
    // Scrolls the least that shows the band [top, top + height] of the content (canvas units
    // from the content's top), leaving `margin` around it where the content allows.
    void ScrollToShow(float top, float height, float margin = 0);
    float velocity() const { return velocity_; }
    // Stops a glide (a drag in progress keeps going).
    void StopMovement() { velocity_ = 0; }

    void OnInitializePotentialDrag(PointerEventData& e) override;
    bool WantsDrag(const PointerEventData& e) const override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

  protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override { Place(); }

    // What a view over something else changes: the content's height, a wheel step, and how the
    // content is laid out for the current scroll (called after every move).
    virtual float ContentHeight() const { return contentHeight; }
    virtual float WheelStep() const { return wheelStep; }
    virtual void Place();
    float viewHeight() const;

    float scroll_ = 0;
    float velocity_ = 0;

  private:
    float pixelsPerUnit() const;

    Ref<RectTransform> content_;
    bool dragging_ = false;
    VelocityTracker tracker_;
};

}  // namespace engine
