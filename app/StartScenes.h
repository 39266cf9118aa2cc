#pragma once
// Registers the game's scenes and queues the first one, and the conditions scripts can wait for.

#include <string>

struct StartOptions {
    std::string dataDir;
    std::string remoteConfigPath;
    std::string remoteUrl;     // the remote-settings server, when there is no file
    std::string analyticsUrl;  // where analytics batches go; empty: nowhere
};

void RegisterStartScenes(const StartOptions& options);

// The game's conditions for `wait NAME` in scripts: "lobby-clear" (the lobby on screen, nothing
// open and nothing left to open by itself).
void RegisterScriptConditions();
