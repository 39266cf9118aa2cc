#pragma once
// Horizontal pages, one viewport wide each, that settle on a page: after a drag it snaps to the
// nearest page, or to the next one in the flick's direction when released quickly. The pages are
// the children of `content()`, in order. Horizontal drags belong to it (vertical ones go to a
// list inside a page). onPageChanged fires as soon as the page it settles on is known.
//
// The mouse wheel over it turns the pages (a step towards the user: the next page), unless the
// pointer is over a list or view inside a page that still has something to scroll: that one
// takes the wheel.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/VelocityTracker.h"

namespace engine {

class RectTransform;

class PageView : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
  public:
    UiEvent<int> onPageChanged;
    float snapDuration = 0.3f;  // seconds
    float flickSpeed = 1.2f;    // pages per second that make a release a flick
    bool wheelPaging = true;

    RectTransform* content();
    int pageCount();
    int currentPage() const { return currentPage_; }
    float position() const { return position_; }  // pages scrolled; 1.5 = halfway to the third page
    bool isMoving() const { return dragging_ || snapping_; }
    void ScrollToPage(int page, bool animated = true);

    bool WantsDrag(const PointerEventData& e) const override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

  protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override { PlacePages(); }

  private:
    void SetPosition(float p);
    void PlacePages();
    void SetCurrent(int page);
    void Wheel();
    bool WheelTakenInside() const;

    Ref<RectTransform> content_;
    float position_ = 0;
    int currentPage_ = 0;
    bool dragging_ = false;
    bool snapping_ = false;
    float snapFrom_ = 0, snapTo_ = 0, snapTime_ = 0;
    float wheelSteps_ = 0;  // wheel steps not yet turned into a page
    VelocityTracker tracker_;
};

}  // namespace engine
