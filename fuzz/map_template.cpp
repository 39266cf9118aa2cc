// The map template loader: a level's map comes from a JSON file under MAP/, and a damaged or hostile
// one must give the lobby's "map: <file>: <reason>" and nothing built, never a crash. Every input
// is checked and built with the shipped art; a template the checks refuse must not build.

#include <nlohmann/json.hpp>
#include <string>

#include "FuzzSupport.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/routine/Routine.h"
#include "game/play/Map.h"
#include "game/play/MapLoader.h"

namespace {

// Pictures are rasterised this many pixels a world unit: enough to take every path through the
// loader, small enough for thousands of builds in a few seconds.
constexpr float kPixelsPerUnit = 4;

void ResetWorld() {
    engine::World::Reset();
    engine::Routines::Reset();
    engine::SceneManager::Reset();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    engine::Resources::SetRoot(PEELWORKS_FUZZ_ASSETS);
    MapLoader::SetFixedDensity(kPixelsPerUnit);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Read as the game reads a map asset.
    const nlohmann::json mapTemplate = nlohmann::json::parse(
        fuzz::Text(data, size), nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
    if (mapTemplate.is_discarded()) return 0;
    const std::string refused = MapLoader::Check(mapTemplate);
    Map* map = MapLoader::Build(mapTemplate, "MAP/FUZZ/Map_0.json");
    if (map && !refused.empty()) fuzz::Fail("a template the checks refuse was built", refused);
    ResetWorld();
    return 0;
}
