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
    SilentSound(float length, bool stream) : length_(length), stream_(stream) {}
    float length() const override { return length_; }
    bool stream() const { return stream_; }

  private:
    float length_;
    bool stream_;
};

// The bounds of the real device, at its usual output (44.1 kHz, stereo, 16-bit), so that a
// headless run refuses the same files.
constexpr double kBytesPerSecond = 44100.0 * 2 * 2;

class SilentAudioDevice : public AudioDevice {
  public:
    std::shared_ptr<SoundData> Load(const std::string& path) override { return Read(path, false); }
    std::shared_ptr<SoundData> Open(const std::string& path) override { return Read(path, true); }

    int Play(const SoundData& sound, float /*volume*/, bool loop) override {
        int id = ++lastVoice_;
        voices_[id] = Voice{sound.length(), loop};
        // One stream at a time, as music.
        if (auto* silent = dynamic_cast<const SilentSound*>(&sound); silent && silent->stream()) {
            voices_.erase(streamVoice_);
            streamVoice_ = id;
        }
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
    static std::shared_ptr<SoundData> Read(const std::string& path, bool stream) {
        WavInfo info;
        std::string error;
        if (!ReadWavInfo(path, info, error)) {
            Log::Warning("audio", "cannot load \"{}\": {}", path, error);
            return nullptr;
        }
        if (std::string problem = SoundBoundsProblem(info, kBytesPerSecond, stream); !problem.empty()) {
            Log::Warning("audio", "cannot load \"{}\": {}", path, problem);
            return nullptr;
        }
        return std::make_shared<SilentSound>(info.length(), stream);
    }

    struct Voice {
        float remaining;
        bool loop;
    };
    std::map<int, Voice> voices_;
    int lastVoice_ = 0;
    int streamVoice_ = 0;
    std::string music_;
};

}  // namespace

std::unique_ptr<AudioDevice> CreateSilentAudioDevice() {
    return std::make_unique<SilentAudioDevice>();
}

}  // namespace engine
