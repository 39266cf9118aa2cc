#pragma once
// A list of listeners added at run time to a UI control's event (a button's onClick, a slider's
// onValueChanged). AddListener returns an id for RemoveListener; invoking calls the listeners
// present when the call began, skipping any removed meanwhile, so a listener may remove itself
// or others (or clear the list) while being called.

#include <cstdint>
#include <functional>

#include "engine/core/Signal.h"

namespace engine {

using ListenerId = uint64_t;

template <class... Args>
class UiEvent {
  public:
    ListenerId AddListener(std::function<void(Args...)> fn) {
        if (!fn) return 0;
        return signal_.Subscribe(std::move(fn)).id;
    }
    // Returns false for an unknown id.
    bool RemoveListener(ListenerId id) {
        size_t before = signal_.ListenerCount();
        SignalHandle h{id};
        signal_.Unsubscribe(h);
        return signal_.ListenerCount() != before;
    }
    void RemoveAllListeners() { signal_.Clear(); }
    void Invoke(Args... args) const { signal_.Raise(args...); }
    size_t listenerCount() const { return signal_.ListenerCount(); }

  private:
    Signal<Args...> signal_;
};

}  // namespace engine
