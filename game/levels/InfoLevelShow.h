#pragma once
// One level's lobby entry: its name, how a locked collection level opens, and its pictures.
// Pictures are resource paths of textures.

#include <string>

struct InfoLevelShow {
    int index = 0;
    std::string name;          // display name; also the file name of a saved picture
    bool UnlockByAds = false;  // a locked collection level opens by rewarded ads instead of keys
    int requireUnlock = 0;     // keys to pay, or ads to watch
    std::string imageMapMono;  // grey picture while the level is not cleared
    std::string imageMapFull;  // coloured picture once cleared
    bool isEventMap = false;   // belongs to the seasonal event

    const std::string& Name() const { return name; }
    int RequireUnlock() const { return requireUnlock; }
};
