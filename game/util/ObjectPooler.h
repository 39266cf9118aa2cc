#pragma once
// Pools of short-lived objects (gifts, flying stars, the dragged sticker, markers, sound players):
// copies of a template are taken with Spawn and given back with Despawn instead of being made
// and destroyed each time. A template is a prefab path (engine::Prefabs); there is one pool per
// template, made on demand for templates no configured pool knows.
//
// Inactive copies wait under a holder object per pool, below the pooler. Copies destroyed
// meanwhile (with a popup they were put under, or by a scene change) are dropped from their pool
// the next time it is searched. Callers go through HelperTool::Spawn / HelperTool::Despawn.

#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/util/Singletons.h"

// Told when its copy is taken from the pool (after it is placed and made active) and when it is
// given back (before it is deactivated).
class IPoolable {
  public:
    virtual ~IPoolable() = default;
    virtual void Spawn() = 0;
    virtual void Despawn() = 0;
};

class ObjectPool;

struct PoolItemContainer {
    ObjectPool* Pool = nullptr;
    engine::Ref<engine::GameObject> Object;
    std::vector<engine::Ref<engine::Component>> PoolingEnabledComponents;  // those that are IPoolable
    int Despawns = 0;
    int Spawns = 0;
    uint64_t ObjectId = 0;
};

class ObjectPool {
  public:
    std::string ObjectToPool;  // the template's prefab path
    std::string PoolName;
    int AmountToPool = 0;  // copies made in advance for a pool configured in the scene
    bool ShouldExpand = true;
    bool Initialized = false;
    int Id = 0;
    engine::Ref<engine::GameObject> ParentPoolObject;
    std::list<PoolItemContainer> Items;

    void Initialize(const std::string& templatePath, int id) {
        ObjectToPool = templatePath;
        Id = id;
        Initialized = true;
    }
};

class ObjectPooler : public engine::Component {
  public:
    static inline ObjectPooler* Instance = nullptr;
    static inline const bool instanceRegistered_ = singletons::Register("ObjectPooler", &Instance);

    std::string RootPoolName = "Pools";
    // Pools configured in the scene (set them before the pooler wakes) and those made on demand.
    std::list<ObjectPool> Pools;
    std::unordered_map<uint64_t, PoolItemContainer*> Map;  // a copy's identity -> its container

    // An active copy of the template at `position` / `rotation` (world, degrees), under `parent`
    // if given (else under its pool's holder). Null when the template is unknown, or when its
    // pool may not expand and has no free copy.
    engine::GameObject* Spawn(const std::string& templatePath, engine::Vec2 position, float rotation,
                              engine::Transform* parent = nullptr);
    // Deactivates a copy and makes it free again. Objects that are no pooled copy, and copies
    // already given back, are left alone.
    void Despawn(engine::GameObject* copy);

    // The template's identity: the same number for the same path for the whole run.
    static int TemplateId(const std::string& templatePath);
    static uint64_t IdentityOf(const engine::GameObject* object);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    ObjectPool& PoolFor(const std::string& templatePath);
    void PreparePool(ObjectPool& pool);
    PoolItemContainer* MakeCopy(ObjectPool& pool);
    PoolItemContainer* FreeCopy(ObjectPool& pool);
    engine::GameObject* RootObject();

    engine::Ref<engine::GameObject> root_;
};
