#pragma once
// The JSON the game saves its records in and reads its remote settings from.
//
// `Json` keeps object members in insertion order and holds numbers as 64-bit integers or
// 32-bit floats, so a record prints its members in declaration order and a float prints in its
// shortest form (0.1, not 0.10000000149).
//
// A record is a plain struct with public fields; the field list next to it,
//
//     struct InforLevel { int index = 0; std::vector<ItemInfoFind> items; };
//     PW_RECORD(InforLevel, index, items)
//
// (at namespace scope, in the struct's namespace) makes it readable and writable:
//   - written as one object, one member per listed field, named like the field, in list order;
//     enumerations as their integer values, lists as arrays, nested records as objects,
//     std::optional as null or the value, maps as objects keyed by the key's text;
//   - read leniently: a member matches its field exactly, else ignoring case; unknown members
//     are ignored; a missing member, a null, or a member of the wrong JSON type leaves the field
//     at the value the struct was constructed with. Reading never throws.
// Double fields are kept at float precision.

#include <charconv>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t,
                                  std::uint64_t, float>;

namespace json_detail {

// Compact text (no spaces or line breaks); invalid UTF-8 in strings is replaced, never thrown.
std::string Dump(const Json& value);
// The parsed value, or nothing when the text is not one complete JSON value or nests deeper
// than engine::JsonReader::kMaxDepth. With `why` the reason goes there; without it, a value
// refused for its depth says so in one warning (a plain syntax error is left to the caller).
std::optional<Json> Parse(std::string_view text, std::string* why = nullptr);
// The member called `name`: an exact match first, else one that matches ignoring ASCII case.
// Null when `object` is not an object or has no such member.
const Json* FindMember(const Json& object, std::string_view name);

// Found by argument-dependent lookup for the types declared with PW_RECORD.
void PwRecordWrite() = delete;
void PwRecordRead() = delete;

template <class T>
concept Record = requires(const T& in, T& out, Json& j, const Json& cj) {
    PwRecordWrite(j, in);
    PwRecordRead(cj, out);
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};

template <class T>
Json Write(const T& value);
template <class T>
bool Read(const Json& j, T& out);

template <class K>
std::string KeyText(const K& key) {
    if constexpr (std::is_same_v<K, std::string>)
        return key;
    else if constexpr (std::is_enum_v<K>)
        return std::to_string(static_cast<std::underlying_type_t<K>>(key));
    else
        return std::to_string(key);
}

template <class K>
bool KeyFromText(const std::string& text, K& out) {
    if constexpr (std::is_same_v<K, std::string>) {
        out = text;
        return true;
    } else {
        using N = typename std::conditional_t<std::is_enum_v<K>, std::underlying_type<K>,
                                              std::type_identity<K>>::type;
        N n{};
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
        if (ec != std::errc() || end != text.data() + text.size()) return false;
        out = static_cast<K>(n);
        return true;
    }
}

template <class T>
Json Write(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return Json(value);
    } else if constexpr (std::is_enum_v<T>) {
        return Json(static_cast<std::int64_t>(static_cast<std::underlying_type_t<T>>(value)));
    } else if constexpr (std::is_integral_v<T>) {
        if constexpr (std::is_signed_v<T>)
            return Json(static_cast<std::int64_t>(value));
        else
            return Json(static_cast<std::uint64_t>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        return Json(static_cast<float>(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        return Json(value);
    } else if constexpr (std::is_same_v<T, Json>) {
        return value;
    } else if constexpr (IsOptional<T>::value) {
        return value ? Write(*value) : Json(nullptr);
    } else if constexpr (IsVector<T>::value) {
        Json arr = Json::array();
        for (const auto& e : value) arr.push_back(Write(e));
        return arr;
    } else if constexpr (IsMap<T>::value) {
        Json obj = Json::object();
        for (const auto& [k, v] : value) obj[KeyText(k)] = Write(v);
        return obj;
    } else if constexpr (Record<T>) {
        Json obj = Json::object();
        PwRecordWrite(obj, value);
        return obj;
    } else {
        static_assert(sizeof(T) == 0, "type has no JSON form: declare it with PW_RECORD");
    }
}

template <class I>
bool ReadInteger(const Json& j, I& out) {
    if (j.is_number_unsigned()) {
        auto v = j.get<std::uint64_t>();
        if (!std::in_range<I>(v)) return false;
        out = static_cast<I>(v);
        return true;
    }
    if (j.is_number_integer()) {
        auto v = j.get<std::int64_t>();
        if (!std::in_range<I>(v)) return false;
        out = static_cast<I>(v);
        return true;
    }
    return false;
}

// Returns false (and leaves `out` untouched) when `j` is not of the field's JSON type.
template <class T>
bool Read(const Json& j, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) return false;
        out = j.get<bool>();
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> n{};
        if (!ReadInteger(j, n)) return false;
        out = static_cast<T>(n);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        return ReadInteger(j, out);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) return false;
        out = static_cast<T>(j.get<float>());
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) return false;
        out = j.get<std::string>();
        return true;
    } else if constexpr (std::is_same_v<T, Json>) {
        out = j;
        return true;
    } else if constexpr (IsOptional<T>::value) {
        if (j.is_null()) {
            out.reset();
            return true;
        }
        typename T::value_type v = out ? *out : typename T::value_type{};
        if (!Read(j, v)) return false;
        out = std::move(v);
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) return false;
        T list;
        list.reserve(j.size());
        for (const auto& e : j) {
            typename T::value_type v{};
            Read(e, v);  // an element of the wrong type stays at its default
            list.push_back(std::move(v));
        }
        out = std::move(list);
        return true;
    } else if constexpr (IsMap<T>::value) {
        if (!j.is_object()) return false;
        T map;
        for (const auto& [k, e] : j.items()) {
            typename T::key_type key{};
            if (!KeyFromText(k, key)) continue;
            typename T::mapped_type v{};
            Read(e, v);
            map[key] = std::move(v);
        }
        out = std::move(map);
        return true;
    } else if constexpr (Record<T>) {
        if (!j.is_object()) return false;
        PwRecordRead(j, out);
        return true;
    } else {
        static_assert(sizeof(T) == 0, "type has no JSON form: declare it with PW_RECORD");
    }
}

}  // namespace json_detail

