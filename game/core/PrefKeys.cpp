/*
 * Builds preference keys by joining a prefix, a mode's member name and decimal indexes, or by
 * filling in a format.
 */
#include "game/core/PrefKeys.h"

std::string PrefKeys::ModeIndex(std::string_view prefix, EModeGamePlay mode, int64_t index) {
    std::string key(prefix);
    key += ModeName(mode);
    key += '_';
    key += std::to_string(index);
    return key;
}

std::string PrefKeys::Index(std::string_view prefix, int64_t index) {
    std::string key(prefix);
    key += std::to_string(index);
    return key;
}

std::string PrefKeys::Format(std::string_view format, int64_t index) {
    constexpr std::string_view kPlaceholder = "{0}";
    const std::string number = std::to_string(index);
    std::string key;
    size_t from = 0;
    for (size_t at = format.find(kPlaceholder); at != std::string_view::npos;
         at = format.find(kPlaceholder, from)) {
        key.append(format.substr(from, at - from));
        key += number;
        // Resumes behind the placeholder just replaced, so inserted digits are not searched again.
        from = at + kPlaceholder.size();
    }
    // Adds the text after the last placeholder; a format with none is copied whole.
    key.append(format.substr(from));
    return key;
}
