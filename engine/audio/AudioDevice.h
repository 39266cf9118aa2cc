#pragma once
// The sound output under the audio module. The SDL backend plays through SDL_mixer; headless
// runs use the silent device, which keeps the same bookkeeping (what plays, for how long) but
// makes no sound, so game logic behaves the same.

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// Decoded sound data owned by the device.
class SoundData {
  public:
    virtual ~SoundData() = default;
    virtual float length() const = 0;  // seconds
};

class AudioDevice {
  public:
    virtual ~AudioDevice() = default;
    // A WAV/OGG file as a sound decoded whole (an effect), within the bounds of WavInfo.h; null
    // (and one line on stderr) when it cannot be. The device may decode it when it first plays.
    virtual std::shared_ptr<SoundData> Load(const std::string& path) = 0;
    // A sound read from its file a little at a time while it plays (music): nothing is decoded
    // before it plays and nothing is held once it stops. One such sound plays at a time (a new
    // one stops the last, as music does). Null (and one line) when it cannot be played.
    virtual std::shared_ptr<SoundData> Open(const std::string& path) { return Load(path); }
    // Starts a voice; returns a voice id > 0, or 0 when nothing could play. Volumes are 0..1.
    // A voice id is never reused; a finished or stopped voice just reads as not playing.
    virtual int Play(const SoundData& sound, float volume, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    // Music: one looping track at a time.
    virtual void PlayMusic(const std::string& path, float volume) = 0;
    virtual void StopMusic() = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual bool musicPlaying() const { return false; }
    virtual bool silent() const = 0;
    virtual void Update(float dt) = 0;  // the silent device advances its voices here
};

std::unique_ptr<AudioDevice> CreateSilentAudioDevice();

}  // namespace engine