// A for-each over macro arguments (up to 256 fields).
#define PW_JSON_PARENS ()
#define PW_JSON_EXPAND(...) PW_JSON_EXPAND4(PW_JSON_EXPAND4(PW_JSON_EXPAND4(PW_JSON_EXPAND4(__VA_ARGS__))))
#define PW_JSON_EXPAND4(...) PW_JSON_EXPAND3(PW_JSON_EXPAND3(PW_JSON_EXPAND3(PW_JSON_EXPAND3(__VA_ARGS__))))
#define PW_JSON_EXPAND3(...) PW_JSON_EXPAND2(PW_JSON_EXPAND2(PW_JSON_EXPAND2(PW_JSON_EXPAND2(__VA_ARGS__))))
#define PW_JSON_EXPAND2(...) PW_JSON_EXPAND1(PW_JSON_EXPAND1(PW_JSON_EXPAND1(PW_JSON_EXPAND1(__VA_ARGS__))))
#define PW_JSON_EXPAND1(...) __VA_ARGS__
#define PW_JSON_FOR_EACH(macro, ...) __VA_OPT__(PW_JSON_EXPAND(PW_JSON_FOR_EACH_HELPER(macro, __VA_ARGS__)))
#define PW_JSON_FOR_EACH_HELPER(macro, a1, ...) \
    macro(a1) __VA_OPT__(PW_JSON_FOR_EACH_AGAIN PW_JSON_PARENS(macro, __VA_ARGS__))
#define PW_JSON_FOR_EACH_AGAIN() PW_JSON_FOR_EACH_HELPER

#define PW_JSON_WRITE_MEMBER(m) pw_json[#m] = ::json_detail::Write(pw_record.m);
#define PW_JSON_READ_MEMBER(m)                                          \
    if (const Json* pw_member = ::json_detail::FindMember(pw_json, #m)) \
        ::json_detail::Read(*pw_member, pw_record.m);

// Declares the JSON field list of a record (see the top of this file).
#define PW_RECORD(Type, ...)                                                           \
    [[maybe_unused]] inline void PwRecordWrite(Json& pw_json, const Type& pw_record) { \
        PW_JSON_FOR_EACH(PW_JSON_WRITE_MEMBER, __VA_ARGS__)                            \
    }                                                                                  \
    [[maybe_unused]] inline void PwRecordRead(const Json& pw_json, Type& pw_record) {  \
        PW_JSON_FOR_EACH(PW_JSON_READ_MEMBER, __VA_ARGS__)                             \
    }                                                                                  \
    [[maybe_unused]] inline void to_json(Json& pw_json, const Type& pw_record) {       \
        pw_json = ::json_detail::Write(pw_record);                                     \
    }                                                                                  \
    [[maybe_unused]] inline void from_json(const Json& pw_json, Type& pw_record) {     \
        ::json_detail::Read(pw_json, pw_record);                                       \
    }
