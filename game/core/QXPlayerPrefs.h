#pragma once
// The game's one way into the preference store. Every write is saved at once, so a single
// write is durable when the call returns. Bools are stored as integers (1 / 0); floats as text
// printed with a point ("0.5"), read back with any comma taken as the point. A float text that
// does not parse reads as 0, like an absent key.
//
// Records are kept as JSON text under their key (see game/util/Json.h):
//   InforLevel info = QXPlayerPrefs::LoadRecord<InforLevel>(key, [] { return InforLevel{...}; });
//   QXPlayerPrefs::SaveRecord(key, info);
// An absent key, an empty text or a text that is not the record's JSON gives the default record
// (the last with one line on stderr).

#include <optional>
#include <string>
#include <utility>

#include "game/util/HelperTool.h"

class QXPlayerPrefs {
  public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static bool GetBool(const std::string& key, bool defaultValue = false);
    static void SetBool(const std::string& key, bool value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static float GetFloat(const std::string& key);
    static void SetFloat(const std::string& key, float val);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);

    // The float texts as stored and read.
    static std::string FormatFloat(float value);
    static float ParseFloat(const std::string& text);  // 0 when it does not parse

    // The load pattern: the record under `key`, or `makeDefault()` when there is none.
    template <class T, class MakeDefault>
    static T LoadRecord(const std::string& key, MakeDefault&& makeDefault) {
        if (!HasKey(key)) return makeDefault();
        std::string text = GetString(key, "");
        std::string why;
        if (std::optional<T> record = HelperTool::JsonToObject<T>(text, &why)) return std::move(*record);
        if (!text.empty()) ReportBadRecord(key, why);
        return makeDefault();
    }
    template <class T>
    static T LoadRecord(const std::string& key) {
        return LoadRecord<T>(key, [] { return T{}; });
    }

    // The save pattern: the record's JSON text under `key`.
    template <class T>
    static void SaveRecord(const std::string& key, const T& record) {
        SetString(key, HelperTool::ObjectToJson(record));
    }

  private:
    static void ReportBadRecord(const std::string& key, const std::string& why);
};
