/*
 * Registers, pauses and runs listeners by event name and keeps data under the same names, all in
 * one State reached through S(). An emit checks the pause flag, copies the name's listener list
 * and hands it to Run; a delayed emit parks that copy in QXEventTimer, whose Update runs it once
 * due. Lists and copies share their Entry objects, so removing a listener also silences it in
 * copies already taken. A listener scoped to a scene object is registered twice, under the plain
 * name and under a ScopedName, and filtered emits pick among the scoped names. Data must be stored
 * before the emit, as listeners read it back by name.
 */
#include "game/services/QXEventManager.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace {

// One registration, held by shared pointer so that the table, running snapshots and queued delayed
// emits all see the same flag. Removal clears `alive` before dropping the table's pointer; a copy
// that still holds the entry then skips it.
struct Entry {
    QXCallback callBack;
    bool alive = true;
};
using EntryPtr = std::shared_ptr<Entry>;
using ListenerList = std::vector<EntryPtr>;

// An id record: the callback, and for the copy of a scoped listener the scoped name it was also
// registered under, so stopping by id detaches both.
struct IdRecord {
    QXCallback callBack;
    std::string scopedName;
};

// Tables keyed by event name, except `callBacks`. A name is in `order` exactly once and exactly
// while it is in `events`; the filtered emit walks `order` because the hash map has no stable
// sequence.
struct State {
    std::vector<std::string> order;  // registered names, in the order of first registration
    std::unordered_map<std::string, ListenerList> events;
    // Entries outlive StopAll, and a name gets its entry on first registration, so a missing entry
    // means the name was never registered since the last Reset.
    std::map<std::string, bool> paused;
    // Keyed by event name + "_" + id; a scoped registration adds a second record whose key ends in
    // "_EXTRA".
    std::unordered_map<std::string, IdRecord> callBacks;
    std::unordered_map<std::string, std::any> sender;
    std::unordered_map<std::string, std::any> storage;
    // A name holds a group either here or in `storage3`, never in both: each setter refuses a name
    // the other table already has.
    std::unordered_map<std::string, std::vector<std::any>> storage2;
    std::unordered_map<std::string, std::vector<DataGroup>> storage3;
};

// Built on first call, so other static initialisers can use the bus whatever order they run in.
State& S() {
    static State state;
    return state;
}

// Unscaled seconds rounded to whole milliseconds, so 1.2346 becomes 1235. Time scaling does not
// stretch or freeze delayed emits, and due times compare as integers.
int64_t NowMs() {
    return std::llround(engine::Time::unscaledTime() * 1000.0);
}

// Pass a list that listeners cannot change, such as a snapshot: a callback may register or stop
// listeners, which would invalidate iteration over the live vector. The flag is read just before
// each call, so a listener stopped by an earlier one in the same run is skipped.
void Run(const ListenerList& listeners) {
    for (const EntryPtr& e : listeners)
        if (e->alive) e->callBack();
}

// Runs delayed emits on the frame loop. It lives on a hidden object kept across scene loads,
// made when the first delayed emit is scheduled; its queue goes with it.
class QXEventTimer : public engine::Component {
  public:
    struct Pending {
        int64_t dueMs;
        // Schedule sequence number. It breaks ties between equal due times and marks which emits
        // were queued during the current Update.
        uint64_t order;
        ListenerList listeners;
    };
    std::vector<Pending> pending;
    uint64_t lastOrder = 0;

    void Schedule(int64_t waitMs, ListenerList listeners) {
        pending.push_back(Pending{NowMs() + waitMs, ++lastOrder, std::move(listeners)});
    }

