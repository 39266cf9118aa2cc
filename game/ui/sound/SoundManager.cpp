/*
 * Loads the clips on waking, then plays them by spawning an object from one template and handing
 * it a clip and a volume. An effect is started and forgotten, since its object releases itself,
 * while the looping track is held in objectBG until the next PlaySoundBG replaces it. The volumes
 * and the vibration strength live in Prefs, not in members, so a slider change reaches the next
 * effect with no further call. Waking has to come before playing, because it registers the
 * template and fills the clip members.
 */
#include "game/ui/sound/SoundManager.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "game/levels/DataSystem.h"
#include "game/ui/sound/SoundObject.h"
#include "game/util/HelperTool.h"

using namespace engine;

namespace {

// Tests for NaN before clamping, because comparisons with NaN are false and a clamp could let it
// through. A stored 1.7 reads as 1.
float ReadVolume(const char* key, float defaultValue) {
    float v = Prefs::GetFloat(key, defaultValue);
    return std::isnan(v) ? defaultValue : Clamp01(v);
}

// Unlike a read, a NaN here becomes 0, not the default, so what is stored stays within 0..1.
void WriteVolume(const char* key, float v) {
    Prefs::SetFloat(key, std::isnan(v) ? 0.0f : Clamp01(v));
}

// Drops references to destroyed objects first, so that fn can take a plain reference. fn must not
// add to or erase from the list, which is being iterated.
template <class Fn>
void ForEachLive(std::vector<Ref<SoundObject>>& list, Fn fn) {
    std::erase_if(list, [](const Ref<SoundObject>& s) { return !s; });
    for (const Ref<SoundObject>& s : list) fn(*s.Get());
}

}  // namespace

SoundManager::SoundManager() : objectSound(SoundObject::kTemplatePath) {}

void SoundManager::Awake() {
    Instance = this;
    SoundObject::RegisterTemplate();
    LoadClips();
}

void SoundManager::OnDestroy() {
    // A newer manager may have taken Instance over by now; clearing it unconditionally would
    // unpublish that one.
    if (Instance == this) Instance = nullptr;
}

std::shared_ptr<AudioClip> SoundManager::LoadClip(const std::string& name, bool stream) {
    const std::string path = "sounds/" + name;
    auto data = stream ? Resources::LoadSoundStream(path) : Resources::Load<SoundData>(path);
    if (!data) return nullptr;
    return std::make_shared<AudioClip>(std::move(data), path);
}

void SoundManager::LoadClips() {
    SoundButton = LoadClip("button");
    PaperSound = LoadClip("paper");
    ChoiceItem = LoadClip("choice");
    SelectBar = LoadClip("select_bar");
    MissItem = LoadClip("miss");
    WinMusic = LoadClip("win");
    EffectCoin = LoadClip("coin");
    PopupRewardSound = LoadClip("popup_reward");
    OpenChestSound = LoadClip("open_chest");
    // Cleared first so that loading again does not list the tracks twice. Missing tracks are
    // skipped, so the random pick in PlaySoundBG cannot land on a null clip.
    SoundBG.clear();
    for (const char* track : {"bg_1", "bg_2", "bg_3"})
        if (auto clip = LoadClip(track, /*stream=*/true)) SoundBG.push_back(std::move(clip));
}

// --- Settings --------------------------------------------------------------------------------

float SoundManager::ValueBGMusic() const {
    return ReadVolume(KEY_BG_MUSIC_VOL, DEFAULT_BG_MUSIC_VOL);
}
void SoundManager::ValueBGMusic(float v) {
    WriteVolume(KEY_BG_MUSIC_VOL, v);
}
float SoundManager::ValueFXSound() const {
    return ReadVolume(KEY_FX_SOUND_VOL, DEFAULT_FX_SOUND_VOL);
}
void SoundManager::ValueFXSound(float v) {
    WriteVolume(KEY_FX_SOUND_VOL, v);
}
float SoundManager::ValueVibration() const {
    return ReadVolume(KEY_VIBRATION_VOL, DEFAULT_VIBRATION_VOL);
}
void SoundManager::ValueVibration(float v) {
    WriteVolume(KEY_VIBRATION_VOL, v);
}

void SoundManager::SettingMusic(float v) {
    ValueBGMusic(v);
    // Reads the value back so that playing objects get the clamped one: a slider value of 1.4 is
    // stored and applied as 1.
    const float stored = ValueBGMusic();
    ForEachLive(lstMusic, [stored](SoundObject& s) { s.SetVolume(stored); });
}

void SoundManager::SettingFxSound(float v) {
    ValueFXSound(v);
    const float stored = ValueFXSound();
    ForEachLive(lstSound, [stored](SoundObject& s) { s.SetVolume(stored); });
}

void SoundManager::SettingVirbration(float v) {
    ValueVibration(v);
}

