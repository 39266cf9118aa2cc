#include "engine/physics2d/PolygonCollider2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Points this close to an edge (local units) count as inside, so shared edges have no gaps.
constexpr float kEdgeTolerance = 1e-5f;

float DistanceToSegmentSq(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a;
    float len = ab.LengthSq();
    float t = len > 0 ? Clamp01(Vec2::Dot(p - a, ab) / len) : 0;
    return (a + ab * t - p).LengthSq();
}
}  // namespace

bool PolygonCollider2D::ContainsLocal(Vec2 p) const {
    const size_t n = points.size();
    if (n < 3) return false;
    bool inside = false;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        Vec2 a = points[i], b = points[j];
        if (DistanceToSegmentSq(p, a, b) <= kEdgeTolerance * kEdgeTolerance) return true;
        // Even-odd rule: count the edges a ray to the right of p crosses.
        if ((a.y > p.y) != (b.y > p.y)) {
            float x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (p.x < x) inside = !inside;
        }
    }
    return inside;
}

bool PolygonCollider2D::RaycastLocal(Vec2 origin, Vec2 direction, float maxDistance, float& distance) const {
    const size_t n = points.size();
    if (n < 3) return false;
    bool hit = false;
    float best = maxDistance;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        Vec2 a = points[j], edge = points[i] - points[j];
        float denom = Vec2::Cross(direction, edge);
        if (std::abs(denom) < 1e-12f) continue;  // parallel: the neighbouring edges catch it
        Vec2 toA = a - origin;
        float t = Vec2::Cross(toA, edge) / denom;
        float u = Vec2::Cross(toA, direction) / denom;
        if (u >= 0 && u <= 1 && t >= 0 && t <= best) {
            best = t;
            hit = true;
        }
    }
    if (hit) distance = best;
    return hit;
}

Rect PolygonCollider2D::LocalBounds() const {
    if (points.empty()) return {};
    Vec2 lo = points[0], hi = points[0];
    for (Vec2 p : points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace engine
