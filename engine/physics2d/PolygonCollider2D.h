#pragma once
// A simple polygon (convex or concave, either winding) given by its corners in local space,
// shifted by `offset`. Fewer than three points make an empty shape that nothing hits.

#include <vector>

#include "engine/physics2d/Collider2D.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
  public:
    std::vector<Vec2> points;

  protected:
    bool ContainsLocal(Vec2 local) const override;
    bool RaycastLocal(Vec2 origin, Vec2 direction, float maxDistance, float& distance) const override;
    Rect LocalBounds() const override;
};

}  // namespace engine
