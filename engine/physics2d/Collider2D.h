#pragma once
// Base of the 2D colliders. A collider is a shape in its object's local space, placed in the
// world by the object's Transform (position, rotation and scale, also non-uniform: a scaled
// circle is an ellipse). It takes part in queries on its object's layer while it is enabled on
// an active object. There is no simulation: colliders answer point and ray queries only.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Collider2D : public Component {
  public:
    ~Collider2D() override;

    Vec2 offset;  // local-space shift of the shape

    // True when the world point is inside or on the shape.
    bool OverlapPoint(Vec2 world) const;
    // Entry distance along a ray from `origin` in `unitDirection`, at most `maxDistance`
    // (which may be infinite). A ray starting inside enters at 0. False when it misses.
    bool Raycast(Vec2 origin, Vec2 unitDirection, float maxDistance, float& distance) const;
    // World-space bounding box (empty at the object's position when the transform is degenerate).
    Rect bounds() const;

  protected:
    Collider2D() = default;
    void OnEnable() override;
    void OnDisable() override;

    // The shape in local space. `direction` is the world unit direction taken into local space,
    // so the returned parameter is a world distance.
    virtual bool ContainsLocal(Vec2 local) const = 0;
    virtual bool RaycastLocal(Vec2 origin, Vec2 direction, float maxDistance, float& distance) const = 0;
    virtual Rect LocalBounds() const = 0;

  private:
    // False when the transform squashes the shape to nothing (a zero scale).
    bool WorldToLocal(Mat3& out) const;
};

}  // namespace engine
