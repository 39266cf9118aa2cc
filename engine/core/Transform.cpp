/*
 * Derives world placement by walking the parent chain on each query, and edits that chain. Nothing
 * is cached, so a local field can be written directly and the next query sees it, at a cost that
 * grows with depth. Reparenting moves an object between a parent's child list and World's root
 * list, then has World bring its active state up to date.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

Mat3 Transform::LocalToWorld() const {
    Mat3 m = LocalMatrix();
    // Each ancestor is multiplied on the left, so it acts after the levels below it.
    for (const Transform* p = parent_; p; p = p->parent_) m = p->LocalMatrix() * m;
    return m;
}

void Transform::SetPosition(Vec2 world) {
    // Under a parent whose scale is 0 on an axis the inverse is the identity, so the world value
    // is stored as it is.
    localPosition = parent_ ? parent_->WorldToLocal().Apply(world) : world;
}

// A plain sum that is not wrapped: 200 degrees under a parent at 200 gives 400.
float Transform::rotation() const {
    float r = localRotation;
    for (const Transform* p = parent_; p; p = p->parent_) r += p->localRotation;
    return r;
}

void Transform::SetRotation(float worldDegrees) {
    localRotation = worldDegrees - (parent_ ? parent_->rotation() : 0.0f);
}

Vec2 Transform::lossyScale() const {
    Vec2 s = localScale;
    for (const Transform* p = parent_; p; p = p->parent_) s = Vec2::Scale(s, p->localScale);
    return s;
}

// The walk starts at this transform, so it counts as its own child. SetParent relies on that to
// refuse an object as its own parent.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle

    // World values have to be read before parent_ changes, as they are computed through it.
    Vec2 worldPos = position();
    float worldRot = rotation();
    Vec2 worldScale = lossyScale();

    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    } else {
        World::RemoveRoot(owner_);
    }
    parent_ = newParent;
    if (parent_) {
        parent_->children_.push_back(this);
        // The scene is stored on each object, so the whole subtree is updated. Detaching to the
        // root leaves it unchanged.
        World::SetSceneRecursive(owner_, parent_->owner_->scene());
    } else {
        World::AddRoot(owner_);
    }

    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        // Scale is divided per axis: a world scale of 6 under a parent at 3 becomes 2. An axis
        // where the parent has 0 keeps the world value.
        Vec2 ps = parent_ ? parent_->lossyScale() : Vec2{1, 1};
        localScale = {ps.x != 0 ? worldScale.x / ps.x : worldScale.x,
                      ps.y != 0 ? worldScale.y / ps.y : worldScale.y};
    }
    // Comes last because it can run component callbacks, which then see the final parent and
    // placement.
    World::RefreshActive(owner_);
}

Transform* Transform::GetChild(int i) const {
    return i >= 0 && i < childCount() ? children_[static_cast<size_t>(i)] : nullptr;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) {
        if (!owner_->scene()) return 0;
        auto roots = owner_->scene()->RootObjects();
        return static_cast<int>(std::find(roots.begin(), roots.end(), owner_) - roots.begin());
    }
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) {
        // Roots keep their creation order; re-adding moves this one to the end.
        World::RemoveRoot(owner_);
        World::AddRoot(owner_);
        return;
    }
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // Clamped after the removal, so the highest index means the end: among 3 siblings, 1 << 30
    // becomes 2.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

// Matches one name per step among direct children, and the first match wins. There is no
// backtracking: for "A/B", a second child named A is not tried when the first has no B. An empty
// path gives this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->owner_->name == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

}  // namespace engine
