#pragma once
// An art theme of the lobby and loading screens (ordinary or seasonal). Pictures and the music
// are resource paths; the outline colour is "#RRGGBB".

#include <string>

struct DataEventUI {
    std::string nameEvent;
    std::string IconKhungNormal;       // level-button frame, main levels
    std::string IconKhungHardMode;     // level-button frame, hard levels
    std::string IconKhungCollectMode;  // level-button frame, collection levels
    std::string TopTileKhung;
    std::string IconKhung2;
    std::string IconKeyMode;
    std::string iconEventPasteButton;
    std::string BGLoading;
    std::string iconLoadingEvent;
    std::string iconLoadingEventBG;
    std::string BannerEvent;
    std::string ChestEvent;
    std::string colorOutLineText = "#FFFFFF";
    std::string musicBG;
};
