/*
 * Answers disc queries in local space, solving a quadratic for the ray's entry point.
 */
#include "engine/physics2d/CircleCollider2D.h"

#include <cmath>

namespace engine {

bool CircleCollider2D::ContainsLocal(Vec2 p) const {
    return p.LengthSq() <= radius * radius;
}

bool CircleCollider2D::RaycastLocal(Vec2 origin, Vec2 direction, float maxDistance, float& distance) const {
    // |origin + t * direction| = radius, with the origin outside (the caller checked).
    float a = Vec2::Dot(direction, direction);
    // A direction this short would make the division by a below meaningless.
    if (a < 1e-24f) return false;
    float b = 2 * Vec2::Dot(origin, direction);
    float c = origin.LengthSq() - radius * radius;
    float disc = b * b - 4 * a * c;
    if (disc < 0) return false;
    // The smaller root is the entry. Radius 1, origin (-3, 0), direction (1, 0): b = -6, c = 8,
    // disc = 4, t = 2.
    float t = (-b - std::sqrt(disc)) / (2 * a);
    if (t < 0 || t > maxDistance) return false;
    distance = t;
    return true;
}

Rect CircleCollider2D::LocalBounds() const {
    float r = std::abs(radius);
    return {-r, -r, 2 * r, 2 * r};
}

}  // namespace engine