  protected:
    // Runs due emits by earliest due time, then by schedule order. With now = 100 and due times
    // 100, 100 and 90 queued in that sequence, the third runs first, then the first and the
    // second. The clock is read once, so time spent in listeners makes nothing else due in this
    // pass.
    void Update() override {
        const int64_t now = NowMs();
        // Emits scheduled by listeners during this pass get a higher number and wait for a later
        // Update, so a listener that keeps rescheduling itself cannot hold the loop.
        const uint64_t lastBefore = lastOrder;
        // The search restarts after every run because listeners may have added to the queue or
        // cleared it through Reset, which invalidates iterators.
        for (;;) {
            auto due = pending.end();
            for (auto it = pending.begin(); it != pending.end(); ++it) {
                if (it->order > lastBefore || it->dueMs > now) continue;
                if (due == pending.end() || it->dueMs < due->dueMs ||
                    (it->dueMs == due->dueMs && it->order < due->order))
                    due = it;
            }
            if (due == pending.end()) break;
            // Take the listeners out and erase the entry before running them: a callback that
            // schedules another emit can reallocate `pending`, and `due` would then dangle.
            ListenerList listeners = std::move(due->listeners);
            pending.erase(due);
            Run(listeners);
        }
    }
};

// Kept apart from Timer() so Reset and pendingDelayedCount can look at the timer without creating
// its object.
engine::Ref<QXEventTimer>& TimerRef() {
    static engine::Ref<QXEventTimer> timer;
    return timer;
}

QXEventTimer& Timer() {
    auto& ref = TimerRef();
    // A timer that is gone or being destroyed is replaced by a fresh one with an empty queue.
    if (!ref || ref->isDestroying()) {
        engine::GameObject* go = engine::GameObject::Create("QXEventManager");
        engine::DontDestroyOnLoad(go);
        ref = go->AddComponent<QXEventTimer>();
    }
    return *ref.Get();
}

// Converts values on the way into storage so the getters need to know one form only. C strings are
// copied into std::string, which frees the caller from keeping the buffer alive, and a null one
// becomes an empty string. `const char*` and `char*` need separate tests because any_cast matches
// the exact type.
std::any Normalize(std::any value) {
    if (auto* go = std::any_cast<engine::GameObject*>(&value)) return engine::Ref<engine::GameObject>(*go);
    if (auto* text = std::any_cast<const char*>(&value)) return *text ? std::string(*text) : std::string();
    if (auto* text = std::any_cast<char*>(&value)) return *text ? std::string(*text) : std::string();
    return value;
}

// Recognises only the handle form that Normalize produces; a raw GameObject* in a hand-built
// DataGroup yields null.
engine::GameObject* AsSceneObject(const std::any& value) {
    if (auto* ref = std::any_cast<engine::Ref<engine::GameObject>>(&value)) return ref->Get();
    return nullptr;
}
template <class T>
T As(const std::any& value) {
    // The type must match exactly, with no numeric conversion: a stored int 5 read as float gives
    // 0, not 5.
    if (auto* v = std::any_cast<T>(&value)) return *v;
    return T{};
}

// Removes every entry equal to `callBack`, so a listener registered twice goes away in one call.
// The name stays in `events` even when its list becomes empty.
void RemoveFrom(const std::string& eventName, const QXCallback& callBack) {
    auto it = S().events.find(eventName);
    if (it == S().events.end()) return;
    ListenerList& list = it->second;
    for (auto e = list.begin(); e != list.end();) {
        if ((*e)->callBack == callBack) {
            (*e)->alive = false;
            e = list.erase(e);
        } else {
            ++e;
        }
    }
}

// A piece of a scoped name holding `marker`, with the marker and every '#' removed; the last
// such piece wins.
std::string ScopedPart(const std::vector<std::string>& pieces, const std::string& marker) {
    std::string found;
    for (const std::string& piece : pieces) {
        size_t at = piece.find(marker);
        if (at == std::string::npos) continue;
        // For the piece "##name##Box##" and the marker "##name##" this leaves "Box##", and
        // dropping the '#' characters gives "Box".
        std::string value = piece.substr(0, at) + piece.substr(at + marker.size());
        std::string clean;
        for (char c : value)
            if (c != '#') clean += c;
        found = clean;
    }
    return found;
}

// Keeps empty pieces and returns at least one: "a__b" split at '_' gives "a", "" and "b", and
// empty text gives one empty piece.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return parts;
}

bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.rfind(prefix, 0) == 0;
}
bool EndsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

const char* kGroupInUse = " Event name is already in use with DataGroup.";

}  // namespace

// ---- DataGroup ----

engine::GameObject* DataGroup::ToSceneObject() const {
    return AsSceneObject(data);
}
int DataGroup::ToInt() const {
    return As<int>(data);
}
float DataGroup::ToFloat() const {
    return As<float>(data);
}
std::string DataGroup::ToString() const {
    return As<std::string>(data);
}
bool DataGroup::ToBool() const {
    return As<bool>(data);
}

