#pragma once
// The settings popup ("Popup/UI Popup Setting"): music, sound-effect and vibration sliders that
// pass their value to the sound manager at once (which stores it and applies it), the game's
// version, and in a level "Button Lobby", which leads home.
//
// Object layout (RegisterPrefab): "UI Popup Setting" (backdrop and "Panel" with "Title",
// "Button Close", "Slider Music", "Slider Sound", "Slider Vibration", "Version", "Button Lobby").

#include "game/ui/UIBase.h"

namespace engine {
class Button;
class Slider;
class Text;
}  // namespace engine

class UIPopupPause : public UIBase {
  public:
    static constexpr const char* kPath = "Popup/UI Popup Setting";
    static constexpr const char* kObjectName = "UI Popup Setting";

    engine::Slider* sliderMusic = nullptr;
    engine::Slider* sliderSound = nullptr;
    engine::Slider* sliderVibration = nullptr;
    // "Muted" marks across the music, sound and vibration icons, shown while their slider is at 0.
    engine::GameObject* mutedMusic = nullptr;
    engine::GameObject* mutedSound = nullptr;
    engine::GameObject* mutedVibration = nullptr;
    engine::Text* versionText = nullptr;
    engine::Button* buttonLobby = nullptr;  // shown in a level only

    void Show() override;
    // Shows each "Muted" mark whose slider is at 0.
    void ShowMuted();
    void OnMusicValueChanged(float value);
    void OnSoundValueChanged(float value);
    void OnVibrationValueChanged(float value);
    void BackToHomeScreen();

    static void RegisterPrefab();

  protected:
    void OnEnable() override;
    void OnDisable() override;
};
