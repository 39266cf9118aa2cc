#pragma once
// Owns every game object and runs the per-frame passes over them. One world per process.

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Scene;

class World {
  public:
    // Frame passes; each iterates over a snapshot, so objects added meanwhile join next frame.
    static void RunUpdate();  // pending Start calls, then Update
    static void RunLateUpdate();
    static void FlushDestroyed();  // deferred destroys, at the end of the frame

    // Every live object in hierarchy order (active scene first, then the persistent one).
    static void ForEachObject(const std::function<void(GameObject*)>& fn);
    static size_t ObjectCount();

    // While a scope is open, Awake/OnEnable of new objects wait until the outermost scope
    // closes; builders and prefab factories wire references inside one.
    class DeferredAwake {
      public:
        DeferredAwake();
        ~DeferredAwake();
        DeferredAwake(const DeferredAwake&) = delete;
        DeferredAwake& operator=(const DeferredAwake&) = delete;
    };

    // Scene plumbing, used by SceneManager.
    static Scene* ActiveScene();
    static Scene* PersistentScene();
    static void DestroySceneObjects(Scene* scene);  // immediately
    static void SetActiveScene(std::unique_ptr<Scene> scene);

    // Destroys everything (tests, shutdown).
    static void Reset();

    // Internal to the core module.
    static void Adopt(std::unique_ptr<GameObject> object);
    static void QueueDestroy(GameObject* object);
    static void QueueDestroy(Component* component);
    static void RefreshActive(GameObject* object);
    static void SyncComponent(Component* c);
    static void RemoveRoot(GameObject* object);
    static void AddRoot(GameObject* object);
    static void SetSceneRecursive(GameObject* object, Scene* scene);
    static bool Deferring();

  private:
    static void EndOfLife(Component* c);
    static void DestroyObjectNow(GameObject* root);
    static void DestroyComponentNow(Component* c);
};

}  // namespace engine
