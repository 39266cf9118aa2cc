#pragma once
// Typed access to the remote settings. Every getter takes the default the caller wants whenever
// the remote value is absent, unusable or not yet available: until `FetchData` has run (the
// analytics start-up runs it) every getter returns its default, even for values an earlier run
// activated. Values fetched in this run become active when the fetch completes and its values
// are activated; later reads see them.
//
// The reader is also the game core's remote source (IRemoteValues): `Install` puts it in place.

#include <cstdint>
#include <string>
#include <typeinfo>
#include <utility>

#include "game/core/IRemoteValues.h"
#include "game/util/HelperTool.h"

class RemoteConfigReader {
  public:
    // Starts the fetch (values up to 6 hours old may come from a cache), marks the reader usable
    // and raises "EV_INIT_REMOTE_CONFIG_SUCCESS" on the event bus at once; raises it again once
    // the fetched values are active, if they differ from those active before.
    static void FetchData();
    static bool IsInitSuccess() { return _isInitSuccess; }

    static std::string GetStringConfig(const std::string& key, const std::string& defaultValue);
    static bool GetBoolConfig(const std::string& key, bool defaultValue);
    static long GetLongConfig(const std::string& key, long defaultValue);
    static double GetDoubleConfig(const std::string& key, double defaultValue);
    // The text as a decimal integer (an optional sign, no other characters).
    static int GetIntConfig(const std::string& key, int defaultValue);
    // The text as a number with a point as the decimal separator, whatever the locale.
    static float GetFloatConfig(const std::string& key, float defaultValue);

    // Parses the key's text as JSON into `result`. False, with `result` = T{}, when the key is
    // not active, its text is empty or it is not T's JSON (said on stderr in one line with the
    // reason, e.g. nesting deeper than engine::JsonReader::kMaxDepth). Unlike the getters it
    // does not wait for FetchData.
    template <class T>
    static bool GetJsonConfig(const std::string& key, T& result) {
        std::string text;
        if (ActiveText(key, text) && !text.empty()) {
            std::string why;
            if (auto parsed = HelperTool::JsonToObject<T>(text, &why)) {
                result = std::move(*parsed);
                return true;
            }
            ReportJsonError(TypeName(typeid(T).name()), key, why);
        }
        result = T{};
        return false;
    }

    // Makes this reader the game core's remote source (IRemoteValues::Current()).
    static void Install();
    static void Uninstall();  // only if it is the installed source

    // Back to "not fetched" (tests).
    static void Reset() { _isInitSuccess = false; }

  private:
    static bool ActiveText(const std::string& key, std::string& text);
    static std::string TypeName(const char* mangled);
    static void ReportJsonError(const std::string& typeName, const std::string& key, const std::string& why);

    static inline bool _isInitSuccess = false;
};
