/*
 * Plays a component's clip and its one-shots on the current device. Each voice is remembered by id
 * and device generation, and `Alive` is asked before a remembered voice is used, so handles to
 * finished sounds or replaced devices do nothing. The source is registered with `Audio` while
 * enabled, which is how volume changes reach it through `SyncVolume`.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Audio.h"

namespace engine {

AudioSource::~AudioSource() {
    Audio::Unregister(this);
    Stop();
}

void AudioSource::OnEnable() {
    Audio::Register(this);
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
    Audio::Unregister(this);
}

// The generation is compared first because another device may have given the same id to a
// different sound. True also means that the device is not null, which callers rely on.
bool AudioSource::Alive(const Voice& v) const {
    AudioDevice* device = Audio::device();
    return v.id != 0 && device && v.generation == Audio::deviceGeneration() && device->IsPlaying(v.id);
}

// For example, volume 0.5, scale 0.5, sfx 1 and master 0.8 give 0.2.
float AudioSource::EffectiveVolume(float scale) const {
    if (mute) return 0;
    return Audio::ClampVolume(volume) * scale * Audio::sfxVolume() * Audio::masterVolume();
}

void AudioSource::Play() {
    AudioDevice* device = Audio::device();
    if (Alive(main_)) device->Stop(main_.id);
    // Cleared before the early return, so a failed restart leaves no old voice behind.
    main_ = {};
    if (!device || !clip || !clip->data()) return;
    appliedVolume_ = EffectiveVolume(1);
    main_ = {device->Play(*clip->data(), appliedVolume_, loop), Audio::deviceGeneration(), 1};
}

void AudioSource::Stop() {
    AudioDevice* device = Audio::device();
    if (Alive(main_)) device->Stop(main_.id);
    main_ = {};
    for (const Voice& v : oneShots_)
        if (Alive(v)) device->Stop(v.id);
    oneShots_.clear();
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    AudioDevice* device = Audio::device();
    if (!device || !oneShot || !oneShot->data()) return;
    // Finished voices are dropped here too, so the list stays short between updates.
    std::erase_if(oneShots_, [this](const Voice& v) { return !Alive(v); });
    float scale = Audio::ClampVolume(volumeScale);
    int id = device->Play(*oneShot->data(), EffectiveVolume(scale), false);
    if (id != 0) oneShots_.push_back({id, Audio::deviceGeneration(), scale});
}

bool AudioSource::isPlaying() const {
    return Alive(main_) ||
           std::any_of(oneShots_.begin(), oneShots_.end(), [this](auto& v) { return Alive(v); });
}

void AudioSource::SyncVolume() {
    std::erase_if(oneShots_, [this](const Voice& v) { return !Alive(v); });
    float now = EffectiveVolume(1);
    if (now == appliedVolume_) return;
    appliedVolume_ = now;
    AudioDevice* device = Audio::device();
    if (Alive(main_)) device->SetVolume(main_.id, now);
    // Dead voices were erased above; without a device the list is empty and `device` is not
    // touched.
    for (const Voice& v : oneShots_) device->SetVolume(v.id, EffectiveVolume(v.scale));
}

}  // namespace engine
