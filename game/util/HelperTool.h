#pragma once
// Small shared routines: records to and from JSON text, Unix time, the event countdown texts,
// the size of an enumeration and a weighted random choice.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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

    // A fresh record read from `text`, or nothing when the text is empty, is not valid JSON, is
    // `null`, or is not of the record's JSON type (an object for a record, an array for a list).
    template <class T>
    static std::optional<T> JsonToObject(std::string_view text) {
        std::optional<Json> parsed = json_detail::Parse(text);
        if (!parsed || parsed->is_null()) return std::nullopt;
        T record{};
        if (!json_detail::Read(*parsed, record)) return std::nullopt;
        return record;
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
};
