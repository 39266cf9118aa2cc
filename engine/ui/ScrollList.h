#pragma once
// A vertical list of many rows of one height that creates only the rows it can show (plus one
// for the row entering as another leaves) and reuses them as the list scrolls: `factory` makes
// a row under the list's content, `bind(index, row)` fills a row for an item whenever a row
// starts showing that item. Rows fill the width; row i's top is i * itemHeight below the top.
//
// Drags (mostly vertical ones; horizontal ones go to a handler further up, such as a PageView)
// scroll it, a release glides on and slows down, the mouse wheel scrolls it, and it clips its
// rows (it adds a Mask, and a clear UIImage so empty parts catch drags, if it has none).

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/VelocityTracker.h"

namespace engine {

class RectTransform;
class Transform;

class ScrollList : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
  public:
    std::function<GameObject*(Transform* parent)> factory;
    std::function<void(int index, GameObject* row)> bind;
    float itemHeight = 120;
    bool inertia = true;
    float decelerationRate = 0.135f;  // fraction of the glide speed left after one second

    void SetItemCount(int count);
    int itemCount() const { return itemCount_; }
    // Distance scrolled from the top, in canvas units (0..maxScroll).
    float scrollPosition() const { return scroll_; }
    void SetScrollPosition(float position);
    float maxScroll() const;
    // Puts item `index` at the top (as far as the list can scroll).
    void ScrollTo(int index);
    // Binds every showing row again (the items changed).
    void Refresh();
    float velocity() const { return velocity_; }

    RectTransform* content();
    int rowCount() const { return static_cast<int>(rows_.size()); }  // rows made so far
    GameObject* RowFor(int index) const;                             // the row showing item `index`, or null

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
    struct Row {
        Ref<GameObject> object;
        int index = -1;
    };
    void UpdateRows(bool rebindAll);
    float viewHeight();
    float pixelsPerUnit() const;

    std::vector<Row> rows_;
    Ref<RectTransform> content_;
    int itemCount_ = 0;
    float scroll_ = 0;
    float velocity_ = 0;
    bool dragging_ = false;
    VelocityTracker tracker_;
};

}  // namespace engine
