/*
 * Keeps the list of enabled colliders and runs point and ray queries over it by testing them one
 * after another. Colliders enter and leave through Register and Unregister, and that order decides
 * ties. Raycast is the first entry of RaycastAll, which itself falls back on OverlapPointAll for
 * rays without a usable length or direction.
 */
#include "engine/physics2d/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"

namespace engine {

namespace {

std::vector<Collider2D*>& Registry() {
    // In the order they were enabled. Never destroyed: colliders may still unregister while the
    // program's statics are torn down.
    static auto* colliders = new std::vector<Collider2D*>;
    return *colliders;
}

// Active state and layer are read at query time, so a layer changed after registration counts at
// once.
bool Eligible(const Collider2D* c, unsigned mask) {
    return c->isActiveAndEnabled() && Physics2D::LayerInMask(c->gameObject()->layer, mask);
}

}  // namespace

GameObject* RaycastHit2D::gameObject() const {
    return collider ? collider->gameObject() : nullptr;
}

bool Physics2D::LayerInMask(int layer, unsigned mask) {
    return layer >= 0 && layer < Layers::Count && (mask & Layers::Mask(layer)) != 0;
}

void Physics2D::Register(Collider2D* collider) {
    auto& r = Registry();
    // A collider registered twice would be reported twice by the queries that return all hits.
    if (std::find(r.begin(), r.end(), collider) == r.end()) r.push_back(collider);
}

void Physics2D::Unregister(Collider2D* collider) {
    auto& r = Registry();
    // Erasing keeps the others in order, and an absent pointer changes nothing.
    r.erase(std::remove(r.begin(), r.end(), collider), r.end());
}

size_t Physics2D::colliderCount() {
    return Registry().size();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, unsigned layerMask) {
    std::vector<Collider2D*> out;
    for (Collider2D* c : Registry())
        if (Eligible(c, layerMask) && c->OverlapPoint(point)) out.push_back(c);
    return out;
}

// Returns the match that was enabled earliest, with no notion of depth or distance.
Collider2D* Physics2D::OverlapPoint(Vec2 point, unsigned layerMask) {
    for (Collider2D* c : Registry())
        if (Eligible(c, layerMask) && c->OverlapPoint(point)) return c;
    return nullptr;
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float length,
                                                unsigned layerMask) {
    std::vector<RaycastHit2D> hits;
    if (std::isnan(length) || !std::isfinite(origin.x) || !std::isfinite(origin.y)) return hits;
    float directionLength = direction.Length();
    // Written as negated comparisons so that a NaN direction also lands here, along with zero and
    // negative lengths.
    if (!(length > 0) || !(directionLength > 1e-12f) || !std::isfinite(directionLength)) {
        for (Collider2D* c : OverlapPointAll(origin, layerMask)) hits.push_back({c, origin, 0, 0});
        return hits;
    }
    Vec2 unit = direction / directionLength;
    for (Collider2D* c : Registry()) {
        float distance = 0;
        if (!Eligible(c, layerMask) || !c->Raycast(origin, unit, length, distance)) continue;
        // A hit at distance 2 on a ray of length 8 has fraction 0.25; dividing by an infinite
        // length would say nothing.
        float fraction = std::isfinite(length) ? distance / length : 0;
        hits.push_back({c, origin + unit * distance, distance, fraction});
    }
    // The stable sort is what keeps the enabling order among equal distances, such as several
    // colliders that all contain the origin.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    return hits;
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float length, unsigned layerMask) {
    auto hits = RaycastAll(origin, direction, length, layerMask);
    // A miss is a default hit, whose null collider makes it convert to false.
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

}  // namespace engine
