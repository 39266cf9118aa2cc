#pragma once
// The game's access to sound: loading clips, fire-and-forget effects, the music track and the
// three volumes. Effects come from a pool of reusable voices; at most `kMaxOneShots` play at
// once (a new one then replaces the oldest), so a flood of effects never grows the pool without
// bound. Without a device (tests that set none) everything is quiet and nothing plays.
//
// Volumes are 0..1 (out-of-range values are clamped, NaN reads as 0). What reaches the device:
//   effects and sources: sound volume x sfx volume x master volume
//   music:               track volume x music volume x master volume

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"

namespace engine {

class Audio {
  public:
    static constexpr int kMaxOneShots = 32;

    // The device belongs to the caller (the backend) and must outlive its use here; setting a
    // new one (or null) stops what the old one was playing.
    static void SetDevice(AudioDevice* device);
    static AudioDevice* device();
    // Bumped by every SetDevice: voices started on an older device no longer count.
    static int deviceGeneration();

    // Null (and one line on stderr from the device) when the file cannot be loaded.
    static std::shared_ptr<AudioClip> LoadClip(const std::string& path);

    // Plays once from the pool; returns the device voice id, or 0 when nothing played.
    static int PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume = 1);
    static int oneShotPoolSize();  // voices the pool holds (playing or free)
    static int oneShotsPlaying();

    // One looping track at a time; playing another replaces it.
    static void PlayMusic(const std::string& path, float volume = 1);
    static void StopMusic();
    static bool musicPlaying();
    static const std::string& musicPath();  // empty when none

    static void SetMasterVolume(float v);
    static void SetSfxVolume(float v);
    static void SetMusicVolume(float v);
    static float masterVolume();
    static float sfxVolume();
    static float musicVolume();

    static float ClampVolume(float v);  // into 0..1; NaN -> 0

    // Once a frame, after tweens: advances the device and applies volume changes.
    static void Update(float dt);
    // Stops everything, empties the pool, forgets the device, volumes back to 1.
    static void Reset();

    // Source registration (AudioSource's OnEnable / OnDisable).
    static void Register(AudioSource* source);
    static void Unregister(AudioSource* source);
};

}  // namespace engine
