#pragma once
// A disc centred on `offset` in local space (an ellipse in the world under non-uniform scale).

#include "engine/physics2d/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
  public:
    float radius = 0.5f;  // a negative radius counts as its magnitude

  protected:
    bool ContainsLocal(Vec2 local) const override;
    bool RaycastLocal(Vec2 origin, Vec2 direction, float maxDistance, float& distance) const override;
    Rect LocalBounds() const override;
};

}  // namespace engine
