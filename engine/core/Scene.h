#pragma once
// Scenes are registered by name as builder functions. Loading one (at the start of the next
// frame) destroys every object of the current scene, except those kept across loads, then
// runs the builder; Awake/OnEnable of the new objects run after the builder returns, so the
// builder can wire references first, as a scene file would.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Signal.h"

namespace engine {

class GameObject;

class Scene {
  public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    std::vector<GameObject*> RootObjects() const;

  private:
    std::string name_;
};

struct AsyncOperation {
    std::string sceneName;
    bool isDone = false;
    float progress = 0;
    std::function<void()> completed;  // called once, when the scene is loaded
};

class SceneManager {
  public:
    using Builder = std::function<void(Scene&)>;

    static void Register(const std::string& name, Builder builder);
    static bool IsRegistered(const std::string& name);
    // Queues the load; it happens at the start of the next frame. An unknown name returns null
    // and prints an error.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static Scene* GetActiveScene();
    static Scene* PersistentScene();

    // Raised after a scene's builder has run and its objects are awake.
    static Signal<Scene&>& sceneLoaded();

    // Called by the frame loop.
    static void ProcessPendingLoads();
    static void Reset();  // forget every registration and pending load (tests)
};

}  // namespace engine
