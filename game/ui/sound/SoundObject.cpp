/*
 * Plays one clip through an AudioSource and hands the whole object back when done. PlayAudio
 * starts a timed routine for a one-shot, which ends in Release; a loop gets no routine, so its
 * owner has to call Release.
 */
#include "game/ui/sound/SoundObject.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Prefabs.h"
#include "game/util/HelperTool.h"

using namespace engine;

void SoundObject::RegisterTemplate() {
    if (Prefabs::Has(kTemplatePath)) return;
    Prefabs::Register(kTemplatePath, [](Transform* parent) {
        GameObject* go = GameObject::Create("Sound Object", parent);
        auto* source = go->AddComponent<AudioSource>();
        source->playOnAwake = false;  // a copy taken from the pool must not replay its last clip
        auto* sound = go->AddComponent<SoundObject>();
        sound->audioSource = source;
        return go;
    });
}

void SoundObject::PlayAudio(const std::shared_ptr<AudioClip>& clip, float vol, bool loop) {
    AudioSource* source = audioSource.Get();
    if (!source) {
        Release();
        return;
    }
    source->clip = clip;
    source->loop = loop;
    SetVolume(vol);
    source->Play();
    timeClip = clip ? clip->length() : 0.0f;
    // A reused object may still have a timer from its previous clip, which would release it
    // partway through this one. A null clip gives a wait of 0 seconds.
    StopAllRoutines();
    if (!loop) StartRoutine(ReleaseWhenDone());
}

void SoundObject::StartAudio(bool loop) {
    if (AudioSource* source = audioSource.Get()) {
        source->loop = loop;
        source->Play();
    }
}

void SoundObject::StopAudio() {
    if (AudioSource* source = audioSource.Get()) source->Stop();
}

void SoundObject::SetVolume(float vol) {
    if (AudioSource* source = audioSource.Get()) source->volume = vol;
}

Routine SoundObject::ReleaseWhenDone() {
    // Sound plays in real time, whatever the game's time scale.
    co_await WaitSecondsRealtime(timeClip);
    StopAudio();
    Release();
}

void SoundObject::Release() {
    // Held as a Ref because the object may be gone after Despawn. If it is still active, no pool
    // took it back, so it is destroyed here unless that is already under way.
    Ref<GameObject> self(gameObject());
    HelperTool::Despawn(self);
    if (GameObject* go = self.Get(); go && go->activeSelf() && !go->isDestroying()) Destroy(go);
}