// The first element with the id wins. `objectData` is overwritten on a miss too, becoming empty,
// so it reflects the latest lookup and not the latest success.
DataGroup IndexedDataGroup::Find(const std::string& id) {
    DataGroup found;
    if (data)
        for (const DataGroup& g : *data)
            if (g.id == id) {
                found.data = g.data;
                break;
            }
    objectData = found.data;
    return found;
}

engine::GameObject* IndexedDataGroup::ToSceneObject(const std::string& id) {
    return Find(id).ToSceneObject();
}
int IndexedDataGroup::ToInt(const std::string& id) {
    return Find(id).ToInt();
}
float IndexedDataGroup::ToFloat(const std::string& id) {
    return Find(id).ToFloat();
}
std::string IndexedDataGroup::ToString(const std::string& id) {
    return Find(id).ToString();
}
bool IndexedDataGroup::ToBool(const std::string& id) {
    return Find(id).ToBool();
}
bool IndexedDataGroup::IsEmpty() const {
    return !data || data->empty();
}

// ---- Registration ----

void QXEventManager::StartListening(const std::string& eventName, QXCallback callBack,
                                    const std::string& callBackID) {
    State& s = S();
    auto it = s.events.find(eventName);
    if (it == s.events.end()) {
        it = s.events.emplace(eventName, ListenerList{}).first;
        s.order.push_back(eventName);
        // A name registered again after StopAll keeps the flag it had.
        s.paused.emplace(eventName, false);
    }
    // Duplicates are not filtered: the same callback registered twice runs twice per emit.
    it->second.push_back(std::make_shared<Entry>(Entry{callBack, true}));
    // A second registration with the same id points the id at the newer callback; the older one
    // stays registered and can still be stopped by callback.
    if (!callBackID.empty()) s.callBacks[eventName + "_" + callBackID] = IdRecord{std::move(callBack), {}};
}

void QXEventManager::StartListening(const std::string& eventName, engine::GameObject* target,
                                    QXCallback callBack, const std::string& callBackID) {
    if (!target) {
        engine::Log::Warning("QXEventManager", "StartListening({}): the target is not a valid scene object",
                             eventName);
        return;
    }
    // The plain registration lets ordinary emits reach this listener; the scoped one further down
    // serves filtered emits.
    StartListening(eventName, callBack);
    if (!callBackID.empty()) S().callBacks[eventName + "_" + callBackID] = IdRecord{callBack, {}};
    // The name is built from the target's name, tag and layer at this moment; changing them later
    // does not move the registration.
    const std::string scoped = ScopedName(eventName, *target);
    StartListening(scoped, callBack);
    if (!callBackID.empty())
        S().callBacks[eventName + "_" + callBackID + "_EXTRA"] = IdRecord{callBack, scoped};
}

void QXEventManager::StopListening(const std::string& eventName, const QXCallback& callBack) {
    RemoveFrom(eventName, callBack);
}

// Removes the callback last recorded under the id, plus its scoped twin if there is one. The id
// records themselves stay, so a repeated stop finds them but has no entry left to remove.
void QXEventManager::StopListening(const std::string& eventName, const std::string& callBackID) {
    State& s = S();
    if (callBackID.empty() || !s.events.count(eventName)) return;
    const std::string key = eventName + "_" + callBackID;
    if (auto it = s.callBacks.find(key); it != s.callBacks.end()) RemoveFrom(eventName, it->second.callBack);
    if (auto it = s.callBacks.find(key + "_EXTRA"); it != s.callBacks.end()) {
        // Copy first: removing may run nothing, but keep the record stable regardless.
        IdRecord record = it->second;
        // This record can hold a different callback from the plain one: if an id from a scoped
        // registration is reused by an unscoped one, only the plain record is replaced. Removing
        // from both names here detaches the earlier listener as well.
        RemoveFrom(eventName, record.callBack);
        if (!record.scopedName.empty()) RemoveFrom(record.scopedName, record.callBack);
    }
}

