#pragma once
// Registers the game's scenes and queues the first one.

#include <string>

struct StartOptions {
    std::string dataDir;
    std::string remoteConfigPath;
    std::string remoteUrl;     // the remote-settings server, when there is no file
    std::string analyticsUrl;  // where analytics batches go; empty: nowhere
};

void RegisterStartScenes(const StartOptions& options);
