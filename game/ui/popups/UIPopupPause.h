#pragma once
// The settings popup ("Popup/UI Popup Setting"): music, sound-effect and vibration sliders that
// pass their value to the sound manager at once (which stores it and applies it), the game's
// version, "Button Language" (the next language, shown at once on every screen and saved), and in a
// level "Button Lobby", which leads home.
//
// Object layout (RegisterPrefab): "UI Popup Setting" (backdrop and "Panel" with "Title",
// "Button Close", "Slider Music", "Slider Sound", "Slider Vibration", "Label Language", "Button Language",
// "Version", "Button Lobby").

#include "game/ui/kit/UIBase.h"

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
    engine::Button* buttonLobby = nullptr;     // shown in a level only
    engine::Button* buttonLanguage = nullptr;  // the next shipped language, shown at once and saved
    engine::Text* textLanguage = nullptr;      // the shown language's own name
    // The comfort switches (ComfortSettings), each saying "On" or "Off".
    engine::Button* buttonReduceMotion = nullptr;
    engine::Text* textReduceMotion = nullptr;
    engine::Button* buttonHighContrast = nullptr;
    engine::Text* textHighContrast = nullptr;

    void Show() override;
    // Shows each "Muted" mark whose slider is at 0.
    void ShowMuted();
    void OnMusicValueChanged(float value);
    void OnSoundValueChanged(float value);
    void OnVibrationValueChanged(float value);
    void BackToHomeScreen();
    void OnLanguageClicked();
    void OnReduceMotionClicked();
    void OnHighContrastClicked();
    void ShowComfort();

    static void RegisterPrefab();

  protected:
    void OnEnable() override;
    void OnDisable() override;
};
