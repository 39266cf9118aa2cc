#pragma once
// Behaviour attached to a game object. The world calls the lifecycle hooks:
//   Awake      once, when the object is first active in the hierarchy
//   OnEnable   each time the component becomes enabled on an active object
//   Start      once, before the first Update
//   Update / LateUpdate   every frame while enabled and active
//   OnDisable  when it stops being enabled or active (also before OnDestroy)
//   OnDestroy  once, when destroyed, if Awake ran
// Routines (see engine/routine) belong to a component and stop when its object is deactivated
// or the component is destroyed.

#include <cstdint>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class Routine;
struct RoutineHandle;

class Component : public Object {
  public:
    ~Component() override = default;

    GameObject* gameObject() const { return owner_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Runs `routine` now until its first wait; returns an empty handle if the object is inactive.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();
    // The routine scheduler hands over its stop call when it schedules its first routine, so
    // the core (which stops routines on deactivation and destruction) needs no link to it.
    static void SetRoutineStopper(void (*stop)(const Component* owner));

  protected:
    Component() = default;
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

  private:
    friend class World;
    friend class GameObject;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // between OnEnable and OnDisable
};

}  // namespace engine
