#pragma once
// A vertical scroll view over one content element of any height (a shop page, a long form),
// where ScrollList suits many rows of one height. The content is pinned to the view's top edge
// and stretched to its width; its `anchoredPosition.y` is how far it has scrolled (0 at the top,
// up to the content's height minus the view's). Anything that sets that position (a tween, a
// snap) is kept within those limits at the next LateUpdate.
//
// Mostly vertical drags scroll it (horizontal ones go to a handler further up, such as a
// PageView), a release glides on and slows down, the wheel scrolls it, and it clips the content
// (it adds a Mask, and a clear UIImage so empty parts catch drags, if it has none).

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
    bool inertia = true;
    float decelerationRate = 0.135f;  // fraction of the glide speed left after one second
    float wheelStep = 160;            // canvas units per wheel notch

    // The content element ("Content", made on first use).
    RectTransform* content();
    float scrollPosition();
    void SetScrollPosition(float position);  // clamped
    float maxScroll();
    // Stops a glide (a drag in progress keeps going).
    void StopMovement() { velocity_ = 0; }
    float velocity() const { return velocity_; }

    void OnInitializePotentialDrag(PointerEventData& e) override;
    bool WantsDrag(const PointerEventData& e) const override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

  protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

  private:
    float viewHeight();
    float pixelsPerUnit() const;

    Ref<RectTransform> content_;
    float velocity_ = 0;
    bool dragging_ = false;
    VelocityTracker tracker_;
};

}  // namespace engine
