#pragma once
// The game's sound and vibration: one randomly chosen background track for the whole run,
// one-shot effects for game events through pooled sound objects, a short vibration on a wrong
// drop, and the player's three settings (music volume, effect volume, vibration strength).
//
// The settings are stored directly in the durable store (engine::Prefs) as floats under
// "BGMusic_Vol" (default 0.5), "FXSound_Vol" (default 1) and "Virbration_Vol" (default 1), and
// read each time a sound is played. An effect volume of 0 plays no effect at all; a vibration
// strength of 0 never vibrates. Clips are loaded by resource path "sounds/<name>"; a clip that
// is missing plays nothing.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/PrefKeys.h"
#include "game/util/Singletons.h"

namespace engine {
class AudioClip;
class Transform;
}  // namespace engine
class SoundObject;

class SoundManager : public engine::Component {
  public:
    // The manager of the run (set when it wakes), for controls that play the click sound.
    static inline SoundManager* Instance = nullptr;
    static inline const bool instanceRegistered_ = singletons::Register("SoundManager", &Instance);

    static constexpr const char* KEY_BG_MUSIC_VOL = PrefKeys::BG_MUSIC_VOL;
    static constexpr const char* KEY_FX_SOUND_VOL = PrefKeys::FX_SOUND_VOL;
    static constexpr const char* KEY_VIBRATION_VOL = PrefKeys::VIRBRATION_VOL;
    static constexpr const char* Key_Save_Setting_Sound = PrefKeys::KEY_SAVE_SETTING_SOUND;
    static constexpr const char* Key_Save_Setting_Music = PrefKeys::KEY_SAVE_SETTING_MUSIC;
    static constexpr const char* Key_Save_Setting_Vibration = PrefKeys::KEY_SAVE_SETTING_VIBRATION;
    static constexpr float DEFAULT_BG_MUSIC_VOL = 0.5f;
    static constexpr float DEFAULT_FX_SOUND_VOL = 1.0f;
    static constexpr float DEFAULT_VIBRATION_VOL = 1.0f;

    bool IsMuteSound = false;
    bool IsMuteMusic = false;
    bool IsMuteVibration = false;

    std::string objectSound;  // the sound-object template (prefab path)
    std::vector<std::shared_ptr<engine::AudioClip>> SoundBG;
    std::shared_ptr<engine::AudioClip> SoundButton, PaperSound, ChoiceItem, SelectBar, MissItem, WinMusic,
        EffectCoin, PopupRewardSound, OpenChestSound;
    std::vector<engine::Ref<SoundObject>> lstSound;  // volume follows the effect setting
    std::vector<engine::Ref<SoundObject>> lstMusic;  // volume follows the music setting
    int64_t TimeVibrationMillisecond = 200;
    engine::Ref<SoundObject> objectBG;  // the current track

    SoundManager();

    // Settings, 0..1 (a stored value outside that range is clamped; one that is not a number
    // reads as the default).
    float ValueBGMusic() const;
    void ValueBGMusic(float v);
    float ValueFXSound() const;
    void ValueFXSound(float v);
    float ValueVibration() const;
    void ValueVibration(float v);
    // The settings sliders: store the value; music and listed effect objects follow at once.
    void SettingMusic(float v);
    void SettingFxSound(float v);
    void SettingVirbration(float v);

    // Starts a randomly chosen background track (replacing the current one), looping.
    void PlaySoundBG();

    void PlaySoundButton();
    void PlaySoundPaperItem();
    void PlaySoundChoiceItem();
    void PlaySoundSelectBar();
    void PlaySoundMiss();
    void PlaySoundWinGame();
    void PlaySoundEffectReceive();
    void PlaySoundOpenChest();
    void PlaySoundPopup();

    // Vibrates for strength x TimeVibrationMillisecond ms (truncated); nothing at strength 0.
    void PlayVibration();

    void SetMuteSound(bool mute);
    void SetMuteMusic(bool mute);
    void SetMuteVibration(bool mute);
    // Writes the three mute flags (0/1).
    void SaveData();

    // Loads every clip from "sounds/": button, paper, choice, select_bar, miss, win, coin,
    // popup_reward, open_chest and the tracks bg_1..bg_3. This reads their headers only: an
    // effect is decoded when it first plays, and a track is read from its file while it plays
    // (only the one playing holds a decoder), so the start does not wait for sound.
    void LoadClips();
    // `stream`: read as it plays (music), else decoded whole when first played (effects).
    static std::shared_ptr<engine::AudioClip> LoadClip(const std::string& name, bool stream = false);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void PlayEffect(const std::shared_ptr<engine::AudioClip>& clip);
    SoundObject* TakeSoundObject();
};

// The manager as the object "Sound Manager" under `parent`.
SoundManager* CreateSoundManager(engine::Transform* parent);
