#pragma once
// Small shared routines: records to and from JSON text, Unix time, the event countdown texts,
// the size of an enumeration, a weighted random choice, and the front door of the object pool.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/util/Json.h"
#include "game/util/WeightedRandomBag.h"

// A moment in UTC, to the millisecond, and a length of time.
using UtcDateTime = std::chrono::sys_time<std::chrono::milliseconds>;
using TimeSpan = std::chrono::milliseconds;

class HelperTool {
  public:
    // Prefix of the long event countdown.
    static constexpr const char* eventStr = "Remaining: ";

    // --- JSON records ---------------------------------------------------------------------

    // The record (or list, or value) as compact JSON text.
    template <class T>
    static std::string ObjectToJson(const T& record) {
        return json_detail::Dump(json_detail::Write(record));
    }

    // A fresh record read from `text`, or nothing when the text is empty, is not valid JSON,
    // nests deeper than engine::JsonReader::kMaxDepth, is `null`, or is not of the record's JSON
    // type (an object for a record, an array for a list). With `why`, the reason goes there for
    // the caller's own line; without it a value refused for its depth says so in one warning.
    template <class T>
    static std::optional<T> JsonToObject(std::string_view text, std::string* why = nullptr) {
        std::optional<Json> parsed = json_detail::Parse(text, why);
        if (!parsed) return std::nullopt;
        T record{};
        if (parsed->is_null() || !json_detail::Read(*parsed, record)) {
            if (why) *why = "not of the record's JSON type";
            return std::nullopt;
        }
        return record;
    }

    // --- Numbers ---------------------------------------------------------------------------

    // a + b held to the int range: stored and remote counters never wrap (a crafted INT_MAX + 1
    // stays INT_MAX).
    static constexpr int SaturatingAdd(int a, int b) {
        const int64_t sum = static_cast<int64_t>(a) + b;
        return sum > INT32_MAX ? INT32_MAX : sum < INT32_MIN ? INT32_MIN : static_cast<int>(sum);
    }

    // --- Time -----------------------------------------------------------------------------

    // Whole seconds since 1970-01-01 00:00 UTC, truncated toward zero.
    static int64_t ToUnixTimestamp(UtcDateTime moment);
    // 1970-01-01 00:00 UTC plus `seconds`; values beyond the years 1 to 9999 are clamped to them.
    static UtcDateTime ParseUnixTimestamp(int64_t seconds);

    // Countdown texts. A negative span gives "00:00"; otherwise the two (or three) largest units
    // from days, hours, minutes and seconds, e.g. "Remaining: 2d:5h" / "2:5".
    static std::string TimeEventToString_HMS_TWO(TimeSpan span, bool check);
    static std::string TimeEventToString_HMS_TWO_NEW(TimeSpan span, bool check);
    static std::string TimeEventToString_HMS_THREE_NEW(TimeSpan span, bool check);

    // --- Enumerations and chance ----------------------------------------------------------

    // The largest member value of `E` + 1. `E` declares its largest member with a
    // `constexpr int EnumMaxValue(E)` next to it (found by argument-dependent lookup).
    template <class E>
    static constexpr int GetMaxEnum() {
        return EnumMaxValue(E{}) + 1;
    }

    // One key of `weights` (pairs of item and weight, taken in the container's order), drawn
    // with probability weight / sum of weights; the item type's default when nothing is drawn.
    template <class Container>
    static auto GetRandomByPercent(const Container& weights) {
        using Item = std::remove_cvref_t<decltype(std::begin(weights)->first)>;
        WeightedRandomBag<Item> bag;
        for (const auto& [item, weight] : weights) bag.AddEntry(item, static_cast<float>(weight));
        return bag.GetRandom();
    }

    // --- Object pool (see ObjectPooler) ---------------------------------------------------

    // An active pooled copy of the template (a prefab path) at `position` / `rotation`, under
    // `parent` if given, and its component of type T. Null when no copy can be had, or when the
    // copy has no T (the copy then goes back to its pool). Makes the pool manager if the scene
    // has none.
    template <class T>
    static T* Spawn(const std::string& templatePath, engine::Vec2 position, float rotation,
                    engine::Transform* parent = nullptr) {
        engine::GameObject* copy = SpawnObject(templatePath, position, rotation, parent);
        if (!copy) return nullptr;
        T* component = copy->GetComponent<T>();
        if (!component) ReturnWrongCopy(copy, templatePath);
        return component;
    }
    static engine::GameObject* SpawnObject(const std::string& templatePath, engine::Vec2 position,
                                           float rotation, engine::Transform* parent = nullptr);
    // Gives a copy back to its pool; nothing when the copy is gone or there is no pool manager.
    static void Despawn(const engine::Ref<engine::GameObject>& copy);

  private:
    static void ReturnWrongCopy(engine::GameObject* copy, const std::string& templatePath);
};
