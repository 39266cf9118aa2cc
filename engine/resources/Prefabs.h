#pragma once
// Templates registered by resource path ("Popup/UI Popup Win") as factories that build an object
// tree. Instantiate runs the factory inside a World::DeferredAwake scope, so the factory wires
// its references before any Awake/OnEnable of the new objects runs, as a saved template would.

#include <functional>
#include <string>

namespace engine {

class GameObject;
class Transform;

class Prefabs {
  public:
    using Factory = std::function<GameObject*(Transform* parent)>;

    // Registering a path again replaces its factory.
    static void Register(const std::string& path, Factory factory);
    static bool Has(const std::string& path);
    // The new tree's root, under `parent` (null: a root of the active scene); null and one
    // line on stderr for an unknown path.
    static GameObject* Instantiate(const std::string& path, Transform* parent = nullptr);
    static void Unregister(const std::string& path);
    static void Clear();  // tests
};

inline GameObject* Instantiate(const std::string& path, Transform* parent = nullptr) {
    return Prefabs::Instantiate(path, parent);
}

}  // namespace engine
