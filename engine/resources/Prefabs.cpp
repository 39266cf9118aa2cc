/*
 * Keeps a process-wide table from resource path to factory and builds object trees from it.
 * Instantiate looks the path up, runs the factory with awakening deferred and returns its root, or
 * logs a warning and returns null.
 */
#include "engine/resources/Prefabs.h"

#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

std::unordered_map<std::string, Prefabs::Factory>& Registry() {
    // Built on first use, so registrations made during static initialisation in other source files
    // find it ready.
    static std::unordered_map<std::string, Prefabs::Factory> factories;
    return factories;
}

}  // namespace

void Prefabs::Register(const std::string& path, Factory factory) {
    // An empty factory removes the path, so what the table holds can be called.
    if (factory)
        Registry()[path] = std::move(factory);
    else
        Registry().erase(path);
}

bool Prefabs::Has(const std::string& path) {
    return Registry().count(path) != 0;
}

GameObject* Prefabs::Instantiate(const std::string& path, Transform* parent) {
    auto it = Registry().find(path);
    if (it == Registry().end()) {
        Log::Warning("Prefabs", "no template \"{}\"", path);
        return nullptr;
    }
    Factory factory = it->second;  // a copy: the factory may register templates itself
    GameObject* root = nullptr;
    {
        World::DeferredAwake scope;
        root = factory(parent);
    }
    if (!root) Log::Warning("Prefabs", "template \"{}\" made nothing", path);
    return root;
}

void Prefabs::Unregister(const std::string& path) {
    Registry().erase(path);
}
void Prefabs::Clear() {
    Registry().clear();
}

}  // namespace engine
