/*
 * Picks the folder that assets are read from. DefaultAssetRoot gathers the environment variable,
 * the program's path and the built-in paths, and ChooseAssetRoot decides from those alone,
 * touching the disk only to test folders and resolve paths. Because the decision takes its inputs
 * as a struct, it can be run on made-up places.
 */
#include "engine/resources/AssetRoot.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#ifndef PEELWORKS_SOURCE_ASSET_DIR
#define PEELWORKS_SOURCE_ASSET_DIR ""
#endif
#ifndef PEELWORKS_BUILD_DIR
#define PEELWORKS_BUILD_DIR ""
#endif
#ifndef PEELWORKS_INSTALL_RELATIVE_ASSET_DIR
#define PEELWORKS_INSTALL_RELATIVE_ASSET_DIR "../share/peelworks"
#endif

namespace engine {
namespace fs = std::filesystem;

namespace {

bool IsDirectory(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

// Whether `file` lies somewhere below `dir`, both taken as real paths.
bool IsInside(const fs::path& file, const fs::path& dir) {
    // Comparing whole path components keeps /work/build2/app from counting as inside /work/build,
    // which a plain string prefix test would accept.
    std::error_code ec;
    const fs::path f = fs::weakly_canonical(file, ec);
    if (ec) return false;
    const fs::path d = fs::weakly_canonical(dir, ec);
    if (ec || d.empty()) return false;
    auto fi = f.begin();
    for (auto di = d.begin(); di != d.end(); ++di, ++fi) {
        if (di->empty()) continue;  // the trailing separator of "dir/"
        if (fi == f.end() || *fi != *di) return false;
    }
    // Something must be left over after the folder's own components, so a path equal to `dir` is
    // not inside it.
    return fi != f.end();
}

}  // namespace

std::string ChooseAssetRoot(const AssetRootPlaces& places) {
    if (!places.fromEnvironment.empty()) return places.fromEnvironment;
    fs::path installed;
    if (!places.program.empty())
        installed = (fs::path(places.program).parent_path() / places.installRelative).lexically_normal();
    if (!installed.empty() && IsDirectory(installed)) return installed.string();
    if (!places.sourceAssets.empty() && !places.buildDir.empty() && !places.program.empty() &&
        IsInside(places.program, places.buildDir))
        return places.sourceAssets;
    return installed.empty() ? places.sourceAssets : installed.string();
}

std::string DefaultAssetRoot() {
    AssetRootPlaces places;
    if (const char* env = std::getenv("PEELWORKS_ASSETS"); env) places.fromEnvironment = env;
    std::error_code ec;
    // Where this link cannot be read, the program stays empty, and both the installed and the
    // build folder checks are skipped.
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) places.program = program.string();
    places.installRelative = PEELWORKS_INSTALL_RELATIVE_ASSET_DIR;
    places.sourceAssets = PEELWORKS_SOURCE_ASSET_DIR;
    places.buildDir = PEELWORKS_BUILD_DIR;
    return ChooseAssetRoot(places);
}

}  // namespace engine
