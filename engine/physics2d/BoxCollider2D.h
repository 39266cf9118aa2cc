#pragma once
// A rectangle centred on `offset` in local space (rotated and scaled with its object).

#include "engine/physics2d/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
  public:
    Vec2 size{1, 1};  // negative components count as their magnitude

  protected:
    bool ContainsLocal(Vec2 local) const override;
    bool RaycastLocal(Vec2 origin, Vec2 direction, float maxDistance, float& distance) const override;
    Rect LocalBounds() const override;
};

}  // namespace engine
