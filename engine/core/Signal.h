#pragma once
// Static notification lists. Subscribing returns a handle for unsubscribing; raising calls the
// listeners present when the raise began, skipping any removed meanwhile, so a listener may
// remove itself (or others) while being called. Raising with no listener does nothing.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

struct SignalHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

template <class... Args>
class Signal {
  public:
    using Listener = std::function<void(Args...)>;

    SignalHandle Subscribe(Listener fn) {
        auto entry = std::make_shared<Entry>(Entry{++lastId_, std::move(fn), true});
        entries_.push_back(entry);
        return {entry->id};
    }

    // Removes one listener; an unknown or empty handle is ignored.
    void Unsubscribe(SignalHandle& handle) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if ((*it)->id == handle.id) {
                (*it)->alive = false;
                entries_.erase(it);
                break;
            }
        }
        handle.id = 0;
    }

    void Raise(Args... args) const {
        if (entries_.empty()) return;
        auto snapshot = entries_;
        for (auto& e : snapshot) {
            if (e->alive) e->fn(args...);
        }
    }

    void Clear() {
        for (auto& e : entries_) e->alive = false;
        entries_.clear();
    }
    size_t ListenerCount() const { return entries_.size(); }

  private:
    struct Entry {
        uint64_t id;
        Listener fn;
        bool alive;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
    uint64_t lastId_ = 0;
};

}  // namespace engine