void QXEventManager::StopAll() {
    State& s = S();
    // Dropping the lists alone would not stop snapshots and delayed emits, which hold their own
    // pointers to the entries. Pause flags, id records and stored data are kept.
    for (auto& [name, list] : s.events)
        for (auto& e : list) e->alive = false;
    s.events.clear();
    s.order.clear();
}

bool QXEventManager::IsListening() {
    // Looks at registered names, not at list sizes, so it stays true after the last listener is
    // stopped individually and turns false after StopAll or Reset.
    return !S().events.empty();
}
bool QXEventManager::EventExists(const std::string& eventName) {
    return S().events.count(eventName) > 0;
}

// ---- Pausing ----

bool QXEventManager::isPaused(const std::string& eventName) {
    auto it = S().paused.find(eventName);
    return it == S().paused.end() ? true : it->second;
}

void QXEventManager::SetPaused(bool value) {
    // Reaches only names registered so far; a name first registered afterwards starts unpaused.
    for (auto& [name, flag] : S().paused) flag = value;
}
void QXEventManager::SetPaused(const std::string& eventName, bool value) {
    auto it = S().paused.find(eventName);
    if (it != S().paused.end()) it->second = value;
}
void QXEventManager::PauseListening() {
    SetPaused(true);
}
void QXEventManager::RestartListening() {
    SetPaused(false);
}
void QXEventManager::PauseListening(const std::string& eventName) {
    SetPaused(eventName, true);
}
void QXEventManager::RestartListening(const std::string& eventName) {
    SetPaused(eventName, false);
}

// ---- Emitting ----

void QXEventManager::EmitEvent(const std::string& eventName) {
    if (isPaused(eventName)) return;
    auto it = S().events.find(eventName);
    if (it == S().events.end()) return;
    // The copy keeps the iteration valid while listeners start or stop others, and holds the
    // entries alive even if StopAll empties the table midway.
    ListenerList snapshot = it->second;
    Run(snapshot);
}

// A plain number as second argument selects the delay overload, since a numeric conversion beats
// one to std::any; wrap a numeric sender in std::any explicitly. For a paused or unregistered name
// the sender is not stored.
void QXEventManager::EmitEvent(const std::string& eventName, std::any sender) {
    if (isPaused(eventName)) return;
    S().sender[eventName] = Normalize(std::move(sender));
    EmitEvent(eventName);
}

void QXEventManager::EmitEvent(const std::string& eventName, float delay) {
    if (isPaused(eventName)) return;
    auto it = S().events.find(eventName);
    if (it == S().events.end()) return;
    // Milliseconds truncated, computed in float as the delay is given.
    const float ms = delay * 1000.0f;
    // A delay of 0.25 gives 250 ms, while 0.0004 gives 0.4 and so 0. Negative and NaN delays fail
    // the comparison as well, and all of these emit at once instead of going through the timer.
    const int64_t waitMs = ms >= 1.0f ? static_cast<int64_t>(ms) : 0;
    if (waitMs <= 0) {
        EmitEvent(eventName);
        return;
    }
    // The listeners as they are now. One removed during the wait is skipped, since whoever
    // removed it may be gone by then; the pause flag is not looked at again.
    Timer().Schedule(waitMs, it->second);
}

void QXEventManager::EmitEvent(const std::string& eventName, float delay, std::any sender) {
    if (isPaused(eventName)) return;
    S().sender[eventName] = Normalize(std::move(sender));
    EmitEvent(eventName, delay);
}

