#pragma once
// Where the game's assets are, decided once at start-up. In order:
//   1. $PEELWORKS_ASSETS, when set (tests and people pointing the game at other art);
//   2. the install layout next to the program: <program's folder>/../share/peelworks (the relative
//      part is the one the build installs to), when that folder exists;
//   3. the source tree's asset folder, but only for a program that lies inside the build folder it
//      was built in: a build in the source tree runs without installing, and an installed copy
//      never reads the source tree, even on the machine that built it;
//   4. else the install location of 2, so that the "no such asset" lines name where it looked.

#include <string>

namespace engine {

struct AssetRootPlaces {
    std::string fromEnvironment;  // $PEELWORKS_ASSETS, empty when unset
    std::string program;          // the running program's file (empty when unknown)
    std::string installRelative;  // from the program's folder to the installed assets
    std::string sourceAssets;     // the source tree's asset folder
    std::string buildDir;         // the build folder the program was built in
};

std::string ChooseAssetRoot(const AssetRootPlaces& places);

// The choice for this process: the environment, /proc/self/exe and the paths built in.
std::string DefaultAssetRoot();

}  // namespace engine
