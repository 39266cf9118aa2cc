#pragma once
// The rectangle of an interface element, placed inside its parent's rectangle. It sits beside the
// object's Transform and drives that Transform's local position during the canvas layout pass:
//
//   anchorMin/anchorMax  fractions (0..1) of the parent rect; equal anchors pin a point, different
//                        anchors stretch the element with the parent
//   pivot                fraction of this rect that the Transform's position stands for
//   anchoredPosition     pivot offset from the anchor reference point, in canvas units
//   sizeDelta            size beyond the anchors' span (the plain size when the anchors are equal)
//
// The layout writes localPosition; if something else moved the Transform since (a tween, game
// code calling SetPosition), that move is folded into anchoredPosition first, so both ways of
// placing an element work together. Rotation and scale stay the Transform's own.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform : public Component {
  public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};

    // The rect in local units, relative to the pivot (x,y is its bottom-left corner).
    Rect rect() const { return RectIn(ParentRect()); }
    Rect RectIn(const Rect& parentRect) const;
    Vec2 size() const {
        Rect r = rect();
        return {r.w, r.h};
    }
    // The parent's rect, or an empty rect at the parent's origin when it has no RectTransform.
    Rect ParentRect() const;
    // Where the Transform's local position belongs inside `parentRect`.
    Vec2 LocalPositionIn(const Rect& parentRect) const;

    // Corners in UI world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vec2 out[4]) const;
    // Bounding box of the corners in window pixels (x,y is the top-left corner).
    Rect ScreenRect() const;
    bool ContainsScreenPoint(Vec2 screen) const;
    // Window pixels -> this element's local units; false when the element is scaled to nothing.
    bool ScreenToLocal(Vec2 screen, Vec2& local) const;

    // Shorthands for the usual setups.
    void SetAnchors(Vec2 min, Vec2 max) {
        anchorMin = min;
        anchorMax = max;
    }
    void Stretch(float inset = 0);  // fill the parent, `inset` canvas units in from each edge

    // The layout pass: places the Transform inside `parentRect`.
    void ApplyLayout(const Rect& parentRect);

  protected:
    void Awake() override;

  private:
    Vec2 drivenPosition_;
    bool driven_ = false;
};

}  // namespace engine
