// The `--import-prefs` reader: a dump file is whatever the player hands the game. Reading and
// importing it must never crash, and the store it gives must survive its own dump: dumping it,
// importing that into an empty store and dumping again gives every key back with its kind and value.

#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/prefs/Prefs.h"

namespace {

std::string Describe(const std::vector<engine::Prefs::Entry>& entries) {
    std::string out;
    for (const auto& e : entries)
        out += e.key + " [" + std::to_string(static_cast<int>(e.kind)) + "] " + e.text + "\n";
    return out;
}

bool Same(const std::vector<engine::Prefs::Entry>& a, const std::vector<engine::Prefs::Entry>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].key != b[i].key || a[i].kind != b[i].kind || a[i].text != b[i].text) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    // Never opened: the store lives in memory.
    engine::Prefs::DeleteAll();
    engine::Prefs::Import(engine::Prefs::ParseDump(fuzz::Text(data, size)));
    const std::vector<engine::Prefs::Entry> imported = engine::Prefs::All();
    const std::string dump = engine::Prefs::DumpText();

    engine::Prefs::DeleteAll();
    engine::Prefs::Import(engine::Prefs::ParseDump(dump));
    const std::vector<engine::Prefs::Entry> again = engine::Prefs::All();
    if (!Same(imported, again))
        fuzz::Fail("a dump does not import back to the store it came from",
                   "before:\n" + Describe(imported) + "after:\n" + Describe(again));
    engine::Prefs::DeleteAll();
    return 0;
}