// Emits to the scoped names whose parts satisfy every given pattern, in order of first
// registration. The sender is kept under the plain event name, where listeners look it up, and an
// empty one leaves the previous sender in place. The pause flag that counts is that of each scoped
// name, checked by the inner EmitEvent.
void QXEventManager::EmitEvent(const std::string& eventName, const std::string& filter, float delay,
                               std::any sender) {
    if (sender.has_value()) S().sender[eventName] = Normalize(std::move(sender));

    std::optional<SFilter> byName, byTag, byLayer;
    for (const std::string& part : Split(filter, ';')) {
        size_t colon = part.find(':');
        const std::string key = part.substr(0, colon);
        std::optional<SFilter>* slot = key == "name"    ? &byName
                                       : key == "tag"   ? &byTag
                                       : key == "layer" ? &byLayer
                                                        : nullptr;
        // Parts with an unknown key, including the empty part after a trailing ';', are ignored.
        if (!slot) continue;
        const std::string pattern = colon == std::string::npos ? std::string() : part.substr(colon + 1);
        // A bad part cancels the whole emit before any listener runs, though the sender has
        // already been stored.
        if (slot->has_value() || pattern.empty()) {
            engine::Log::Warning("QXEventManager", "EmitEvent({}): bad filter \"{}\" ({})", eventName, filter,
                                 slot->has_value() ? "a key is given twice" : "a key has no pattern");
            return;
        }
        *slot = ParseFilter(pattern);
    }
    // The number of patterns a name must satisfy. With none given it is 0, so every candidate name
    // passes.
    const int n = byName.has_value() + byTag.has_value() + byLayer.has_value();

    const std::vector<std::string> names = S().order;  // emitting may register more
    for (const std::string& k : names) {
        if (k.find('_') == std::string::npos || !StartsWith(k, eventName)) continue;
        const std::vector<std::string> pieces = Split(k, '_');
        int count = 0;
        auto check = [&](const std::optional<SFilter>& f, const char* marker) {
            if (!f) return;
            const std::string value = ScopedPart(pieces, marker);
            // An empty value never counts, so even the pattern "*" does not match an object with
            // an empty tag.
            if (!value.empty() && Passes(value, *f)) ++count;
        };
        check(byName, "##name##");
        check(byTag, "##tag##");
        check(byLayer, "##layer##");
        if (count == n) EmitEvent(k, delay);
    }
}

// Stores the data even when the event is paused or unregistered and the emit then does nothing; a
// later listener can still read it.
void QXEventManager::EmitEventData(const std::string& eventName, std::any data, float delay) {
    SetData(eventName, std::move(data));
    EmitEvent(eventName, delay);
}

// ---- Data ----

void QXEventManager::SetData(const std::string& eventName, std::any data) {
    S().storage[eventName] = Normalize(std::move(data));
}

std::any QXEventManager::GetData(const std::string& eventName) {
    auto it = S().storage.find(eventName);
    return it == S().storage.end() ? std::any() : it->second;
}

engine::GameObject* QXEventManager::GetSceneObject(const std::string& eventName) {
    return AsSceneObject(GetData(eventName));
}
int QXEventManager::GetInt(const std::string& eventName) {
    return As<int>(GetData(eventName));
}
bool QXEventManager::GetBool(const std::string& eventName) {
    return As<bool>(GetData(eventName));
}
float QXEventManager::GetFloat(const std::string& eventName) {
    return As<float>(GetData(eventName));
}
std::string QXEventManager::GetString(const std::string& eventName) {
    return As<std::string>(GetData(eventName));
}

std::any QXEventManager::GetSender(const std::string& eventName) {
    auto it = S().sender.find(eventName);
    return it == S().sender.end() ? std::any() : it->second;
}

void QXEventManager::SetDataGroup(const std::string& eventName, std::vector<std::any> data) {
    // The name must be released with Dispose or DisposeAll before it can switch from one kind of
    // group to the other; until then the call only logs.
    if (S().storage3.count(eventName)) {
        engine::Log::Warning("", "{}{}", eventName, kGroupInUse);
        return;
    }
    for (auto& d : data) d = Normalize(std::move(d));
    S().storage2[eventName] = std::move(data);
}

// No stored group gives nullopt, while a stored empty group gives an empty vector. The elements
// are copies and carry empty ids.
std::optional<std::vector<DataGroup>> QXEventManager::GetDataGroup(const std::string& eventName) {
    auto it = S().storage2.find(eventName);
    if (it == S().storage2.end()) return std::nullopt;
    std::vector<DataGroup> out;
    out.reserve(it->second.size());
    for (const std::any& d : it->second) out.push_back(DataGroup{d, std::string()});
    return out;
}

void QXEventManager::SetIndexedDataGroup(const std::string& eventName, std::vector<DataGroup> data) {
    if (S().storage2.count(eventName)) {
        engine::Log::Warning("", "{}{}", eventName, kGroupInUse);
        return;
    }
    for (auto& d : data) d.data = Normalize(std::move(d.data));
    S().storage3[eventName] = std::move(data);
}

