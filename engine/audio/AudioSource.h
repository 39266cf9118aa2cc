#pragma once
// A component that plays clips: its own clip (looping or not) and any number of one-shots laid
// over it. Its volume is scaled by the master and effects volumes of `Audio`; changes to
// `volume` and `mute` reach the playing sounds at the next `Audio::Update`. A muted source keeps
// playing, silently. Disabling the source (or its object) stops it.

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
  public:
    ~AudioSource() override;

    std::shared_ptr<AudioClip> clip;
    float volume = 1;  // 0..1
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;  // start `clip` each time the source becomes enabled

    void Play();  // restarts `clip` from the beginning; nothing without a clip or device
    void Stop();  // stops the clip and this source's one-shots
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1);
    bool isPlaying() const;

    // Pushes the current volume to the playing sounds (Audio::Update calls it).
    void SyncVolume();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    struct Voice {
        int id = 0;
        int generation = 0;  // the `Audio` device generation the voice was started on
        float scale = 1;
    };
    bool Alive(const Voice& v) const;
    float EffectiveVolume(float scale) const;

    Voice main_;
    std::vector<Voice> oneShots_;
    float appliedVolume_ = -1;
};

}  // namespace engine
