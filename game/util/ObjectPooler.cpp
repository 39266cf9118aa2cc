/*
 * Keeps copies of prefabs for reuse, one pool per template path. A spawn takes an inactive copy or
 * makes one, places it, activates it and then tells its poolable components; a despawn tells them
 * first, deactivates the copy and parks it under the pool's holder. Being inactive is the only
 * mark of a free copy, so one deactivated elsewhere can be handed out again. `Map` leads from an
 * object's identity to its item by address, and each item points to its pool, so items and pools
 * must stay where they are in memory while in use.
 */
#include "game/util/ObjectPooler.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/Prefabs.h"

namespace {

std::string LastPathPart(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A component that has gone since the copy was made yields null here and is skipped.
void Notify(const PoolItemContainer& item, bool spawned) {
    for (const auto& ref : item.PoolingEnabledComponents) {
        if (auto* poolable = dynamic_cast<IPoolable*>(ref.Get())) {
            if (spawned)
                poolable->Spawn();
            else
                poolable->Despawn();
        }
    }
}

}  // namespace

// Ids count up from 1 in order of first request, and a known path keeps its id because emplace
// leaves an existing entry alone. The table is static, so every pooler shares it.
int ObjectPooler::TemplateId(const std::string& templatePath) {
    static std::unordered_map<std::string, int> ids;
    auto [it, added] = ids.emplace(templatePath, static_cast<int>(ids.size()) + 1);
    return it->second;
}

// Index 3 with generation 2 becomes 0x300000002, so the same index under another generation is a
// different key.
uint64_t ObjectPooler::IdentityOf(const engine::GameObject* object) {
    if (!object) return 0;
    engine::detail::HandleId id = object->handleId();
    return (static_cast<uint64_t>(id.index) << 32) | id.generation;
}

void ObjectPooler::Awake() {
    Instance = this;
    for (ObjectPool& pool : Pools) PreparePool(pool);
}

void ObjectPooler::OnDestroy() {
    // Another pooler may have taken over `Instance`, and destroying this one must not clear that.
    if (Instance == this) Instance = nullptr;
    Map.clear();
}

engine::GameObject* ObjectPooler::RootObject() {
    if (!root_) {
        engine::GameObject* root = engine::GameObject::Create(RootPoolName, &transform());
        root_ = root;
    }
    return root_.Get();
}

// Tops the pool up instead of filling it anew: with 2 items and an amount of 5 it makes 3. The
// first failure ends the loop, as further tries would use the same template. New copies are
// deactivated so that FreeCopy can find them.
void ObjectPooler::PreparePool(ObjectPool& pool) {
    if (!pool.Initialized) pool.Initialize(pool.ObjectToPool, TemplateId(pool.ObjectToPool));
    if (pool.PoolName.empty()) pool.PoolName = LastPathPart(pool.ObjectToPool);
    if (!pool.ParentPoolObject)
        pool.ParentPoolObject = engine::GameObject::Create(pool.PoolName, &RootObject()->transform());
    int have = static_cast<int>(pool.Items.size());
    for (int i = have; i < pool.AmountToPool; ++i) {
        PoolItemContainer* item = MakeCopy(pool);
        if (!item) break;
        item->Object->SetActive(false);
    }
}

ObjectPool& ObjectPooler::PoolFor(const std::string& templatePath) {
    int id = TemplateId(templatePath);
    for (ObjectPool& pool : Pools)
        if (pool.Initialized && pool.Id == id) return pool;
    // A pool made on demand starts with no copies, so its first spawn depends on `ShouldExpand`
    // being true.
    ObjectPool& pool = Pools.emplace_back();
    pool.ObjectToPool = templatePath;
    pool.PoolName = LastPathPart(templatePath);
    pool.AmountToPool = 1;
    pool.ShouldExpand = true;
    pool.Initialize(templatePath, id);
    return pool;
}

PoolItemContainer* ObjectPooler::MakeCopy(ObjectPool& pool) {
    if (!pool.ParentPoolObject)
        pool.ParentPoolObject = engine::GameObject::Create(pool.PoolName, &RootObject()->transform());
    engine::GameObject* copy =
        engine::Prefabs::Instantiate(pool.ObjectToPool, &pool.ParentPoolObject->transform());
    if (!copy) return nullptr;
    PoolItemContainer& item = pool.Items.emplace_back();
    item.Pool = &pool;
    item.Object = copy;
    // The identity is stored because FreeCopy needs it to erase the `Map` entry after the object
    // itself is gone.
    item.ObjectId = IdentityOf(copy);
    std::vector<engine::Component*> all;
    copy->GetComponentsInChildren(all, /*includeInactive=*/true);
    for (engine::Component* c : all)
        if (dynamic_cast<IPoolable*>(c)) item.PoolingEnabledComponents.emplace_back(c);
    Map[item.ObjectId] = &item;
    return &item;
}

// Drops dead items along the way, but only up to the first free copy; later ones wait for a scan
// that reaches them.
PoolItemContainer* ObjectPooler::FreeCopy(ObjectPool& pool) {
    for (auto it = pool.Items.begin(); it != pool.Items.end();) {
        engine::GameObject* object = it->Object.Get();
        if (!object || object->isDestroying()) {
            Map.erase(it->ObjectId);
            it = pool.Items.erase(it);
            continue;
        }
        if (!object->activeSelf()) return &*it;
        ++it;
    }
    return nullptr;
}

engine::GameObject* ObjectPooler::Spawn(const std::string& templatePath, engine::Vec2 position,
                                        float rotation, engine::Transform* parent) {
    ObjectPool& pool = PoolFor(templatePath);
    PoolItemContainer* item = FreeCopy(pool);
    if (!item && !pool.ShouldExpand) return nullptr;
    {
        // A new copy wakes only once it is in place.
        engine::World::DeferredAwake placeFirst;
        if (!item) item = MakeCopy(pool);
        if (!item) return nullptr;
        engine::GameObject* copy = item->Object.Get();
        ++item->Spawns;
        if (parent) copy->transform().SetParent(parent, /*worldPositionStays=*/false);
        copy->transform().SetPosition(position);
        copy->transform().SetRotation(rotation);
        copy->SetActive(true);
    }
    // Fetched again because waking at the end of the block runs component code that may have
    // destroyed the copy.
    engine::GameObject* copy = item->Object.Get();
    if (copy) Notify(*item, /*spawned=*/true);
    return copy;
}

void ObjectPooler::Despawn(engine::GameObject* copy) {
    if (!copy) return;
    auto it = Map.find(IdentityOf(copy));
    if (it == Map.end() || it->second->Object.Get() != copy) {
        engine::Log::Warning("ObjectPooler", "\"{}\" is not a pooled copy; left alone", copy->name);
        return;
    }
    PoolItemContainer& item = *it->second;
    // A second despawn of the same copy stops here, so its components are not told twice and the
    // counter stays right.
    if (!copy->activeSelf()) return;
    Notify(item, /*spawned=*/false);
    ++item.Despawns;
    copy->SetActive(false);
    // The copy leaves the parent it was lent to, so a parked copy does not hang under an object
    // the pool does not own.
    if (engine::GameObject* holder = item.Pool->ParentPoolObject.Get())
        copy->transform().SetParent(&holder->transform(), /*worldPositionStays=*/false);
}
