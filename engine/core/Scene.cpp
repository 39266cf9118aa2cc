/*
 * Keeps the table of scene builders and the queue of requested loads, and carries the loads out
 * when the frame loop asks. A request only queues an operation that is shared with the caller.
 * Processing it later empties the active scene, swaps in a new one, runs the builder and reports
 * completion.
 */
#include "engine/core/Scene.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {
struct SceneRegistry {
    std::map<std::string, SceneManager::Builder> builders;
    std::vector<std::shared_ptr<AsyncOperation>> pending;
    Signal<Scene&> loaded;
};
SceneRegistry& R() {
    static SceneRegistry r;
    return r;
}
}  // namespace

void SceneManager::Register(const std::string& name, Builder builder) {
    R().builders[name] = std::move(builder);
}
bool SceneManager::IsRegistered(const std::string& name) {
    return R().builders.count(name) > 0;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    if (!IsRegistered(name)) {
        Log::Error("error", "no scene named \"{}\" is registered", name);
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName = name;
    R().pending.push_back(op);
    return op;
}

Scene* SceneManager::GetActiveScene() {
    return World::ActiveScene();
}
Scene* SceneManager::PersistentScene() {
    return World::PersistentScene();
}
Signal<Scene&>& SceneManager::sceneLoaded() {
    return R().loaded;
}

void SceneManager::ProcessPendingLoads() {
    while (!R().pending.empty()) {
        auto op = R().pending.front();
        // Removed before any callback runs. A load requested by the builder or a listener joins
        // the queue and is handled by this same loop.
        R().pending.erase(R().pending.begin());
        // A copy, so the running builder stays valid even if it registers its own name again.
        auto builder = R().builders[op->sceneName];

        // The objects must go first, since they point to the Scene that the next line frees.
        World::DestroySceneObjects(World::ActiveScene());
        World::SetActiveScene(std::make_unique<Scene>(op->sceneName));
        Scene& scene = *World::ActiveScene();
        {
            // Leaving this block wakes the new objects, so the completion flags and notifications
            // below come after that.
            World::DeferredAwake awake;
            builder(scene);
        }
        op->progress = 1;
        op->isDone = true;
        R().loaded.Raise(scene);
        if (op->completed) op->completed();
    }
}

void SceneManager::Reset() {
    R().builders.clear();
    R().pending.clear();
    R().loaded.Clear();
}

}  // namespace engine
