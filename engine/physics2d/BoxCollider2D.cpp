/*
 * Answers the box's point, ray and bounds queries around the local origin, since Collider2D has
 * already removed the offset.
 */
#include "engine/physics2d/BoxCollider2D.h"

#include <cmath>

namespace engine {

bool BoxCollider2D::ContainsLocal(Vec2 p) const {
    return std::abs(p.x) <= std::abs(size.x) * 0.5f && std::abs(p.y) <= std::abs(size.y) * 0.5f;
}

bool BoxCollider2D::RaycastLocal(Vec2 origin, Vec2 direction, float maxDistance, float& distance) const {
    // Slabs: the ray is inside the box where it is inside both pairs of parallel sides.
    float enter = 0, leave = maxDistance;
    const float half[2] = {std::abs(size.x) * 0.5f, std::abs(size.y) * 0.5f};
    const float o[2] = {origin.x, origin.y};
    const float d[2] = {direction.x, direction.y};
    for (int axis = 0; axis < 2; ++axis) {
        // A ray parallel to this pair of sides never crosses them, so it either stays between them
        // or misses; dividing would be meaningless.
        if (std::abs(d[axis]) < 1e-12f) {
            if (std::abs(o[axis]) > half[axis]) return false;
            continue;
        }
        float t1 = (-half[axis] - o[axis]) / d[axis];
        float t2 = (half[axis] - o[axis]) / d[axis];
        // A negative direction reaches the far side first. Half width 1, origin 3, direction -1
        // gives 4 and 2, swapped to 2 and 4.
        if (t1 > t2) std::swap(t1, t2);
        enter = std::max(enter, t1);
        leave = std::min(leave, t2);
        if (enter > leave) return false;
    }
    distance = enter;
    return true;
}

Rect BoxCollider2D::LocalBounds() const {
    float w = std::abs(size.x), h = std::abs(size.y);
    return {-w * 0.5f, -h * 0.5f, w, h};
}

}  // namespace engine
