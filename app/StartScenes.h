#pragma once
// Registers the game's scenes and queues the first one.

#include <string>

struct StartOptions {
    std::string dataDir;
    std::string remoteConfigPath;
};

void RegisterStartScenes(const StartOptions& options);
