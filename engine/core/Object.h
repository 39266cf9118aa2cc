#pragma once
// Base of everything that lives in a scene (game objects and components), and the weak,
// generation-checked handle `Ref<T>` that reads as empty once its object is gone.

#include <cstdint>
#include <string>
#include <type_traits>

namespace engine {

class Object;

namespace detail {
// Slot table behind every Ref. A slot's generation changes when its object is deleted,
// so an old handle can never reach a newer object that reuses the slot.
struct HandleId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 never names a live object
};
HandleId AcquireHandle(Object* object);
void ReleaseHandle(HandleId id);
Object* ResolveHandle(HandleId id);
}  // namespace detail

class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    detail::HandleId handleId() const { return handle_; }
    // True once Destroy was asked for this object (it still exists until the end of the frame).
    bool isDestroying() const { return destroying_; }

  protected:
    friend class World;
    bool destroying_ = false;

  private:
    detail::HandleId handle_;
};

// Weak handle. `Get()` returns nullptr once the object has been deleted.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (object) id_ = static_cast<const Object*>(object)->handleId();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const {
        Object* o = detail::ResolveHandle(id_);
        return o ? static_cast<T*>(o) : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const {
        return id_.index == o.id_.index && id_.generation == o.id_.generation;
    }
    bool operator==(const T* o) const { return Get() == o; }
    void Reset() { id_ = {}; }

  private:
    detail::HandleId id_;
};

}  // namespace engine
