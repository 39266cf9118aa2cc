#pragma once
// The game's string-named event bus. Listeners take no arguments and events carry none: data
// that goes with an event is stored on the bus under the event's name (a single value, a plain
// group, or an id-tagged group, plus the last sender) and read back by the listener with typed
// getters that fall back to a default.
//
// Besides plain events the bus offers per-name pausing, listener ids for removal, listeners
// scoped to a scene object (its name, tag and layer) that a filtered emit can address with
// wildcard patterns, and emission after a delay of real time. All state is class-wide and lives
// for the whole run; nothing removes a listener automatically, so an owner that lives shorter
// than the game stops listening itself.
//
// Emitting runs the listeners present when the emit began, skipping any removed meanwhile (a
// listener may stop itself or others); listeners added during an emit wait for the next one.

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {
class GameObject;
}

// A listener: a call plus an identity, so the same listener can be found again to remove it.
// A member function is identified by its object and method, a free function by its address, and
// a lambda by the owner given with it and the lambda's type (one lambda expression per owner).
class QXCallback {
  public:
    QXCallback() = default;
    QXCallback(void (*fn)()) : fn_(fn) {
        if (fn) SetKey(nullptr, fn);
    }
    template <class T>
    QXCallback(T* target, void (T::*method)()) {
        if (!target || !method) return;
        fn_ = [target, method] { (target->*method)(); };
        SetKey(target, method);
    }
    template <class F>
    static QXCallback Lambda(const void* owner, F fn) {
        QXCallback cb;
        cb.fn_ = std::move(fn);
        cb.target_ = owner;
        cb.type_ = typeid(F);
        return cb;
    }

    void operator()() const {
        if (fn_) fn_();
    }
    explicit operator bool() const { return static_cast<bool>(fn_); }
    bool operator==(const QXCallback& o) const {
        if (!fn_ || !o.fn_) return !fn_ && !o.fn_;
        if (target_ != o.target_ || type_ != o.type_) return false;
        return !equalKeys_ || equalKeys_(key_.get(), o.key_.get());
    }

  private:
    template <class K>
    void SetKey(const void* target, K key) {
        target_ = target;
        type_ = typeid(K);
        key_ = std::make_shared<K>(key);
        equalKeys_ = [](const void* a, const void* b) {
            return *static_cast<const K*>(a) == *static_cast<const K*>(b);
        };
    }

    std::function<void()> fn_;
    const void* target_ = nullptr;
    std::type_index type_ = typeid(void);
    std::shared_ptr<const void> key_;
    bool (*equalKeys_)(const void*, const void*) = nullptr;
};

// One pattern of a filtered emit.
struct SFilter {
    std::string value;  // the pattern without its stars
    bool starts = false;
    bool ends = false;
    bool contains = false;
    bool exact = false;
};

// One element of a group stored on the bus. `data` empty stands for null.
struct DataGroup {
    std::any data;
    std::string id;

    engine::GameObject* ToSceneObject() const;
    int ToInt() const;
    float ToFloat() const;
    std::string ToString() const;
    bool ToBool() const;
};

// What GetIndexedDataGroup returns: the stored elements, and the value of the element found by
// the last lookup by id.
struct IndexedDataGroup {
    std::optional<std::vector<DataGroup>> data;
    std::any objectData;

    engine::GameObject* ToSceneObject(const std::string& id);
    int ToInt(const std::string& id);
    float ToFloat(const std::string& id);
    std::string ToString(const std::string& id);
    bool ToBool(const std::string& id);
    bool IsEmpty() const;

  private:
    DataGroup Find(const std::string& id);
};

class QXEventManager {
  public:
    // Registration. An empty id means none.
    static void StartListening(const std::string& eventName, QXCallback callBack,
                               const std::string& callBackID = "");
    static void StartListening(const std::string& eventName, engine::GameObject* target, QXCallback callBack,
                               const std::string& callBackID = "");
    static void StopListening(const std::string& eventName, const QXCallback& callBack);
    static void StopListening(const std::string& eventName, const std::string& callBackID);
    static void StopAll();
    static bool IsListening();
    static bool EventExists(const std::string& eventName);

    // Pausing. A name never registered counts as paused.
    static bool isPaused(const std::string& eventName);
    static void PauseListening();
    static void RestartListening();
    static void PauseListening(const std::string& eventName);
    static void RestartListening(const std::string& eventName);
    static void SetPaused(bool value);
    static void SetPaused(const std::string& eventName, bool value);

    // Emitting.
    static void EmitEvent(const std::string& eventName);
    static void EmitEvent(const std::string& eventName, std::any sender);
    static void EmitEvent(const std::string& eventName, float delay);
    static void EmitEvent(const std::string& eventName, float delay, std::any sender);
    // `filter`: parts "name:PATTERN", "tag:PATTERN", "layer:PATTERN" joined by ";". A pattern
    // ending in "*" matches values that begin with it, one starting with "*" values that end with
    // it, "*x*" values that contain x, and one without stars the value itself.
    static void EmitEvent(const std::string& eventName, const std::string& filter, float delay,
                          std::any sender);
    static void EmitEventData(const std::string& eventName, std::any data, float delay = 0);

    // Data stored under event names. A GameObject* is kept as a weak handle and a C string as a
    // std::string; an empty std::any stands for null.
    static void SetData(const std::string& eventName, std::any data);
    static std::any GetData(const std::string& eventName);
    static engine::GameObject* GetSceneObject(const std::string& eventName);
    static int GetInt(const std::string& eventName);
    static bool GetBool(const std::string& eventName);
    static float GetFloat(const std::string& eventName);
    static std::string GetString(const std::string& eventName);
    static std::any GetSender(const std::string& eventName);
    static void SetDataGroup(const std::string& eventName, std::vector<std::any> data);
    static std::optional<std::vector<DataGroup>> GetDataGroup(const std::string& eventName);
    static void SetIndexedDataGroup(const std::string& eventName, std::vector<DataGroup> data);
    static IndexedDataGroup GetIndexedDataGroup(const std::string& eventName);
    static void Dispose(const std::string& eventName);
    static void DisposeAll();
    static void ClearData();

    // The name a listener scoped to `target` is also registered under.
    static std::string ScopedName(const std::string& eventName, const engine::GameObject& target);
    // Parses one pattern as a filtered emit does.
    static SFilter ParseFilter(const std::string& pattern);
    static bool Passes(const std::string& value, const SFilter& filter);

    // Forgets every table, pause flag and pending delayed emit (tests).
    static void Reset();
    // Delayed emits waiting to run.
    static size_t pendingDelayedCount();
};

// Several subscriptions started and stopped together.
class EventsGroup {
  public:
    struct SEvent {
        std::string name;
        QXCallback callBack;
    };

    void Add(const std::string& eventName, QXCallback callBack);
    void StartListening();
    // With an empty name every entry stops and the group is kept; otherwise the entries of that
    // name stop and are removed from the group.
    void StopListening(const std::string& eventName = "");
    bool Contains(const std::string& eventName) const;
    const std::vector<SEvent>& group() const { return group_; }

  private:
    std::vector<SEvent> group_;
};
