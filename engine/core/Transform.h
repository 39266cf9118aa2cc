#pragma once
// Position, rotation and scale of a game object relative to its parent, and the hierarchy itself.
// World values are computed from the chain of parents when asked for.

#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

class Transform {
  public:
    explicit Transform(GameObject* owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return owner_; }

    Vec2 localPosition;
    float localRotation = 0;  // degrees, counter-clockwise
    Vec2 localScale{1, 1};

    Mat3 LocalMatrix() const { return Mat3::TRS(localPosition, localRotation, localScale); }
    Mat3 LocalToWorld() const;
    Mat3 WorldToLocal() const { return LocalToWorld().Inverse(); }

    Vec2 position() const { return LocalToWorld().Apply({0, 0}); }
    void SetPosition(Vec2 world);
    float rotation() const;  // world rotation in degrees
    void SetRotation(float worldDegrees);
    Vec2 lossyScale() const;  // world scale, ignoring skew
    Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return WorldToLocal().Apply(world); }

    // Hierarchy. Setting a parent moves the object into the parent's scene.
    Transform* parent() const { return parent_; }
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int i) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    // Finds a descendant by a relative path of names: "Panel/Button Next".
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;

  private:
    friend class World;
    friend class GameObject;
    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace engine
