/*
 * Turns one event into a line of JSON, queues it for the analytics upload and appends it to a
 * size-bounded file, with one older file kept beside it. Without a data folder the line goes to
 * neither, since the empty path returns before the upload is reached.
 */
#include "engine/sdk/EventLog.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/sdk/AnalyticsUpload.h"
#include "engine/sdk/Sdk.h"

namespace engine {

std::string EventLog::path() {
    return Sdk::DataFile(kFileName);
}

void EventLog::Append(const std::string& type, const nlohmann::ordered_json& fields) {
    Append(type, fields, Time::UtcNowMs());
}

void EventLog::Append(const std::string& type, const nlohmann::ordered_json& fields, int64_t utcMs) {
    const std::string file = path();
    if (file.empty()) return;
    nlohmann::ordered_json line;
    line["t"] = utcMs;
    line["type"] = type;
    // Fields are set after "t" and "type", so a field with either name replaces that value. A
    // non-object such as null adds nothing.
    if (fields.is_object())
        for (auto it = fields.begin(); it != fields.end(); ++it) line[it.key()] = it.value();
    AnalyticsUpload::Enqueue(line);
    // Invalid UTF-8 in a name or value is replaced rather than aborting the write.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    // With 1048500 bytes held, a line of 76 bytes still fits and one of 77 rotates the file. A
    // missing file sets ec and skips this.
    if (!ec && size + text.size() > kMaxFileBytes) {
        std::filesystem::rename(file, Sdk::DataFile(kOlderFileName), ec);
        if (ec)
            std::filesystem::resize_file(file, 0, ec);  // never past the bound, whatever the folder allows
    }
    std::ofstream out(file, std::ios::app | std::ios::binary);
    if (out) out << text;
    out.flush();
    if (out) Platform::SyncDataFiles();
    if (!out) {
        static bool said = false;
        if (!said) Log::Warning("sdk", "cannot write the event log {}", file);
        said = true;
    }
}

}  // namespace engine
