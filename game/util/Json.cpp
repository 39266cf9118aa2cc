/*
 * Turns JSON values into text and back, and finds object members by name for the record readers in
 * the header.
 */
#include "game/util/Json.h"

#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"

namespace json_detail {

std::string Dump(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<Json> Parse(std::string_view text, std::string* why) {
    Json parsed;
    std::string error;
    const engine::JsonParse result = engine::JsonReader::Parse(text, parsed, error);
    if (result == engine::JsonParse::Ok) return parsed;
    if (why)
        *why = std::move(error);
    else if (result == engine::JsonParse::TooDeep)  // a plain syntax error is the caller's to tell
        engine::Log::Warning("json", "a value {}: refused", error);
    return std::nullopt;
}

namespace {
// Folds only A to Z, whatever the locale; other bytes, including those of multi-byte UTF-8
// characters, must be equal.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}
}  // namespace

// Two passes let an exact match win even when a variant stands earlier: in {"Index":1,"index":2},
// "index" finds 2. Among variants alone, the first in insertion order wins.
const Json* FindMember(const Json& object, std::string_view name) {
    if (!object.is_object()) return nullptr;
    const auto& members = object.get_ref<const Json::object_t&>();
    for (const auto& [key, value] : members)
        if (key == name) return &value;
    for (const auto& [key, value] : members)
        if (EqualsIgnoreCase(key, name)) return &value;
    return nullptr;
}

}  // namespace json_detail