// Without a stored group `data` stays unset, so IsEmpty is true and the typed lookups return their
// defaults.
IndexedDataGroup QXEventManager::GetIndexedDataGroup(const std::string& eventName) {
    IndexedDataGroup group;
    auto it = S().storage3.find(eventName);
    if (it != S().storage3.end()) group.data = it->second;
    return group;
}

// Leaves the last sender in place; DisposeAll and ClearData are what drop senders.
void QXEventManager::Dispose(const std::string& eventName) {
    S().storage.erase(eventName);
    S().storage2.erase(eventName);
    S().storage3.erase(eventName);
}

void QXEventManager::DisposeAll() {
    S().storage.clear();
    S().storage2.clear();
    S().storage3.clear();
    S().sender.clear();
}

// Unlike DisposeAll, keeps both kinds of groups.
void QXEventManager::ClearData() {
    S().storage.clear();
    S().sender.clear();
}

// ---- Helpers ----

std::string QXEventManager::ScopedName(const std::string& eventName, const engine::GameObject& target) {
    // "Hit" on an object named Box, tagged Enemy, on layer 3 gives
    // "Hit__##name##Box##__##tag##Enemy##__##layer##3##". The filtered emit splits this at '_' and
    // searches for the same markers, so the layout and that parsing must change together.
    return eventName + "__##name##" + target.name + "##__##tag##" + target.tag + "##__##layer##" +
           std::to_string(target.layer) + "##";
}

// "Box*" gives the value "Box" with `starts`, and "*Box" gives it with `ends`. "*Box*" sets
// `contains` along with both of those, and "*" alone does the same with an empty value, which
// matches anything. A star only in the middle sets no flag, so nothing passes.
SFilter QXEventManager::ParseFilter(const std::string& pattern) {
    SFilter f;
    for (char c : pattern)
        if (c != '*') f.value += c;
    const bool first = !pattern.empty() && pattern.front() == '*';
    const bool last = !pattern.empty() && pattern.back() == '*';
    f.exact = pattern.find('*') == std::string::npos;
    f.starts = last;
    f.ends = first;
    f.contains = first && last;
    return f;
}

bool QXEventManager::Passes(const std::string& value, const SFilter& f) {
    if (f.exact) return value == f.value;
    // Must come before the `starts` and `ends` tests, because a pattern with stars at both ends
    // has all three flags set.
    if (f.contains) return value.find(f.value) != std::string::npos;
    if (f.starts) return StartsWith(value, f.value);
    if (f.ends) return EndsWith(value, f.value);
    return false;
}

void QXEventManager::Reset() {
    // Needed before the state is replaced: it marks the entries dead, so an emit in progress stops
    // calling its remaining listeners.
    StopAll();
    S() = State{};
    // The timer object itself survives and is reused; only its queue is emptied.
    if (auto& ref = TimerRef(); ref) ref->pending.clear();
}

size_t QXEventManager::pendingDelayedCount() {
    auto& ref = TimerRef();
    return ref ? ref->pending.size() : 0;
}

// ---- EventsGroup ----

void EventsGroup::Add(const std::string& eventName, QXCallback callBack) {
    group_.push_back(SEvent{eventName, std::move(callBack)});
}

// Each call registers all entries again, so two calls without a stop make every listener run twice
// per emit.
void EventsGroup::StartListening() {
    for (const SEvent& e : group_) QXEventManager::StartListening(e.name, e.callBack);
}

void EventsGroup::StopListening(const std::string& eventName) {
    if (eventName.empty()) {
        for (const SEvent& e : group_) QXEventManager::StopListening(e.name, e.callBack);
        return;
    }
    // Entries to keep are moved into a new vector, preserving their order, and the old one is
    // replaced after the loop.
    std::vector<SEvent> kept;
    for (SEvent& e : group_) {
        if (e.name == eventName)
            QXEventManager::StopListening(e.name, e.callBack);
        else
            kept.push_back(std::move(e));
    }
    group_ = std::move(kept);
}

bool EventsGroup::Contains(const std::string& eventName) const {
    for (const SEvent& e : group_)
        if (e.name == eventName) return true;
    return false;
}
