/*
 * Holds a component's enabled switch and hands its effects to World, while routines are stopped
 * through a function installed at run time.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {
void (*routineStopper)(const Component*) = nullptr;  // none until a routine exists
}

Transform& Component::transform() const {
    return owner_->transform();
}

bool Component::isActiveAndEnabled() const {
    // A component has no owner until GameObject::Attach sets one, and counts as inactive until
    // then.
    return enabled_ && owner_ && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    World::SyncComponent(this);
}

void Component::SetRoutineStopper(void (*stop)(const Component*)) {
    routineStopper = stop;
}

void Component::StopAllRoutines() {
    if (routineStopper) routineStopper(this);
}

}  // namespace engine
