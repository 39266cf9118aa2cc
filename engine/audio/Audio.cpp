/*
 * Sends effects and music to the current device, using one shared `State` for the volumes, the
 * pooled voices, the music path and the registered sources. Volume setters store a factor and push
 * the new products to what is playing. Each frame `Update` advances the device and then lets the
 * sources catch up. `SetDevice` drops whatever was tied to the old device and bumps the
 * generation, so voice ids kept by sources stop counting.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace engine {

namespace {

// `volume` is the effect's own clamped volume without the global factors, so the product can be
// worked out again when one of them changes.
struct PooledVoice {
    int id = 0;
    uint64_t started = 0;  // order of starting, to find the oldest
    float volume = 1;
};

struct State {
    AudioDevice* device = nullptr;
    int generation = 1;
    std::vector<PooledVoice> pool;
    uint64_t started = 0;
    std::string musicPath;
    float trackVolume = 1;
    float master = 1, sfx = 1, music = 1;
    std::vector<AudioSource*> sources;
};

// Never destroyed: sources may still unregister while the program's statics are torn down.
State& S() {
    static State* s = new State;
    return *s;
}

// A slot has no "free" flag: it can be reused as soon as the device says its voice ended. Id 0
// marks a slot whose start failed.
bool Playing(const PooledVoice& v) {
    return v.id != 0 && S().device && S().device->IsPlaying(v.id);
}

void ApplyEffectVolumes() {
    State& s = S();
    for (const PooledVoice& v : s.pool)
        if (Playing(v)) s.device->SetVolume(v.id, v.volume * s.sfx * s.master);
    for (AudioSource* src : s.sources) src->SyncVolume();
}

void ApplyMusicVolume() {
    State& s = S();
    if (s.device && !s.musicPath.empty()) s.device->SetMusicVolume(s.trackVolume * s.music * s.master);
}

}  // namespace

float Audio::ClampVolume(float v) {
    return std::isnan(v) ? 0.0f : Clamp01(v);
}

// The three global volumes survive a change of device; only `Reset` restores them. Setting the
// same device again also stops everything and bumps the generation.
void Audio::SetDevice(AudioDevice* device) {
    State& s = S();
    if (s.device) {
        auto sources = s.sources;
        // Must come before `device` and `generation` change, because sources look up both to
        // decide which of their voices to stop.
        for (AudioSource* src : sources) src->Stop();
        for (const PooledVoice& v : s.pool)
            if (Playing(v)) s.device->Stop(v.id);
        if (!s.musicPath.empty()) s.device->StopMusic();
    }
    // Ids from the old device could match unrelated voices on the new one.
    s.pool.clear();
    s.musicPath.clear();
    s.device = device;
    ++s.generation;
}

AudioDevice* Audio::device() {
    return S().device;
}
int Audio::deviceGeneration() {
    return S().generation;
}

std::shared_ptr<AudioClip> Audio::LoadClip(const std::string& path) {
    if (!S().device) return nullptr;
    auto data = S().device->Load(path);
    if (!data) return nullptr;
    return std::make_shared<AudioClip>(std::move(data), path);
}

// Takes the first idle slot, else adds one up to `kMaxOneShots`, else takes over the oldest. A
// 33rd effect during 32 playing ones therefore stops the one with the lowest `started`.
int Audio::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume) {
    State& s = S();
    if (!s.device || !clip || !clip->data()) return 0;
    PooledVoice* slot = nullptr;
    for (PooledVoice& v : s.pool)
        if (!Playing(v)) {
            slot = &v;
            break;
        }
    if (!slot && static_cast<int>(s.pool.size()) < kMaxOneShots) slot = &s.pool.emplace_back();
    if (!slot) {
        // Every voice is busy: the effect that has played longest gives way.
        slot = &*std::min_element(s.pool.begin(), s.pool.end(),
                                  [](auto& a, auto& b) { return a.started < b.started; });
        s.device->Stop(slot->id);
    }
    slot->volume = ClampVolume(volume);
    slot->started = ++s.started;
    // If the device returns 0 the slot stays in the pool and counts as idle for the next effect.
    slot->id = s.device->Play(*clip->data(), slot->volume * s.sfx * s.master, false);
    return slot->id;
}

int Audio::oneShotPoolSize() {
    return static_cast<int>(S().pool.size());
}
int Audio::oneShotsPlaying() {
    return static_cast<int>(std::count_if(S().pool.begin(), S().pool.end(), Playing));
}

// Without a device the request is dropped, not remembered for a later one.
void Audio::PlayMusic(const std::string& path, float volume) {
    State& s = S();
    if (!s.device) return;
    s.trackVolume = ClampVolume(volume);
    s.device->PlayMusic(path, s.trackVolume * s.music * s.master);
    // A track that failed to start leaves the path empty, so later volume changes are not sent for
    // it.
    s.musicPath = s.device->musicPlaying() ? path : std::string();
}

void Audio::StopMusic() {
    State& s = S();
    if (s.device) s.device->StopMusic();
    s.musicPath.clear();
}

bool Audio::musicPlaying() {
    return S().device && !S().musicPath.empty() && S().device->musicPlaying();
}
const std::string& Audio::musicPath() {
    return S().musicPath;
}

void Audio::SetMasterVolume(float v) {
    S().master = ClampVolume(v);
    ApplyEffectVolumes();
    ApplyMusicVolume();
}
void Audio::SetSfxVolume(float v) {
    S().sfx = ClampVolume(v);
    ApplyEffectVolumes();
}
void Audio::SetMusicVolume(float v) {
    S().music = ClampVolume(v);
    ApplyMusicVolume();
}
float Audio::masterVolume() {
    return S().master;
}
float Audio::sfxVolume() {
    return S().sfx;
}
float Audio::musicVolume() {
    return S().music;
}

void Audio::Update(float dt) {
    State& s = S();
    if (!s.device) return;
    // The device goes first so that voices ending in this frame already read as finished when the
    // sources drop their dead one-shots.
    s.device->Update(dt);
    auto sources = s.sources;
    for (AudioSource* src : sources) src->SyncVolume();
}

void Audio::Reset() {
    // Stops all sound while the old state is still in place. Sources stay registered and can play
    // on the next device.
    SetDevice(nullptr);
    State& s = S();
    s.master = s.sfx = s.music = 1;
    s.trackVolume = 1;
    s.started = 0;
}

void Audio::Register(AudioSource* source) {
    auto& list = S().sources;
    // Registering twice has no effect, so a source is synced once per pass.
    if (std::find(list.begin(), list.end(), source) == list.end()) list.push_back(source);
}

void Audio::Unregister(AudioSource* source) {
    // Does nothing for an unknown source, which lets a source's destructor call it after
    // `OnDisable` already did.
    std::erase(S().sources, source);
}

}  // namespace engine
