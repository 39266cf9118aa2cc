#pragma once
// The page-curl deformer of the sticking animation: a grid over the sticker that is rolled
// around a cylinder lying across it. Points before the fold line lie flat; points past it wrap
// round the cylinder and, past half a turn, lie flipped back over the sticker, showing the paper's
// back. Seen from above (orthographic), that is a sticker peeling onto the picture as the fold
// line sweeps from one corner to the opposite one.
//
// Curl 0 is the sticker lying flat (every vertex exactly at its grid position); curl 1 has the
// fold line at the starting corner, the whole sticker lifted and folded over.

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RenderDevice.h"

class PageCurl {
  public:
    // `rect`: the sticker in local space (y up); `uv`: its texture rectangle (0..1, origin
    // top-left); `direction`: the way the fold line sweeps (any length; zero: down-left to up-right).
    void Configure(engine::Rect rect, engine::Rect uv, engine::Vec2 direction = {1, 1}, int columns = 14,
                   int rows = 14);

    // Builds the deformed mesh for `curl` (clamped to 0..1) tinted by `color`: vertices in
    // local space and triangles ordered back to front (flat parts first, the lifted flap last).
    void Build(float curl, engine::Color color, std::vector<engine::Vertex>& vertices,
               std::vector<int>& indices) const;

    // The flat grid position of vertex i (what Build gives for curl 0).
    engine::Vec2 RestPosition(int i) const;
    int vertexCount() const { return (columns_ + 1) * (rows_ + 1); }
    float radius() const { return radius_; }

  private:
    engine::Rect rect_{-0.5f, -0.5f, 1, 1};
    engine::Rect uv_{0, 0, 1, 1};
    engine::Vec2 dir_{0.7071f, 0.7071f};
    int columns_ = 14, rows_ = 14;
    float start_ = 0, length_ = 1, radius_ = 0.1f;  // along dir_: first corner, extent
};
