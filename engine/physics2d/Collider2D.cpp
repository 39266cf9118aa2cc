/*
 * Carries world-space queries into the shape's local space, where the subclasses answer them, and
 * carries their bounds back out. The matrix is computed anew for each query, so a moved object
 * needs no update call. Enabling and disabling keep the Physics2D registry in step.
 */
#include "engine/physics2d/Collider2D.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"

namespace engine {

// The registry holds raw pointers, so a dying collider must leave it; doing so twice is harmless.
Collider2D::~Collider2D() {
    Physics2D::Unregister(this);
}

void Collider2D::OnEnable() {
    Physics2D::Register(this);
}
void Collider2D::OnDisable() {
    Physics2D::Unregister(this);
}

bool Collider2D::WorldToLocal(Mat3& out) const {
    Mat3 toWorld = transform().LocalToWorld();
    if (std::abs(toWorld.Determinant()) < 1e-12f) return false;
    out = toWorld.Inverse();
    return true;
}

bool Collider2D::OverlapPoint(Vec2 world) const {
    Mat3 toLocal;
    if (!WorldToLocal(toLocal)) return false;
    return ContainsLocal(toLocal.Apply(world) - offset);
}

bool Collider2D::Raycast(Vec2 origin, Vec2 unitDirection, float maxDistance, float& distance) const {
    Mat3 toLocal;
    if (!WorldToLocal(toLocal)) return false;
    // An affine map keeps the ray's parameter, so with the world unit direction carried into
    // local space (not renormalised) the shapes answer in world distances.
    Vec2 localOrigin = toLocal.Apply(origin) - offset;
    if (ContainsLocal(localOrigin)) {
        distance = 0;
        return true;
    }
    // At scale 2 the world direction (1, 0) becomes (0.5, 0). A ray from world x -3 starts at
    // local -1.5 and meets a circle of radius 0.5 at t = 2, the world distance.
    return RaycastLocal(localOrigin, toLocal.ApplyVector(unitDirection), maxDistance, distance);
}

Rect Collider2D::bounds() const {
    Rect local = LocalBounds();
    Mat3 toWorld = transform().LocalToWorld();
    Vec2 corners[4] = {
        {local.x, local.y}, {local.xMax(), local.y}, {local.x, local.yMax()}, {local.xMax(), local.yMax()}};
    // Seeded from a real corner, so the world origin isn't drawn into the box.
    Vec2 lo = toWorld.Apply(corners[0] + offset), hi = lo;
    for (Vec2 c : corners) {
        Vec2 w = toWorld.Apply(c + offset);
        lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
        hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace engine
