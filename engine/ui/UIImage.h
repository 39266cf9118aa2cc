#pragma once
// The interface's picture element: a sprite (or a flat colour without one) drawn into the
// RectTransform's rect. (Named UIImage because engine::Image is the CPU pixel buffer.)
//
//   Simple   the sprite stretched over the rect (or fitted inside it with preserveAspect, or
//            covering it at its own aspect with coverAspect, cut evenly at two opposite edges —
//            a backdrop across a screen of any shape, neither stretched nor repeated)
//   Sliced   9-slice: the `border` (sprite pixels; 1 sprite pixel = 1 canvas unit times
//            pixelsPerUnitMultiplier) keeps its size, the middle stretches — panels and buttons
//   Filled   only `fillAmount` (0..1) of the sprite: horizontal, vertical or radial360 (a pie
//            from `fillOrigin`, clockwise or not) — progress bars and timer rings
//   Tiled    copies of the sprite side by side at its own aspect, each as tall as the rect, one
//            centred on the rect's middle, the outer ones cut at the rect's edges; with
//            `mirrorTiles` every other copy is flipped left to right, so neighbours meet edge to
//            matching edge — a portrait backdrop across a landscape screen, never stretched

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled, Tiled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// fillOrigin: Horizontal 0 = left, 1 = right; Vertical 0 = bottom, 1 = top;
// Radial360 0 = bottom, 1 = right, 2 = top, 3 = left.

struct SliceBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
};

class UIImage : public Graphic {
  public:
    std::shared_ptr<Sprite> sprite;
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;
    bool coverAspect = false;  // Simple only; preserveAspect wins when both are set
    SliceBorder border;
    // Sliced only: false leaves the middle out, for a frame whose inside something else covers
    // (drawing a picture over a blended middle costs every pixel twice).
    bool fillCenter = true;
    float pixelsPerUnitMultiplier = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    bool mirrorTiles = false;

    // Sets the rect's size to the sprite's size in pixels.
    void SetNativeSize();
    // The shape drawn, in local units: triangles as (position, uv) pairs, 3 per triangle.
    struct Corner {
        Vec2 position;
        Vec2 uv;
    };
    std::vector<Corner> BuildTriangles();

  protected:
    void DrawGraphic(RenderDevice& device, const Mat3& localToScreen, Color tint) override;
};

}  // namespace engine
