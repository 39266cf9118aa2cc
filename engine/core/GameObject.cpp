/*
 * Creates scene nodes, attaches components and reports changes of activity and lifetime to World,
 * which takes ownership of each object on creation. Destroy only queues its target there.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string n) : name(std::move(n)) {}
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject* go = owned.get();
    World::Adopt(std::move(owned));
    if (parent) {
        go->transform_.parent_ = parent;
        parent->children_.push_back(&go->transform_);
        // A child joins its parent's scene, which need not be the active one.
        World::SetSceneRecursive(go, parent->gameObject()->scene());
    } else {
        go->scene_ = World::ActiveScene();
        World::AddRoot(go);
    }
    // Comes last because activity in the hierarchy depends on the parent linked above.
    World::RefreshActive(go);
    return go;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    World::RefreshActive(this);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    // The owner must be set before SyncComponent, since isActiveAndEnabled reports false without
    // one.
    c->owner_ = this;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    World::SyncComponent(raw);
}

std::string GameObject::Path() const {
    std::string path = name;
    for (const Transform* p = transform_.parent(); p; p = p->parent())
        path = p->gameObject()->name + "/" + path;
    return path;
}

void Destroy(GameObject* object) {
    if (object) World::QueueDestroy(object);
}
void Destroy(Component* component) {
    if (component) World::QueueDestroy(component);
}
void DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    while (object->transform().parent()) object = object->transform().parent()->gameObject();
    // The climb above means that passing a child moves its whole tree, from the root down.
    World::SetSceneRecursive(object, World::PersistentScene());
    // Keep root order per scene: move it to the end of the roots list.
    World::RemoveRoot(object);
    World::AddRoot(object);
}

}  // namespace engine
