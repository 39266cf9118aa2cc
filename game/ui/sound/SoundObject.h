#pragma once
// A pooled sound player: one audio source that plays one clip, once or looping. A one-shot
// gives itself back to the pool when its clip has played; disabling the object stops its sound
// and its routine.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {
class AudioClip;
class AudioSource;
class Transform;
}  // namespace engine

class SoundObject : public engine::Component {
  public:
    engine::Ref<engine::AudioSource> audioSource;
    float timeClip = 0;  // the clip's length, seconds

    // Sets the clip, loop flag and volume and plays; a one-shot returns to the pool after
    // `timeClip` seconds of real time.
    void PlayAudio(const std::shared_ptr<engine::AudioClip>& clip, float vol, bool loop);
    void StartAudio(bool loop);
    void StopAudio();
    void SetVolume(float vol);
    // Back to the pool; destroyed instead when no pool holds it any more (its pool went with
    // a scene while it played under the persistent sound manager).
    void Release();

    // Prefab path of the template, registered by `RegisterTemplate`: an object "Sound Object"
    // with an AudioSource (not playing on enable) and a SoundObject.
    static constexpr const char* kTemplatePath = "Sound/Sound Object";
    static void RegisterTemplate();

  private:
    engine::Routine ReleaseWhenDone();
};
