/*
 * Owns the game objects and drives their components through waking, enabling, updating and
 * destruction. One State instance holds the owning map, the root list that gives traversal order,
 * and the queues of postponed work. Lifecycle callbacks may create, destroy or move objects, so
 * the loops that run them go over copied lists, mostly of Ref handles that read as empty once the
 * target is deleted. An open DeferredAwake scope holds callbacks back, and QueueDestroy only marks
 * objects that FlushDestroyed later deletes.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

struct State {
    // Keyed by the raw pointer the hierarchy uses, so erasing that key deletes the object.
    std::unordered_map<GameObject*, std::unique_ptr<GameObject>> owned;
    std::vector<GameObject*> roots;  // every scene's roots, in order
    std::unique_ptr<Scene> active = std::make_unique<Scene>("Untitled");
    std::unique_ptr<Scene> persistent = std::make_unique<Scene>("DontDestroyOnLoad");
    // Weak handles, so an entry whose object was deleted earlier is skipped at the flush.
    std::vector<Ref<GameObject>> destroyObjects;
    std::vector<Ref<Component>> destroyComponents;
    // Number of open DeferredAwake scopes; callbacks are held back while it is above 0.
    int deferDepth = 0;
    std::vector<Ref<GameObject>> deferred;
};

State& S() {
    static State s;
    return s;
}

// Parents come before their children. The child list is copied after fn returns, so children that
// fn adds to this object are visited too.
void Visit(GameObject* go, const std::function<void(GameObject*)>& fn) {
    fn(go);
    auto children = go->transform().children();  // snapshot
    for (Transform* c : children) Visit(c->gameObject(), fn);
}

void CollectSubtree(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (Transform* c : go->transform().children()) CollectSubtree(c->gameObject(), out);
}

// Snapshot of the components that should receive frame callbacks.
std::vector<Ref<Component>> ActiveComponents() {
    // Collected before any callback runs, so a component created during a pass is not part of that
    // pass.
    std::vector<Ref<Component>> out;
    World::ForEachObject([&](GameObject* go) {
        if (!go->activeInHierarchy()) return;
        for (auto& c : go->components())
            if (c->isActiveAndEnabled()) out.emplace_back(c.get());
    });
    return out;
}

}  // namespace

// Friend access helpers live here as members so Component's privates stay private.
void World::SyncComponent(Component* c) {
    // Compares the component's current state with awoken_ and enableCalled_ and runs only the
    // callbacks that are due, so a repeated call with nothing changed runs none. While deferring,
    // the object is recorded instead of the component, because the drain syncs all of its
    // components.
    GameObject* go = c->owner_;
    if (!go || Deferring()) {
        if (go) S().deferred.emplace_back(go);
        return;
    }
    if (go->activeInHierarchy() && !c->awoken_) {
        // Set before the call, so a sync triggered from inside Awake does not run it again.
        c->awoken_ = true;
        c->Awake();
    }
    // Worked out after Awake, which may itself have disabled the component or deactivated the
    // object.
    bool shouldBeEnabled = c->enabled_ && go->activeInHierarchy() && !c->isDestroying();
    if (shouldBeEnabled && !c->enableCalled_ && c->awoken_) {
        c->enableCalled_ = true;
        c->OnEnable();
    } else if (!shouldBeEnabled && c->enableCalled_) {
        c->enableCalled_ = false;
        c->OnDisable();
    }
    // Disabling just the component leaves its routines alone; an inactive object stops them.
    if (!go->activeInHierarchy()) c->StopAllRoutines();
}

void World::RefreshActive(GameObject* go) {
    Transform* parent = go->transform().parent();
    // The parent's stored result stands for the whole chain above, which is why parents are
    // updated before children.
    bool want = go->activeSelf_ && (parent ? parent->gameObject()->activeInHierarchy_ : true);
    // With no change here, nothing below can change on this object's account, so the walk stops.
    if (want == go->activeInHierarchy_) return;
    go->activeInHierarchy_ = want;
    if (Deferring()) {
        S().deferred.emplace_back(go);
    } else {
        std::vector<Ref<Component>> comps;
        for (auto& c : go->components_) comps.emplace_back(c.get());
        for (auto& r : comps)
            if (Component* c = r.Get()) SyncComponent(c);
    }
    auto children = go->transform().children();
    for (Transform* child : children) RefreshActive(child->gameObject());
}

World::DeferredAwake::DeferredAwake() {
    ++S().deferDepth;
}
World::DeferredAwake::~DeferredAwake() {
    // Only the outermost scope drains. The depth is already 0 at that point, so SyncComponent runs
    // callbacks instead of queueing them again.
    if (--S().deferDepth > 0) return;
    // Drain in order; callbacks may defer more work (nested scopes), so loop until empty.
    while (!S().deferred.empty()) {
        // The batch is moved out because callbacks may append to the shared list during the loop.
        // An object queued twice does no harm, as its second sync finds nothing due.
        auto pending = std::move(S().deferred);
        S().deferred.clear();
        for (auto& ref : pending) {
            GameObject* go = ref.Get();
            if (!go) continue;
            std::vector<Ref<Component>> comps;
            for (auto& c : go->components_) comps.emplace_back(c.get());
            for (auto& r : comps)
                if (Component* c = r.Get()) SyncComponent(c);
        }
    }
}
bool World::Deferring() {
    return S().deferDepth > 0;
}

void World::Adopt(std::unique_ptr<GameObject> object) {
    GameObject* raw = object.get();
    S().owned.emplace(raw, std::move(object));
}

void World::AddRoot(GameObject* go) {
    S().roots.push_back(go);
}
void World::RemoveRoot(GameObject* go) {
    auto& r = S().roots;
    r.erase(std::remove(r.begin(), r.end(), go), r.end());
}

void World::SetSceneRecursive(GameObject* go, Scene* scene) {
    Visit(go, [scene](GameObject* g) { g->scene_ = scene; });
}

Scene* World::ActiveScene() {
    return S().active.get();
}
Scene* World::PersistentScene() {
    return S().persistent.get();
}

void World::ForEachObject(const std::function<void(GameObject*)>& fn) {
    auto roots = S().roots;  // snapshot
    // Objects of the active scene come before persistent ones, whatever their order in the root
    // list.
    for (Scene* scene : {ActiveScene(), PersistentScene()})
        for (GameObject* r : roots)
            if (r->scene_ == scene && S().owned.count(r)) Visit(r, fn);
}

size_t World::ObjectCount() {
    return S().owned.size();
}

void World::RunUpdate() {
    auto comps = ActiveComponents();
    // Start runs for the whole snapshot before the first Update, so an Update can use what another
    // component prepared in Start. The state is checked again because an earlier callback may have
    // disabled or deleted the component.
    for (auto& r : comps) {
        Component* c = r.Get();
        if (c && !c->started_ && c->isActiveAndEnabled()) {
            c->started_ = true;
            c->Start();
        }
    }
    for (auto& r : comps) {
        Component* c = r.Get();
        // A component that was disabled during the first loop and enabled since has not started,
        // so it waits for the next frame.
        if (c && c->started_ && c->isActiveAndEnabled()) c->Update();
    }
}

void World::RunLateUpdate() {
    for (auto& r : ActiveComponents()) {
        Component* c = r.Get();
        // Components created during Update are in this list but have not started, so they are
        // passed over.
        if (c && c->started_ && c->isActiveAndEnabled()) c->LateUpdate();
    }
}

void World::QueueDestroy(GameObject* object) {
    // The flag doubles as an "already queued" mark, so repeated requests add one entry.
    if (object->destroying_) return;
    object->destroying_ = true;
    S().destroyObjects.emplace_back(object);
}

void World::QueueDestroy(Component* component) {
    if (component->destroying_) return;
    component->destroying_ = true;
    S().destroyComponents.emplace_back(component);
}

// Ends a component's life: OnDisable (when enabled), routines stopped, then OnDestroy (if awake).
void World::EndOfLife(Component* c) {
    // Each flag below is cleared before its callback, so ending the same component twice runs
    // neither callback again.
    c->destroying_ = true;
    if (c->enableCalled_) {
        c->enableCalled_ = false;
        c->OnDisable();
    }
    c->StopAllRoutines();
    if (c->awoken_) {
        c->awoken_ = false;
        c->OnDestroy();
    }
}

void World::DestroyObjectNow(GameObject* root) {
    // Works in two phases: the components of the whole subtree get their final callbacks while the
    // hierarchy is still linked, and only then is the tree detached and freed.
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    std::vector<Ref<GameObject>> refs(subtree.begin(), subtree.end());
    // Marked up front, so a callback that asks to destroy something in this subtree queues
    // nothing.
    for (GameObject* g : subtree) g->destroying_ = true;
    for (auto& r : refs) {
        GameObject* g = r.Get();
        if (!g) continue;
        std::vector<Ref<Component>> comps;
        for (auto& c : g->components_) comps.emplace_back(c.get());
        for (auto& rc : comps)
            if (Component* c = rc.Get()) EndOfLife(c);
    }
    if (!Ref<GameObject>(root)) return;

    if (Transform* p = root->transform_.parent_) {
        auto& siblings = p->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &root->transform_), siblings.end());
        root->transform_.parent_ = nullptr;
    } else {
        RemoveRoot(root);
    }
    // Collected afresh, because the callbacks may have added, moved or removed children.
    subtree.clear();
    CollectSubtree(root, subtree);
    // The list has parents first, so going backwards frees children before their parents.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) S().owned.erase(*it);
}

void World::DestroyComponentNow(Component* c) {
    EndOfLife(c);
    GameObject* go = c->owner_;
    if (!Ref<Component>(c)) return;
    auto& list = go->components_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == c) {
            list.erase(it);
            // The erase invalidated the iterator, so the loop must end here.
            break;
        }
    }
}

void World::FlushDestroyed() {
    // OnDestroy may destroy more; keep going until nothing is queued.
    while (!S().destroyObjects.empty() || !S().destroyComponents.empty()) {
        // Components go before objects, so one queued together with its owner is ended on its own
        // first. Moving the batch out lets callbacks queue more for the next round.
        auto comps = std::move(S().destroyComponents);
        S().destroyComponents.clear();
        for (auto& r : comps)
            if (Component* c = r.Get()) DestroyComponentNow(c);
        auto objects = std::move(S().destroyObjects);
        S().destroyObjects.clear();
        for (auto& r : objects)
            if (GameObject* g = r.Get()) DestroyObjectNow(g);
    }
}

// Destroys at once instead of queueing, tree by tree from the roots; roots that belong to another
// scene stay.
void World::DestroySceneObjects(Scene* scene) {
    for (GameObject* r : std::vector<GameObject*>(S().roots))
        if (Ref<GameObject>(r) && r->scene_ == scene) DestroyObjectNow(r);
}

void World::SetActiveScene(std::unique_ptr<Scene> scene) {
    S().active = std::move(scene);
}

void World::Reset() {
    // Objects of both scenes get their normal final callbacks before the containers are cleared.
    // The persistent Scene itself is kept, while the active one is replaced.
    for (Scene* scene : {ActiveScene(), PersistentScene()}) DestroySceneObjects(scene);
    FlushDestroyed();
    S().owned.clear();
    S().roots.clear();
    S().deferred.clear();
    S().active = std::make_unique<Scene>("Untitled");
}

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> out;
    // Filters the list shared by all scenes, so the result follows the order in which roots were
    // added.
    for (GameObject* r : S().roots)
        if (r->scene() == this) out.push_back(r);
    return out;
}

}  // namespace engine