// --- Playing ---------------------------------------------------------------------------------

SoundObject* SoundManager::TakeSoundObject() {
    return HelperTool::Spawn<SoundObject>(objectSound, transform().position(), 0, &transform());
}

void SoundManager::PlaySoundBG() {
    if (SoundObject* old = objectBG.Get()) {
        // Unlisted before its release: a pooled object can come back as an effect, and would then
        // still follow the music volume.
        std::erase_if(lstMusic, [old](const Ref<SoundObject>& s) { return !s || s.Get() == old; });
        old->StopAudio();
        old->Release();
    }
    // Done before the early returns below, so objectBG does not keep pointing at a released object
    // when no new track starts.
    objectBG.Reset();
    // While the seasonal event is on its theme's track plays; otherwise one of the usual ones.
    std::shared_ptr<AudioClip> clip;
    // The seasonal track is an attempt only: with an empty path or a failed load, clip stays null
    // and the usual pick below takes over.
    if (const DataSystem* data = DataSystem::Instance; data && data->EventOpen && data->EventOpen()) {
        const std::string& season = data->DataEventSeason.musicBG;
        if (!season.empty()) {
            if (auto sound = Resources::LoadSoundStream(season))
                clip = std::make_shared<AudioClip>(std::move(sound), season);
        }
    }
    if (!clip && !SoundBG.empty()) clip = SoundBG[Random::Range(0, static_cast<int>(SoundBG.size()))];
    if (!clip) return;
    SoundObject* track = TakeSoundObject();
    if (!track) return;
    // Starts even at volume 0, so that raising the music slider later makes the track audible
    // through lstMusic. Being a loop, it does not release itself.
    track->PlayAudio(clip, ValueBGMusic(), true);
    objectBG = track;
    lstMusic.emplace_back(track);
}

// Checks volume and clip before spawning, so a silent or missing effect takes no object. The
// volume is the one in force at the start.
void SoundManager::PlayEffect(const std::shared_ptr<AudioClip>& clip) {
    const float volume = ValueFXSound();
    if (volume <= 0 || !clip) return;
    if (SoundObject* sound = TakeSoundObject()) sound->PlayAudio(clip, volume, false);
}

void SoundManager::PlaySoundButton() {
    PlayEffect(SoundButton);
}
void SoundManager::PlaySoundPaperItem() {
    PlayEffect(PaperSound);
}
void SoundManager::PlaySoundChoiceItem() {
    PlayEffect(ChoiceItem);
}
void SoundManager::PlaySoundSelectBar() {
    PlayEffect(SelectBar);
}
void SoundManager::PlaySoundMiss() {
    PlayEffect(MissItem);
}
void SoundManager::PlaySoundWinGame() {
    PlayEffect(WinMusic);
}
void SoundManager::PlaySoundEffectReceive() {
    PlayEffect(EffectCoin);
}
void SoundManager::PlaySoundOpenChest() {
    PlayEffect(OpenChestSound);
}
void SoundManager::PlaySoundPopup() {
    PlayEffect(PopupRewardSound);
}

// The strength is read clamped to 0..1, so TimeVibrationMillisecond is the longest pulse. With
// 200, a strength of 0.5 gives 100 ms and 0.333 gives 66.
void SoundManager::PlayVibration() {
    const float strength = ValueVibration();
    if (strength == 0) return;
    Platform::Vibrate(
        static_cast<int>(static_cast<double>(strength) * static_cast<double>(TimeVibrationMillisecond)));
}

// --- Mute flags ------------------------------------------------------------------------------

void SoundManager::SaveData() {
    Prefs::SetInt(Key_Save_Setting_Sound, IsMuteSound ? 1 : 0);
    Prefs::SetInt(Key_Save_Setting_Music, IsMuteMusic ? 1 : 0);
    Prefs::SetInt(Key_Save_Setting_Vibration, IsMuteVibration ? 1 : 0);
}

void SoundManager::SetMuteSound(bool mute) {
    IsMuteSound = mute;
    SaveData();
    if (mute) ForEachLive(lstSound, [](SoundObject& s) { s.StopAudio(); });
}

void SoundManager::SetMuteMusic(bool mute) {
    IsMuteMusic = mute;
    SaveData();
    // Muting stops the track but leaves its object in objectBG and lstMusic. Unmuting does not
    // resume it: PlaySoundBG releases that object and picks again, possibly another track.
    if (mute)
        ForEachLive(lstMusic, [](SoundObject& s) { s.StopAudio(); });
    else
        PlaySoundBG();
}

void SoundManager::SetMuteVibration(bool mute) {
    IsMuteVibration = mute;
    SaveData();
}

SoundManager* CreateSoundManager(Transform* parent) {
    return GameObject::Create("Sound Manager", parent)->AddComponent<SoundManager>();
}
