#pragma once
// One scale for an interface element in portrait and another in landscape (its canvas wider than
// tall), set by the canvas layout pass, so the element follows a live resize. A landscape screen
// is short: an element that a portrait layout gives a fair share of the height can take less of
// it there.
//
// The RectTransform's rect stays in its own units; what the element covers on screen
// (RectTransform::ScreenRect, GetWorldCorners) includes this scale, as it is drawn. The layout
// owns the Transform's scale of this object: put it on a holder whose content has scale
// animations of its own.

#include "engine/core/Component.h"

namespace engine {

class OrientationScale : public Component {
  public:
    float portrait = 1;
    float landscape = 1;

    float ScaleFor(bool isLandscape) const { return isLandscape ? landscape : portrait; }
    // Sets the Transform's scale for the orientation (the layout pass calls it).
    void Apply(bool isLandscape);
};

}  // namespace engine
