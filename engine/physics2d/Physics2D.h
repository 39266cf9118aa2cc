#pragma once
// Point and ray queries over the enabled 2D colliders. Layer masks are bit sets of
// `Layers::Mask(layer)`; a collider matches when its object's layer bit is in the mask.
// A ray of zero length (or zero direction) is a point query at its origin, which is what the
// ray of an orthographic camera comes down to.

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Layers.h"

namespace engine {

class Collider2D;
class GameObject;

struct RaycastHit2D {
    Collider2D* collider = nullptr;  // valid for this frame; keep `Ref<Collider2D>` to hold on
    Vec2 point;                      // where the ray enters (the origin when it starts inside)
    float distance = 0;              // from the origin, world units
    float fraction = 0;              // distance / length (0 for an infinite or zero length)

    explicit operator bool() const { return collider != nullptr; }
    GameObject* gameObject() const;
};

class Physics2D {
  public:
    // Everything except the "Ignore Raycast" layer.
    static constexpr unsigned kDefaultRaycastLayers =
        Layers::Everything & ~Layers::Mask(Layers::IgnoreRaycast);

    // Every collider the segment from `origin` along `direction` for `length` enters, nearest
    // first (ties keep the order in which the colliders were enabled). `length` may be infinite.
    static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float length,
                                                unsigned layerMask = kDefaultRaycastLayers);
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float length,
                                unsigned layerMask = kDefaultRaycastLayers);
    static Collider2D* OverlapPoint(Vec2 point, unsigned layerMask = kDefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vec2 point, unsigned layerMask = kDefaultRaycastLayers);

    // True when the layer's bit is in the mask (layers outside 0..31 match nothing).
    static bool LayerInMask(int layer, unsigned mask);

    // Collider registration (their OnEnable / OnDisable).
    static void Register(Collider2D* collider);
    static void Unregister(Collider2D* collider);
    static size_t colliderCount();
};

}  // namespace engine
