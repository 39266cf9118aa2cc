// The device of headless runs and tests: no sound, the same bookkeeping. A voice plays for its
// sound's length of game time (advanced by Update), a looping one until stopped.

#include <fstream>
#include <map>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/WavInfo.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

class SilentSound : public SoundData {
  public:
    explicit SilentSound(float length) : length_(length) {}
    float length() const override { return length_; }

  private:
    float length_;
};

class SilentAudioDevice : public AudioDevice {
  public:
    std::shared_ptr<SoundData> Load(const std::string& path) override {
        WavInfo info;
        std::string error;
        if (!ReadWavInfo(path, info, error)) {
            Log::Warning("audio", "cannot load \"{}\": {}", path, error);
            return nullptr;
        }
        return std::make_shared<SilentSound>(info.length());
    }

    int Play(const SoundData& sound, float /*volume*/, bool loop) override {
        int id = ++lastVoice_;
        voices_[id] = Voice{sound.length(), loop};
        return id;
    }
    void Stop(int voice) override { voices_.erase(voice); }
    bool IsPlaying(int voice) const override { return voices_.count(voice) != 0; }
    void SetVolume(int /*voice*/, float /*volume*/) override {}

    void PlayMusic(const std::string& path, float /*volume*/) override {
        // Nothing is decoded, but a missing track is reported as the real device would.
        if (!std::ifstream(path, std::ios::binary)) {
            Log::Warning("audio", "cannot open music \"{}\"", path);
            music_.clear();
            return;
        }
        music_ = path;
    }
    void StopMusic() override { music_.clear(); }
    void SetMusicVolume(float /*volume*/) override {}
    bool musicPlaying() const override { return !music_.empty(); }
    bool silent() const override { return true; }

    void Update(float dt) override {
        if (!(dt > 0)) return;
        for (auto it = voices_.begin(); it != voices_.end();) {
            Voice& v = it->second;
            if (!v.loop) v.remaining -= dt;
            // A sound is over once its whole length has passed (a zero-length one after a frame).
            if (!v.loop && v.remaining <= 0)
                it = voices_.erase(it);
            else
                ++it;
        }
    }

  private:
    struct Voice {
        float remaining;
        bool loop;
    };
    std::map<int, Voice> voices_;
    int lastVoice_ = 0;
    std::string music_;
};

}  // namespace

std::unique_ptr<AudioDevice> CreateSilentAudioDevice() {
    return std::make_unique<SilentAudioDevice>();
}

}  // namespace engine
