#pragma once
// The no-connection notice ("UI Popup No Internet"), kept in each scene and opened by reference:
// "Please connect to the internet" when there is no network, "No video available, please try
// again later" when no video could be had; the game's version under it. Closes by its button.

#include "engine/core/Strings.h"
#include "game/ui/kit/UIBase.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

class UINoInternet : public UIBase {
  public:
    static constexpr const char* kObjectName = "UI Popup No Internet";
    static constexpr const char* kNoInternet = "Please connect to the internet";
    static constexpr const char* kNoVideo = "No video available, please try again later";
    // Their keys in the string table (the texts above are the English entries).
    static constexpr engine::TextKey kNoInternetKey{"notice.no_internet"};
    static constexpr engine::TextKey kNoVideoKey{"notice.no_video"};

    engine::Text* versionText = nullptr;
    engine::Text* txtNoti = nullptr;

    void LoadData(bool isNoInternet);
    void Show() override;

    // Builds the notice, hidden, under `parent`.
    static UINoInternet* Create(engine::Transform* parent);

    // Opens the notice of the scene that is loaded: the lobby's if there is one, else the play
    // scene's; nothing without either.
    static void OpenInScene(bool isNoInternet);
};
